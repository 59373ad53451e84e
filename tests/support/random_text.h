#pragma once
// The random source of the tests that compare two ways of reading the same
// text: numbers below a bound, and any byte a DOS line can hold.

#include <cstddef>
#include <random>

namespace bib::testing {

class RandomText {
 public:
  explicit RandomText(unsigned seed) : random_(seed) {}

  // 0 to n - 1.
  int below(std::size_t n) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(n) - 1)(random_);
  }

  // Any byte but CR, LF and Ctrl-Z, which would end the line or the file.
  char anyLineByte() {
    for (;;) {
      const int byte = below(256);
      if (byte != '\r' && byte != '\n' && byte != 0x1A) return static_cast<char>(byte);
    }
  }

 private:
  std::mt19937 random_;
};

}  // namespace bib::testing
