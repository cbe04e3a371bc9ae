// The formatter's digits against those of the C library's printf: a million
// values per descriptor kind (F, ES, I), drawn so that they hit what a digit
// source can get wrong: exact binary ties at the last printed digit, values a
// hair on either side of a decimal tie, carries that lengthen the number,
// overflow of the field, the whole exponent range (subnormals, the largest
// doubles), negative zero, infinities and NaN.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "output/format.h"
#include "printf_reference.h"

namespace quarn::output {
namespace {

// Fewer values where sanitizers slow every call down by an order of magnitude.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int kValuesPerDescriptorKind = 100000;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr int kValuesPerDescriptorKind = 100000;
#else
constexpr int kValuesPerDescriptorKind = 1000000;
#endif
#else
constexpr int kValuesPerDescriptorKind = 1000000;
#endif

// Draws the values of one test. `decimals` is the number of digits the
// descriptor prints after the point (F) or after the first digit (ES).
class ValueSource {
 public:
  explicit ValueSource(std::uint64_t seed) : random_(seed) {}

  int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  double next(bool scientific, int decimals, int width) {
    const double sign = uniform(0, 1) == 0 ? 1.0 : -1.0;
    switch (uniform(0, 9)) {
      case 0:  // any bit pattern: every exponent, subnormals, infinities, NaN
        return std::bit_cast<double>(std::uniform_int_distribution<std::uint64_t>()(random_));
      case 1:  // an exact binary tie at the last printed digit of F: odd / 2^(d+1)
        return sign * std::ldexp(static_cast<double>(2 * uniform(0, 1 << 20) + 1), -(decimals + 1));
      case 2: {  // an integer plus an odd number of 2^-k: ties at some digit of ES
        const double whole = std::floor(std::ldexp(1.0, uniform(0, 30)) * unit());
        return sign *
               (whole + std::ldexp(static_cast<double>(2 * uniform(0, 255) + 1), -uniform(1, 12)));
      }
      case 3:  // the double nearest a decimal tie, from its decimal text
        return sign * nearDecimalTie(scientific, decimals);
      case 4:  // nines that carry into one more digit when rounded
        return sign * (std::pow(10.0, uniform(-6, 12)) * (1.0 - std::pow(10.0, -uniform(1, 17))));
      case 5:  // around the largest value the field holds
        return sign * std::pow(10.0, static_cast<double>(width - decimals - 1)) *
               (0.9 + 0.2 * unit());
      case 6:  // magnitudes over the whole exponent range
        return sign * std::pow(10.0, -330.0 + 640.0 * unit());
      case 7:  // small values that round to zero (or to its sign)
        return sign * std::pow(10.0, -(decimals + 1) - 3.0 * unit());
      case 8: {  // the edges
        constexpr double kEdges[] = {0.0,
                                     -0.0,
                                     std::numeric_limits<double>::denorm_min(),
                                     std::numeric_limits<double>::min(),
                                     std::numeric_limits<double>::max(),
                                     std::numeric_limits<double>::epsilon(),
                                     std::numeric_limits<double>::infinity(),
                                     std::numeric_limits<double>::quiet_NaN(),
                                     0.5,
                                     1.0,
                                     9.5,
                                     99.5,
                                     1e15,
                                     1e16,
                                     1e22,
                                     1e23};
        return sign * kEdges[uniform(0, 15)];
      }
      default:  // ordinary engineering magnitudes
        return sign * std::pow(10.0, -8.0 + 20.0 * unit());
    }
  }

 private:
  double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }

  // A decimal number whose digit after the last printed one is 5, read as
  // the nearest double, which lies just above or below the tie.
  double nearDecimalTie(bool scientific, int decimals) {
    std::string text;
    const int before = scientific ? 1 : uniform(1, 8);
    text += static_cast<char>('1' + uniform(0, 8));
    for (int i = 1; i < before; ++i) text += static_cast<char>('0' + uniform(0, 9));
    text += '.';
    for (int i = 0; i < decimals; ++i) text += static_cast<char>('0' + uniform(0, 9));
    text += '5';
    if (scientific) text += "e" + std::to_string(uniform(-300, 300));
    return std::strtod(text.c_str(), nullptr);
  }

  std::mt19937_64 random_;
};

std::string describe(double value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.17g (bits %016llx)", value,
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
  return text;
}

TEST(FormatterDigits, FixedPointMatchesPrintf) {
  ValueSource values(19);
  int mismatches = 0;
  for (int n = 0; n < kValuesPerDescriptorKind && mismatches < 10; ++n) {
    const int decimals = values.uniform(0, 12);
    const int width = values.uniform(1, 32);
    const double v = values.next(false, decimals, width);
    const std::string expected = printf_reference::fixed(v, width, decimals);
    const std::string actual = formatFixed(v, width, decimals);
    if (actual != expected) {
      ++mismatches;
      ADD_FAILURE() << "F" << width << "." << decimals << " of " << describe(v) << ": \"" << actual
                    << "\", printf gives \"" << expected << "\"";
    }
  }
  // The widest fields: every digit of the largest doubles and 100 decimals.
  for (const double v : {std::numeric_limits<double>::max(), -std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::denorm_min(), 1.0 / 3.0}) {
    EXPECT_EQ(formatFixed(v, 255, 100), printf_reference::fixed(v, 255, 100)) << describe(v);
    EXPECT_EQ(formatFixed(v, 255, 0), printf_reference::fixed(v, 255, 0)) << describe(v);
  }
}

TEST(FormatterDigits, ScientificMatchesPrintf) {
  ValueSource values(1919);
  int mismatches = 0;
  for (int n = 0; n < kValuesPerDescriptorKind && mismatches < 10; ++n) {
    const int decimals = values.uniform(0, 17);
    const int width = values.uniform(1, 30);
    const double v = values.next(true, decimals, width);
    const std::string expected = printf_reference::scientific(v, width, decimals);
    const std::string actual = formatScientific(v, width, decimals);
    if (actual != expected) {
      ++mismatches;
      ADD_FAILURE() << "ES" << width << "." << decimals << " of " << describe(v) << ": \"" << actual
                    << "\", printf gives \"" << expected << "\"";
    }
  }
  for (const double v : {std::numeric_limits<double>::max(),
                         std::numeric_limits<double>::denorm_min(), -1.0 / 3.0}) {
    EXPECT_EQ(formatScientific(v, 120, 100), printf_reference::scientific(v, 120, 100))
        << describe(v);
  }
}

TEST(FormatterDigits, IntegersMatchPrintf) {
  std::mt19937_64 random(191919);
  int mismatches = 0;
  for (int n = 0; n < kValuesPerDescriptorKind && mismatches < 10; ++n) {
    // Every magnitude from one digit to the extremes of long long.
    const std::uint64_t bits = std::uniform_int_distribution<std::uint64_t>()(random);
    const int digits = static_cast<int>(bits % 64);
    auto v = static_cast<long long>(bits >> (64 - std::max(digits, 1)));
    if (bits & 1U) v = -v;
    if (digits == 0) v = n % 4 == 0 ? std::numeric_limits<long long>::min() : 0;
    const int width = static_cast<int>((bits >> 8) % 24) + 1;
    const int minDigits = static_cast<int>((bits >> 16) % 6);
    const std::string expected = printf_reference::integer(v, width, minDigits);
    const std::string actual = formatInteger(v, width, minDigits);
    if (actual != expected) {
      ++mismatches;
      ADD_FAILURE() << "I" << width << "." << minDigits << " of " << v << ": \"" << actual
                    << "\", printf gives \"" << expected << "\"";
    }
  }
}

}  // namespace
}  // namespace quarn::output
