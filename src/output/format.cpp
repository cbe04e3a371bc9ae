#include "output/format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/charconv_compat.h"
#include "engine/messages.h"

namespace quarn::output {

void badFormat(std::string_view format, std::string_view what) {
  engine::failInvariant("format " + std::string(format) + ": " + std::string(what));
}

namespace {

// Limits of a single field. Wider fields never occur in the engine's layouts;
// the limits keep the digit buffer below a fixed size.
constexpr int kMaxWidth = 255;
constexpr int kMaxDecimals = 100;
// Largest text printf can produce for a double within the limits above: 309
// integer digits, sign, point, 100 decimals.
constexpr int kDigitBuffer = 512;

// ---------------------------------------------------------------------------
// Layer 2: place a field. The digit sources below hand over the shortest text
// of a value; this puts it right-justified into its width or fills the width
// with asterisks when it does not fit.

void appendPadded(std::string& out, std::string_view text, int width) {
  const auto w = static_cast<std::size_t>(width);
  if (text.size() > w) {
    out.append(w, '*');
    return;
  }
  // One append of the whole field, the text then copied over its right end
  // (a field's text is short: copied in two overlapping words rather than by
  // a call of the library).
  const std::size_t end = out.size() + w;
  out.append(w, ' ');
  char* to = out.data() + (end - text.size());
  const char* from = text.data();
  const std::size_t n = text.size();
  if (n >= 8 && n <= 16) {
    std::memcpy(to, from, 8);
    std::memcpy(to + n - 8, from + n - 8, 8);
  } else if (n >= 4 && n < 8) {
    std::memcpy(to, from, 4);
    std::memcpy(to + n - 4, from + n - 4, 4);
  } else {
    std::memcpy(to, from, n);
  }
}

// Infinity and NaN in an F or ES field: the longest spelling that fits.
void appendNonFinite(std::string& out, double value, int width) {
  if (std::isnan(value)) {
    appendPadded(out, "NaN", width);
    return;
  }
  const bool negative = value < 0;
  if (width >= (negative ? 9 : 8)) {
    appendPadded(out, negative ? "-Infinity" : "Infinity", width);
  } else {
    appendPadded(out, negative ? "-Inf" : "Inf", width);
  }
}

[[noreturn]] [[gnu::cold]] void badRealField(int width, int decimals) {
  engine::failInvariant("real field width " + std::to_string(width) + " decimals " +
                        std::to_string(decimals) + " out of range");
}

inline void checkRealField(int width, int decimals) {
  if (width <= 0 || width > kMaxWidth || decimals < 0 || decimals > kMaxDecimals) [[unlikely]] {
    badRealField(width, decimals);
  }
}

// ---------------------------------------------------------------------------
// Layer 1: digit sources. std::to_chars with a precision gives the exact binary
// value correctly rounded to that many digits, to nearest with ties to even,
// and writes '-' for every value with the sign bit set (negative zero too):
// the digits printf gives, without its locale and stream machinery.

// Exact decimal rounding by integer arithmetic for the common fields: a
// double is m 2^e with an integer m below 2^53, so |value| 10^k is an exact
// fraction whose nearest integer (ties to even) a few 128-bit operations
// find. Fields it cannot reach (huge scales, more than 19 decimals, results
// of 2^64 or more) take std::to_chars with the precision instead, and so
// does every field on a target without 128-bit integers (32-bit x86).
#ifdef __SIZEOF_INT128__
__extension__ typedef unsigned __int128 Wide;
#endif

constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> powers{};
  std::uint64_t p = 1;
  for (auto& power : powers) {
    power = p;
    p *= 10;
  }
  return powers;
}();

// 10^-30 to 10^30, nearest doubles: only a guess of the decimal exponent,
// which the exact rounding then confirms or corrects.
constexpr int kApproximatePowerOffset = 30;
constexpr std::array<double, 2 * kApproximatePowerOffset + 1> kApproximatePowersOfTen = [] {
  std::array<double, 2 * kApproximatePowerOffset + 1> powers{};
  double p = 1.0;
  for (int i = 0; i <= kApproximatePowerOffset; ++i) {
    powers[static_cast<std::size_t>(kApproximatePowerOffset + i)] = p;
    powers[static_cast<std::size_t>(kApproximatePowerOffset - i)] = 1.0 / p;
    p *= 10.0;
  }
  return powers;
}();

struct BinaryValue {
  std::uint64_t m;  // 0 only for zero
  int e;
};

BinaryValue binaryOf(double magnitude) {
  const auto bits = compat::bit_cast<std::uint64_t>(magnitude);
  const auto biased = static_cast<int>(bits >> 52);
  const std::uint64_t fraction = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased == 0) return {fraction, -1074};  // subnormal
  return {fraction | (std::uint64_t{1} << 52), biased - 1075};
}

