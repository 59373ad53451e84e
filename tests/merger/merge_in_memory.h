#pragma once
// The merge of two bibliographies held in strings, read and written through
// buffers of the given sizes, so a test can make every boundary fall anywhere.
// What the merge found of the inputs' order goes to `order` when given.

#include <string>

#include "common/buffered_input.h"
#include "common/byte_stream.h"
#include "common/text_reader.h"
#include "common/text_writer.h"
#include "merger/merge.h"

namespace bib::merger {

inline std::string mergeInMemory(const std::string& mainData, const std::string& newData,
                                 std::size_t bufferSize, std::size_t writerSize,
                                 InputOrder* order = nullptr) {
  MemorySource mainSource(mainData);
  MemorySource newSource(newData);
  BufferedInput mainInput(mainSource, bufferSize);
  BufferedInput newInput(newSource, bufferSize);
  TextReader mainFile(mainInput);
  TextReader newFile(newInput);
  StringSink sink;
  TextWriter merged(sink, writerSize);
  const InputOrder found = mergeBibliographies(mainFile, newFile, merged);
  merged.flush();
  if (order) *order = found;
  return sink.text();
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
