// JSON to text: every member checked against the description, then written
// as the lines of the text format.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>

#include "engine/charconv_compat.h"
#include "engine/messages.h"
#include "input/keyword_reader.h"
#include "inputmodel/input_description.h"
#include "inputmodel/input_json.h"

namespace quarn::inputmodel {

namespace {

// Turns a key view into an owned string so that it can be joined to paths and messages with `+`.
std::string keyOf(std::string_view key) {
  return std::string(key);
}

// A section of the JSON whose type is the micropile.
bool isMicropile(const Json& section) {
  // Takes the micropile's JSON key from the section-type table by way of its code, so the text
  // compared with "type" is the table's own key. The check is false for a non-object or for a
  // section without "type".
  const std::string_view key = sectionTypeByCode(sectionTypeCode(SectionType::Micropile))->key;
  return section.is_object() && section.contains("type") && section["type"] == key;
}

// Checks a parsed JSON input against the input description and builds the text format line by
// line. Each line's JSON path is stored in a list that runs parallel to the lines. Every check
// failure throws JsonInputError, so a writer that fails produces no partial text.
class TextWriter {
 public:
  // `checks` decides whether the value limits are tested (Checks::kAll) or only the shapes and
  // types of members (Checks::kStructureOnly).
  explicit TextWriter(Checks checks) : checks_(checks) {}

  // Meant to be called once for each writer: the stored lines and paths are never reset, so a
  // second call would append to them.
  std::string write(const Json& input);
  // The JSON path each written line came from (see jsonToText).
  std::vector<std::string> linePaths() const { return linePaths_; }

 private:
  // ---- faults ----
  [[noreturn]] void fail(int number, const std::string& path, const std::string& rule) const {
    // The problem text always starts with the path, and an empty path (the whole document) is
    // shown as "/". For example, path "/options/loading" and rule "is none of ..." give
    // "/options/loading: ...".
    throw JsonInputError(number, path, (path.empty() ? std::string("/") : path) + ": " + rule);
  }

  // Returns the same value so that checks can be chained, as in object(need(...), path).
  const Json& object(const Json& v, const std::string& path) const {
    if (!v.is_object()) fail(kJsonStructureError, path, shown(v) + " is not an object");
    return v;
  }
  // A wrong type is a structure error, but a wrong length is a value error. The message gives one
  // number when min equals max. For example, min 2 and max 2 with three elements give "3 points
  // given, 2 allowed".
  const Json& array(const Json& v, const std::string& path, std::size_t min, std::size_t max,
                    std::string_view what) const {
    if (!v.is_array()) fail(kJsonStructureError, path, shown(v) + " is not an array");
    if (v.size() < min || v.size() > max) {
      const std::string range =
          min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max);
      fail(kJsonValueError, path,
           std::to_string(v.size()) + " " + std::string(what) + " given, " + range + " allowed");
    }
    return v;
  }
  // The keys come from two lists: literal keys, and a span for keys built at run time. The first
  // member named in neither list fails, and the message lists every allowed key.
  void allowOnly(const Json& obj, const std::string& path,
                 std::initializer_list<std::string_view> keys,
                 std::span<const std::string_view> more = {}) const {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      bool known = false;
      for (std::string_view k : keys) known = known || k == it.key();
      for (std::string_view k : more) known = known || k == it.key();
      if (known) continue;
      std::string allowed;
      for (std::string_view k : keys) allowed += (allowed.empty() ? "" : ", ") + std::string(k);
      for (std::string_view k : more) allowed += (allowed.empty() ? "" : ", ") + std::string(k);
      fail(kJsonStructureError, path + "/" + it.key(), "unknown field (allowed: " + allowed + ")");
    }
  }
  // A missing member is reported at the path it would have, such as "/options/loading: missing".
  const Json& need(const Json& obj, std::string_view key, const std::string& path) const {
    const auto it = obj.find(key);
    if (it == obj.end()) fail(kJsonStructureError, path + "/" + std::string(key), "missing");
    return *it;
  }
  // Only tests presence; the value's type is checked by the reader that later consumes it.
  static bool has(const Json& obj, std::string_view key) { return obj.contains(key); }

  // The row of the table `rows` whose key the discriminator `key` of `obj` names.
  template <typename Row>
  const Row& discriminator(const Json& obj, std::string_view key, const std::string& path,
                           std::span<const Row> rows, std::string_view what) const {
    // Finds the table row whose key equals the string at `key`. The discriminator member is
    // required and must be a string. fail() does not return, so the end of the function is never
    // reached without a row.
    const Json& value = need(obj, key, path);
    const std::string at = path + "/" + keyOf(key);
    if (!value.is_string()) fail(kJsonStructureError, at, shown(value) + " is not a text");
    std::string allowed;
    for (const Row& row : rows) {
      if (row.key == value.get<std::string>()) return row;
      allowed += (allowed.empty() ? "" : ", ") + keyOf(row.key);
    }
    fail(kJsonStructureError, at,
         shown(value) + " is none of the " + std::string(what) + " (" + allowed + ")");
  }

  // Keeps messages short: a dump longer than 40 characters is cut to 37 characters plus "...",
  // which is exactly 40.
  static std::string shown(const Json& v) {
    std::string text = v.dump();
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
  }

  // The comparisons are negated (!(x > min)), so any value that is not ordered against a limit
  // fails too. With an exclusive minimum of 0, the value 0 gives "0 is not above 0".
  void checkBounds(double x, const Field& f, const std::string& path) const {
    // Structure-only checking skips every limit, so out-of-range values pass through into the
    // text.
    if (checks_ == Checks::kStructureOnly) return;
    const std::string value = shortestNumber(x);
    if (f.min.set) {
      if (f.min.exclusive && !(x > f.min.value)) {
        fail(kJsonValueError, path, value + " is not above " + shortestNumber(f.min.value));
      }
      if (!f.min.exclusive && !(x >= f.min.value)) {
        fail(kJsonValueError, path, value + " is below the minimum " + shortestNumber(f.min.value));
      }
    }
    if (f.max.set && !(x <= f.max.value)) {
      fail(kJsonValueError, path, value + " is above the maximum " + shortestNumber(f.max.value));
    }
  }

