#pragma once
// What the micro-benchmarks share: a sink that drops what it is given, a
// source that gives the same text again and again, so a step runs on the
// same input for as long as the benchmark wants, and one that gives a text
// once, for a program's loop over a whole file.

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "common/byte_stream.h"

namespace bib::bench {

class NullSink final : public ByteSink {
 public:
  void write(std::string_view data) override { written_ += data.size(); }
  std::size_t written() const { return written_; }

 private:
  std::size_t written_ = 0;
};

class RepeatingSource final : public ByteSource {
 public:
  explicit RepeatingSource(std::string text) : text_(std::move(text)) {}
  std::size_t read(unsigned char* buffer, std::size_t size) override {
    std::size_t done = 0;
    while (done < size) {
      const std::size_t n = std::min(size - done, text_.size() - offset_);
      std::memcpy(buffer + done, text_.data() + offset_, n);
      done += n;
      offset_ = (offset_ + n) % text_.size();
    }
    return done;
  }

 private:
  std::string text_;
  std::size_t offset_ = 0;
};

// The bytes of a text, once, without a copy per run.
class TextSource final : public ByteSource {
 public:
  explicit TextSource(std::string_view text) : text_(text) {}
  std::size_t read(unsigned char* buffer, std::size_t size) override {
    const std::size_t n = std::min(size, text_.size());
    std::memcpy(buffer, text_.data(), n);
    text_.remove_prefix(n);
    return n;
  }

 private:
  std::string_view text_;
};

// One reference of each kind, as the generated bibliographies hold them.
struct SampleLine {
  const char* kind;
  const char* text;
};

inline constexpr SampleLine kSampleLines[] = {
    {"book",
     "Abrams, J. (1985). Memory text discourse narrative. London: Academic Press. <Reading story "
     "context.> [memory, recall]"},
    {"edited book",
     "Baker, K., & Cole, D. (Eds.) (1990). Schema reading story attention. Amsterdam: Benjamins."},
    {"chapter",
     "Dahl, M. (1987). Inference meaning analysis. In T. Evans (Ed.). Model cognition attention. "
     "(pp. 12-40). Oxford: Wiley. [text, schema]"},
    {"article",
     "Fox, R. (1993). Structure processing language knowledge. Discourse Processes, 12, 101-130."},
    {"unclassified", "Gray, P. (1979). Knowledge recall comprehension. Unpublished manuscript."},
};

}  // namespace bib::bench
