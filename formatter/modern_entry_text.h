#pragma once
// A modern entry put together element by element: each element a sentence
// of its own, ended by a period unless it ends in one already (or in a
// question or exclamation mark), the DOI and the URL after the last with
// no period, as APA writes them.

#include <string>
#include <string_view>

#include "common/byte_stream.h"
#include "common/text_writer.h"
#include "formatter/entry_text.h"

namespace bib::formatter {

class ModernEntryText {
 public:
  // An element; an empty one is left out with its punctuation.
  void sentence(std::string_view element) {
    if (element.empty()) return;
    word(element);
    const char last = element.back();
    if (last != '.' && last != '?' && last != '!') text_.push_back('.');
  }
  // A text after the sentences, set off by a blank alone.
  void word(std::string_view text) {
    if (text.empty()) return;
    if (!text_.empty()) text_.push_back(' ');
    text_.append(text);
  }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// What the name lists write, in a string: they write to an entry.
class NamesText final : private ByteSink {
 public:
  NamesText() : writer_(*this, kRoom), entry_(writer_) {}
  EntryText& writer() { return entry_; }
  // The names written so far, taken out.
  std::string take() {
    entry_.flush();
    writer_.flush();
    return std::move(text_);
  }

 private:
  static constexpr std::size_t kRoom = 1024;
  void write(std::string_view data) override { text_.append(data); }
  std::string text_;
  TextWriter writer_;
  EntryText entry_;
};

}  // namespace bib::formatter