  // ---- values ----
  double real(const Json& v, const Field& f, const std::string& path) const {
    // Each reader records its path in read_ before checking. The next line() uses these paths to
    // choose the line's path.
    read_.push_back(path);
    if (!v.is_number()) fail(kJsonStructureError, path, shown(v) + " is not a number");
    const double x = v.get<double>();
    // Catches values such as infinity that pass is_number() but cannot be written as text numbers.
    if (!std::isfinite(x)) fail(kJsonValueError, path, shown(v) + " is not a finite number");
    checkBounds(x, f, path);
    return x;
  }
  int integer(const Json& v, const Field& f, const std::string& path) const {
    read_.push_back(path);
    if (!v.is_number()) fail(kJsonStructureError, path, shown(v) + " is not an integer");
    const double x = v.get<double>();
    // Accepts only whole numbers whose magnitude is at most 2147483647, so the cast below stays
    // within int. For example, 3.0 becomes 3, while 2.5 and 1e10 fail; a non-number fails before
    // this point.
    if (!(std::abs(x) <= 2147483647.0) || std::floor(x) != x) {
      fail(kJsonStructureError, path, shown(v) + " is not an integer");
    }
    checkBounds(x, f, path);
    return static_cast<int>(x);
  }
  bool flag(const Json& v, const std::string& path) const {
    read_.push_back(path);
    if (!v.is_boolean()) fail(kJsonStructureError, path, shown(v) + " is not true or false");
    return v.get<bool>();
  }
  std::string text(const Json& v, const std::string& path) const {
    read_.push_back(path);
    if (!v.is_string()) fail(kJsonStructureError, path, shown(v) + " is not a text");
    std::string s = v.get<std::string>();
    // One text member becomes exactly one line of the text format, so a line break would split it
    // and shift every line after it.
    if (s.find_first_of("\r\n") != std::string::npos) {
      fail(kJsonValueError, path, "a text line holds a line break");
    }
    if (s.size() > static_cast<std::size_t>(kTextLineLength)) {
      fail(kJsonValueError, path,
           "a text line of " + std::to_string(s.size()) + " characters, at most " +
               std::to_string(kTextLineLength) + " allowed");
    }
    return s;
  }
  // Returns the position of the matching word in `words`, and callers use that position as the
  // code. The error message quotes every allowed word.
  template <std::size_t N>
  std::size_t choice(const Json& v, const std::array<std::string_view, N>& words,
                     const std::string& path) const {
    read_.push_back(path);
    if (!v.is_string()) fail(kJsonStructureError, path, shown(v) + " is not a text");
    for (std::size_t i = 0; i < N; ++i) {
      if (words[i] == v.get<std::string>()) return i;
    }
    std::string allowed;
    for (std::string_view w : words)
      allowed += (allowed.empty() ? "\"" : ", \"") + std::string(w) + "\"";
    fail(kJsonStructureError, path, shown(v) + " is none of " + allowed);
  }
  // A [top, bottom] pair of exactly two elements. Element k is read at path/k against the same
  // field limits. A field of kind kIntPair reads both elements as integers.
  std::array<double, 2> pair(const Json& v, const Field& f, const std::string& path) const {
    if (!v.is_array() || v.size() != 2) {
      fail(kJsonStructureError, path, shown(v) + " is not a [top, bottom] pair of numbers");
    }
    std::array<double, 2> out{};
    for (std::size_t k = 0; k < 2; ++k) {
      const std::string at = path + "/" + std::to_string(k);
      out[k] = f.kind == Kind::kIntPair ? integer(v[k], f, at) : real(v[k], f, at);
    }
    return out;
  }

  // The three *Member helpers require the member `f.key` in `obj`. The value is read at the
  // member's own path, so an error names the member.
  double realMember(const Json& obj, const Field& f, const std::string& path) const {
    return real(need(obj, f.key, path), f, path + "/" + keyOf(f.key));
  }
  int intMember(const Json& obj, const Field& f, const std::string& path) const {
    return integer(need(obj, f.key, path), f, path + "/" + keyOf(f.key));
  }
  bool flagMember(const Json& obj, const Field& f, const std::string& path) const {
    return flag(need(obj, f.key, path), path + "/" + keyOf(f.key));
  }

  // ---- lines ----
  // A line of the text, from the members read since the line before: its
  // path is what their paths share (the member itself for a line of one
  // value, the record for a line of several).
  void line(std::string text) {
    // With no members read since the last line, the path is empty. read_ is cleared so that the
    // next line starts with no recorded paths.
    lineFrom(std::move(text), sharedPath(read_));
    read_.clear();
  }
  void lineFrom(std::string text, std::string path) {
    lines_.push_back(std::move(text));
    linePaths_.push_back(std::move(path));
  }
  // Cuts the first path back to the longest whole-segment prefix it shares with every other path.
  // For "/sections/0/length" and "/sections/0/diameter", the common text runs to "/sections/0/",
  // the segment does not end there, and the result is "/sections/0".
  static std::string sharedPath(const std::vector<std::string>& paths) {
    if (paths.empty()) return {};
    std::string shared = paths.front();
    for (const std::string& p : paths) {
      std::size_t n = 0;
      while (n < shared.size() && n < p.size() && shared[n] == p[n]) ++n;
      // Whole segments only: "/sections/1" and "/sections/10" share "/sections".
      const bool segmentEnds =
          (n == shared.size() || shared[n] == '/') && (n == p.size() || p[n] == '/');
      // When the match stops inside a segment, it falls back to the last '/' before that point. If
      // there is none, the shared path becomes empty.
      if (!segmentEnds) n = shared.rfind('/', n);
      shared.resize(n == std::string::npos ? 0 : n);
    }
    return shared;
  }
  // Writes the values on one line, separated by single spaces, each in its shortest form.
  void numbers(std::initializer_list<double> values) {
    std::string text;
    for (double v : values) text += (text.empty() ? "" : " ") + shortestNumber(v);
    line(std::move(text));
  }
  void value(double v) { line(shortestNumber(v)); }
  void integerLine(long long v) { line(std::to_string(v)); }

  // ---- records ----
  void title(const Json& input);
  void options(const Json& v);
  void sections(const Json& v);
  void section(const Json& v, int number, const std::string& path);
  void concrete(const Json& v, const std::string& path);
  void bars(const Json& v, const std::string& path);
  void strands(const Json& v, const std::string& path);
  void elastic(const Json& v, bool plastic, const std::string& path);
  void userEi(const Json& v, const std::string& path);
  void micropiles(const Json& sections);
  void soilLayers(const Json& v);
  void layer(const Json& v, const std::string& path);
  void loading(const Json& input);
  void lrfdLoads(const Json& v);
  void lrfdCombinations(const Json& v);
  void valueTable(const Json& v, const std::string& path, const Field& field, std::size_t capacity,
                  std::string_view what);
  void pointTable(const Json& v, const std::string& path,
                  std::initializer_list<const Field*> fields, std::size_t min, std::size_t capacity,
                  std::string_view what, bool count = true);
  void batter(const Json& v);

  // How strictly to check, fixed at construction.
  Checks checks_;
  // The unit-system code picked from "units", used by options() to write the unit line.
  int units_ = 0;
  // Read leniently by write() before any section is written. The soilMovements and pyOutputDepths
  // sections depend on these flags, and those sections can be written before OPTIONS when
  // keywordOrder puts them first.
  bool useSoilMovement_ = false;
  bool printPyCurves_ = false;
  std::vector<std::string> lines_;
  std::vector<std::string> linePaths_;     // parallel to lines_
  // Mutable so that the const value readers can record their paths.
  mutable std::vector<std::string> read_;  // members read since the last line
};