// The nearest integer to m 2^e 10^k, ties to even, when it is below 2^64
// and the arithmetic stays within 128 bits.
bool roundScaled([[maybe_unused]] BinaryValue v, [[maybe_unused]] int k,
                 [[maybe_unused]] std::uint64_t& result) {
#ifndef __SIZEOF_INT128__
  return false;
#else
  if (k > 19 || k < -19) return false;
  Wide numerator = v.m;
  Wide denominator = 1;
  if (k >= 0) {
    numerator *= kPowersOfTen[static_cast<std::size_t>(k)];  // below 2^117
  } else {
    denominator = kPowersOfTen[static_cast<std::size_t>(-k)];
  }
  if (v.e >= 0) {
    if (v.e > 10 || (numerator >> (127 - v.e)) != 0) return false;
    numerator <<= v.e;
  } else if (k >= 0) {
    const int s = -v.e;
    if (s >= 127) {
      // Below 2^117 / 2^127: rounds to zero.
      result = 0;
      return true;
    }
    const Wide quotient = numerator >> s;
    const Wide remainder = numerator - (quotient << s);
    const Wide half = Wide{1} << (s - 1);
    Wide rounded = quotient;
    if (remainder > half || (remainder == half && (quotient & 1) != 0)) ++rounded;
    if ((rounded >> 64) != 0) return false;
    result = static_cast<std::uint64_t>(rounded);
    return true;
  } else {
    if (-v.e > 63) return false;
    denominator <<= -v.e;
  }
  if (denominator == 1) {
    if ((numerator >> 64) != 0) return false;
    result = static_cast<std::uint64_t>(numerator);
    return true;
  }
  if ((numerator >> 64) == 0 && (denominator >> 64) == 0) {
    // Both fit in 64 bits: the quotient of a single machine division (the
    // divisor is 10 or more, so the rounded quotient cannot overflow).
    const auto n = static_cast<std::uint64_t>(numerator);
    const auto d = static_cast<std::uint64_t>(denominator);
    const std::uint64_t quotient = n / d;
    const std::uint64_t remainder = n % d;
    const std::uint64_t rest = d - remainder;  // remainder > d / 2 when remainder > rest
    const bool up = remainder > rest || (remainder == rest && (quotient & 1) != 0);
    result = quotient + (up ? 1 : 0);
    return true;
  }
  const Wide quotient = numerator / denominator;
  const Wide remainder = numerator - quotient * denominator;
  Wide rounded = quotient;
  const Wide twice = remainder * 2;
  if (twice > denominator || (twice == denominator && (quotient & 1) != 0)) ++rounded;
  if ((rounded >> 64) != 0) return false;
  result = static_cast<std::uint64_t>(rounded);
  return true;
#endif
}

