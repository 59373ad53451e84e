#pragma once
// The first few of a run's findings of one sort, and how many there were in
// all: a warning names the first ones and counts the rest, so that a file
// with thousands of them still says so in a few lines.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace bib {

template <typename Item>
class FirstFew {
 public:
  static constexpr std::size_t kShown = 5;

  void note(const Item& item) {
    if (shown_.size() < kShown) shown_.push_back(item);
    ++count_;
  }

  const std::vector<Item>& shown() const { return shown_; }
  std::uint64_t count() const { return count_; }
  std::uint64_t notShown() const { return count_ - shown_.size(); }
  bool empty() const { return count_ == 0; }

  friend bool operator==(const FirstFew&, const FirstFew&) = default;

 private:
  std::vector<Item> shown_;
  std::uint64_t count_ = 0;
};

}  // namespace bib