std::string TextWriter::write(const Json& input) {
  // The document must be an object with only the top-level members listed in kTop; "$schema" is
  // accepted and ignored.
  object(input, "");
  static constexpr std::array<std::string_view, 20> kTop = {
      "format",        "formatVersion",    "title",          "notes",
      "units",         "options",          "sections",       "axialThrustLoads",
      "soilLayers",    "tipShear",         "batterAndSlope", "pyMultipliers",
      "lrfdLoads",     "lrfdCombinations", "loadCases",      "distributedLoads",
      "soilMovements", "pyOutputDepths",   "keywordOrder",   "$schema"};
  allowOnly(input, "", {}, kTop);
  const Json& format = need(input, "format", "");
  // "format" and "formatVersion" are required. The version must be a JSON integer: 1.0 is rejected
  // even though it equals the version.
  if (!format.is_string() || format.get<std::string>() != kFormatName) {
    fail(kJsonStructureError, "/format", shown(format) + " is not \"quarn-input\"");
  }
  const Json& version = need(input, "formatVersion", "");
  if (!version.is_number_integer() || version.get<long long>() != kFormatVersion) {
    fail(kJsonStructureError, "/formatVersion",
         shown(version) + " is not a version this engine reads (1)");
  }
  static constexpr std::array<std::string_view, 3> kUnitKeys = {"USCS", "SI", "general"};
  // The index of the matching word picks the entry of kUnitSystems, so kUnitKeys follows that
  // table's order.
  units_ = kUnitSystems[choice(need(input, "units", ""), kUnitKeys, "/units")].code;
  // "options" must be present even though its flags are read here without type checks. A
  // non-boolean flag counts as false here and is rejected later, when options() reads the flag
  // strictly.
  const Json& opts = object(need(input, "options", ""), "/options");
  useSoilMovement_ = has(opts, "useSoilMovement") && opts["useSoilMovement"].is_boolean() &&
                     opts["useSoilMovement"].get<bool>();
  printPyCurves_ = has(opts, "printPyCurves") && opts["printPyCurves"].is_boolean() &&
                   opts["printPyCurves"].get<bool>();

  // The keyword sections, in the order the JSON gives or the usual one.
  std::vector<std::string> order = canonicalKeywordsOf(input);
  // keywordOrder replaces the usual order completely. Each listed keyword must name a member that
  // is present. Every present member except TITLE and OPTIONS must be listed. TITLE and OPTIONS
  // are exempt from that check, so they are written only when listed.
  if (has(input, "keywordOrder")) {
    const Json& list = input["keywordOrder"];
    if (!list.is_array())
      fail(kJsonStructureError, "/keywordOrder", shown(list) + " is not an array");
    order.clear();
    std::set<std::string> listed;
    for (std::size_t i = 0; i < list.size(); ++i) {
      const std::string path = "/keywordOrder/" + std::to_string(i);
      const std::string k = text(list[i], path);
      // Accepts the short group-effect keyword in place of the pyMultipliers keyword, because
      // keywordRow maps it to that row.
      const KeywordRow* row = keywordRow(k);
      // END cannot be listed, because the writer adds END itself after the last section.
      if (row == nullptr || row->keyword == "END") {
        fail(kJsonStructureError, path, shown(list[i]) + " is not a keyword section");
      }
      if (!memberPresent(input, *row)) {
        fail(kJsonStructureError, path,
             "\"" + k + "\" is listed but the input has no " + keyOf(row->jsonKey));
      }
      order.push_back(k);
      listed.insert(keyOf(row->keyword));
    }
    for (const KeywordRow& row : kKeywords) {
      if (row.jsonKey.empty() || row.keyword == "TITLE" || row.keyword == "OPTIONS") continue;
      // A present member missing from the list fails. Listing a keyword twice passes this check,
      // and that section is then written twice.
      if (memberPresent(input, row) && !listed.count(keyOf(row.keyword))) {
        fail(kJsonStructureError, "/keywordOrder",
             "lacks the keyword of " + keyOf(row.jsonKey) + " (\"" + keyOf(row.keyword) + "\")");
      }
    }
  }

  // Clears the paths that text() recorded while reading keywordOrder, so they do not become part
  // of the first data line's path.
  read_.clear();
  // The format tag line and each keyword line are given an empty path.
  lineFrom(std::string(input::kCurrentFormatTag), {});
  for (const std::string& k : order) {
    read_.clear();
    lineFrom(k, {});
    // Safe to dereference, because every entry of `order` comes either from the table or from the
    // checks above.
    const KeywordRow& row = *keywordRow(k);
    const std::string member = keyOf(row.jsonKey);
    // Each keyword's lines follow its keyword line. Sections are matched by their keyword text,
    // except the p-y multipliers, which are matched by JSON key so that either of their keywords
    // reaches the same writer.
    if (k == "TITLE")
      title(input);
    else if (k == "OPTIONS")
      options(opts);
    else if (k == "SECTIONS")
      sections(input[member]);
    else if (k == kMicropileKeyword)
      micropiles(input[member]);
    else if (k == "AXIAL THRUST LOADS")
      valueTable(input[member], "/" + member, kTables.axialThrust, kMaxAxialThrusts,
                 "axial thrust forces");
    else if (k == "SOIL LAYERS")
      soilLayers(input[member]);
    else if (k == "TIP SHEAR")
      pointTable(input[member], "/tipShear", {&kTables.tipDisplacement, &kTables.tipShear}, 0,
                 kMaxTipShearPoints, "points");
    else if (k == "PILE BATTER AND SLOPE")
      batter(input[member]);
    else if (row.jsonKey == "pyMultipliers")
      pointTable(input[member], "/pyMultipliers",
                 {&kTables.depth, &kTables.pMultiplier, &kTables.yMultiplier}, 0,
                 kMaxMultiplierRows, "rows");
    else if (k == "LRFD LOADS")
      lrfdLoads(input[member]);
    else if (k == "LRFD FACTORS AND CASES")
      lrfdCombinations(input[member]);
    else if (k == "LOADING")
      loading(input);
    else if (k == "SOIL MOVEMENTS") {
      // When soil movement is off, the member may only be an empty array; otherwise it needs at
      // least two points.
      if (useSoilMovement_) {
        pointTable(input[member], "/soilMovements", {&kTables.depth, &kTables.movement}, 2,
                   kMaxSoilMovementPoints, "points");
      } else {
        array(input[member], "/soilMovements", 0, 0, "points (options.useSoilMovement is false)");
      }
    } else if (k == "DEPTHS OF PRINTED P-Y CURVES") {
      // The same rule as for soil movements: depths are allowed only when printPyCurves is true.
      if (printPyCurves_) {
        valueTable(input[member], "/pyOutputDepths", kTables.pyDepth, kMaxPyOutputDepths, "depths");
      } else {
        array(input[member], "/pyOutputDepths", 0, 0, "depths (options.printPyCurves is false)");
      }
    }
  }
  // Every line ends with a line break, END included.
  line("END");
  std::string out;
  for (const std::string& l : lines_) {
    out += l;
    out += '\n';
  }
  return out;
}

void TextWriter::title(const Json& input) {
  // Always writes kTitleLines lines. The title fills the first, the notes fill the lines after it,
  // and any line not given stays blank.
  std::array<std::string, kTitleLines> titles{};
  if (has(input, "title")) titles[0] = text(input["title"], "/title");
  if (has(input, "notes")) {
    // Allows at most kTitleNotes notes, so titles[k + 1] stays within the title lines for every
    // accepted note.
    const Json& notes = array(input["notes"], "/notes", 0, kTitleNotes, "lines");
    for (std::size_t k = 0; k < notes.size(); ++k) {
      titles[k + 1] = text(notes[k], "/notes/" + std::to_string(k));
    }
  }
  for (const std::string& t : titles) line(t);
}