// "%#.*f": sign, the integer digits (at least one), the point, the decimals.
char* fixedDigits(char* out, char* end, double value, int decimals) {
  std::uint64_t n = 0;
  if (decimals <= 19 && roundScaled(binaryOf(std::fabs(value)), decimals, n)) {
    if (std::signbit(value)) *out++ = '-';
    const std::uint64_t unit = kPowersOfTen[static_cast<std::size_t>(decimals)];
    out = compat::to_chars(out, end, n / unit).ptr;
    *out++ = '.';
    char* fractionEnd = out + decimals;
    std::uint64_t fraction = n % unit;
    for (char* d = fractionEnd; d > out;) {
      *--d = static_cast<char>('0' + fraction % 10);
      fraction /= 10;
    }
    return fractionEnd;
  }
  char* last = compat::to_chars(out, end, value, std::chars_format::fixed, decimals).ptr;
  if (decimals == 0) *last++ = '.';
  return last;
}

// The digits of "%#.*e" without the exponent: sign, d.ddd; the decimal
// exponent in `exponent`.
char* scientificDigits(char* out, char* end, double value, int decimals, int& exponent) {
  const BinaryValue v = binaryOf(std::fabs(value));
  std::uint64_t n = 0;
  bool exact = decimals <= 17;
  if (exact && v.m == 0) {
    exponent = 0;
  } else if (exact) {
    // floor(log10 |value|) within one either way, from the binary exponent;
    // the loop settles it: n must have decimals + 1 digits.
    const int e2 = v.e + static_cast<int>(std::bit_width(v.m)) - 1;
    exponent = (e2 * 78913) >> 18;
    // Most often one more: a first guess from an approximate power of ten.
    if (exponent >= -kApproximatePowerOffset && exponent < kApproximatePowerOffset &&
        std::fabs(value) >= kApproximatePowersOfTen[static_cast<std::size_t>(
                                exponent + 1 + kApproximatePowerOffset)]) {
      ++exponent;
    }
    const std::uint64_t low = kPowersOfTen[static_cast<std::size_t>(decimals)];
    const std::uint64_t high = kPowersOfTen[static_cast<std::size_t>(decimals) + 1];
    for (int attempt = 0; attempt < 4; ++attempt) {
      exact = roundScaled(v, decimals - exponent, n);
      if (!exact) break;
      if (n < low) {
        --exponent;
      } else if (n >= high) {
        ++exponent;
      } else {
        break;
      }
      exact = false;
    }
  }
  if (!exact) {
    const char* last =
        compat::to_chars(out, end, value, std::chars_format::scientific, decimals).ptr;
    const char* e = std::find(static_cast<const char*>(out), last, 'e');
    int magnitude = 0;
    for (const char* d = e + 2; d < last; ++d) magnitude = magnitude * 10 + (*d - '0');
    exponent = e[1] == '-' ? -magnitude : magnitude;
    char* mantissaEnd = out + (e - out);
    if (decimals == 0) *mantissaEnd++ = '.';
    return mantissaEnd;
  }
  if (std::signbit(value)) *out++ = '-';
  char digits[24] = {};
  char* digitsEnd = compat::to_chars(digits, digits + sizeof digits, n).ptr;
  if (n == 0) {
    // Zero: as many zeros as the field has digits.
    digitsEnd = std::fill_n(digits, decimals + 1, '0');
  }
  *out++ = digits[0];
  *out++ = '.';
  return std::copy(digits + 1, digitsEnd, out);
}

void appendFixed(std::string& out, double value, int width, int decimals) {
  checkRealField(width, decimals);
  if (!std::isfinite(value)) {
    appendNonFinite(out, value, width);
    return;
  }
  char buffer[kDigitBuffer];
  char* end = fixedDigits(buffer, buffer + kDigitBuffer - 1, value, decimals);
  std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  if (text.size() > static_cast<std::size_t>(width) && decimals > 0) {
    // The zero before the point of a value below 1 is optional: drop it when
    // the field is one column short ("-0.5" becomes "-.5" in F3.1).
    const std::size_t zero = text.front() == '-' ? 1 : 0;
    if (text[zero] == '0' && text[zero + 1] == '.') {
      std::copy_backward(buffer, buffer + zero, buffer + zero + 1);
      text.remove_prefix(1);
    }
  }
  appendPadded(out, text, width);
}

