// FixedTable<T, N>: a table of the model with room for N entries, of which a
// run pays only for those it reaches.
//
// The model holds its input and results in tables sized for the largest
// legal input (20 sections of 300 bars, 100 LRFD load groups, 501 nodes...),
// about a megabyte in all, while a typical run fills a few kilobytes of it.
// Every run must start from a fresh model, and zeroing the whole capacity at
// every call cost more than many runs themselves. A FixedTable therefore
// builds an entry (value-initialises it, exactly as a zeroed std::array entry
// would be) the first time the entry is reached through a mutable access, and
// keeps the count of entries built so far. An entry not yet built reads as a
// fresh T. Resetting, copying, moving and destroying a table touch only the
// entries built. The storage of the capacity is taken from the heap when the
// first entry is built and kept when the table is reset, so a run context
// that runs again allocates nothing for it.
//
// The guarantee that nothing of an earlier run is ever seen rests on the type,
// not on a list of fields: every mutable way into the storage (operator[],
// first, begin/end, data, fill) builds the entries it hands out first, and
// nothing else reaches the storage. An entry beyond the built count holds
// whatever an earlier run left there, but no access can return it. The model
// is reset by assigning it a value-initialised model (compiler-generated,
// every member included, the small members zeroed), so a table costs what
// the last run built of it, and a field added to the model later is reset
// without anyone remembering to.
//
// Reads through a const table never build anything, so many threads may read
// one model at once (the parallel moment-curvature tables do).
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace quarn {

template <class T, std::size_t N>
class FixedTable {
 public:
  using value_type = T;

  // No entry built and no storage yet. A zero-initialised table is the same
  // empty table, so value-initialising the model that holds it zeroes only
  // a pointer and a count here, never the capacity.
  FixedTable() noexcept = default;
  ~FixedTable() {
    destroyFrom(0);
    release();
  }

  FixedTable(const FixedTable& other) { copyFrom(other); }
  FixedTable(FixedTable&& other) noexcept { swap(other); }
  FixedTable& operator=(const FixedTable& other) {
    if (this != &other) {
      destroyFrom(0);
      copyFrom(other);
    }
    return *this;
  }
  // Taking a fresh table (the reset of the model) keeps this table's
  // storage for the next run and drops only the entries built.
  FixedTable& operator=(FixedTable&& other) noexcept {
    if (this != &other) {
      destroyFrom(0);
      if (other.items_ != nullptr) swap(other);
    }
    return *this;
  }

  static constexpr std::size_t size() noexcept { return N; }
  // Entries built so far (for the tests and the cost of a reset).
  std::size_t built() const noexcept { return built_; }

  // Entry i, built first when the run had not reached it yet.
  T& operator[](std::size_t i) {
    if (i >= built_) [[unlikely]]
      buildTo(i + 1);
    return items_[i];
  }
  // Entry i as it stands: a fresh T when it was never built.
  const T& operator[](std::size_t i) const {
    if (i >= built_) [[unlikely]]
      return fresh(i);
    return items_[i];
  }

  // Entries 0..n-1 built, for a loop that works on them through a pointer.
  T* first(std::size_t n) {
    if (n > built_) buildTo(n);
    return items_;
  }

  // The whole capacity, every entry built.
  T* data() { return first(N); }
  T* begin() { return data(); }
  T* end() { return data() + N; }
  void fill(const T& value) { std::fill(begin(), end(), value); }

  // Every entry back to a fresh T (the storage stays for later entries).
  void clear() noexcept { destroyFrom(0); }

  // Read-only iteration over the whole capacity without building anything.
  class ConstIterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    ConstIterator() = default;
    ConstIterator(const FixedTable* table, std::size_t i) : table_(table), i_(i) {}
    const T& operator*() const { return (*table_)[i_]; }
    ConstIterator& operator++() {
      ++i_;
      return *this;
    }
    ConstIterator operator++(int) {
      ConstIterator before = *this;
      ++i_;
      return before;
    }
    bool operator==(const ConstIterator& other) const { return i_ == other.i_; }

   private:
    const FixedTable* table_ = nullptr;
    std::size_t i_ = 0;
  };
  ConstIterator begin() const { return {this, 0}; }
  ConstIterator end() const { return {this, N}; }

 private:
  [[noreturn]] static void outOfRange() {
    throw std::out_of_range("an entry beyond the capacity of a model table");
  }
  // The value of an entry never built; an immutable constant of the type.
  static const T& fresh(std::size_t i) {
    if (i >= N) outOfRange();
    static const T value{};
    return value;
  }
  void swap(FixedTable& other) noexcept {
    std::swap(items_, other.items_);
    std::swap(built_, other.built_);
  }
  // The storage of the whole capacity, taken when the first entry is built
  // and kept for the life of the table: no entry is ever moved.
  void reserve() {
    if (items_ == nullptr) {
      items_ = static_cast<T*>(::operator new (N * sizeof(T), std::align_val_t{alignof(T)}));
    }
  }
  void release() noexcept {
    if (items_ != nullptr) ::operator delete (items_, std::align_val_t{alignof(T)});
    items_ = nullptr;
  }
  // A built entry is the value a zeroed std::array entry would have: T()
  // value-initialises it, padding included, so that the bytes of an entry
  // compare equal to a fresh one's.
  void buildTo(std::size_t n) {
    if (n > N) outOfRange();
    reserve();
    for (; built_ < n; ++built_) ::new (static_cast<void*>(items_ + built_)) T();
  }
  void destroyFrom(std::size_t n) noexcept {
    if constexpr (!std::is_trivially_destructible_v<T>) {
      for (std::size_t i = n; i < built_; ++i) items_[i].~T();
    }
    built_ = std::min(built_, n);
  }
  void copyFrom(const FixedTable& other) {
    if (other.built_ == 0) return;
    reserve();
    for (; built_ < other.built_; ++built_)
      ::new (static_cast<void*>(items_ + built_)) T(other.items_[built_]);
  }

  T* items_ = nullptr;
  std::size_t built_ = 0;
};

}  // namespace quarn