void TextWriter::options(const Json& o) {
  // Built at compile time from the first 17 rows of kOptions. These are the only keys allowed in
  // "options".
  static constexpr std::array<std::string_view, 17> kKeys = [] {
    std::array<std::string_view, 17> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = kOptions[i].field.key;
    return keys;
  }();
  allowOnly(o, "/options", {}, kKeys);
  // Writes the unit line of the system chosen in write() before any option line.
  for (const UnitSystemInfo& u : kUnitSystems) {
    if (u.code == units_) line(std::string(u.textLine));
  }
  const std::string path = "/options";
  // Each yes/no option is required and strict. It writes "<text name> YES" or "<text name> NO" and
  // returns the flag, so a caller can branch on it.
  auto yesNo = [&](OptionIndex i) {
    const OptionRow& row = option(i);
    const bool on = flagMember(o, row.field, path);
    line(std::string(row.textName) + (on ? " YES" : " NO"));
    return on;
  };
  // The order of these calls is the line order the text format reads; moving one would shift every
  // option line after it.
  yesNo(OptionIndex::kUseLrfd);
  yesNo(OptionIndex::kComputeHeadStiffness);
  yesNo(OptionIndex::kUseTipShear);
  yesNo(OptionIndex::kUseSoilMovement);
  yesNo(OptionIndex::kUsePyModifiers);
  yesNo(OptionIndex::kBendingStiffnessOnly);
  static constexpr std::array<std::string_view, 2> kLoadingWords = {"static", "cyclic"};
  const std::size_t loading = choice(need(o, "loading", path), kLoadingWords, path + "/loading");
  const OptionRow& cyclesRow = option(OptionIndex::kNumberOfCycles);
  const double cycles = realMember(o, cyclesRow.field, path);
  // The number of cycles stands in columns 15 to 20 of its line.
  std::string number = shortestNumber(cycles);
  // Drops the leading zero of numbers such as 0.25, giving ".25", to save a column. Numbers
  // starting otherwise, negative ones included, are kept as they are.
  if (number.rfind("0.", 0) == 0) number.erase(0, 1);
  // For example, 100 cycles gives "100", padded to "   100", and the line becomes "Loading CYCLIC
  // 100". "Loading STATIC" and "Loading CYCLIC" are both 14 characters, so the number always lands
  // in the columns given above.
  if (number.size() > 6) {
    fail(kJsonValueError, path + "/numberOfCycles",
         number + " does not fit the six columns of the text's loading line");
  }
  line("Loading " + std::string(loading == 1 ? "CYCLIC" : "STATIC") +
       std::string(6 - number.size(), ' ') + number);
  // Writes "<text name> <value>", reading the value as an integer or as a real number.
  auto labelled = [&](OptionIndex i, bool isInteger) {
    const OptionRow& row = option(i);
    if (isInteger) {
      line(std::string(row.textName) + " " + std::to_string(intMember(o, row.field, path)));
    } else {
      line(std::string(row.textName) + " " + shortestNumber(realMember(o, row.field, path)));
    }
  };
  labelled(OptionIndex::kMaxIterations, true);
  labelled(OptionIndex::kMaxDeflection, false);
  labelled(OptionIndex::kConvergenceTolerance, false);
  labelled(OptionIndex::kNumberOfIncrements, true);
  yesNo(OptionIndex::kPrintSummaryOnly);
  labelled(OptionIndex::kPrintIncrement, true);
  yesNo(OptionIndex::kPrintPyCurves);
  const bool interaction = yesNo(OptionIndex::kComputeInteraction);
  const OptionRow& codeRow = option(OptionIndex::kInteractionCode);
  // The interaction code is required when computeInteraction is true and rejected when it is
  // false. With no code, no line is written for it.
  if (interaction) {
    const std::size_t code =
        choice(need(o, codeRow.field.key, path), kInteractionCodes, path + "/interactionCode");
    line(std::string(codeRow.textName) + " " + std::string(kInteractionCodes[code]));
  } else if (has(o, codeRow.field.key)) {
    fail(kJsonStructureError, path + "/interactionCode", "given while computeInteraction is false");
  }
}

void TextWriter::sections(const Json& v) {
  // The count line comes first. Each section is numbered from 1 by its position in the array.
  array(v, "/sections", 0, kMaxSections, "sections");
  integerLine(static_cast<long long>(v.size()));
  for (std::size_t i = 0; i < v.size(); ++i) {
    section(v[i], static_cast<int>(i) + 1, "/sections/" + std::to_string(i));
  }
}

void TextWriter::section(const Json& v, int number, const std::string& path) {
  object(v, path);
  // The section's type row decides which members are allowed and which lines follow.
  const SectionTypeRow* row = &discriminator(v, "type", path, sectionTypes(), "section types");
  // The members a section of this type holds.
  std::vector<std::string_view> keys = {"type", kSectionLength.key};
  for (const SectionField& f : row->dimensions) keys.push_back(f.field.key);
  // Only a type whose code is 3 may carry the core-filled flag.
  if (row->code == 3) keys.push_back(kCoreFilled.key);
  if (row->concrete) keys.push_back("concrete");
  if (row->bars) keys.push_back("reinforcement");
  if (row->strands) keys.push_back("strands");
  if (row->elastic) {
    keys.push_back(kShape.key);
    keys.push_back(kElasticModulus.key);
    if (row->code == 12) keys.push_back(kPlasticMoment.key);
    // Shape-specific members are allowed only when the shape is a known string. An unknown or
    // non-string shape is reported later by elastic(), not as unknown members.
    const Json* shape = v.contains(kShape.key) ? &v[std::string(kShape.key)] : nullptr;
    if (shape != nullptr && shape->is_string()) {
      if (const ShapeRow* s = shapeByKey(shape->get<std::string>())) {
        for (const ShapeValue& sv : s->values) keys.push_back(sv.field.key);
      }
    }
  }
  if (row->userEi) {
    keys.push_back(kUserEi.diameter.key);
    keys.push_back(kUserEi.curves.key);
  }
  // Micropile members are allowed here but not written here: micropiles() writes them under the
  // micropile keyword.
  if (row->micropile) {
    const MicropileFields& m = kMicropile;
    for (const Field* f :
         {&m.holeDiameter, &m.groutStrength, &m.barCount, &m.barDiameter, &m.barArea,
          &m.barCircleRadius, &m.barYieldStress, &m.barModulus, &m.casing}) {
      keys.push_back(f->key);
    }
  }
  allowOnly(v, path, {}, keys);

  integerLine(number);
  int code = row->code;
  // For the type with code 3, the written code becomes -3 when the core-filled flag is false.
  if (row->code == 3 && !flagMember(v, kCoreFilled, path)) code = -3;
  integerLine(code);
  // The order of lines is number, code, length, the type's dimensions, then elastic, user EI,
  // concrete, reinforcement and strands, each only where the type has it.
  value(realMember(v, kSectionLength, path));
  for (const SectionField& f : row->dimensions) value(realMember(v, f.field, path));
  if (row->elastic) elastic(v, row->code == 12, path);
  if (row->userEi) userEi(v, path);
  if (row->concrete) concrete(need(v, "concrete", path), path + "/concrete");
  if (row->bars) bars(need(v, "reinforcement", path), path + "/reinforcement");
  if (row->strands) strands(need(v, "strands", path), path + "/strands");
}

