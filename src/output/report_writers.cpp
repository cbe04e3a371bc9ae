#include "output/report_writers.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/messages.h"
#include "engine/single_precision.h"

namespace quarn::output {

namespace {

// 10^n in single precision: the positive power by exact float products, a
// negative one as its correctly rounded reciprocal, as the single-precision
// integer power of a float gives it (the digits of ES fields depend on it).
float powerOfTenSingle(int n) {
  float power = 1.0f;
  for (int i = 0; i < std::abs(n); ++i) power *= 10.0f;
  return n < 0 ? 1.0f / power : power;
}

constexpr int kMinNumberWidth = 8;  // F(w-1).(w-8) needs w >= 8
constexpr int kMaxNumberWidth = 30;

// The three magnitude thresholds of each accepted width, formed once.
struct Thresholds {
  float t1;
  float t2;
  float t3;
};

const Thresholds& thresholdsFor(int w) {
  static const std::array<Thresholds, kMaxNumberWidth + 1> table = [] {
    std::array<Thresholds, kMaxNumberWidth + 1> t{};
    for (int width = kMinNumberWidth; width <= kMaxNumberWidth; ++width) {
      // For w = 12, T1 = 10^9 - 1 rounds to 10^9.
      t[static_cast<std::size_t>(width)] = {powerOfTenSingle(width - 3) - 1.0f,
                                            powerOfTenSingle(9 - width),
                                            powerOfTenSingle(7 - width)};
    }
    return t;
  }();
  return table[static_cast<std::size_t>(w)];
}
constexpr int kDefaultIntegerWidth = 10;
constexpr int kMaxIntegerWidth = 16;

}  // namespace

void Write_Report_Number(engine::Channel& report, double v, int w) {
  if (w < kMinNumberWidth || w > kMaxNumberWidth) {
    engine::failInvariant("Write_Report_Number width " + std::to_string(w));
  }
  // Values below 1.0E-12 are noise of the arithmetic and print as zero.
  if (std::fabs(v) < sp(1.0e-12f)) v = 0.0;
  // Thresholds in single precision.
  const auto [t1, t2, t3] = thresholdsFor(w);
  const double a = std::fabs(v);
  const int field = w - 1;

  // The field is formed in place at the end of the open line. A negative
  // value whose sign needs the separating blank (-10000.00000 or
  // -1000000000. at w = 12) takes it, instead of filling its field with
  // asterisks.
  std::string& line = report.openLine();
  const std::size_t at = line.size();
  line.push_back(' ');
  int decimals = w - 8;
  bool scientific = false;
  if (v == 0.0 || a < sp(1.0e-25f)) {
    v = 0.0;
  } else if (a > t1) {
    scientific = true;
  } else if (a > 10000.0) {
    decimals = 0;
  } else if (a > t2) {
    decimals = w - 7;
  } else if (a >= t3) {
    decimals = w - 5;
  } else if (a < t3) {
    scientific = true;
  } else {
    line.resize(at);
    line.append("  Not-a-Number");  // every comparison fails only for NaN
    report.noteNonFinite();
    return;
  }
  if (scientific) {
    appendScientificField(line, v, field, decimals);
  } else {
    appendFixedField(line, v, field, decimals);
    if (v < 0.0 && line[at + 1] == '*') {
      line.resize(at);
      appendFixedField(line, v, w, decimals);
    }
  }
  if (!std::isfinite(v)) report.noteNonFinite();
}

void Write_Report_Integer(engine::Channel& report, long long n, int& w) {
  if (w <= 0 || w > kMaxIntegerWidth) w = kDefaultIntegerWidth;
  report.put(formatInteger(n, w));
}

void End_Report_Line(engine::Channel& report) {
  report.endLine();
}

void Write_Report_Blanks(engine::Channel& report, int n) {
  if (n > 0) report.put(std::string(static_cast<std::size_t>(n), ' '));
}

void Write_Report_Text8(engine::Channel& report, std::string_view s) {
  report.line(formatText(s, 8));
}

void Write_Report_Text10(engine::Channel& report, std::string_view s) {
  report.put(formatText(s, 10));
}

void Write_Criterion_Name(engine::Channel& report, Criterion criterion) {
  // Codes without a display name (the unused codes 18 to 20 never reach a
  // layer) keep the 34 columns blank so that what follows stays in place.
  report.put(formatText(criterionRow(criterion).name, kCriterionNameWidth));
}

void writeLabelledValue(engine::Channel& report, std::string_view label,
                        std::string_view valueDescriptor, const FormatValue& value,
                        std::string_view unit) {
  std::string format = "(A, T" + std::to_string(kLabelValueColumn) + ", \"= \", ";
  format += valueDescriptor;
  if (unit.empty()) {
    format += ")";
    const FormatValue values[] = {FormatValue(label), value};
    writeValues(report, Format(format), values);
  } else {
    format += ", 1X, A)";
    const FormatValue values[] = {FormatValue(label), value, FormatValue(unit)};
    writeValues(report, Format(format), values);
  }
}

void writeLabelledNumber(engine::Channel& report, std::string_view label, double value, int w,
                         std::string_view unit) {
  write(report, "(A, T56, \"= \", $)", {label});
  Write_Report_Number(report, value, w);
  if (unit.empty()) {
    End_Report_Line(report);
  } else {
    write(report, "(1X, A)", {unit});
  }
}

}  // namespace quarn::output