void appendScientific(std::string& out, double value, int width, int decimals) {
  checkRealField(width, decimals);
  if (!std::isfinite(value)) {
    appendNonFinite(out, value, width);
    return;
  }
  char field[kDigitBuffer];
  int exponent = 0;
  auto n = static_cast<std::size_t>(
      scientificDigits(field, field + kDigitBuffer - 8, value, decimals, exponent) - field);
  const int magnitude = exponent < 0 ? -exponent : exponent;
  // Two exponent digits after "E"; a three-digit exponent takes the place of
  // the letter (doubles reach 10^-324 at most, so three digits always do).
  if (magnitude <= 99) field[n++] = 'E';
  field[n++] = exponent < 0 ? '-' : '+';
  if (magnitude > 99) field[n++] = static_cast<char>('0' + magnitude / 100);
  field[n++] = static_cast<char>('0' + magnitude / 10 % 10);
  field[n++] = static_cast<char>('0' + magnitude % 10);
  appendPadded(out, std::string_view(field, n), width);
}

// width 0 is the minimal width (I0).
void appendInteger(std::string& out, long long value, int width, int minDigits) {
  if (width < 0 || width > kMaxWidth || minDigits < 0 || minDigits > kMaxWidth) {
    engine::failInvariant("integer field width " + std::to_string(width) + " digits " +
                          std::to_string(minDigits) + " out of range");
  }
  // Magnitude as unsigned so the most negative value is handled too.
  const unsigned long long magnitude = value < 0 ? 0ULL - static_cast<unsigned long long>(value)
                                                 : static_cast<unsigned long long>(value);
  char digits[24] = {};
  std::size_t count = 0;
  if (magnitude != 0 || minDigits > 0) {
    count = static_cast<std::size_t>(compat::to_chars(digits, digits + sizeof digits, magnitude).ptr -
                                     digits);
  }
  char field[kMaxWidth + 32];
  std::size_t n = 0;
  if (value < 0) field[n++] = '-';
  for (std::size_t z = count; z < static_cast<std::size_t>(minDigits); ++z) field[n++] = '0';
  std::copy(digits, digits + count, field + n);
  n += count;
  if (width == 0) {
    // I0.0 of zero: a single blank, so the field never vanishes.
    if (n == 0) field[n++] = ' ';
    out.append(field, n);
  } else {
    appendPadded(out, std::string_view(field, n), width);
  }
}

void appendLogical(std::string& out, bool value, int width) {
  if (width <= 0 || width > kMaxWidth) engine::failInvariant("logical field width");
  appendPadded(out, value ? "T" : "F", width);
}

// Aw: the leading w characters, padded with blanks on the right. The engine's
// texts are fixed-length fields whose unused part is blank, so a short value
// fills its field from the left.
void appendText(std::string& out, std::string_view text, int width) {
  if (width < 0) {
    out.append(text);
    return;
  }
  const auto w = static_cast<std::size_t>(width);
  out.append(text.substr(0, w));
  if (text.size() < w) out.append(w - text.size(), ' ');
}

// ---------------------------------------------------------------------------
// The interpreter: walks the items of a compiled format, producing records.

// Receives the finished lines of a write.
class RecordSink {
 public:
  virtual ~RecordSink() = default;
  virtual void endRecord(std::string_view line) = 0;
};

class Interpreter {
 public:
  // line and field are the working strings of the write, empty on entry.
  Interpreter(const Format& format, std::span<const FormatValue> values, RecordSink& sink,
              std::string& line, std::string& field)
      : format_(format),
        text_(format.text()),
        items_(format.items()),
        values_(values),
        sink_(sink),
        line_(line),
        field_(field) {
    line_.clear();
    field_.clear();
  }