// The grout, bars and casing of every micropile section, each after the
// section's number; the sections themselves were checked by sections().
void TextWriter::micropiles(const Json& v) {
  const MicropileFields& f = kMicropile;
  std::vector<std::size_t> described;
  // Sections that are not micropiles are skipped. Each micropile keeps the 1-based number of its
  // position in the whole sections array, which matches the numbering used by sections().
  for (std::size_t i = 0; i < v.size(); ++i) {
    if (isMicropile(v[i])) described.push_back(i);
  }
  integerLine(static_cast<long long>(described.size()));
  for (std::size_t i : described) {
    const std::string path = "/sections/" + std::to_string(i);
    const Json& s = v[i];
    integerLine(static_cast<long long>(i) + 1);
    // Writes three value lines per micropile. The bar count is read as an integer and written as a
    // number on the same line as the bar sizes.
    numbers({realMember(s, f.holeDiameter, path), realMember(s, f.groutStrength, path)});
    numbers({static_cast<double>(intMember(s, f.barCount, path)),
             realMember(s, f.barDiameter, path), realMember(s, f.barArea, path),
             realMember(s, f.barCircleRadius, path)});
    numbers({realMember(s, f.barYieldStress, path), realMember(s, f.barModulus, path)});
    // A missing casing writes "No casing" and nothing more. A given casing must be an object with
    // only the four casing members.
    if (!has(s, f.casing.key)) {
      line("No casing");
      continue;
    }
    const std::string at = path + "/" + keyOf(f.casing.key);
    const Json& casing = object(s[keyOf(f.casing.key)], at);
    allowOnly(casing, at,
              {f.casingDiameter.key, f.casingThickness.key, f.casingYieldStress.key,
               f.casingModulus.key});
    line("Permanent casing");
    numbers({realMember(casing, f.casingDiameter, at), realMember(casing, f.casingThickness, at),
             realMember(casing, f.casingYieldStress, at), realMember(casing, f.casingModulus, at)});
  }
}

void TextWriter::concrete(const Json& v, const std::string& path) {
  object(v, path);
  allowOnly(v, path,
            {kConcrete.compressiveStrength.key, kConcrete.maxAggregateSize.key,
             kConcrete.tensileStrength.key, kConcrete.stressStrainCurve.key});
  value(realMember(v, kConcrete.compressiveStrength, path));
  value(realMember(v, kConcrete.maxAggregateSize, path));
  // The tensile strength is optional: its presence picks the override line followed by the value;
  // otherwise only the default line is written.
  if (has(v, kConcrete.tensileStrength.key)) {
    line("Override concrete tensile strength");
    value(realMember(v, kConcrete.tensileStrength, path));
  } else {
    line("Use default concrete tensile strength");
  }
  if (has(v, kConcrete.stressStrainCurve.key)) {
    const std::string at = path + "/" + keyOf(kConcrete.stressStrainCurve.key);
    // A given curve needs at least 2 points. Each point is written as its 1-based number, the
    // strain and the stress.
    const Json& curve = array(v[std::string(kConcrete.stressStrainCurve.key)], at, 2,
                              kMaxConcreteCurvePoints, "points");
    line("Input stress-strain curve for concrete");
    integerLine(static_cast<long long>(curve.size()));
    for (std::size_t j = 0; j < curve.size(); ++j) {
      const std::string p = at + "/" + std::to_string(j);
      object(curve[j], p);
      allowOnly(curve[j], p, {kConcrete.strain.key, kConcrete.stress.key});
      numbers({static_cast<double>(j + 1), realMember(curve[j], kConcrete.strain, p),
               realMember(curve[j], kConcrete.stress, p)});
    }
  } else {
    line("Use internal stress-strain curve for concrete");
  }
}

void TextWriter::bars(const Json& v, const std::string& path) {
  object(v, path);
  // The arrangement word's position picks the case. Each case allows only its own members, so
  // values left over from another arrangement fail as unknown fields.
  const std::size_t arrangement =
      choice(need(v, kBars.arrangement.key, path), kBarArrangements, path + "/arrangement");
  switch (arrangement) {
    // With no rebar, only the arrangement is allowed and there is no "same as section above" line.
    case 0:
      allowOnly(v, path, {kBars.arrangement.key});
      line("No rebar");
      return;
    case 3:
      allowOnly(v, path, {kBars.arrangement.key, kBars.sameAsSectionAbove.key});
      break;
    case 1:
      allowOnly(v, path,
                {kBars.arrangement.key, kBars.sameAsSectionAbove.key, kBars.yieldStress.key,
                 kBars.elasticModulus.key, kBars.groups.key, kBars.bundleSize.key,
                 kBars.barDiameter.key, kBars.barArea.key, kBars.cover.key, kBars.offset.key});
      break;
    default:
      allowOnly(v, path,
                {kBars.arrangement.key, kBars.sameAsSectionAbove.key, kBars.yieldStress.key,
                 kBars.elasticModulus.key, kBars.bars.key});
      break;
  }
  const bool same = flagMember(v, kBars.sameAsSectionAbove, path);
  line(same ? "Rebar Arrangement Same As Section Above"
            : "Rebar Arrangement Not Same As Section Above");
  // Arrangement 3 still requires the flag line but writes no bar values.
  if (arrangement == 3) {
    // Any other arrangement text: the section reads no bar values.
    line("Rebar arrangement not given");
    return;
  }
  line(arrangement == 1 ? "Rebar in circle" : "Rebar in noncircular pattern");
  value(realMember(v, kBars.yieldStress, path));
  value(realMember(v, kBars.elasticModulus, path));
  if (arrangement == 1) {
    const int groups = intMember(v, kBars.groups, path);
    const int bundle = intMember(v, kBars.bundleSize, path);
    // Multiplies in long long so the product of two int counts cannot overflow. This limit is
    // tested only under Checks::kAll. For example, 10 groups of 3 make 30 bars.
    if (checks_ == Checks::kAll && static_cast<long long>(groups) * bundle > kMaxBars) {
      fail(kJsonValueError, path + "/groups",
           std::to_string(groups) + " groups of " + std::to_string(bundle) + " bars, at most " +
               std::to_string(kMaxBars) + " bars allowed");
    }
    integerLine(groups);
    integerLine(bundle);
    value(realMember(v, kBars.barDiameter, path));
    value(realMember(v, kBars.barArea, path));
    value(realMember(v, kBars.cover, path));
    value(realMember(v, kBars.offset, path));
    return;
  }
  const std::string at = path + "/bars";
  // The noncircular pattern needs 1 to kMaxBars bars. Each bar line holds its 1-based number,
  // code, diameter, area, x and y.
  const Json& list = array(need(v, kBars.bars.key, path), at, 1, kMaxBars, "bars");
  integerLine(static_cast<long long>(list.size()));
  for (std::size_t k = 0; k < list.size(); ++k) {
    const std::string p = at + "/" + std::to_string(k);
    object(list[k], p);
    allowOnly(list[k], p,
              {kBars.code.key, kBars.diameter.key, kBars.area.key, kBars.x.key, kBars.y.key});
    numbers({static_cast<double>(k + 1), static_cast<double>(intMember(list[k], kBars.code, p)),
             realMember(list[k], kBars.diameter, p), realMember(list[k], kBars.area, p),
             realMember(list[k], kBars.x, p), realMember(list[k], kBars.y, p)});
  }
}

