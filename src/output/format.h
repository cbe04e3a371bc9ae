// Fortran-style fixed-format output. Every report, plot and message line of the
// engine is written through this formatter, so the edit descriptors behave the
// same everywhere.
//
// Format strings are written as the line layouts are described, for example
//   "(3ES15.7, T81, A, I0, \", AxLd#=\", I0)"
// Commas between items are optional; blanks outside quoted text are ignored;
// descriptor letters may be upper or lower case.
//
//   "text" 'text'  literal text (a doubled quote inside stands for one quote)
//   nX             n blanks (X alone is one blank)
//   Tn             continue at column n of the line, filling any gap with
//                  blanks; a later item overwrites what is already there.
//                  Columns count from where this write began, so a write that
//                  continues a line left open by $ tabs within its own part.
//   TLn, TRn       n columns left / right
//   /              end the line and start a new, empty one (n/ : n times)
//   $              leave the last line open: the next write continues it
//   :              stop here when no values remain
//   Iw, Iw.m, I0   integer right-justified in w columns (at least m digits,
//                  leading zeros added; Iw.0 writes zero as blanks); I0 is
//                  the minimal width
//   Fw.d           fixed point, d decimals; the zero before the decimal point
//                  of a value below 1 is written only when the width allows
//   ESw.d          scientific: one nonzero digit before the point, d
//                  decimals, then E, the exponent sign and two digits; an
//                  exponent of three digits drops the E (1.2345+100)
//   A, Aw          text in its full length, or in w columns (cut, or padded
//                  with blanks on the right)
//   Lw             T or F right-justified in w columns
//   n( ... )       the group repeated n times; a repeat count also applies to
//                  a single descriptor (3ES15.7)
//
// A number that does not fit its field is written as w asterisks. Negative
// values keep their sign even when they round to zero, and a negative zero is
// written with its sign (-0.0000), as Fortran compilers print them by default.
// Infinities and NaN are written as "Infinity", "Inf" or "NaN" (with "-" for
// negative infinity) right-justified, or asterisks when the field is too narrow.
//
// Rounding: decimal digits are those of the exact binary value of the double,
// rounded to nearest with ties to even (the C library's printf rounding). A tie
// can only occur when the binary value lies exactly halfway, e.g. 0.125 in F5.2
// gives " 0.12" and 0.375 gives " 0.38"; 2.675 (binary 2.67499999...) gives
// "2.67" in F4.2.
//
// Values and descriptors are matched in order. When a format is exhausted and
// values remain, output starts a new line and the format starts again from its
// last top-level group (with that group's repeat count), or from its start when
// it has no group. After the last value, literal text and positioning items are
// still written up to the next data descriptor or the end of the format.
//
// A malformed format, or a value whose kind does not suit its descriptor (text
// for I, a real for I), is a programming error: a broken invariant (runtime error 39).
// Integer values are accepted by F and ES.
#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/channel.h"

namespace quarn::output {

// A malformed format found while compiling it at run time: a broken invariant.
[[noreturn]] void badFormat(std::string_view format, std::string_view what);

// One item of a compiled format.
struct FormatItem {
  enum class Kind : std::uint8_t {
    kText,       // quoted text: format[begin, end), `extra` the quote
    kEndRecord,  // /
    kDollar,     // $ (or \)
    kColon,      // :
    kSkip,       // nX: `repeat` blanks
    kTab,        // Tn, TLn, TRn: `extra` is 'T', 'L' or 'R', `width` is n
    kData,       // I, F, ES, A, L: `extra` the letter ('E' for ES), width and digits
    kGroup,      // n( ... ): the group's items follow, up to item `end`
    kGroupEnd,   // the ) of a group
  };
  Kind kind = Kind::kText;
  char extra = 0;
  std::int16_t repeat = 1;
  std::int16_t width = -1;   // -1: none given (A)
  std::int16_t digits = -1;  // -1: none given (Iw)
  std::uint16_t begin = 0;
  std::uint16_t end = 0;
};

// A format text parsed into its items once: at compile time for a string
// literal (a malformed literal does not compile), or once where a writer forms
// its format at run time and then writes many lines with it. The writes below
// walk the items and never parse the text again.
class Format {
 public:
  static constexpr std::size_t kMaxItems = 40;

  // A literal: parsed by the compiler. A malformed literal does not compile:
  // the call of the function that reports it is no constant expression.
  template <std::size_t N>
  consteval Format(const char (&text)[N]) : Format(std::string_view(text, N - 1), 0) {
    if (!error_.empty()) badFormat(text_, error_);
  }
  // A format formed at run time; a malformed one is a broken invariant.
  explicit Format(std::string_view text) : Format(text, 0) {
    if (!error_.empty()) badFormat(text_, error_);
  }

