#pragma once
// Arrays with explicit bounds (the model counts curves, points and labels
// from 1). Every access is checked: an index outside the bounds, or any
// access to an array that was never sized, raises Subscript out of range (9).

#include "platform/vb/VbError.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <span>
#include <utility>
#include <vector>

namespace vb {

template <class T>
class VbArray {
public:
  VbArray() = default;
  VbArray(int lower, int upper) { ReDim(lower, upper); }

  // Sizes the array anew; the old contents are dropped.
  void ReDim(int lower, int upper) {
    if (upper < lower) Raise(err::SubscriptOutOfRange);
    std::vector<T> fresh;
    allocate(fresh, std::size_t(upper - lower) + 1);
    data_.swap(fresh);
    lower_ = lower;
    allocated_ = true;
  }

  // Changes the upper bound and keeps the elements that stay inside it.
  void ReDimPreserve(int upper) {
    if (!allocated_) Raise(err::SubscriptOutOfRange);
    if (upper < lower_) Raise(err::SubscriptOutOfRange);
    data_.resize(std::size_t(upper - lower_) + 1);
  }

  void Erase() {
    data_.clear();
    data_.shrink_to_fit();
    allocated_ = false;
    lower_ = 0;
  }

  bool allocated() const { return allocated_; }
  int LBound() const { check(); return lower_; }
  int UBound() const { check(); return lower_ + int(data_.size()) - 1; }
  int size() const { return allocated_ ? int(data_.size()) : 0; }

  T& operator()(int i) { return data_[offset(i)]; }
  const T& operator()(int i) const { return data_[offset(i)]; }
  // The elements from..to, their bounds checked once for a loop over them.
  std::span<const T> elements(int from, int to) const {
    if (to < from) return {};
    const std::size_t first = offset(from), last = offset(to);
    return std::span<const T>(data_).subspan(first, last - first + 1);
  }
  std::span<T> elements(int from, int to) {
    if (to < from) return {};
    const std::size_t first = offset(from), last = offset(to);
    return std::span<T>(data_).subspan(first, last - first + 1);
  }

  bool operator==(const VbArray&) const = default;

private:
  void check() const {
    if (!allocated_) Raise(err::SubscriptOutOfRange);
  }
  std::size_t offset(int i) const {
    if (!allocated_ || i < lower_ || std::size_t(i - lower_) >= data_.size()) Raise(err::SubscriptOutOfRange);
    return std::size_t(i - lower_);
  }
  static void allocate(std::vector<T>& v, std::size_t n) {
    try {
      v.resize(n);
    } catch (const std::bad_alloc&) {
      Raise(err::OutOfMemory);
    } catch (const std::length_error&) {
      Raise(err::OutOfMemory);
    }
  }

  std::vector<T> data_;
  int lower_ = 0;
  bool allocated_ = false;
};

// Two-dimensional array, (i, j) with bounds per dimension. Each row i holds
// storage only up to the largest j written in it: a table sized by a count
// that its rows do not fill (curves of very uneven point counts, a largest
// point count no curve reaches) costs what is stored, not the rectangle.
// Cells inside the bounds that were never written read 0.
template <class T>
class VbArray2 {
public:
  VbArray2() = default;

  void ReDim(int lower1, int upper1, int lower2, int upper2) {
    if (upper1 < lower1 || upper2 < lower2) Raise(err::SubscriptOutOfRange);
    std::vector<std::vector<T>> fresh;
    try {
      fresh.resize(std::size_t(upper1 - lower1) + 1);
    } catch (const std::bad_alloc&) {
      Raise(err::OutOfMemory);
    } catch (const std::length_error&) {
      Raise(err::OutOfMemory);
    }
    rows_.swap(fresh);
    lower1_ = lower1;
    lower2_ = lower2;
    n2_ = std::size_t(upper2 - lower2) + 1;
    allocated_ = true;
  }

  void Erase() {
    rows_.clear();
    rows_.shrink_to_fit();
    allocated_ = false;
    n2_ = 0;
  }

  bool allocated() const { return allocated_; }
  int LBound(int dimension = 1) const {
    check();
    return dimension == 1 ? lower1_ : lower2_;
  }
  int UBound(int dimension = 1) const {
    check();
    return dimension == 1 ? lower1_ + int(rows_.size()) - 1 : lower2_ + int(n2_) - 1;
  }

  T& operator()(int i, int j) {
    const auto [a, b] = offset(i, j);
    std::vector<T>& row = rows_[a];
    return b < row.size() ? row[b] : grown(row, b);
  }
  const T& operator()(int i, int j) const {
    static const T unwritten{};
    const auto [a, b] = offset(i, j);
    const std::vector<T>& row = rows_[a];
    return b < row.size() ? row[b] : unwritten;
  }

  // Equal bounds and equal cells, whatever each row stores.
  bool operator==(const VbArray2& other) const {
    if (allocated_ != other.allocated_ || lower1_ != other.lower1_ || lower2_ != other.lower2_ ||
        n2_ != other.n2_ || rows_.size() != other.rows_.size())
      return false;
    static const T unwritten{};
    for (std::size_t a = 0; a < rows_.size(); ++a) {
      const std::vector<T>&x = rows_[a], &y = other.rows_[a];
      for (std::size_t b = 0; b < std::max(x.size(), y.size()); ++b)
        if ((b < x.size() ? x[b] : unwritten) != (b < y.size() ? y[b] : unwritten)) return false;
    }
    return true;
  }

private:
  void check() const {
    if (!allocated_) Raise(err::SubscriptOutOfRange);
  }
  std::pair<std::size_t, std::size_t> offset(int i, int j) const {
    if (!allocated_ || i < lower1_ || j < lower2_) Raise(err::SubscriptOutOfRange);
    const std::size_t a = std::size_t(i - lower1_), b = std::size_t(j - lower2_);
    if (a >= rows_.size() || b >= n2_) Raise(err::SubscriptOutOfRange);
    return {a, b};
  }

  // Kept out of the cell access, which every curve scan runs per point.
  [[gnu::noinline]] static T& grown(std::vector<T>& row, std::size_t b) {
    try {
      row.resize(b + 1);
    } catch (const std::bad_alloc&) {
      Raise(err::OutOfMemory);
    }
    return row[b];
  }

  std::vector<std::vector<T>> rows_;
  int lower1_ = 0, lower2_ = 0;
  std::size_t n2_ = 0;
  bool allocated_ = false;
};

} // namespace vb