void TextWriter::strands(const Json& v, const std::string& path) {
  object(v, path);
  const std::size_t placement =
      choice(need(v, kStrands.placement.key, path), kStrandPlacements, path + "/placement");
  // Autopositioned strands (placement 0) are written as single-value lines in a fixed order. Any
  // other placement lists the strands one by one.
  if (placement == 0) {
    allowOnly(v, path,
              {kStrands.placement.key, kStrands.strandType.key, kStrands.sizeCode.key,
               kStrands.count.key, kStrands.jackingForce.key, kStrands.lossFraction.key,
               kStrands.cover.key, kStrands.pattern.key});
    line("Autoposition strands");
    integerLine(intMember(v, kStrands.strandType, path));
    integerLine(intMember(v, kStrands.sizeCode, path));
    integerLine(intMember(v, kStrands.count, path));
    value(realMember(v, kStrands.jackingForce, path));
    value(realMember(v, kStrands.lossFraction, path));
    value(realMember(v, kStrands.cover, path));
    integerLine(intMember(v, kStrands.pattern, path));
    return;
  }
  allowOnly(v, path,
            {kStrands.placement.key, kStrands.strandType.key, kStrands.jackingForce.key,
             kStrands.lossFraction.key, kStrands.strands.key});
  line("Manually-positioned strands");
  // The strand type is read once, written on its own line and repeated in each strand's line.
  const int type = intMember(v, kStrands.strandType, path);
  integerLine(type);
  const std::string at = path + "/strands";
  const Json& list = array(need(v, kStrands.strands.key, path), at, 1, kMaxBars, "strands");
  // The strand count is written before the jacking force and loss fraction, even though the list
  // is read first.
  integerLine(static_cast<long long>(list.size()));
  value(realMember(v, kStrands.jackingForce, path));
  value(realMember(v, kStrands.lossFraction, path));
  for (std::size_t j = 0; j < list.size(); ++j) {
    const std::string p = at + "/" + std::to_string(j);
    object(list[j], p);
    allowOnly(list[j], p, {kStrands.size.key, kStrands.x.key, kStrands.y.key});
    numbers({static_cast<double>(j + 1), static_cast<double>(type),
             static_cast<double>(intMember(list[j], kStrands.size, p)),
             realMember(list[j], kStrands.x, p), realMember(list[j], kStrands.y, p)});
  }
}

void TextWriter::elastic(const Json& v, bool plastic, const std::string& path) {
  // The shape must be a known key of the elastic shapes; its code is the first line.
  const ShapeRow* shape = &discriminator(v, kShape.key, path, elasticShapes(), "shapes");
  integerLine(shape->code);
  value(realMember(v, kElasticModulus, path));
  if (plastic) {
    const std::string at = path + "/plasticMoment";
    const Json& m = need(v, kPlasticMoment.key, path);
    // Depending on the shape, the plastic moment is either a [top, bottom] pair written as two
    // lines or a single number.
    if (shape->pairedPlasticMoment) {
      const auto p = pair(m, kPlasticMoment, at);
      value(p[0]);
      value(p[1]);
    } else {
      // Works on a copy so that the shared description field is left unchanged.
      Field single = kPlasticMoment;
      single.kind = Kind::kReal;
      value(real(m, single, at));
    }
  }
  for (const ShapeValue& sv : shape->values) {
    const std::string at = path + "/" + keyOf(sv.field.key);
    const Json& m = need(v, sv.field.key, path);
    // A shape value without a bottom field is one number; otherwise it is a [top, bottom] pair
    // written as two lines.
    if (sv.bottom == nullptr) {
      value(real(m, sv.field, at));
    } else {
      const auto p = pair(m, sv.field, at);
      value(p[0]);
      value(p[1]);
    }
  }
}

void TextWriter::userEi(const Json& v, const std::string& path) {
  value(realMember(v, kUserEi.diameter, path));
  const std::string at = path + "/curves";
  // Needs at least one curve, and each curve needs at least two points. The lines are the curve
  // count, then for each curve its axial thrust, its point count and a moment line and a stiffness
  // line per point.
  const Json& curves = array(need(v, kUserEi.curves.key, path), at, 1, kMaxUserEiThrusts, "curves");
  integerLine(static_cast<long long>(curves.size()));
  for (std::size_t i = 0; i < curves.size(); ++i) {
    const std::string p = at + "/" + std::to_string(i);
    object(curves[i], p);
    allowOnly(curves[i], p, {kUserEi.axialThrust.key, kUserEi.points.key});
    value(realMember(curves[i], kUserEi.axialThrust, p));
    const std::string pp = p + "/points";
    const Json& points =
        array(need(curves[i], kUserEi.points.key, p), pp, 2, kMaxUserEiPoints, "points");
    integerLine(static_cast<long long>(points.size()));
    for (std::size_t j = 0; j < points.size(); ++j) {
      const std::string q = pp + "/" + std::to_string(j);
      object(points[j], q);
      allowOnly(points[j], q, {kUserEi.moment.key, kUserEi.bendingStiffness.key});
      value(realMember(points[j], kUserEi.moment, q));
      value(realMember(points[j], kUserEi.bendingStiffness, q));
    }
  }
}

void TextWriter::soilLayers(const Json& v) {
  // Writes the layer count, then each layer, whose lines depend on its p-y criterion.
  array(v, "/soilLayers", 0, kMaxLayers, "layers");
  integerLine(static_cast<long long>(v.size()));
  for (std::size_t i = 0; i < v.size(); ++i) layer(v[i], "/soilLayers/" + std::to_string(i));
}