  std::string_view text() const { return text_; }
  std::span<const FormatItem> items() const { return {items_.data(), count_}; }
  // Item at which a format exhausted with values left starts again: its last
  // top-level group (repeat count included), or its start.
  std::size_t reversion() const { return reversion_; }
  bool hasData() const { return hasData_; }

 private:
  constexpr Format(std::string_view text, int) : text_(text) {
    std::size_t begin = 0;
    std::size_t end = text_.size();
    trimOuterParentheses(begin, end);
    parse(begin, end, true);
  }

  static constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
  static constexpr char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
  }
  static constexpr bool isBlankOrComma(char c) { return c == ' ' || c == ',' || c == '\t'; }

  // Records the first fault; the parse then stops.
  constexpr void fail(std::string_view what) {
    if (error_.empty()) error_ = what;
  }
  constexpr bool failed() const { return !error_.empty(); }

  constexpr std::size_t skipQuoted(std::size_t p) {
    const char quote = text_[p];
    ++p;
    while (p < text_.size()) {
      if (text_[p] == quote) {
        if (p + 1 < text_.size() && text_[p + 1] == quote) {
          p += 2;
          continue;
        }
        return p + 1;
      }
      ++p;
    }
    fail("unterminated text");
    return p;
  }

  constexpr std::size_t matchingParenthesis(std::size_t p, std::size_t end) {
    int depth = 0;
    while (p < end) {
      const char c = text_[p];
      if (c == '"' || c == '\'') {
        p = skipQuoted(p);
        continue;
      }
      if (c == '(') ++depth;
      if (c == ')' && --depth == 0) return p;
      ++p;
    }
    fail("unbalanced parentheses");
    return p;
  }

  constexpr void trimOuterParentheses(std::size_t& begin, std::size_t& end) {
    while (begin < end && isBlankOrComma(text_[begin])) ++begin;
    while (end > begin && isBlankOrComma(text_[end - 1])) --end;
    if (begin < end && text_[begin] == '(' && matchingParenthesis(begin, end) == end - 1) {
      ++begin;
      --end;
    }
  }

  // An unsigned number at p; -1 when there is none.
  constexpr int readNumber(std::size_t& p, std::size_t end) {
    if (p >= end || !isDigit(text_[p])) return -1;
    long n = 0;
    while (p < end && isDigit(text_[p])) {
      n = n * 10 + (text_[p] - '0');
      if (n > 32767) {
        fail("number too large");
        return 0;
      }
      ++p;
    }
    return static_cast<int>(n);
  }
  constexpr int requireNumber(std::size_t& p, std::size_t end) {
    const int n = readNumber(p, end);
    if (n < 0) fail("edit descriptor without its width");
    return n < 0 ? 0 : n;
  }

  constexpr FormatItem& add(FormatItem::Kind kind, int repeat) {
    if (count_ == kMaxItems) {
      fail("more items than a compiled format holds");
      count_ = kMaxItems - 1;
    }
    FormatItem& item = items_[count_++];
    item.kind = kind;
    item.repeat = static_cast<std::int16_t>(repeat);
    return item;
  }

  // The items of text_[begin, end); a group's items follow its kGroup item.
  constexpr void parse(std::size_t begin, std::size_t end, bool topLevel) {
    using Kind = FormatItem::Kind;
    std::size_t p = begin;
    while (p < end && !failed()) {
      if (isBlankOrComma(text_[p])) {
        ++p;
        continue;
      }
      const int count = readNumber(p, end);
      const int repeat = count < 0 ? 1 : count;
      if (p >= end) {
        fail("repeat count without an item");
        break;
      }
      const char c = upper(text_[p]);
      switch (c) {
        case '(': {
          const std::size_t close = matchingParenthesis(p, end);
          if (topLevel) reversion_ = count_;
          const std::size_t group = count_;
          add(Kind::kGroup, repeat);
          parse(p + 1, close, false);
          add(Kind::kGroupEnd, 1);
          items_[group].end = static_cast<std::uint16_t>(count_ - 1);
          p = close + 1;
          break;
        }
        case '"':
        case '\'': {
          const std::size_t after = skipQuoted(p);
          FormatItem& item = add(Kind::kText, repeat);
          item.extra = text_[p];
          item.begin = static_cast<std::uint16_t>(p + 1);
          item.end = static_cast<std::uint16_t>(after - 1);
          p = after;
          break;
        }
        case '/':
          add(Kind::kEndRecord, repeat);
          ++p;
          break;
        case '$':
        case '\\':
          add(Kind::kDollar, repeat);
          ++p;
          break;
        case ':':
          add(Kind::kColon, repeat);
          ++p;
          break;
        case 'X':
          add(Kind::kSkip, repeat);
          ++p;
          break;
        case 'T': {
          ++p;
          const char direction = p < end ? upper(text_[p]) : '\0';
          if (direction == 'L' || direction == 'R') ++p;
          const int n = requireNumber(p, end);
          if (direction != 'L' && direction != 'R' && n < 1) fail("T needs a column of 1 or more");
          FormatItem& item = add(Kind::kTab, repeat);
          item.extra = direction == 'L' || direction == 'R' ? direction : 'T';
          item.width = static_cast<std::int16_t>(n);
          break;
        }
        case ')':
          fail("unbalanced parentheses");
          ++p;
          break;
        default:
          p = dataItem(p, end, repeat);
          break;
      }
    }
  }

