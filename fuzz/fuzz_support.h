#pragma once
// What the fuzz targets share: a check that stops the run with a message,
// and a step run over bytes in memory through buffers of a chosen size.

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>

#include "common/buffered_input.h"
#include "common/byte_stream.h"
#include "common/text_reader.h"
#include "common/text_writer.h"

namespace bib::fuzz {

// A broken promise is a crash to libFuzzer, which keeps the input.
inline void require(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "broken: %s\n", promise);
  std::abort();
}

inline std::string_view asText(const unsigned char* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// A size between 1 and 97 that follows from the input's length, so a read
// buffer or write buffer cuts lines and fields at ever other places while
// the input bytes stay those of the corpus.
inline std::size_t oddBufferSize(std::size_t inputSize, std::size_t salt) {
  return 1 + (inputSize * 31 + salt) % 97;
}

// Runs step(reader, writer) over `input` and returns what it wrote.
template <typename Step>
std::string throughBuffers(std::string_view input, std::size_t readSize, std::size_t writeSize,
                           Step step) {
  MemorySource source{std::string(input)};
  BufferedInput buffered(source, readSize);
  TextReader reader(buffered);
  StringSink sink;
  TextWriter writer(sink, writeSize);
  step(reader, writer);
  writer.flush();
  return sink.text();
}

// A sink whose text is handed over, and so emptied, after each writing.
class TakenSink final : public ByteSink {
 public:
  void write(std::string_view data) override { text_.append(data); }
  std::string take() { return std::exchange(text_, std::string()); }

 private:
  std::string text_;
};

// The writer of the default capacity that written() lends, made once per
// process: made afresh for each of an input's many short writings, its
// buffer cost the sanitizers' allocator many times what the writing did.
struct SharedWriter {
  TakenSink sink;
  TextWriter writer{sink};
  bool lent = false;
};

inline SharedWriter& sharedWriter() {
  static SharedWriter shared;
  return shared;
}

// What write(writer) writes, as text, through a writer of the default
// capacity that starts empty and writing DOS text, as a new one would.
template <typename Write>
std::string written(Write write) {
  SharedWriter& shared = sharedWriter();
  require(!shared.lent, "one writing at a time through the shared writer");
  shared.lent = true;
  shared.writer.useDos();
  write(shared.writer);
  shared.writer.flush();
  shared.lent = false;
  return shared.sink.take();
}

}  // namespace bib::fuzz
