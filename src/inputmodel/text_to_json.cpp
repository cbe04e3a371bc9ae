// Text to JSON: the engine's reader fills the model, the description names
// and orders what the JSON holds.
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/charconv_compat.h"
#include "engine/messages.h"
#include "engine/model.h"
#include "input/keyword_reader.h"
#include "inputmodel/input_description.h"
#include "inputmodel/input_json.h"

namespace quarn::inputmodel {

namespace {

using engine::RunContext;

// The reader's degrees-to-radians factor of the batter and slope angles.
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// The shortest number x for which `forward(x)` is `stored`, searched from the
// approximate inverse `guess`: the value a person most likely typed, and one
// that the reader turns into exactly the value it stored before.
template <typename Forward>
double preimage(double stored, double guess, Forward forward) {
  // A non-finite guess is returned unchanged, with no search, since no decimal text or
  // neighbouring double is tried for it.
  if (!std::isfinite(guess)) return guess;
  // The guess is printed with 1, then 2, up to 17 significant digits, and the first printing whose
  // parsed value maps back to the stored value wins. For example, a stored angle of 30 times the
  // factor may divide back to a value a last bit off 30, but at one digit "3e+01" parses to 30,
  // and 30 times the factor is the stored value.
  for (int digits = 1; digits <= 17; ++digits) {
    char buffer[64];
    const auto out =
        compat::to_chars(buffer, buffer + sizeof buffer, guess, std::chars_format::general, digits);
    double x = 0.0;
    compat::from_chars(buffer, out.ptr, x);
    // The parsed value, not the guess, is tested and returned, so the result is exactly the number
    // the short text reads back as.
    if (forward(x) == stored) return x;
  }
  // When no printing of up to 17 digits maps back, the search walks outward one representable
  // double at a time, below first and then above, for up to 64 steps on each side.
  double below = guess;
  double above = guess;
  for (int step = 0; step < 64; ++step) {
    below = std::nextafter(below, -std::numeric_limits<double>::infinity());
    if (forward(below) == stored) return below;
    above = std::nextafter(above, std::numeric_limits<double>::infinity());
    if (forward(above) == stored) return above;
  }
  // With no preimage found within 64 steps either way, the approximate inverse itself is returned.
  return guess;
}

// The writer holds references to the model and to the keyword list, so both must outlive it;
// textToJson builds it and calls write in one expression.
class ModelWriter {
 public:
  ModelWriter(const AnalysisModel& model, const std::vector<std::string>& keywords)
      : m_(model), keywords_(keywords), units_(model.options.IUNITS) {}

  Json write() const;

 private:
  // A linear search of the keywords the reader logged; a keyword section goes into the JSON only
  // when its keyword was read.
  bool read(std::string_view keyword) const {
    for (const std::string& k : keywords_) {
      if (k == keyword) return true;
    }
    return false;
  }

  // A value as the text holds it.
  double entered(Quantity q, double stored) const {
    // Only SI text has a scale between text and stored units. In any other unit system, or when
    // the quantity's scale is 1, the stored value is the text value. Otherwise the text value is
    // stored times scale, and the reader's direction is x divided by scale. If the scale were
    // 1000, a stored 0.0254 would give a guess of 25.4, returned once 25.4 / 1000 reproduces the
    // stored bits.
    const double scale = units_ == kUnitsSi ? quantityInfo(q).siTextScale : 1.0;
    if (scale == 1.0) return stored;
    return preimage(stored, stored * scale, [scale](double x) { return x / scale; });
  }
  // Gives the text form of a stored value through the field's quantity, so a unit-scaled field
  // writes what was typed.
  Json number(const Field& f, double stored) const { return entered(f.quantity, stored); }

  Json options() const;
  Json section(int i) const;
  Json concrete(const ConcreteData& c) const;
  Json bars(const PileSection& s) const;
  Json strands(const StrandData& p) const;
  void elastic(Json& out, const PileSection& s, std::string_view path) const;
  void micropile(Json& out, const MicropileData& m) const;
  Json layer(const SoilLayer& layer, std::string_view path) const;
  Json loadCases() const;
  Json lrfdLoads() const;
  Json lrfdCombinations() const;

