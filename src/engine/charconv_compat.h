// Number conversions the engine uses, under one name on every compiler.
//
// The engine forms and reads its numbers with std::to_chars, std::from_chars
// and std::bit_cast. The standard library of the WebAssembly toolchain
// (emscripten's libc++) has the integer conversions only: no floating-point
// to_chars (shortest or with a precision), no floating-point from_chars and no
// bit_cast. There, quarn::compat gives the same functions with the same
// digits (charconv_compat.cpp); everywhere else the names are the standard
// library's own, so native builds call exactly what they called before.
#pragma once

#include <bit>
#include <charconv>
#include <system_error>

namespace quarn::compat {

using std::from_chars;
using std::to_chars;

#ifdef __EMSCRIPTEN__

// The shortest text that reads back as `value`, fixed or scientific
// notation, whichever is shorter (fixed on a tie).
std::to_chars_result to_chars(char* first, char* last, double value);
// `precision` digits after the point (fixed, scientific) or significant
// digits (general), correctly rounded, ties to even.
std::to_chars_result to_chars(char* first, char* last, double value, std::chars_format format,
                              int precision);
// [-] digits [. digits] [e [sign] digits], or inf, infinity, nan: no leading
// '+', no blanks, no hexadecimal. A value beyond the range of a double (or
// one that underflows to zero) is result_out_of_range and leaves `value`.
std::from_chars_result from_chars(const char* first, const char* last, double& value);

template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}

#else

using std::bit_cast;

#endif

}  // namespace quarn::compat