  constexpr std::size_t dataItem(std::size_t p, std::size_t end, int repeat) {
    int width = -1;
    int digits = -1;
    const char letter = upper(text_[p]);
    switch (letter) {
      case 'I':
        ++p;
        width = requireNumber(p, end);
        if (p < end && text_[p] == '.') {
          ++p;
          digits = requireNumber(p, end);
        }
        break;
      case 'F':
      case 'E':  // Fw.d and ESw.d
        ++p;
        if (letter == 'E') {
          if (p >= end || upper(text_[p]) != 'S') fail("only ES is supported");
          ++p;
        }
        width = requireNumber(p, end);
        if (p >= end || text_[p] != '.') fail(letter == 'F' ? "F needs w.d" : "ES needs w.d");
        ++p;
        digits = requireNumber(p, end);
        break;
      case 'A':
        ++p;
        width = readNumber(p, end);
        break;
      case 'L':
        ++p;
        width = requireNumber(p, end);
        break;
      default:
        fail("unknown edit descriptor");
        return p + 1;
    }
    FormatItem& item = add(FormatItem::Kind::kData, repeat);
    item.extra = letter;
    item.width = static_cast<std::int16_t>(width);
    item.digits = static_cast<std::int16_t>(digits);
    hasData_ = true;
    return p;
  }

  std::string_view text_;
  std::array<FormatItem, kMaxItems> items_{};
  std::size_t count_ = 0;
  std::size_t reversion_ = 0;
  bool hasData_ = false;
  std::string_view error_;
};

// One value of a formatted write: an integer, a real, a logical or text. Text
// is held by reference; it must outlive the write (a temporary in the call is
// fine).
class FormatValue {
 public:
  enum class Kind { kInteger, kReal, kLogical, kText };

  FormatValue(bool value) : kind_(Kind::kLogical), logical_(value) {}
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatValue(T value)
      : kind_(Kind::kInteger), integer_(static_cast<long long>(value)) {}
  FormatValue(double value) : kind_(Kind::kReal), real_(value) {}
  FormatValue(const char* text) : kind_(Kind::kText), text_(text) {}
  FormatValue(std::string_view text) : kind_(Kind::kText), text_(text) {}
  FormatValue(const std::string& text) : kind_(Kind::kText), text_(text) {}
  FormatValue(char) = delete;  // ambiguous: a character or its code

  Kind kind() const { return kind_; }
  long long integer() const { return integer_; }
  double real() const { return kind_ == Kind::kInteger ? static_cast<double>(integer_) : real_; }
  bool logical() const { return logical_; }
  std::string_view text() const { return text_; }

 private:
  Kind kind_;
  long long integer_ = 0;
  double real_ = 0.0;
  bool logical_ = false;
  std::string_view text_;
};

// Formats the values; the lines are joined by '\n' (no '\n' after the last
// line). A $ in the format has no effect here.
std::string formatLine(const Format& format, std::initializer_list<FormatValue> values);
std::string formatValues(const Format& format, std::span<const FormatValue> values);

// Writes the values to a channel. The first line continues a line left open by
// an earlier $ write; the last line is ended unless the format reached a $.
void write(engine::Channel& channel, const Format& format,
           std::initializer_list<FormatValue> values);
void writeValues(engine::Channel& channel, const Format& format,
                 std::span<const FormatValue> values);

// The fields of Fw.d and ESw.d appended to a working string, as the
// descriptors write them (for writers that form a line field by field).
void appendFixedField(std::string& out, double value, int width, int decimals);
void appendScientificField(std::string& out, double value, int width, int decimals);

// Single fields, exactly as the descriptors above write them.
std::string formatFixed(double value, int width, int decimals);            // Fw.d
std::string formatScientific(double value, int width, int decimals);       // ESw.d
std::string formatInteger(long long value, int width, int minDigits = 1);  // Iw, Iw.m
std::string formatMinimalInteger(long long value);                         // I0
std::string formatLogical(bool value, int width);                          // Lw
std::string formatText(std::string_view text, int width);                  // Aw

}  // namespace quarn::output
