#include "input/free_format.h"

#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

#include "engine/charconv_compat.h"
#include "engine/limits.h"
#include "engine/message_blocks.h"
#include "engine/messages.h"
#include "input/error_place.h"
#include "input/format_errors.h"
#include "input/keyword_reader.h"

namespace quarn::input {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}
bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
// Characters that end an unquoted item.
bool endsItem(char c) {
  return isBlank(c) || c == ',' || c == '/';
}

// One value of a list as written: its text, or a null value.
struct Token {
  bool null = false;
  bool quoted = false;
  std::string text;    // the value, quotes removed
  std::string source;  // the item as written, repeat count included
};

// Walks the lines of one list read. Separators follow the list-directed
// rules: blanks and the end of a line separate values; a comma with blanks
// around it (or at the end of a line) is one separator; a second comma
// before the next value makes a null value.
class ListScanner {
 public:
  ListScanner(const LineSource& nextLine, ListReadResult& result)
      : nextLine_(nextLine), result_(result) {}

  bool start() { return fetch(); }

  enum class Next { kValue, kSlash, kEndOfInput, kBadRepeat };

  // Finds the next value; a pending repeat is used first.
  Next next(Token& token) {
    if (repeatLeft_ > 0) {
      --repeatLeft_;
      token = repeated_;
      return Next::kValue;
    }
    for (;;) {
      while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
      if (pos_ >= line_.size()) {
        if (!fetch()) return Next::kEndOfInput;
        continue;
      }
      const char c = line_[pos_];
      tokenColumn_ = static_cast<int>(pos_) + 1;
      if (c == ',') {
        noteDigitComma();
        ++pos_;
        if (atStart_ || commaSeen_) {
          token = Token{};
          token.null = true;
          atStart_ = false;
          commaSeen_ = true;
          return Next::kValue;
        }
        commaSeen_ = true;
        continue;
      }
      if (c == '/') return Next::kSlash;
      if (!scanValue(token)) return Next::kBadRepeat;
      startSeparator();
      return Next::kValue;
    }
  }

  const std::string& line() const { return line_; }
  // Column (1-based) of the value last returned by next().
  int tokenColumn() const { return tokenColumn_; }
  // After the last value of a read: a comma glued to it and to a digit
  // after it ("55,5" where one value is read) is noted like any other.
  void noteCommaAfterLastValue() {
    if (pos_ < line_.size() && line_[pos_] == ',') noteDigitComma();
  }
  // True when the rest of the current line holds another value.
  bool valuesLeft() const {
    const std::size_t at = line_.find_first_not_of(" \t,", pos_);
    return repeatLeft_ == 0 && at != std::string::npos && line_[at] != '/';
  }

 private:
  // A comma at pos_ with a digit on either side ("55,5") reads as two values
  // where a decimal comma was probably meant; the first one is kept.
  void noteDigitComma() {
    if (result_.digitComma.line != 0) return;
    if (pos_ == 0 || pos_ + 1 >= line_.size()) return;
    if (!isDigit(line_[pos_ - 1]) || !isDigit(line_[pos_ + 1])) return;
    result_.digitComma = {result_.linesUsed, static_cast<int>(pos_) + 1};
    result_.blankSeparated = separatesByBlanks(line_);
  }

  // True when blanks alone stand between two values somewhere in `line`.
  static bool separatesByBlanks(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    const std::size_t last = line.find_last_not_of(" \t");
    if (first == std::string_view::npos) return false;
    for (std::size_t i = first; i < last; ++i) {
      if (!isBlank(line[i])) continue;
      std::size_t j = i;
      while (j < last && isBlank(line[j])) ++j;
      if (line[i - 1] != ',' && line[j] != ',') return true;
      i = j;
    }
    return false;
  }

  bool fetch() {
    if (!nextLine_(line_)) return false;
    ++result_.linesUsed;
    pos_ = 0;
    return true;
  }

  // End of the unquoted item that begins at `from`.
  std::size_t itemEnd(std::size_t from) const {
    std::size_t end = from;
    while (end < line_.size() && !endsItem(line_[end])) ++end;
    return end;
  }