  // Runs the format; the last line is left in line() for the caller.
  void run() {
    runItems(0, items_.size());
    while (!stop_ && next_ < values_.size()) {
      if (!format_.hasData()) badFormat(text_, "more values than edit descriptors");
      endRecord();
      const std::size_t before = next_;
      runItems(format_.reversion(), items_.size());
      if (next_ == before) badFormat(text_, "repeated part takes no values");
    }
  }

  std::string_view line() const { return line_; }
  bool lineLeftOpen() const { return dollar_; }

 private:
  // ----- output helpers

  void put(std::string_view text) {
    if (position_ == line_.size()) {
      line_.append(text);
    } else {
      // After a tab to the left, later output overwrites the line.
      const std::size_t overlap = std::min(text.size(), line_.size() - position_);
      line_.replace(position_, overlap, text.substr(0, overlap));
      line_.append(text.substr(overlap));
    }
    position_ += text.size();
  }

  void moveTo(std::size_t position) {
    position_ = position;
    if (position_ > line_.size()) line_.resize(position_, ' ');
  }

  void endRecord() {
    sink_.endRecord(line_);
    line_.clear();
    position_ = 0;
  }

  bool valuesLeft() const { return next_ < values_.size(); }

  // ----- items

  // Runs the items [begin, end); sets stop_ when a data descriptor finds no
  // value left.
  void runItems(std::size_t begin, std::size_t end) {
    using Kind = FormatItem::Kind;
    std::size_t i = begin;
    while (i < end && !stop_) {
      const FormatItem& item = items_[i];
      const int repeat = item.repeat;
      switch (item.kind) {
        case Kind::kGroup:
          for (int r = 0; r < repeat && !stop_; ++r) runItems(i + 1, item.end);
          i = static_cast<std::size_t>(item.end) + 1;
          continue;
        case Kind::kGroupEnd:
          break;
        case Kind::kText:
          for (int r = 0; r < repeat; ++r) putQuoted(item.begin, item.end, item.extra);
          break;
        case Kind::kEndRecord:
          for (int r = 0; r < repeat; ++r) endRecord();
          break;
        case Kind::kDollar:
          dollar_ = true;
          break;
        case Kind::kColon:
          if (!valuesLeft()) stop_ = true;
          break;
        case Kind::kSkip:
          moveTo(position_ + static_cast<std::size_t>(repeat));
          break;
        case Kind::kTab:
          tab(item.extra, item.width);
          break;
        case Kind::kData:
          for (int r = 0; r < repeat; ++r) {
            if (!valuesLeft()) {
              stop_ = true;
              break;
            }
            writeValue(values_[next_++], item);
          }
          break;
      }
      ++i;
    }
  }

  void putQuoted(std::size_t begin, std::size_t end, char quote) {
    std::size_t p = begin;
    while (p < end) {
      std::size_t q = text_.find(quote, p);
      if (q >= end) q = end;
      put(text_.substr(p, q - p));
      if (q < end) put(text_.substr(q, 1));  // a doubled quote stands for one
      p = q + 2;
    }
  }

  void tab(char direction, int n) {
    if (direction == 'L') {
      position_ -= std::min(position_, static_cast<std::size_t>(n));
    } else if (direction == 'R') {
      moveTo(position_ + static_cast<std::size_t>(n));
    } else {
      moveTo(static_cast<std::size_t>(n - 1));
    }
  }

