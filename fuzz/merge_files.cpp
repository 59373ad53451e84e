// Any bytes as a main bibliography and a file of new references through the
// merge. The input is cut in two at the first kSplit, or in the middle when
// it holds none. The streamed merge, through large buffers and through small
// odd ones, must equal a merge of whole lines held in memory, and every key
// must keep the shape makeKey promises.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "merger/merge.h"
#include "merger/sort_key.h"

namespace bib::fuzz {
namespace {

constexpr std::string_view kSplit{"\xFF\x00\xFF\x00", 4};
constexpr int kMergingLimit = 10;
constexpr int kCopyingLimit = 15;

// The lines of a DOS text file: up to its first Ctrl-Z, each ended by a CR
// and one LF right after it, the last one perhaps by nothing.
std::vector<std::string_view> dosLines(std::string_view data) {
  data = data.substr(0, std::min(data.find('\x1A'), data.size()));
  std::vector<std::string_view> lines;
  std::size_t pos = 0;
  while (pos < data.size()) {
    const std::size_t cr = std::min(data.find('\r', pos), data.size());
    lines.push_back(data.substr(pos, cr - pos));
    pos = cr;
    if (pos < data.size() && ++pos < data.size() && data[pos] == '\n') ++pos;
  }
  return lines;
}

// Only letters of the first word change, only bytes of code page 850's upper
// half become plain letters, and only a lower-case first letter is raised.
void checkKey(const merger::MergeEntry& entry) {
  const std::string_view text = entry.text.view();
  const std::string_view key = entry.key.view();
  require(key.size() == text.size(), "a key is as long as its text");
  const std::size_t wordEnd = std::min(text.find(' '), text.size());
  for (std::size_t k = 0; k < text.size(); ++k) {
    const auto from = static_cast<unsigned char>(text[k]);
    const auto to = static_cast<unsigned char>(key[k]);
    if (from == to) continue;
    require(k < wordEnd, "bytes after the first word are kept");
    const bool raised = k == 0 && to >= 'A' && to <= 'Z';
    const bool plain =
        from >= 0x80 && std::string_view("AaEeiOoUun").find(char(to)) != std::string_view::npos;
    require(raised || plain, "a key byte changes only to a plain or upper-case letter");
  }
  merger::MergeEntry again;
  again.text = entry.key;
  merger::makeKey(again);
  require(again.key == entry.key, "the key of a key is itself");
}

LineString keyOf(std::string_view line) {
  merger::MergeEntry entry;
  entry.text.assign(line);
  merger::makeKey(entry);
  checkKey(entry);
  return entry.key;
}

// The merge over whole lines: no line is ever cut, held in part or streamed.
std::string modelMerge(std::string_view mainData, std::string_view newData) {
  const std::vector<std::string_view> mains = dosLines(mainData);
  const std::vector<std::string_view> news = dosLines(newData);
  std::size_t m = 0;
  std::size_t n = 0;
  const auto next = [](const std::vector<std::string_view>& lines, std::size_t& at,
                       std::size_t limit) -> const std::string_view* {
    while (at < lines.size()) {
      const std::string_view& line = lines[at++];
      if (std::min<std::size_t>(line.size(), LineString::kCapacity) > limit) return &line;
    }
    return nullptr;
  };
  std::string out;
  const auto emit = [&out](std::string_view line) {
    out += line;
    out += "\r\n\r\n";
  };
  const std::string_view* pending = next(news, n, kMergingLimit);
  while (pending) {
    const std::string_view* current = next(mains, m, kMergingLimit);
    if (!current) {
      for (; pending; pending = next(news, n, kMergingLimit)) emit(*pending);
      return out;
    }
    const LineString currentKey = keyOf(*current);
    while (pending && merger::compareKeys(keyOf(*pending), currentKey) < 0) {
      emit(*pending);
      pending = next(news, n, kMergingLimit);
    }
    emit(*current);
  }
  while (const std::string_view* current = next(mains, m, kCopyingLimit)) emit(*current);
  return out;
}

std::string streamedMerge(std::string_view mainData, std::string_view newData, std::size_t readSize,
                          std::size_t writeSize) {
  MemorySource mainSource{std::string(mainData)};
  MemorySource newSource{std::string(newData)};
  BufferedInput mainInput(mainSource, readSize);
  BufferedInput newInput(newSource, readSize);
  TextReader mainFile(mainInput);
  TextReader newFile(newInput);
  StringSink sink;
  TextWriter merged(sink, writeSize);
  merger::mergeBibliographies(mainFile, newFile, merged);
  merged.flush();
  return sink.text();
}

}  // namespace
}  // namespace bib::fuzz

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  using namespace bib::fuzz;
  const std::string_view input = asText(data, size);
  const std::size_t split = input.find(kSplit);
  const std::string_view mainData =
      split == std::string_view::npos ? input.substr(0, size / 2) : input.substr(0, split);
  const std::string_view newData = split == std::string_view::npos
                                       ? input.substr(size / 2)
                                       : input.substr(split + kSplit.size());
  const std::string want = modelMerge(mainData, newData);
  const std::string whole = streamedMerge(mainData, newData, bib::BufferedInput::kDefaultCapacity,
                                          bib::TextWriter::kDefaultCapacity);
  require(whole == want, "the merge equals the merge of whole lines");
  const std::string cut =
      streamedMerge(mainData, newData, oddBufferSize(size, 3), oddBufferSize(size, 4));
  require(cut == want, "the merge does not depend on the buffer sizes");
  return 0;
}
