// Prints the number conversions of quarn::compat for a table of values: the
// shortest form, fixed, scientific and general with precisions, and reading
// texts back. Built natively (the standard library's conversions) and with
// emscripten (the compatibility layer); compare-native.mjs requires the two
// outputs to be the same bytes.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "engine/charconv_compat.h"

namespace {

std::uint64_t next(std::uint64_t& state) {  // splitmix64
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::string text(double value, std::chars_format format, int precision) {
  char buffer[400];
  const auto out =
      quarn::compat::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
  return out.ec == std::errc{} ? std::string(buffer, out.ptr) : std::string("<error>");
}

std::string shortest(double value) {
  char buffer[64];
  const auto out = quarn::compat::to_chars(buffer, buffer + sizeof buffer, value);
  return out.ec == std::errc{} ? std::string(buffer, out.ptr) : std::string("<error>");
}

void read(const std::string& in) {
  double value = -1.0;
  const auto out = quarn::compat::from_chars(in.data(), in.data() + in.size(), value);
  std::printf("read '%s': used %d, %s, %016llx\n", in.c_str(),
              static_cast<int>(out.ptr - in.data()),
              out.ec == std::errc{}                      ? "ok"
              : out.ec == std::errc::result_out_of_range ? "out of range"
                                                         : "invalid",
              static_cast<unsigned long long>(quarn::compat::bit_cast<std::uint64_t>(value)));
}

}  // namespace

int main() {
  std::vector<double> values = {0.0,
                                -0.0,
                                1.0,
                                -1.0,
                                0.5,
                                2.5,
                                0.125,
                                0.375,
                                1.5e-5,
                                1e-7,
                                123456.0,
                                1e15,
                                1e16,
                                1e17,
                                1e21,
                                1e22,
                                1e23,
                                5e-324,
                                2.2250738585072014e-308,
                                1.7976931348623157e308,
                                0.1,
                                0.2,
                                0.3,
                                1.0 / 3.0,
                                2.0 / 3.0,
                                1.2345678901234568e+20,
                                9007199254740993.0,
                                100.0,
                                1234.5,
                                0.045,
                                1.005,
                                2.675,
                                29.0,
                                386.08858,
                                0.0254,
                                6.894757};
  // Values as engineering inputs and results have them: a few digits at every
  // scale, and random bit patterns.
  std::uint64_t state = 12345;
  for (int i = 0; i < 3000; ++i) {
    const double digits = static_cast<double>(next(state) % 100000);
    const int exponent = static_cast<int>(next(state) % 41) - 20;
    values.push_back((i % 2 ? -1 : 1) * digits * std::pow(10.0, exponent - 4));
  }
  for (int i = 0; i < 3000; ++i) {
    const std::uint64_t bits = next(state);
    const double value = quarn::compat::bit_cast<double>(bits);
    if (std::isfinite(value)) values.push_back(value);
  }
  for (double value : values) {
    const std::string s = shortest(value);
    std::printf("%s |", s.c_str());
    for (int p : {0, 1, 2, 3, 4, 5, 8, 12, 17}) {
      std::printf(" %s", text(value, std::chars_format::fixed, p).c_str());
    }
    std::printf(" |");
    for (int p : {0, 1, 3, 4, 6, 10, 16}) {
      std::printf(" %s", text(value, std::chars_format::scientific, p).c_str());
    }
    std::printf(" |");
    for (int p = 1; p <= 17; ++p)
      std::printf(" %s", text(value, std::chars_format::general, p).c_str());
    std::printf("\n");
    read(s);
  }
  for (const char* in :
       {"1e400", "-1e400",    "1e-400", "4.9e-324", "2e-324",
        "inf",   "-Infinity", "nan",    "1.5e",     "1.5e+",
        ".5",    "5.",        "+1",     "0x10",     "12abc",
        "",      "-",         "1e-310", "00012.50", "3.14159265358979323846264338327950288"}) {
    read(in);
  }
  return 0;
}
