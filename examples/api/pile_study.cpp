// Analyses an input file through the C++ interface and prints, for every
// load case, the pile-head deflection and the largest moment with its
// depth; then the same input on several threads at once, to show that the
// calls are independent. Exit status 0 when every run ended normally.
#include <cstdio>
#include <fstream>
#include <future>
#include <quarn/quarn.hpp>
#include <sstream>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pile_study INPUT\n");
    return 2;
  }
  std::ifstream file(argv[1], std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();

  const quarn::Result result = quarn::analyse(text.str());
  std::printf("Quarn %s: %s\n", quarn::version().c_str(), result.outcomeText.c_str());
  for (const quarn::LoadCase& c : result.cases) {
    std::printf("case %d: head deflection %.6g %s, max moment %.6g %s at %.4g %s, %d iterations\n",
                c.number, c.head.deflection, result.units.length.c_str(), c.maxMoment,
                result.units.moment.c_str(), c.maxMomentDepth, result.units.length.c_str(),
                c.iterations);
  }
  for (const quarn::Message& w : result.warnings) std::printf("warning %d\n", w.code);
  for (const quarn::Message& e : result.errors)
    std::printf("error %d: %s\n", e.code, e.text.c_str());

  // Four runs at once give the same numbers as the one above.
  std::vector<std::future<quarn::Result>> runs;
  for (int i = 0; i < 4; ++i) {
    runs.push_back(std::async(std::launch::async, [&] { return quarn::analyse(text.str()); }));
  }
  bool same = true;
  for (auto& run : runs) {
    const quarn::Result r = run.get();
    for (std::size_t c = 0; c < r.cases.size() && c < result.cases.size(); ++c) {
      same = same && r.cases[c].nodes.deflection == result.cases[c].nodes.deflection;
    }
  }
  std::printf("parallel runs %s\n", same ? "identical" : "DIFFER");
  return result.ok() && same ? 0 : 1;
}