  // Reads a value (with its repeat count) at pos_. False for a repeat count
  // of zero or one too large for an integer; the token then holds the item
  // as written.
  bool scanValue(Token& token) {
    token = Token{};
    const std::size_t begin = pos_;
    std::size_t digitsEnd = pos_;
    while (digitsEnd < line_.size() && isDigit(line_[digitsEnd])) ++digitsEnd;
    if (digitsEnd > pos_ && digitsEnd < line_.size() && line_[digitsEnd] == '*') {
      const std::optional<int> count =
          parseInteger(std::string_view(line_).substr(pos_, digitsEnd - pos_));
      if (!count || *count < 1) {
        token.source = line_.substr(begin, itemEnd(begin) - begin);
        return false;
      }
      pos_ = digitsEnd + 1;
      if (pos_ >= line_.size() || endsItem(line_[pos_])) {
        token.null = true;  // r*: r null values
      } else {
        scanPlainValue(token);
      }
      token.source = line_.substr(begin, pos_ - begin);
      repeatLeft_ = *count - 1;
      repeated_ = token;
      return true;
    }
    scanPlainValue(token);
    token.source = line_.substr(begin, pos_ - begin);
    return true;
  }

  void scanPlainValue(Token& token) {
    const char c = line_[pos_];
    if (c == '\'' || c == '"') {
      token.quoted = true;
      ++pos_;
      while (pos_ < line_.size()) {
        if (line_[pos_] == c) {
          if (pos_ + 1 < line_.size() && line_[pos_ + 1] == c) {
            token.text.push_back(c);
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        token.text.push_back(line_[pos_++]);
      }
      // Characters glued to the closing quote belong to no item.
      pos_ = itemEnd(pos_);
      return;
    }
    const std::size_t end = itemEnd(pos_);
    token.text = line_.substr(pos_, end - pos_);
    pos_ = end;
  }

  // After a value a new separator begins; its blanks and its first comma are
  // taken by the next call of next().
  void startSeparator() {
    atStart_ = false;
    commaSeen_ = false;
  }

  const LineSource& nextLine_;
  ListReadResult& result_;
  std::string line_;
  std::size_t pos_ = 0;
  bool atStart_ = true;     // nothing read yet: a comma here is a null value
  bool commaSeen_ = false;  // the separator since the last value holds a comma
  int repeatLeft_ = 0;
  Token repeated_;
  int tokenColumn_ = 0;
};

void fail(ListReadResult& result, const ListScanner& scanner, const Token& token,
          const ValueForm& form) {
  result.status = ListReadStatus::kBadValue;
  result.line = scanner.line();
  result.item = token.source;
  result.form = form;
}

// Stores a token in its target. False when it is not a valid value there.
bool store(const ListItem& item, const Token& token, ValueForm& form) {
  if (token.null) return true;
  if (int* const* target = std::get_if<int*>(&item)) {
    form = kIntegerForm;
    const std::optional<int> value = token.quoted ? std::nullopt : parseInteger(token.text);
    if (!value) return false;
    **target = *value;
  } else if (double* const* target = std::get_if<double*>(&item)) {
    form = kRealForm;
    const std::optional<double> value = token.quoted ? std::nullopt : parseReal(token.text);
    if (!value) return false;
    **target = *value;
  } else {
    const TextItem& text = std::get<TextItem>(item);
    text.value->assign(token.text, 0, text.width);
  }
  return true;
}

// The line as shown in a message: the 256 columns of a text line, trailing
// blanks removed.
std::string shownLine(std::string_view line) {
  std::string shown(line.substr(0, kTextLineLength));
  const std::size_t last = shown.find_last_not_of(' ');
  shown.resize(last == std::string::npos ? 0 : last + 1);
  return shown;
}

}  // namespace

std::optional<int> parseInteger(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::size_t first = (!text.empty() && text.front() == '-') ? 1 : 0;
  if (text.size() == first) return std::nullopt;
  for (std::size_t i = first; i < text.size(); ++i) {
    if (!isDigit(text[i])) return std::nullopt;
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<double> parseReal(std::string_view text) {
  // [sign] (digits [. [digits]] | . digits) [(E|e|D|d) [sign] digits]
  std::string number;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') number.push_back('-');
    ++i;
  }
  int mantissaDigits = 0;
  while (i < text.size() && isDigit(text[i])) {
    number.push_back(text[i++]);
    ++mantissaDigits;
  }
  if (i < text.size() && text[i] == '.') {
    number.push_back(text[i++]);
    while (i < text.size() && isDigit(text[i])) {
      number.push_back(text[i++]);
      ++mantissaDigits;
    }
  }
  if (mantissaDigits == 0) return std::nullopt;
  if (i < text.size()) {
    const char e = text[i];
    if (e != 'E' && e != 'e' && e != 'D' && e != 'd') return std::nullopt;
    number.push_back('e');
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) number.push_back(text[i++]);
    int exponentDigits = 0;
    while (i < text.size() && isDigit(text[i])) {
      number.push_back(text[i++]);
      ++exponentDigits;
    }
    if (exponentDigits == 0 || i != text.size()) return std::nullopt;
  }
  double value = 0.0;
  const auto [end, error] = compat::from_chars(number.data(), number.data() + number.size(), value);
  // A value outside the range of a double (1E400, 1E-400) is no usable number.
  if (end != number.data() + number.size()) return std::nullopt;
  if (error != std::errc{} || !std::isfinite(value)) return std::nullopt;
  return value;
}

ListReadResult parseList(const LineSource& nextLine, std::span<const ListItem> items) {
  ListReadResult result;
  ListScanner scanner(nextLine, result);
  if (!scanner.start()) {
    result.status = ListReadStatus::kEndOfInput;
    return result;
  }
  std::size_t index = 0;
  for (const ListItem& item : items) {
    Token token;
    switch (scanner.next(token)) {
      case ListScanner::Next::kValue:
        if (index < kMaxListItems) result.places[index] = {result.linesUsed, scanner.tokenColumn()};
        if (result.linesUsed == 1) ++result.valuesOnFirstLine;
        ++index;
        break;
      case ListScanner::Next::kSlash:
        return result;
      case ListScanner::Next::kEndOfInput:
        result.status = ListReadStatus::kEndOfInput;
        return result;
      case ListScanner::Next::kBadRepeat:
        fail(result, scanner, token, kRepeatForm);
        return result;
    }
    ValueForm form;
    if (!store(item, token, form)) {
      fail(result, scanner, token, form);
      return result;
    }
  }
  result.leftOver = scanner.valuesLeft();
  scanner.noteCommaAfterLastValue();
  return result;
}

ListReadResult parseList(std::span<const std::string> lines, std::span<const ListItem> items) {
  std::size_t next = 0;
  const LineSource source = [&](std::string& line) {
    if (next >= lines.size()) return false;
    line = lines[next++];
    return true;
  };
  return parseList(source, items);
}

namespace {

const void* targetOf(const ListItem& item) {
  if (int* const* target = std::get_if<int*>(&item)) return *target;
  if (double* const* target = std::get_if<double*>(&item)) return *target;
  return std::get<TextItem>(item).value;
}

// What a read tells about where the input stands: the place of every value
// it read; a first line that held too few values (a value is probably
// missing there: the first such read of a section is kept, the later ones
// only follow from it); for `quarn check`, a comma between two digits.
void noteRead(engine::RunContext& ctx, long firstLine, const ListReadResult& result,
              std::span<const ListItem> items) {
  engine::ReaderState& reader = ctx.reader;
  for (std::size_t k = 0; k < items.size() && k < kMaxListItems; ++k) {
    const ItemPlace& at = result.places[k];
    if (at.line == 0) continue;
    const engine::InputPlace place{firstLine + at.line - 1, at.column};
    reader.noteValue(targetOf(items[k]), place);
    if (ctx.checkLog != nullptr) ctx.checkLog->places.push_back({targetOf(items[k]), place});
  }
  if (result.linesUsed > 1 && result.valuesOnFirstLine < static_cast<int>(items.size()) &&
      reader.shortLine <= reader.sectionLine) {
    reader.shortLine = firstLine;
    reader.shortFound = result.valuesOnFirstLine;
    reader.shortNeeded = static_cast<int>(items.size());
    reader.shortLastLine = firstLine + result.linesUsed - 1;
  }
  if (ctx.checkLog == nullptr || result.digitComma.line == 0) return;
  const bool onLastLine = result.digitComma.line == result.linesUsed;
  if (!result.blankSeparated && !(onLastLine && result.leftOver)) return;
  const long line = firstLine + result.digitComma.line - 1;
  const std::string text = ctx.input.lineText(line);
  const std::size_t comma = static_cast<std::size_t>(result.digitComma.column - 1);
  std::size_t begin = comma;
  while (begin > 0 && (isDigit(text[begin - 1]) || text[begin - 1] == '.')) --begin;
  std::size_t end = comma + 1;
  while (end < text.size() && isDigit(text[end])) ++end;
  std::string written = text.substr(begin, end - begin);
  std::string meant = written;
  meant[comma - begin] = '.';
  ctx.checkLog->notes.push_back(
      {{line, result.digitComma.column},
       "decimal-comma",
       "\"" + written + "\" reads as two values, " + text.substr(begin, comma - begin) + " and " +
           text.substr(comma + 1, end - comma - 1) + ", because a comma separates values; a " +
           "decimal point is written \"" + meant + "\"."});
}

}  // namespace

void readList(engine::RunContext& ctx, std::initializer_list<ListItem> items) {
  const LineSource source = [&ctx](std::string& line) { return ctx.input.readLine(line); };
  const long firstLine = ctx.input.lineNumber() + 1;
  const std::span<const ListItem> list(items.begin(), items.size());
  const ListReadResult result = parseList(source, list);
  noteRead(ctx, firstLine, result, list);
  switch (result.status) {
    case ListReadStatus::kComplete:
      return;
    case ListReadStatus::kEndOfInput:
      stopOnEndOfInput(ctx);
    case ListReadStatus::kBadValue:
      stopOnBadValue(ctx, result.line, result.item, result.form);
  }
}

std::string readTextLine(engine::RunContext& ctx) {
  std::string line;
  if (!ctx.input.readLine(line)) stopOnEndOfInput(ctx);
  if (line.size() > static_cast<std::size_t>(kTextLineLength)) line.resize(kTextLineLength);
  return line;
}

bool matchesKeyword(std::string_view line, std::string_view keyword) {
  line = line.substr(0, kTextLineLength);
  if (line.substr(0, keyword.size()) != keyword) return false;
  return line.find_first_not_of(' ', keyword.size()) == std::string_view::npos;
}

void stopOnEndOfInput(engine::RunContext& ctx) {
  // Where the reader needs a line the file has none: the END line is missing,
  // or a section holds fewer data lines than its counts announce.
  const std::string block = "\n\n***** INPUT ERROR *****\n\nThe input data file ended after line " +
                            std::to_string(ctx.input.lineNumber()) +
                            " before its END line was read.\n"
                            "A section may be missing data lines, or the file was cut short.\n\n\n";
  ErrorPlace place = lastLinePlace(ctx);
  // A keyword as the last line gets its own note (the section above it is
  // short); otherwise the file was cut inside the section.
  const std::string last = ctx.input.lineText(ctx.input.lineNumber());
  if (!ctx.reader.section.empty() && keywordOfLine(last).empty()) {
    place.note = "The file ended in the " + std::string(ctx.reader.section) +
                 " section (from line " + std::to_string(ctx.reader.sectionLine) + ").";
  }
  stopAtPlace(ctx, "INP00099", engine::kInputUnreadableLine, block, place);
}

void stopOnBadValue(engine::RunContext& ctx, std::string_view line, std::string_view item,
                    const ValueForm& form) {
  ErrorPlace place = lastLinePlace(ctx);
  place.show = ErrorPlace::Show::kNothing;  // the block names and shows the line
  stopWithBlockAtPlace(
      ctx, formatErrorMessage(kBadValueError),
      {std::to_string(ctx.input.lineNumber()), item, form.expected, shownLine(line), form.rule},
      place);
}

}  // namespace quarn::input
