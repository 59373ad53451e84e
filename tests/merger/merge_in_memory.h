#pragma once
// The merge of two bibliographies held in strings, read and written through
// buffers of the given sizes, so a test can make every boundary fall anywhere.
// What the merge found of the inputs' order goes to `order` when given; the
// whole tally comes with mergedInMemory.

#include <string>
#include <vector>

#include "common/buffered_input.h"
#include "common/byte_stream.h"
#include "common/text_reader.h"
#include "common/text_writer.h"
#include "merger/merge.h"

namespace bib::merger {

// A bibliography file: each line with its line end.
inline std::string lines(const std::vector<std::string>& texts) {
  std::string file;
  for (const std::string& text : texts) file += text + "\r\n";
  return file;
}

// What the merge writes: each entry, its line end and an empty line.
inline std::string entries(const std::vector<std::string>& texts) {
  std::string file;
  for (const std::string& text : texts) file += text + "\r\n\r\n";
  return file;
}

struct MergedInMemory {
  MergeTally tally;
  std::string text;
};

// Both files read as UTF-8 when `utf8`.
inline MergedInMemory mergedInMemory(const std::string& mainData, const std::string& newData,
                                     std::size_t bufferSize, std::size_t writerSize,
                                     Repeats repeats = Repeats::keepBoth, bool utf8 = false) {
  MemorySource mainSource(mainData);
  MemorySource newSource(newData);
  BufferedInput mainInput(mainSource, bufferSize);
  BufferedInput newInput(newSource, bufferSize);
  TextReader mainFile(mainInput);
  TextReader newFile(newInput);
  if (utf8) {
    mainFile.useUtf8({"main"});
    newFile.useUtf8({"new"});
  }
  StringSink sink;
  TextWriter merged(sink, writerSize);
  MergedInMemory result;
  result.tally = mergeBibliographies(mainFile, newFile, merged, repeats);
  merged.flush();
  result.text = sink.text();
  return result;
}

inline std::string mergeInMemory(const std::string& mainData, const std::string& newData,
                                 std::size_t bufferSize, std::size_t writerSize,
                                 InputOrder* order = nullptr) {
  MergedInMemory merged = mergedInMemory(mainData, newData, bufferSize, writerSize);
  if (order) *order = merged.tally.order;
  return merged.text;
}

inline InputOrder checkInMemory(const std::string& mainData, const std::string& newData,
                                std::size_t bufferSize) {
  MemorySource mainSource(mainData);
  MemorySource newSource(newData);
  BufferedInput mainInput(mainSource, bufferSize);
  BufferedInput newInput(newSource, bufferSize);
  TextReader mainFile(mainInput);
  TextReader newFile(newInput);
  return checkInputOrder(mainFile, newFile);
}

}  // namespace bib::merger
