// What the input reader knows of where it stands, so that its error messages
// can name the input line, and what `quarn check` collects while the input is
// read: where every value came from and the text that reads without error but
// is probably not what the user meant.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarn::engine {

// A place in the input data file: the line (1-based) and the column of the
// first character of an item (1-based; 0 when not known).
struct InputPlace {
  long line = 0;
  int column = 0;
};

// A value of the model and the place it was read from.
struct ValuePlace {
  const void* value = nullptr;
  InputPlace place;
};

// Reset whenever a run starts to read its input.
struct ReaderState {
  // The keyword of the section being read and the line it stands on; empty
  // before the first keyword.
  std::string_view section;
  long sectionLine = 0;
  // The last free-format read whose first line held fewer values than the
  // read needs, so that it took the rest from the lines after it: in a
  // format of fixed lines a value is probably missing there.
  long shortLine = 0;      // 0: none since the section began
  int shortFound = 0;      // values on that line
  int shortNeeded = 0;     // values the read needed
  long shortLastLine = 0;  // the last line the read took values from
  // Where the most recent values were read, for an error found on a value
  // some lines after it was read (a ring; the newest entry wins).
  static constexpr std::size_t kRecentValues = 64;
  std::array<ValuePlace, kRecentValues> recent{};
  std::size_t recentNext = 0;

  void noteValue(const void* value, InputPlace place) {
    recent[recentNext % kRecentValues] = {value, place};
    ++recentNext;
  }
  // The place `value` was last read from; line 0 when it is not known.
  InputPlace placeOf(const void* value) const {
    const std::size_t kept = recentNext < kRecentValues ? recentNext : kRecentValues;
    for (std::size_t k = 1; k <= kept; ++k) {
      const ValuePlace& entry = recent[(recentNext - k) % kRecentValues];
      if (entry.value == value) return entry.place;
    }
    return {};
  }
};

// Text that reads without error but is probably not what the user meant,
// noticed by a reader: the place, a short identifier and the explanation.
struct InputNote {
  InputPlace place;
  std::string id;
  std::string text;
};

// Kept by `quarn check` for the whole input (a plain run keeps none).
struct InputCheckLog {
  std::vector<ValuePlace> places;  // in reading order
  std::vector<InputNote> notes;

  // The place `value` was last read from; line 0 when it was never read.
  InputPlace placeOf(const void* value) const {
    for (auto it = places.rbegin(); it != places.rend(); ++it) {
      if (it->value == value) return it->place;
    }
    return {};
  }
  // A record read into `from` (`size` bytes) was copied to `to`: the places
  // of its values follow it.
  void moved(const void* from, std::size_t size, const void* to) {
    const auto* begin = static_cast<const unsigned char*>(from);
    const auto* target = static_cast<const unsigned char*>(to);
    for (ValuePlace& entry : places) {
      const auto* at = static_cast<const unsigned char*>(entry.value);
      if (at >= begin && at < begin + size) entry.value = target + (at - begin);
    }
  }
};

}  // namespace quarn::engine
