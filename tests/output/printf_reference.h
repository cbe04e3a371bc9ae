// The fields of the F, ES and I descriptors as the formatter wrote them when its
// digits came from the C library's snprintf ("%#.*f", "%#.*e", "%.*lld"), with
// the same layout rules on top: right-justified, asterisks when too wide, the
// optional zero before the point, three-digit exponents without the E, the
// spellings of infinities and NaN. Only the tests use it, as the reference the
// formatter's own digit source is compared against.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace quarn::output::printf_reference {

inline std::string padded(std::string_view text, int width) {
  const auto w = static_cast<std::size_t>(width);
  if (text.size() > w) return std::string(w, '*');
  return std::string(w - text.size(), ' ') + std::string(text);
}

inline std::string nonFinite(double value, int width) {
  if (std::isnan(value)) return padded("NaN", width);
  const bool negative = value < 0;
  if (width >= (negative ? 9 : 8)) return padded(negative ? "-Infinity" : "Infinity", width);
  return padded(negative ? "-Inf" : "Inf", width);
}

// Fw.d
inline std::string fixed(double value, int width, int decimals) {
  if (!std::isfinite(value)) return nonFinite(value, width);
  char buffer[512];
  const int length = std::snprintf(buffer, sizeof buffer, "%#.*f", decimals, value);
  std::string text(buffer, static_cast<std::size_t>(length));
  if (text.size() > static_cast<std::size_t>(width) && decimals > 0) {
    const std::size_t zero = text.front() == '-' ? 1 : 0;
    if (text[zero] == '0' && text[zero + 1] == '.') text.erase(zero, 1);
  }
  return padded(text, width);
}

// ESw.d
inline std::string scientific(double value, int width, int decimals) {
  if (!std::isfinite(value)) return nonFinite(value, width);
  char buffer[512];
  const int length = std::snprintf(buffer, sizeof buffer, "%#.*e", decimals, value);
  const std::string digits(buffer, static_cast<std::size_t>(length));
  const std::size_t e = digits.find('e');
  const int exponent = std::atoi(buffer + e + 1);
  const int magnitude = std::abs(exponent);
  std::string field = digits.substr(0, e);
  if (magnitude <= 99) field += 'E';
  field += exponent < 0 ? '-' : '+';
  if (magnitude > 99) field += static_cast<char>('0' + magnitude / 100);
  field += static_cast<char>('0' + magnitude / 10 % 10);
  field += static_cast<char>('0' + magnitude % 10);
  return padded(field, width);
}

// Iw.m (at least m digits; Iw.0 writes zero as blanks)
inline std::string integer(long long value, int width, int minDigits) {
  char buffer[64];
  const int length = std::snprintf(buffer, sizeof buffer, "%.*lld", minDigits, value);
  return padded(std::string_view(buffer, static_cast<std::size_t>(length)), width);
}

}  // namespace quarn::output::printf_reference