void TextWriter::layer(const Json& v, const std::string& path) {
  object(v, path);
  const CriterionRow* row = &discriminator(v, "criterion", path, criteria(), "p-y criteria");
  // The allowed members are the criterion, top, bottom and the criterion's properties, plus the
  // two curves for user-given p-y curves.
  std::vector<std::string_view> keys = {"criterion", kLayerTop.key, kLayerBottom.key};
  for (const SoilProperty& p : row->properties) keys.push_back(p.field.key);
  if (row->userCurves) {
    keys.push_back(kUserCurve.topCurve.key);
    keys.push_back(kUserCurve.bottomCurve.key);
  }
  allowOnly(v, path, {}, keys);
  // The first line holds the criterion code, the top and the bottom.
  numbers({static_cast<double>(row->code), realMember(v, kLayerTop, path),
           realMember(v, kLayerBottom, path)});
  if (row->userCurves) {
    // The top curve is written before the bottom curve. Each has a line with its unit weight and
    // point count, then one "y p" line per point.
    for (const Field* side : {&kUserCurve.topCurve, &kUserCurve.bottomCurve}) {
      const std::string at = path + "/" + keyOf(side->key);
      const Json& curve = object(need(v, side->key, path), at);
      allowOnly(curve, at, {kUserCurve.unitWeight.key, kUserCurve.points.key});
      const double gamma = realMember(curve, kUserCurve.unitWeight, at);
      const std::string pp = at + "/points";
      const Json& points =
          array(need(curve, kUserCurve.points.key, at), pp, 2, kMaxUserPyPoints, "points");
      numbers({gamma, static_cast<double>(points.size())});
      for (std::size_t j = 0; j < points.size(); ++j) {
        const std::string q = pp + "/" + std::to_string(j);
        object(points[j], q);
        allowOnly(points[j], q, {kUserCurve.y.key, kUserCurve.p.key});
        numbers({realMember(points[j], kUserCurve.y, q), realMember(points[j], kUserCurve.p, q)});
      }
    }
    return;
  }
  // A criterion with no properties writes only the first line.
  if (row->properties.empty()) return;
  std::array<std::string, 2> sides;
  // Each property is a [top, bottom] pair, split across two lines: one with every top value and
  // one with every bottom value. For example, [110, 120] and [30, 32] give "110 30" and "120 32".
  for (const SoilProperty& p : row->properties) {
    const auto values = pair(need(v, p.field.key, path), p.field, path + "/" + keyOf(p.field.key));
    for (std::size_t s = 0; s < 2; ++s)
      sides[s] += (sides[s].empty() ? "" : " ") + shortestNumber(values[s]);
  }
  // Both lines mix several members, so both take the layer's path directly rather than a shared
  // path from read_.
  read_.clear();
  lineFrom(sides[0], path);
  lineFrom(sides[1], path);
}

void TextWriter::loading(const Json& input) {
  const std::string path = "/loadCases";
  // Load cases are optional: a missing member counts as an empty array and writes a count of 0.
  const Json& cases = has(input, "loadCases") ? input["loadCases"] : Json::array();
  array(cases, path, 0, kMaxLoadCases, "load cases");
  integerLine(static_cast<long long>(cases.size()));
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const std::string p = path + "/" + std::to_string(i);
    const Json& c = object(cases[i], p);
    // The head-condition row names the two condition members that this case requires.
    const HeadConditionRow* row =
        &discriminator(c, kHeadCondition.key, p, headConditions(), "head conditions");
    allowOnly(c, p,
              {kHeadCondition.key, row->condition1.key, row->condition2.key, kAxialThrust.key,
               kLengthStudy.key});
    // The last number on the case line is 0 when lengthStudy is true and 1 when it is false or
    // missing.
    const bool study = has(c, kLengthStudy.key) && flagMember(c, kLengthStudy, p);
    numbers({static_cast<double>(i + 1), static_cast<double>(headLoadTypeCode(row->type)),
             realMember(c, row->condition1, p), realMember(c, row->condition2, p),
             realMember(c, kAxialThrust, p), study ? 0.0 : 1.0});
  }
  // Distributed loads have no count line of their own from LOADING, so the count comes from
  // pointTable or, when the member is missing, from a 0 written here.
  if (has(input, "distributedLoads")) {
    pointTable(input["distributedLoads"], "/distributedLoads",
               {&kDistributedDepth, &kDistributedLoad}, 0, kMaxDistributedPoints, "points");
  } else {
    integerLine(0);
  }
}

void TextWriter::lrfdLoads(const Json& v) {
  // At least one load group is required.
  array(v, "/lrfdLoads", 1, kMaxLrfdLoads, "load groups");
  integerLine(static_cast<long long>(v.size()));
  std::array<std::string_view, kLrfdLoadTypes> types{};
  for (std::size_t t = 0; t < types.size(); ++t) types[t] = kLrfdLoadTypeRows[t].key;
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::string p = "/lrfdLoads/" + std::to_string(i);
    const Json& g = object(v[i], p);
    allowOnly(g, p,
              {kLrfd.loadType.key, kLrfd.shear.key, kLrfd.moment.key, kLrfd.axialForce.key,
               kLrfd.distributedLoads.key});
    // The load type is written 1-based: the first word of kLrfdLoadTypeRows becomes 1.
    const std::size_t type = choice(need(g, kLrfd.loadType.key, p), types, p + "/loadType");
    const double shear = realMember(g, kLrfd.shear, p);
    const double moment = realMember(g, kLrfd.moment, p);
    const double axial = realMember(g, kLrfd.axialForce, p);
    const Json& points = has(g, kLrfd.distributedLoads.key)
                             ? g[std::string(kLrfd.distributedLoads.key)]
                             : Json::array();
    const std::string pp = p + "/distributedLoads";
    array(points, pp, 0, kMaxLrfdDistributedPoints, "points");
    // Zero points or at least two are accepted; one point is rejected. This check applies even
    // with structure-only checking.
    if (points.size() == 1) fail(kJsonValueError, pp, "1 point given, none or 2 to 100 allowed");
    numbers({static_cast<double>(i + 1), static_cast<double>(type + 1), shear, moment, axial,
             static_cast<double>(points.size())});
    for (std::size_t j = 0; j < points.size(); ++j) {
      const std::string q = pp + "/" + std::to_string(j);
      object(points[j], q);
      allowOnly(points[j], q, {kDistributedDepth.key, kDistributedLoad.key});
      numbers({static_cast<double>(j + 1), realMember(points[j], kDistributedDepth, q),
               realMember(points[j], kDistributedLoad, q)});
    }
  }
}

void TextWriter::lrfdCombinations(const Json& v) {
  // At least one combination is required, and each must give exactly kLrfdLoadTypes factors.
  array(v, "/lrfdCombinations", 1, kMaxLrfdCombinations, "combinations");
  integerLine(static_cast<long long>(v.size()));
  for (std::size_t i = 0; i < v.size(); ++i) {
    const std::string p = "/lrfdCombinations/" + std::to_string(i);
    const Json& c = object(v[i], p);
    allowOnly(c, p,
              {kLrfd.name.key, kLrfd.loadFactors.key, kLrfd.flexureResistanceFactor.key,
               kLrfd.shearResistanceFactor.key});
    const std::string fp = p + "/loadFactors";
    const Json& factors = array(need(c, kLrfd.loadFactors.key, p), fp, kLrfdLoadTypes,
                                kLrfdLoadTypes, "load factors");
    std::string text = std::to_string(i + 1);
    double sum = 0.0;
    for (std::size_t t = 0; t < factors.size(); ++t) {
      const double f = real(factors[t], kLrfd.loadFactors, fp + "/" + std::to_string(t));
      sum += f;
      text += " " + shortestNumber(f);
    }
    // Under Checks::kAll, the factors must add up to more than 0. For example, all factors 0 give
    // a sum of 0 and fail.
    if (checks_ == Checks::kAll && !(sum > 0.0)) {
      fail(kJsonValueError, fp,
           "the load factors add up to " + shortestNumber(sum) + ", not above 0");
    }
    text += " " + shortestNumber(realMember(c, kLrfd.flexureResistanceFactor, p));
    text += " " + shortestNumber(realMember(c, kLrfd.shearResistanceFactor, p));
    line(std::move(text));
    // `text` here is the local line, so the member function is reached through this->. The name is
    // written on its own line after the numbers.
    std::string name = this->text(need(c, kLrfd.name.key, p), p + "/name");
    // Trims trailing spaces. A name made only of spaces becomes empty, because npos + 1 wraps to
    // 0.
    name.erase(name.find_last_not_of(' ') + 1);
    line(std::move(name));
  }
}