  const AnalysisModel& m_;
  const std::vector<std::string>& keywords_;
  int units_;
};

Json ModelWriter::options() const {
  const Options& o = m_.options;
  Json out = Json::object();
  auto key = [](OptionIndex i) { return std::string(option(i).field.key); };
  // Each option is written under the key of its row in the option table, so the JSON names follow
  // that table rather than the member names.
  out[key(OptionIndex::kUseLrfd)] = o.useLrfd;
  out[key(OptionIndex::kComputeHeadStiffness)] = o.computeKmatrix;
  out[key(OptionIndex::kUseTipShear)] = o.useTipShear;
  out[key(OptionIndex::kUseSoilMovement)] = o.useSoilMovement;
  out[key(OptionIndex::kUsePyModifiers)] = o.usePyModifiers;
  // The analysis code is written as a boolean that is true only for the bending-stiffness-only
  // analysis; any other code gives false.
  out[key(OptionIndex::kBendingStiffnessOnly)] = o.ICOM == kAnalysisEiOnly;
  out[key(OptionIndex::kLoading)] = o.cyclicLoading ? "cyclic" : "static";
  out[key(OptionIndex::kNumberOfCycles)] = o.numberOfCycles;
  out[key(OptionIndex::kMaxIterations)] = o.maxIterations;
  out[key(OptionIndex::kMaxDeflection)] = o.maxAllowableDeflection;
  out[key(OptionIndex::kConvergenceTolerance)] = o.convergenceTolerance;
  out[key(OptionIndex::kNumberOfIncrements)] = o.numberOfIncrements;
  out[key(OptionIndex::kPrintSummaryOnly)] = o.printSummaryOnly;
  out[key(OptionIndex::kPrintIncrement)] = o.printIncrement;
  out[key(OptionIndex::kPrintPyCurves)] = o.printPyCurves;
  out[key(OptionIndex::kComputeInteraction)] = o.computeInteraction;
  // The interaction code is written only when interaction is computed and the code is 1 to 3. The
  // table is zero-based, so code 2 gives entry 1. Any other code leaves the key out.
  if (o.computeInteraction && o.interactionCode >= 1 && o.interactionCode <= 3) {
    out[key(OptionIndex::kInteractionCode)] =
        kInteractionCodes[static_cast<std::size_t>(o.interactionCode - 1)];
  }
  return out;
}

Json ModelWriter::concrete(const ConcreteData& c) const {
  Json out = Json::object();
  // Compressive strength is written as stored, while the aggregate size goes through the unit
  // scale.
  out[std::string(kConcrete.compressiveStrength.key)] = c.compressiveStrength;
  out[std::string(kConcrete.maxAggregateSize.key)] =
      number(kConcrete.maxAggregateSize, c.maxAggregateSize);
  // Tensile strength appears only when the text gave it, so a value the reader did not take from
  // the text is not written back.
  if (c.tensileStrengthEntered) out[std::string(kConcrete.tensileStrength.key)] = c.tensileStrength;
  if (c.userStressStrainCurve) {
    Json curve = Json::array();
    // Curve points sit at indices 1 to curvePoints; index 0 of these arrays is not read.
    for (int j = 1; j <= c.curvePoints; ++j) {
      const auto k = static_cast<std::size_t>(j);
      curve.push_back({{std::string(kConcrete.strain.key), c.curveStrain[k]},
                       {std::string(kConcrete.stress.key), c.curveStress[k]}});
    }
    out[std::string(kConcrete.stressStrainCurve.key)] = std::move(curve);
  }
  return out;
}

Json ModelWriter::bars(const PileSection& s) const {
  const ReinforcementData& r = s.rebar;
  Json out = Json::object();
  const auto arrangement = static_cast<std::size_t>(r.arrangement);
  // at() throws std::out_of_range for an arrangement code outside the arrangement table.
  out[std::string(kBars.arrangement.key)] = kBarArrangements.at(arrangement);
  // With no bars, only the arrangement is written. An unspecified arrangement adds only the
  // same-as-above flag. A circular one adds its pattern fields. Any other arrangement lists each
  // bar position.
  if (r.arrangement == kBarsNone) return out;
  out[std::string(kBars.sameAsSectionAbove.key)] = r.sameAsSectionAbove;
  if (r.arrangement == kBarsUnspecified) return out;
  out[std::string(kBars.yieldStress.key)] = r.yieldStress;
  out[std::string(kBars.elasticModulus.key)] = r.elasticModulus;
  if (r.arrangement == kBarsCircular) {
    out[std::string(kBars.groups.key)] = r.groups;
    out[std::string(kBars.bundleSize.key)] = r.bundleSize;
    out[std::string(kBars.barDiameter.key)] = number(kBars.barDiameter, r.barDiameter);
    out[std::string(kBars.barArea.key)] = number(kBars.barArea, r.barArea);
    out[std::string(kBars.cover.key)] = number(kBars.cover, r.cover);
    out[std::string(kBars.offset.key)] = number(kBars.offset, r.offset);
    return out;
  }
  Json list = Json::array();
  // Bars are taken from indices 1 to numberOfBars of the 1-based bar array.
  for (int k = 1; k <= r.numberOfBars; ++k) {
    const BarPosition& b = r.bars[static_cast<std::size_t>(k)];
    list.push_back({{std::string(kBars.code.key), b.code},
                    {std::string(kBars.diameter.key), number(kBars.diameter, b.diameter)},
                    {std::string(kBars.area.key), number(kBars.area, b.area)},
                    {std::string(kBars.x.key), number(kBars.x, b.x)},
                    {std::string(kBars.y.key), number(kBars.y, b.y)}});
  }
  out[std::string(kBars.bars.key)] = std::move(list);
  return out;
}

Json ModelWriter::strands(const StrandData& p) const {
  Json out = Json::object();
  // Strand size code and count are written only for automatic placement. Jacking force and loss
  // fraction are written for both placements, and sit between those keys in insertion order.
  out[std::string(kStrands.placement.key)] = p.autoPositioned ? "auto" : "manual";
  out[std::string(kStrands.strandType.key)] = p.strandType;
  if (p.autoPositioned) {
    out[std::string(kStrands.sizeCode.key)] = p.sizeCode;
    out[std::string(kStrands.count.key)] = p.numberOfStrands;
  }
  out[std::string(kStrands.jackingForce.key)] = p.jackingForce;
  out[std::string(kStrands.lossFraction.key)] = p.lossFraction;
  if (p.autoPositioned) {
    out[std::string(kStrands.cover.key)] = number(kStrands.cover, p.cover);
    out[std::string(kStrands.pattern.key)] = p.arrangementCode;
    return out;
  }
  Json list = Json::array();
  // Manual strands are listed from index 1. Each entry's size is the position's code, and only the
  // coordinates are unit-scaled.
  for (int j = 1; j <= p.numberOfStrands; ++j) {
    const BarPosition& b = p.strands[static_cast<std::size_t>(j)];
    list.push_back({{std::string(kStrands.size.key), b.code},
                    {std::string(kStrands.x.key), number(kStrands.x, b.x)},
                    {std::string(kStrands.y.key), number(kStrands.y, b.y)}});
  }
  out[std::string(kStrands.strands.key)] = std::move(list);
  return out;
}

void ModelWriter::elastic(Json& out, const PileSection& s, std::string_view path) const {
  const ElasticData& e = s.elastic;
  const ShapeRow* shape = shapeByCode(e.shape);
  // A shape code with no table row cannot be written. The error points at the shape under the
  // section's JSON path, for example "/sections/0/shape" for the first section.
  if (shape == nullptr) {
    throw JsonInputError(kJsonStructureError, std::string(path) + "/shape",
                         std::string(path) + "/shape: the shape code " + std::to_string(e.shape) +
                             " of the text is none of 1 to 6 and has no JSON form");
  }
  out[std::string(kShape.key)] = shape->key;
  out[std::string(kElasticModulus.key)] = e.elasticModulus;
  // A plastic moment belongs only to elastic-plastic sections. Shapes flagged as paired write it
  // as [top, bottom], and other shapes write the top value alone.
  if (s.type == SectionType::ElasticPlastic) {
    if (shape->pairedPlasticMoment) {
      out[std::string(kPlasticMoment.key)] =
          Json::array({e.plasticMomentTop, e.plasticMomentBottom});
    } else {
      out[std::string(kPlasticMoment.key)] = e.plasticMomentTop;
    }
  }
  // Each shape value reads the model through a member pointer. A value with no bottom member is
  // one number, and one with a bottom member is a [top, bottom] pair, both unit-scaled.
  for (const ShapeValue& v : shape->values) {
    if (v.bottom == nullptr) {
      out[std::string(v.field.key)] = number(v.field, e.*v.top);
    } else {
      out[std::string(v.field.key)] =
          Json::array({number(v.field, e.*v.top), number(v.field, e.*v.bottom)});
    }
  }
}

void ModelWriter::micropile(Json& out, const MicropileData& m) const {
  const MicropileFields& f = kMicropile;
  auto put = [&](const Field& field, double stored) {
    out[std::string(field.key)] = number(field, stored);
  };
  // The hole diameter is filled from the grout diameter.
  put(f.holeDiameter, m.groutDiameter);
  put(f.groutStrength, m.groutStrength);
  // The bar count is an integer and is written without unit scaling.
  out[std::string(f.barCount.key)] = m.numberOfBars;
  put(f.barDiameter, m.barDiameter);
  put(f.barArea, m.barArea);
  put(f.barCircleRadius, m.barCircleRadius);
  put(f.barYieldStress, m.barYieldStress);
  put(f.barModulus, m.barModulus);
  // An uncased micropile has no casing object. A cased one nests the four casing values under one
  // key, with only diameter and thickness unit-scaled.
  if (!m.cased) return;
  out[std::string(f.casing.key)] = {
      {std::string(f.casingDiameter.key), number(f.casingDiameter, m.casingDiameter)},
      {std::string(f.casingThickness.key), number(f.casingThickness, m.casingWallThickness)},
      {std::string(f.casingYieldStress.key), m.casingYieldStress},
      {std::string(f.casingModulus.key), m.casingModulus}};
}

Json ModelWriter::section(int i) const {
  // i is the 1-based section index of the model, and the JSON path uses i - 1, so section 1
  // reports errors at "/sections/0".
  const PileSection& s = m_.pile.sections[static_cast<std::size_t>(i)];
  // The section type's row decides which blocks follow. They come in a fixed order: dimensions,
  // elastic data, user EI, micropile, concrete, reinforcement, strands.
  const SectionTypeRow& row = *sectionTypeByCode(sectionTypeCode(s.type));
  const std::string path = "/sections/" + std::to_string(i - 1);
  Json out = Json::object();
  out["type"] = row.key;
  // The core-filled flag is written only for a cased shaft with a core.
  if (s.type == SectionType::CasedShaftWithCore) out[std::string(kCoreFilled.key)] = s.coreFilled;
  out[std::string(kSectionLength.key)] = s.length;
  // Each dimension of the row is read through its member pointer and unit-scaled by its own field.
  for (const SectionField& f : row.dimensions) {
    out[std::string(f.field.key)] = number(f.field, s.*f.member);
  }
  if (row.elastic) elastic(out, s, path);
  if (row.userEi) {
    out[std::string(kUserEi.diameter.key)] = number(kUserEi.diameter, s.diameter);
    Json curves = Json::array();
    // User EI curves are zero-based vectors, unlike the 1-based arrays elsewhere. Moment and
    // stiffness are paired by index and sized by the moment vector.
    for (const UserEiCurve& c : s.userEi) {
      Json points = Json::array();
      for (std::size_t j = 0; j < c.moment.size(); ++j) {
        points.push_back({{std::string(kUserEi.moment.key), c.moment[j]},
                          {std::string(kUserEi.bendingStiffness.key), c.stiffness[j]}});
      }
      curves.push_back({{std::string(kUserEi.axialThrust.key), c.axialThrust},
                        {std::string(kUserEi.points.key), std::move(points)}});
    }
    out[std::string(kUserEi.curves.key)] = std::move(curves);
  }
  if (row.micropile) micropile(out, s.micropile);
  if (row.concrete) out["concrete"] = concrete(s.concrete);
  if (row.bars) out["reinforcement"] = bars(s);
  if (row.strands) out["strands"] = strands(s.prestress);
  return out;
}

Json ModelWriter::layer(const SoilLayer& layer, std::string_view path) const {
  // A criterion with no JSON row throws with the layer's path, for example "/soilLayers/2" for the
  // third layer.
  const CriterionRow* row = criterionByCode(criterionCode(layer.criterion));
  if (row == nullptr) {
    throw JsonInputError(kJsonStructureError, std::string(path),
                         std::string(path) + ": criterion code " +
                             std::to_string(criterionCode(layer.criterion)) + " has no JSON form");
  }
  Json out = Json::object();
  out["criterion"] = row->key;
  out[std::string(kLayerTop.key)] = layer.top;
  out[std::string(kLayerBottom.key)] = layer.bottom;
  // Property members differ in type, so each is a variant of member pointers opened with
  // std::visit. Every property is written as its [top, bottom] pair, unscaled.
  for (const SoilProperty& p : row->properties) {
    std::visit(
        [&](auto member) {
          const auto& values = layer.*member;
          out[std::string(p.field.key)] = Json::array({values[0], values[1]});
        },
        p.member);
  }
  if (row->userCurves) {
    // Side 0 is the top curve and side 1 the bottom curve. Each side carries its own unit weight
    // and its points from index 1 to its count.
    for (std::size_t side = 0; side < 2; ++side) {
      const UserPyCurve& c = layer.userCurves[side];
      Json points = Json::array();
      for (int j = 1; j <= c.points; ++j) {
        const auto k = static_cast<std::size_t>(j);
        points.push_back(
            {{std::string(kUserCurve.y.key), c.y[k]}, {std::string(kUserCurve.p.key), c.p[k]}});
      }
      out[std::string(side == 0 ? kUserCurve.topCurve.key : kUserCurve.bottomCurve.key)] = {
          {std::string(kUserCurve.unitWeight.key), layer.unitWeight[side]},
          {std::string(kUserCurve.points.key), std::move(points)}};
    }
  }
  return out;
}

Json ModelWriter::loadCases() const {
  Json out = Json::array();
  for (int i = 1; i <= m_.loads.numberOfLoadCases; ++i) {
    const PileHeadLoad& load = m_.loads.headLoads[static_cast<std::size_t>(i)];
    // The head condition code indexes the table one-based, so code 1 is row 0. The row also names
    // the two condition keys, so those key names change with the head condition.
    const HeadConditionRow& row =
        headConditions()[static_cast<std::size_t>(headLoadTypeCode(load.loadType) - 1)];
    out.push_back({{std::string(kHeadCondition.key), row.key},
                   {std::string(row.condition1.key), load.condition1},
                   {std::string(row.condition2.key), load.condition2},
                   {std::string(kAxialThrust.key), load.axialThrust},
                   {std::string(kLengthStudy.key), load.computeLengthStudy}});
  }
  return out;
}

// depth and load must point at arrays indexed 1 to count; entry 0 is never read.
Json distributedPoints(int count, const double* depth, const double* load) {
  Json out = Json::array();
  for (int j = 1; j <= count; ++j) {
    out.push_back({{std::string(kDistributedDepth.key), depth[j]},
                   {std::string(kDistributedLoad.key), load[j]}});
  }
  return out;
}

Json ModelWriter::lrfdLoads() const {
  Json out = Json::array();
  for (int i = 1; i <= m_.loads.numberOfLrfdLoads; ++i) {
    const LrfdLoad& load = m_.loads.lrfdLoads[static_cast<std::size_t>(i)];
    // The load type index is one-based into the load type rows; at() throws when it falls outside
    // them.
    Json group = {{std::string(kLrfd.loadType.key),
                   kLrfdLoadTypeRows.at(static_cast<std::size_t>(load.loadTypeIndex - 1)).key},
                  {std::string(kLrfd.shear.key), load.horizontalForce},
                  {std::string(kLrfd.moment.key), load.moment},
                  {std::string(kLrfd.axialForce.key), load.axialForce}};
    // Distributed loads are written only when the group has at least one point, so an empty list
    // never appears.
    if (load.distributedPointCount > 0) {
      group[std::string(kLrfd.distributedLoads.key)] = distributedPoints(
          load.distributedPointCount, load.distributedDepth.data(), load.distributedLoad.data());
    }
    out.push_back(std::move(group));
  }
  return out;
}

Json ModelWriter::lrfdCombinations() const {
  Json out = Json::array();
  for (int i = 1; i <= m_.loads.numberOfLrfdCombinations; ++i) {
    const LrfdCombination& c = m_.loads.lrfdCombinations[static_cast<std::size_t>(i)];
    Json factors = Json::array();
    // One factor is written per load type, from index 1 to kLrfdLoadTypes, so the list's position
    // gives the load type.
    for (int t = 1; t <= kLrfdLoadTypes; ++t)
      factors.push_back(c.loadFactors[static_cast<std::size_t>(t)]);
    out.push_back({{std::string(kLrfd.name.key), c.name},
                   {std::string(kLrfd.loadFactors.key), std::move(factors)},
                   {std::string(kLrfd.flexureResistanceFactor.key), c.flexureResistanceFactor},
                   {std::string(kLrfd.shearResistanceFactor.key), c.shearResistanceFactor}});
  }
  return out;
}

Json ModelWriter::write() const {
  Json out = Json::object();
  out["format"] = kFormatName;
  out["formatVersion"] = kFormatVersion;
  // Trailing empty note lines are dropped. notes ends at the index of the last non-empty line, or
  // at 0. With title lines "A", "", "B", "" and three note slots, notes is 2 and the JSON notes
  // are ["", "B"].
  std::size_t notes = kTitleNotes;
  while (notes > 0 && m_.run.title[notes].empty()) --notes;
  // The reader ends a line at a line feed only, so a title line may hold a stray carriage
  // return; the JSON form refuses it, as it refuses it when written from JSON.
  for (std::size_t k = 0; k <= notes; ++k) {
    if (m_.run.title[k].find_first_of("\r\n") != std::string::npos) {
      const std::string path = k == 0 ? "/title" : "/notes/" + std::to_string(k - 1);
      throw JsonInputError(kJsonValueError, path, path + ": a text line holds a line break");
    }
  }
  // The title is always written, even when empty; the notes key appears only when some note line
  // is kept.
  out["title"] = m_.run.title[0];
  if (notes > 0) {
    Json lines = Json::array();
    for (std::size_t k = 1; k <= notes; ++k) lines.push_back(m_.run.title[k]);
    out["notes"] = std::move(lines);
  }
  // Unit systems are matched by code. A code with no entry leaves the units key out.
  for (const UnitSystemInfo& u : kUnitSystems) {
    if (u.code == units_) out["units"] = u.key;
  }
  out["options"] = options();
  const Tables& t = m_.tables;
  // Sections follow the order of the keyword table, not the order of the text. Keywords not read,
  // or matched by no branch, write nothing.
  for (const KeywordRow& k : kKeywords) {
    const std::string key(k.jsonKey);
    if (k.keyword == "SECTIONS" && read(k.keyword)) {
      Json list = Json::array();
      for (int i = 1; i <= m_.pile.numberOfSections; ++i) list.push_back(section(i));
      out[key] = std::move(list);
    } else if (k.keyword == "AXIAL THRUST LOADS" && read(k.keyword)) {
      Json list = Json::array();
      for (int i = 1; i <= m_.loads.numberOfThrustLoads; ++i) {
        list.push_back(m_.loads.thrustLoads[static_cast<std::size_t>(i)]);
      }
      out[key] = std::move(list);
    } else if (k.keyword == "SOIL LAYERS" && read(k.keyword)) {
      Json list = Json::array();
      for (int i = 1; i <= m_.soil.numberOfLayers; ++i) {
        list.push_back(layer(m_.soil.layers[static_cast<std::size_t>(i)],
                             "/soilLayers/" + std::to_string(i - 1)));
      }
      out[key] = std::move(list);
    } else if (k.keyword == "TIP SHEAR" && read(k.keyword)) {
      Json list = Json::array();
      for (int j = 1; j <= t.tipShear.points; ++j) {
        const auto i = static_cast<std::size_t>(j);
        list.push_back({{std::string(kTables.tipDisplacement.key), t.tipShear.displacement[i]},
                        {std::string(kTables.tipShear.key), t.tipShear.shear[i]}});
      }
      out[key] = std::move(list);
    } else if (k.keyword == "PILE BATTER AND SLOPE" && read(k.keyword)) {
      // Angles are written in degrees as the shortest value the reader's degrees-to-radians step
      // turns back into the stored radians.
      auto degrees = [](double radians) {
        return preimage(radians, radians / kRadiansPerDegree,
                        [](double x) { return x * kRadiansPerDegree; });
      };
      out[key] = {{std::string(kTables.slopeAngle.key), degrees(t.batter.slopeAngle)},
                  {std::string(kTables.batterAngle.key), degrees(t.batter.batterAngle)}};
    } else if (k.jsonKey == "pyMultipliers" &&
               (read(k.keyword) || read(kGroupEffectShortKeyword))) {
      Json list = Json::array();
      for (int j = 1; j <= t.multipliers.rows; ++j) {
        const auto i = static_cast<std::size_t>(j);
        list.push_back({{std::string(kTables.depth.key), t.multipliers.depth[i]},
                        {std::string(kTables.pMultiplier.key), t.multipliers.pMultiplier[i]},
                        {std::string(kTables.yMultiplier.key), t.multipliers.yMultiplier[i]}});
      }
      out[key] = std::move(list);
    } else if (k.keyword == "LRFD LOADS" && read(k.keyword)) {
      out[key] = lrfdLoads();
    } else if (k.keyword == "LRFD FACTORS AND CASES" && read(k.keyword)) {
      out[key] = lrfdCombinations();
    } else if (k.keyword == "LOADING" && read(k.keyword)) {
      // The loading keyword writes the head load cases and, when the distributed table has points,
      // a separate distributedLoads list.
      out[key] = loadCases();
      const DistributedLoadTable& d = m_.loads.distributed;
      if (d.points > 0) {
        out["distributedLoads"] = distributedPoints(d.points, d.depth.data(), d.load.data());
      }
    } else if (k.keyword == "SOIL MOVEMENTS" && read(k.keyword)) {
      Json list = Json::array();
      for (int j = 1; j <= t.soilMovement.points; ++j) {
        const auto i = static_cast<std::size_t>(j);
        // Depths are written as stored, while movements go through the unit scale of their field.
        list.push_back({{std::string(kTables.depth.key), t.soilMovement.depth[i]},
                        {std::string(kTables.movement.key),
                         number(kTables.movement, t.soilMovement.movement[i])}});
      }
      out[key] = std::move(list);
    } else if (k.keyword == "DEPTHS OF PRINTED P-Y CURVES" && read(k.keyword)) {
      Json list = Json::array();
      for (int j = 1; j <= t.pyOutput.count; ++j) {
        list.push_back(t.pyOutput.depth[static_cast<std::size_t>(j)]);
      }
      out[key] = std::move(list);
    }
  }
  return out;
}

}  // namespace

bool looksLikeJson(std::string_view text) {
  // Leading spaces, tabs and line ends are skipped. Empty or all-whitespace text is not JSON, and
  // any text whose first other character is '{' is taken as JSON.
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '{';
}

Json textToJson(const std::string& text) {
  // Each call runs the reader on a fresh context and a freshly initialized model, so calls share
  // no model state.
  auto ctx = engine::makeRunContext();
  initializeModel(ctx->model, "");
  ctx->input.openText(text);
  // The report, plot and message channels are captured in memory. A failed read can then hand the
  // report text to the error.
  for (engine::Channel* channel : {&ctx->report, &ctx->plot, &ctx->messages}) {
    channel->captureInMemory();
  }
  std::vector<std::string> keywords;
  // The reader appends each keyword it reads to this local list. The list drives which sections
  // the writer emits and the keyword order check.
  ctx->keywordLog = &keywords;
  try {
    ctx->model.run.formatTag = input::readFormatTag(ctx->input);
    // Only the current format tag is read as keyword input; any other tag goes to the older-format
    // rejection.
    if (ctx->model.run.formatTag == input::kCurrentFormatTag) {
      input::readKeywordInput(*ctx);
    } else {
      input::rejectOlderFormat(*ctx);
    }
  } catch (const engine::RunStopped&) {
    // A stopped run becomes a TextInputError carrying the model's error code and the report
    // captured so far.
    throw TextInputError(ctx->model.state.errorCode, ctx->report.text());
  } catch (const engine::InvariantBroken& broken) {
    // A broken invariant is reported under the internal-failure runtime code, with its message as
    // the block.
    throw TextInputError(engine::kRuntimeErrorBase + engine::kRuntimeInternalFailure, broken.what);
  }
  Json out = ModelWriter(ctx->model, keywords).write();
  // The order of the keyword sections is kept when it is not the order a
  // text written from the JSON would have anyway: the run messages list
  // the sections in the order they were read.
  if (canonicalKeywordsOf(out) != keywords) {
    Json order = Json::array();
    for (const std::string& k : keywords) order.push_back(k);
    out["keywordOrder"] = std::move(order);
  }
  return out;
}

// The message holds only the error code, while the block keeps the full text given with it.
TextInputError::TextInputError(int code, std::string block)
    : std::runtime_error("the text input stops with error code " + std::to_string(code)),
      code(code),
      block(std::move(block)) {}

}  // namespace quarn::inputmodel
