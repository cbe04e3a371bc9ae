// The floating-point conversions of quarn::compat for the WebAssembly build
// (see charconv_compat.h). Native builds use the standard library's and
// compile nothing here.
#include "engine/charconv_compat.h"

#ifdef __EMSCRIPTEN__

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace quarn::compat {

namespace {

// The C library's printf converts exactly and rounds ties to even, as the
// standard library's to_chars does: its digits are those to_chars gives.
std::to_chars_result printed(char* first, char* last, const char* format, int precision,
                             double value) {
  char buffer[400];  // the longest: 1.8e308 in fixed notation with 17 decimals
  const int n = std::snprintf(buffer, sizeof buffer, format, precision, value);
  if (n < 0 || static_cast<std::size_t>(n) >= sizeof buffer || n > last - first) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, buffer, static_cast<std::size_t>(n));
  return {first + n, std::errc{}};
}

std::to_chars_result copied(char* first, char* last, const std::string& text) {
  if (static_cast<std::ptrdiff_t>(text.size()) > last - first) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc{}};
}

std::string nonFinite(double value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  return value < 0 ? "-inf" : "inf";
}

}  // namespace

std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format format,
                              int precision) {
  if (!std::isfinite(value)) return copied(first, last, nonFinite(value));
  switch (format) {
    case std::chars_format::fixed:
      return printed(first, last, "%.*f", precision, value);
    case std::chars_format::scientific:
      return printed(first, last, "%.*e", precision, value);
    default:
      return printed(first, last, "%.*g", precision, value);
  }
}

std::to_chars_result to_chars(char* first, char* last, double value) {
  if (!std::isfinite(value)) return copied(first, last, nonFinite(value));
  if (value == 0.0) return copied(first, last, std::signbit(value) ? "-0" : "0");
  // The fewest significant digits that read back as the value; printf
  // rounds them correctly, so they are also the closest such digits.
  char buffer[64];
  int digits = 1;
  for (; digits < 17; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
    if (std::strtod(buffer, nullptr) == value) break;
  }
  std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, value);
  // buffer: [-]d[.ddd]e(+|-)xx
  std::string text(buffer);
  const bool negative = text[0] == '-';
  const std::size_t e = text.find('e');
  std::string mantissa = text.substr(negative ? 1 : 0, e - (negative ? 1 : 0));
  const int exponent = std::atoi(text.c_str() + e + 1);
  std::string significand;
  for (char c : mantissa) {
    if (c != '.') significand.push_back(c);
  }
  const std::string sign = negative ? "-" : "";
  // Scientific: d[.ddd]e(+|-)xx, at least two exponent digits.
  char exponentText[8];
  std::snprintf(exponentText, sizeof exponentText, "e%c%02d", exponent < 0 ? '-' : '+',
                exponent < 0 ? -exponent : exponent);
  const std::string scientific = sign + mantissa + exponentText;
  // Fixed: the same digits with the point moved (zeros filled in).
  std::string fixed;
  const int n = static_cast<int>(significand.size());
  if (exponent < 0) {
    fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + significand;
  } else if (exponent + 1 >= n) {
    fixed = significand + std::string(static_cast<std::size_t>(exponent + 1 - n), '0');
  } else {
    fixed = significand.substr(0, static_cast<std::size_t>(exponent + 1)) + "." +
            significand.substr(static_cast<std::size_t>(exponent + 1));
  }
  fixed = sign + fixed;
  if (fixed.size() <= scientific.size()) {
    // An integer with more digits than the shortest form keeps prints
    // exactly, as the standard library's fixed notation does (not with the
    // zeros filled in).
    if (exponent + 1 > n) return printed(first, last, "%.*f", 0, value);
    return copied(first, last, fixed);
  }
  return copied(first, last, scientific);
}

std::from_chars_result from_chars(const char* first, const char* last, double& value) {
  const auto lower = [](char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  const auto startsWith = [&](const char* p, const char* word) {
    for (; *word != '\0'; ++p, ++word) {
      if (p == last || lower(*p) != *word) return false;
    }
    return true;
  };
  const char* p = first;
  const bool negative = p != last && *p == '-';
  if (negative) ++p;
  if (startsWith(p, "inf")) {
    const char* end = p + (startsWith(p, "infinity") ? 8 : 3);
    value = negative ? -HUGE_VAL : HUGE_VAL;
    return {end, std::errc{}};
  }
  if (startsWith(p, "nan")) {
    const char* end = p + 3;
    if (end != last && *end == '(') {
      const char* q = end + 1;
      while (q != last && (digit(*q) || (lower(*q) >= 'a' && lower(*q) <= 'z') || *q == '_')) ++q;
      if (q != last && *q == ')') end = q + 1;
    }
    value = negative ? -NAN : NAN;
    return {end, std::errc{}};
  }
  // The longest prefix that is a decimal number.
  const char* q = p;
  int mantissaDigits = 0;
  while (q != last && digit(*q)) ++q, ++mantissaDigits;
  if (q != last && *q == '.') {
    ++q;
    while (q != last && digit(*q)) ++q, ++mantissaDigits;
  }
  if (mantissaDigits == 0) return {first, std::errc::invalid_argument};
  if (q != last && lower(*q) == 'e') {
    const char* r = q + 1;
    if (r != last && (*r == '+' || *r == '-')) ++r;
    if (r != last && digit(*r)) {
      while (r != last && digit(*r)) ++r;
      q = r;
    }
  }
  const std::string text(first, q);
  errno = 0;
  const double x = std::strtod(text.c_str(), nullptr);
  if (errno == ERANGE && (std::isinf(x) || x == 0.0)) return {q, std::errc::result_out_of_range};
  value = x;
  return {q, std::errc{}};
}

}  // namespace quarn::compat

#endif  // __EMSCRIPTEN__
