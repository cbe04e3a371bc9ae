// The tables of the model that build their entries when first reached: a
// table never hands out a value of an earlier run, whatever was written to
// it, and a reset costs what was built.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/fixed_table.h"
#include "engine/model.h"

namespace {

using quarn::FixedTable;

struct Entry {
  double value = 0.0;
  int code = 7;  // a default that is not zero
  std::string name;
};

using Table = FixedTable<Entry, 8>;

// Every entry of the table reads as a fresh one.
void expectFresh(const Table& table) {
  for (const Entry& e : table) {
    EXPECT_EQ(e.value, 0.0);
    EXPECT_EQ(e.code, 7);
    EXPECT_TRUE(e.name.empty());
  }
}

// What a run might have written: entries 0..n-1.
void writeRun(Table& table, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) table[i] = {1.5 + static_cast<double>(i), 40, "run"};
}

TEST(FixedTable, EntriesNotReachedReadFreshAndReadingBuildsNothing) {
  Table table;
  const Table& view = table;
  expectFresh(view);
  EXPECT_EQ(view[5].code, 7);
  EXPECT_EQ(table.built(), 0u);
  table[2].value = 3.0;  // reaching entry 2 builds entries 0 to 2, fresh
  EXPECT_EQ(table.built(), 3u);
  EXPECT_EQ(view[0].code, 7);
  EXPECT_EQ(view[2].value, 3.0);
  EXPECT_EQ(view[3].code, 7);
}

// The ways a table is reset or replaced, each after a run that wrote into
// it: none may let a value of that run through, in the entries the next run
// writes again or in those it does not reach.
TEST(FixedTable, NoValueOfAnEarlierRunIsSeenAfterAReset) {
  const std::pair<const char*, void (*)(Table&)> resets[] = {
      {"a fresh table assigned", [](Table& t) { t = Table{}; }},
      {"cleared", [](Table& t) { t.clear(); }},
      {"a copy of a fresh table assigned",
       [](Table& t) {
         const Table fresh;
         t = fresh;
       }},
  };
  for (const auto& [label, reset] : resets) {
    Table table;
    writeRun(table, 6);
    reset(table);
    EXPECT_EQ(table.built(), 0u) << label;
    expectFresh(table);
    // The next run reaches fewer entries: the storage of the earlier run is
    // still there, and must not show through.
    table[3].value = 9.0;
    const Table& view = table;
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(view[i].value, 0.0) << label << " entry " << i;
      EXPECT_TRUE(view[i].name.empty()) << label << " entry " << i;
    }
    EXPECT_EQ(view[4].code, 7) << label;
    EXPECT_TRUE(view[5].name.empty()) << label;
  }
}

TEST(FixedTable, CopiesAndMovesCarryTheBuiltEntries) {
  Table table;
  writeRun(table, 4);
  const Table copy = table;
  Table moved = std::move(table);
  for (const Table* t : {&copy, static_cast<const Table*>(&moved)}) {
    EXPECT_EQ(t->built(), 4u);
    EXPECT_EQ((*t)[3].value, 4.5);
    EXPECT_EQ((*t)[3].name, "run");
    EXPECT_EQ((*t)[4].code, 7);
  }
}

TEST(FixedTable, WholeCapacityAccessBuildsEveryEntry) {
  Table filled;
  filled.fill({2.0, 1, "x"});
  EXPECT_EQ(filled.built(), 8u);
  EXPECT_EQ(filled[7].name, "x");
  Table walked;
  for (Entry& e : walked) e.value = 1.0;
  EXPECT_EQ(walked.built(), 8u);
}

TEST(FixedTable, AnEntryBeyondTheCapacityIsABrokenInvariant) {
  Table table;
  const Table& view = table;
  EXPECT_THROW(table[8], std::out_of_range);
  EXPECT_THROW(view[8], std::out_of_range);
  EXPECT_NO_THROW(table[7]);
}

// The model's reset takes a value-initialised model: after a run that
// filled its tables, every table is back to fresh and has built nothing.
TEST(FixedTable, TheModelResetLeavesNoEntryBuilt) {
  auto model = std::make_unique<quarn::AnalysisModel>();
  quarn::initializeModel(*model, "v");
  model->pile.sections[20].rebar.bars[300].area = 1.0;
  model->soil.layers[40].criterion = quarn::Criterion::kStiffClayNoFreeWater;
  model->loads.lrfdLoads[100].distributedLoad[5] = 2.0;
  model->pileModel.node[500].Es = 4.0;
  model->results.cases[100].maxMoment = 5.0;
  model->state.warningOccurrences[4000] = 6;
  quarn::initializeModel(*model, "v");
  const quarn::AnalysisModel& m = *model;
  EXPECT_EQ(m.pile.sections.built(), 0u);
  EXPECT_EQ(m.pile.sections[20].rebar.bars[300].area, 0.0);
  EXPECT_EQ(m.soil.layers[40].criterion, quarn::Criterion::kNone);
  EXPECT_EQ(m.loads.lrfdLoads[100].distributedLoad[5], 0.0);
  EXPECT_EQ(m.pileModel.node[500].Es, 0.0);
  EXPECT_EQ(m.pileModel.node[500].section, 1);
  EXPECT_EQ(m.results.cases[100].maxMoment, 0.0);
  EXPECT_EQ(m.state.warningOccurrences[4000], 0);
  EXPECT_EQ(m.soilConstantHalf, 0.5);
  EXPECT_EQ(m.run.version, "v");
}

}  // namespace