void TextWriter::valueTable(const Json& v, const std::string& path, const Field& field,
                            std::size_t capacity, std::string_view what) {
  // Writes the count line, then "j value" lines numbered from 1.
  array(v, path, 0, capacity, what);
  integerLine(static_cast<long long>(v.size()));
  for (std::size_t j = 0; j < v.size(); ++j) {
    numbers({static_cast<double>(j + 1), real(v[j], field, path + "/" + std::to_string(j))});
  }
}

void TextWriter::pointTable(const Json& v, const std::string& path,
                            std::initializer_list<const Field*> fields, std::size_t min,
                            std::size_t capacity, std::string_view what, bool count) {
  array(v, path, min, capacity, what);
  // Every shown call keeps the count line. Each row is written as its 1-based number followed by
  // the fields in the order given.
  if (count) integerLine(static_cast<long long>(v.size()));
  for (std::size_t j = 0; j < v.size(); ++j) {
    const std::string p = path + "/" + std::to_string(j);
    object(v[j], p);
    std::vector<std::string_view> keys;
    for (const Field* f : fields) keys.push_back(f->key);
    // Each point may hold only the listed fields, and every field is required.
    allowOnly(v[j], p, {}, keys);
    std::string text = std::to_string(j + 1);
    for (const Field* f : fields) text += " " + shortestNumber(realMember(v[j], *f, p));
    line(std::move(text));
  }
}

void TextWriter::batter(const Json& v) {
  const std::string path = "/batterAndSlope";
  object(v, path);
  allowOnly(v, path, {kTables.slopeAngle.key, kTables.batterAngle.key});
  // The slope angle line comes before the batter angle line, whatever their order in the JSON.
  value(realMember(v, kTables.slopeAngle, path));
  value(realMember(v, kTables.batterAngle, path));
}

}  // namespace

// The keyword rows and the presence of their members.
const KeywordRow* keywordRow(std::string_view keyword) {
  // Maps the short group-effect keyword to the row whose JSON key is pyMultipliers. Any other
  // keyword must match a row's keyword exactly, or nullptr is returned.
  if (keyword == kGroupEffectShortKeyword) {
    for (const KeywordRow& row : kKeywords) {
      if (row.jsonKey == "pyMultipliers") return &row;
    }
  }
  for (const KeywordRow& row : kKeywords) {
    if (row.keyword == keyword) return &row;
  }
  return nullptr;
}

bool memberPresent(const Json& input, const KeywordRow& row) {
  // TITLE and OPTIONS always count as present, so the usual order always includes them.
  if (row.keyword == "TITLE" || row.keyword == "OPTIONS") return true;
  if (row.keyword == kMicropileKeyword) {
    // Written when a section is a micropile: its values are the section's.
    const auto sections = input.find("sections");
    // A missing or non-array "sections" means there are no micropiles.
    if (sections == input.end() || !sections->is_array()) return false;
    return std::any_of(sections->begin(), sections->end(), isMicropile);
  }
  // LOADING is present when either of its two members is given.
  if (row.keyword == "LOADING")
    return input.contains("loadCases") || input.contains("distributedLoads");
  return !row.jsonKey.empty() && input.contains(row.jsonKey);
}

// Gives the keywords in table order, without END, each only when memberPresent() finds its member.
std::vector<std::string> canonicalKeywordsOf(const Json& input) {
  std::vector<std::string> out;
  for (const KeywordRow& row : kKeywords) {
    if (row.keyword == "END") continue;
    if (memberPresent(input, row)) out.emplace_back(row.keyword);
  }
  return out;
}

// Turns the number into text in a 64-character buffer, then shortens the exponent.
std::string shortestNumber(double value) {
  char buffer[64];
  const auto out = compat::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, out.ptr);
  // "1e-05" reads the same as "1e-5"; keep the exponent short.
  const std::size_t e = text.find('e');
  if (e != std::string::npos) {
    std::string exponent = text.substr(e + 1);
    std::string sign;
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) {
      if (exponent[0] == '-') sign = "-";
      exponent.erase(0, 1);
    }
    // Drops the '+' sign and leading exponent zeros but keeps at least one digit. For example,
    // "1e-05" becomes "1e-5" and "1e+20" becomes "1e20".
    exponent.erase(0, std::min(exponent.find_first_not_of('0'), exponent.size() - 1));
    text = text.substr(0, e + 1) + sign + exponent;
  }
  return text;
}

std::string jsonToText(const Json& input, Checks checks) {
  return TextWriter(checks).write(input);
}

// Fills `linePaths` with one path per line of the returned text, END included. The format tag and
// keyword lines have empty paths.
std::string jsonToText(const Json& input, Checks checks, std::vector<std::string>& linePaths) {
  TextWriter writer(checks);
  std::string text = writer.write(input);
  linePaths = writer.linePaths();
  return text;
}

namespace {

// Error 40 for the byte at offset `at` (1-based, as the JSON parser counts):
// its line and column, then the parser's own words without their prefix.
[[noreturn]] void throwSyntaxError(std::string_view jsonText, std::size_t at, std::string what) {
  at = std::min(at, jsonText.size());
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i + 1 < at; ++i) {
    if (jsonText[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  // Keeps only the parser's words after the last ": " of its message.
  const std::size_t colon = what.rfind(": ");
  if (colon != std::string::npos) what = what.substr(colon + 2);
  throw JsonInputError(kJsonSyntaxError, "",
                       "/: not JSON: line " + std::to_string(line) + ", column " +
                           std::to_string(column) + ": " + what);
}

}  // namespace

Json parseJsonInput(std::string_view jsonText) {
  try {
    // Both handlers throw, so this is the only way the function returns.
    return Json::parse(jsonText);
  } catch (const Json::parse_error& error) {
    throwSyntaxError(jsonText, error.byte, error.what());
  } catch (const Json::out_of_range& error) {
    // A number beyond the range of a double (1e400): the parser names the
    // number but not its place, so the place is that of its first
    // occurrence in the text.
    std::string what = error.what();
    std::size_t at = 0;
    const std::size_t open = what.find('\'');
    const std::size_t close = what.rfind('\'');
    if (open != std::string::npos && close > open) {
      const std::size_t found = jsonText.find(what.substr(open + 1, close - open - 1));
      if (found != std::string_view::npos) at = found + 1;
    }
    throwSyntaxError(jsonText, at, what.substr(what.find("] ") + 2));
  }
}

// Parse errors (error 40) and conversion errors (41 or 42) all reach the caller as JsonInputError.
std::string jsonInputToText(std::string_view jsonText, Checks checks) {
  return jsonToText(parseJsonInput(jsonText), checks);
}

// The runtime_error message is the problem text, which already starts with the path that fail()
// put there.
JsonInputError::JsonInputError(int number, std::string path, std::string problem)
    : std::runtime_error(problem),
      number(number),
      path(std::move(path)),
      problem(std::move(problem)) {}

}  // namespace quarn::inputmodel
