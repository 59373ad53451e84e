#pragma once
// A strict reading of JSON text as RFC 8259 has it, for the fuzz checks:
// whether the text is one JSON value and nothing else, and how many
// elements its top-level array holds.

#include <cstddef>
#include <optional>
#include <string_view>

namespace bib::fuzz {

class JsonCheck {
 public:
  // The element count of a text that is one array, else nothing.
  static std::optional<std::size_t> arrayLength(std::string_view text) {
    JsonCheck check(text);
    check.blanks();
    if (!check.take('[')) return std::nullopt;
    std::size_t count = 0;
    check.blanks();
    if (!check.take(']')) {
      do {
        if (!check.value()) return std::nullopt;
        ++count;
      } while (check.take(','));
      if (!check.take(']')) return std::nullopt;
    }
    check.blanks();
    if (check.at_ != text.size()) return std::nullopt;
    return count;
  }

 private:
  explicit JsonCheck(std::string_view text) : text_(text) {}

  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  bool take(char c) {
    blanks();
    if (peek() != c) return false;
    ++at_;
    return true;
  }
  void blanks() {
    while (peek() == ' ' || peek() == '\n' || peek() == '\r' || peek() == '\t') ++at_;
  }

  bool value() {
    blanks();
    switch (peek()) {
      case '{': return object();
      case '[': return array();
      case '"': return string();
      default: return number();
    }
  }
  bool object() {
    ++at_;
    if (take('}')) return true;
    do {
      blanks();
      if (!string() || !take(':') || !value()) return false;
    } while (take(','));
    return take('}');
  }
  bool array() {
    ++at_;
    if (take(']')) return true;
    do {
      if (!value()) return false;
    } while (take(','));
    return take(']');
  }
  bool number() {
    const std::size_t start = at_;
    if (peek() == '-') ++at_;
    if (peek() == '0') {
      ++at_;
    } else {
      if (peek() < '1' || peek() > '9') return false;
      while (peek() >= '0' && peek() <= '9') ++at_;
    }
    return at_ > start;
  }
  // A string of well-formed UTF-8, no control character, known escapes.
  bool string() {
    if (peek() != '"') return false;
    ++at_;
    for (;;) {
      if (at_ >= text_.size()) return false;
      const auto c = static_cast<unsigned char>(text_[at_]);
      if (c == '"') {
        ++at_;
        return true;
      }
      if (c < 0x20) return false;
      if (c == '\\') {
        ++at_;
        if (std::string_view("\"\\/bfnrtu").find(peek()) == std::string_view::npos ||
            peek() == '\0') {
          return false;
        }
      } else if (c >= 0x80 && !utf8Sequence()) {
        return false;
      }
      ++at_;
    }
  }
  // Leaves at_ on the last byte of the well-formed sequence at at_.
  bool utf8Sequence() {
    const auto lead = static_cast<unsigned char>(text_[at_]);
    const std::size_t size = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
    if (size == 0 || at_ + size > text_.size()) return false;
    const auto second = static_cast<unsigned char>(text_[at_ + 1]);
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) ||
        (lead == 0xF0 && second < 0x90) || (lead == 0xF4 && second > 0x8F)) {
      return false;
    }
    for (std::size_t k = 1; k < size; ++k) {
      if ((static_cast<unsigned char>(text_[at_ + k]) & 0xC0) != 0x80) return false;
    }
    at_ += size - 1;
    return true;
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace bib::fuzz