  void writeValue(const FormatValue& value, const FormatItem& item) {
    using Kind = FormatValue::Kind;
    // At the end of the line (the usual case) the field goes straight into
    // it; after a tab to the left it is formed apart and put over the line.
    const bool atEnd = position_ == line_.size();
    if (!atEnd) field_.clear();
    std::string& out = atEnd ? line_ : field_;
    switch (item.extra) {
      case 'I':
        if (value.kind() != Kind::kInteger) badFormat(text_, "I needs an integer value");
        appendInteger(out, value.integer(), item.width, item.digits < 0 ? 1 : item.digits);
        break;
      case 'F':
      case 'E':
        if (value.kind() != Kind::kReal && value.kind() != Kind::kInteger) {
          badFormat(text_, "F and ES need a number");
        }
        if (item.extra == 'F') {
          appendFixed(out, value.real(), item.width, item.digits);
        } else {
          appendScientific(out, value.real(), item.width, item.digits);
        }
        break;
      case 'A':
        if (value.kind() != Kind::kText) badFormat(text_, "A needs a text value");
        appendText(out, value.text(), item.width);
        break;
      default:  // 'L'
        if (value.kind() != Kind::kLogical) badFormat(text_, "L needs a logical value");
        appendLogical(out, value.logical(), item.width);
        break;
    }
    if (atEnd) {
      position_ = line_.size();
    } else {
      put(field_);
    }
  }

  const Format& format_;
  std::string_view text_;
  std::span<const FormatItem> items_;
  std::span<const FormatValue> values_;
  RecordSink& sink_;
  std::size_t next_ = 0;
  bool stop_ = false;
  bool dollar_ = false;
  std::string& line_;
  std::string& field_;
  std::size_t position_ = 0;
};

class StringSink final : public RecordSink {
 public:
  explicit StringSink(std::string& out) : out_(out) {}
  void endRecord(std::string_view line) override {
    out_.append(line);
    out_.push_back('\n');
  }

 private:
  std::string& out_;
};

class ChannelSink final : public RecordSink {
 public:
  explicit ChannelSink(engine::Channel& channel) : channel_(channel) {}
  void endRecord(std::string_view line) override {
    channel_.put(line);
    channel_.endLine();
  }

 private:
  engine::Channel& channel_;
};

}  // namespace

std::string formatValues(const Format& format, std::span<const FormatValue> values) {
  std::string out;
  std::string line;
  std::string field;
  StringSink sink(out);
  Interpreter interpreter(format, values, sink, line, field);
  interpreter.run();
  out.append(interpreter.line());
  return out;
}

std::string formatLine(const Format& format, std::initializer_list<FormatValue> values) {
  return formatValues(format, std::span<const FormatValue>(values.begin(), values.size()));
}

void writeValues(engine::Channel& channel, const Format& format,
                 std::span<const FormatValue> values) {
  for (const FormatValue& value : values) {
    if (value.kind() == FormatValue::Kind::kReal && !std::isfinite(value.real())) {
      channel.noteNonFinite();
    }
  }
  ChannelSink sink(channel);
  Interpreter interpreter(format, values, sink, channel.formatLine, channel.formatField);
  interpreter.run();
  channel.put(interpreter.line());
  if (!interpreter.lineLeftOpen()) channel.endLine();
}

void write(engine::Channel& channel, const Format& format,
           std::initializer_list<FormatValue> values) {
  writeValues(channel, format, std::span<const FormatValue>(values.begin(), values.size()));
}

void appendFixedField(std::string& out, double value, int width, int decimals) {
  appendFixed(out, value, width, decimals);
}

void appendScientificField(std::string& out, double value, int width, int decimals) {
  appendScientific(out, value, width, decimals);
}

std::string formatFixed(double value, int width, int decimals) {
  std::string out;
  appendFixed(out, value, width, decimals);
  return out;
}

std::string formatScientific(double value, int width, int decimals) {
  std::string out;
  appendScientific(out, value, width, decimals);
  return out;
}

std::string formatInteger(long long value, int width, int minDigits) {
  if (width <= 0) engine::failInvariant("integer field width must be positive");
  std::string out;
  appendInteger(out, value, width, minDigits);
  return out;
}

std::string formatMinimalInteger(long long value) {
  std::string out;
  appendInteger(out, value, 0, 1);
  return out;
}

std::string formatLogical(bool value, int width) {
  std::string out;
  appendLogical(out, value, width);
  return out;
}

std::string formatText(std::string_view text, int width) {
  std::string out;
  appendText(out, text, width);
  return out;
}

}  // namespace quarn::output
