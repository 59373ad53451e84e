// Any bytes as a main bibliography and a file of new references through the
// merge. The input is cut in two at the first kSplit, or in the middle when
// it holds none. The streamed merge, through large buffers and through small
// odd ones, must equal a merge of whole lines held in memory that keys every
// entry, and find the same first entry out of order in each file; every key
// must keep the shape makeKey promises; the entries read must be those of
// the reader's piecewise reading. Each new entry the merge
// takes for a repeat of a main one must hold its text, and leaving the
// repeats out must leave out those entries alone, whatever the buffers.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "merger/merge.h"
#include "merger/read_entry.h"
#include "merger/sort_key.h"
#include "tests/reference/merger/entry_by_parts.h"
#include "tests/reference/merger/first_word_by_bytes.h"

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
  const std::string_view key = entry.key();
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
  require(merger::firstWordHoldsHighByte(text) ==
              merger::reference::firstWordHoldsHighByteByBytes(text),
          "the first word's eight-byte test answers as the byte walk");
  merger::MergeEntry formed;
  formed.text = entry.text;
  merger::BaseLetters unused;
  merger::formKey(formed, StandIns(), unused);
  require(formed.key() == key, "a key taken for its text is the key the rule forms");
  merger::MergeEntry again;
  again.text.assign(entry.key());
  merger::makeKey(again);
  require(again.key() == entry.key(), "the key of a key is itself");
}

LineString keyOf(std::string_view line) {
  merger::MergeEntry entry;
  entry.text.assign(line);
  merger::makeKey(entry);
  checkKey(entry);
  return LineString(entry.key());
}

// The merge over whole lines: no line is ever cut, held in part or streamed,
// and every entry read is keyed. With it, the line of each file's first
// entry whose key is less than that of the entry before it (0: none).
struct ModelMerge {
  std::string merged;
  std::uint64_t mainLine = 0;
  std::uint64_t newLine = 0;
};

class ModelFile {
 public:
  explicit ModelFile(std::string_view data) : lines_(dosLines(data)) {}

  const std::string_view* next(std::size_t limit) {
    while (at_ < lines_.size()) {
      const std::string_view& line = lines_[at_++];
      if (std::min<std::size_t>(line.size(), LineString::kCapacity) <= limit) continue;
      const LineString key = keyOf(line);
      if (outOfOrderLine_ == 0 && merger::compareKeys(key.view(), previousKey_.view()) < 0) outOfOrderLine_ = at_;
      previousKey_ = key;
      return &line;
    }
    return nullptr;
  }
  std::uint64_t outOfOrderLine() const { return outOfOrderLine_; }

 private:
  std::vector<std::string_view> lines_;
  std::size_t at_ = 0;
  LineString previousKey_;
  std::uint64_t outOfOrderLine_ = 0;
};

ModelMerge modelMerge(std::string_view mainData, std::string_view newData) {
  ModelFile mains(mainData);
  ModelFile news(newData);
  ModelMerge model;
  const auto emit = [&model](std::string_view line) {
    model.merged += line;
    model.merged += "\r\n\r\n";
  };
  const auto done = [&] {
    model.mainLine = mains.outOfOrderLine();
    model.newLine = news.outOfOrderLine();
    return model;
  };
  const std::string_view* pending = news.next(kMergingLimit);
  while (pending) {
    const std::string_view* current = mains.next(kMergingLimit);
    if (!current) {
      for (; pending; pending = news.next(kMergingLimit)) emit(*pending);
      return done();
    }
    const LineString currentKey = keyOf(*current);
    while (pending && merger::compareKeys(keyOf(*pending).view(), currentKey.view()) < 0) {
      emit(*pending);
      pending = news.next(kMergingLimit);
    }
    emit(*current);
  }
  while (const std::string_view* current = mains.next(kCopyingLimit)) emit(*current);
  return done();
}

std::uint64_t lineOf(const std::optional<merger::OutOfOrderEntry>& entry) {
  return entry ? entry->line : 0;
}

struct StreamedMerge {
  std::string merged;
  merger::InputOrder order;
};

merger::MergeTally tallyOf(std::string_view mainData, std::string_view newData,
                           std::size_t readSize, std::size_t writeSize, merger::Repeats repeats,
                           std::string* out) {
  MemorySource mainSource{std::string(mainData)};
  MemorySource newSource{std::string(newData)};
  BufferedInput mainInput(mainSource, readSize);
  BufferedInput newInput(newSource, readSize);
  TextReader mainFile(mainInput);
  TextReader newFile(newInput);
  StringSink sink;
  TextWriter merged(sink, writeSize);
  merger::MergeTally tally = merger::mergeBibliographies(mainFile, newFile, merged, repeats);
  merged.flush();
  *out = sink.text();
  return tally;
}

StreamedMerge streamedMerge(std::string_view mainData, std::string_view newData,
                            std::size_t readSize, std::size_t writeSize) {
  StreamedMerge streamed;
  streamed.order =
      tallyOf(mainData, newData, readSize, writeSize, merger::Repeats::keepBoth, &streamed.merged)
          .order;
  return streamed;
}

std::string_view withoutBlanksAtTheEnd(std::string_view text) {
  const std::size_t last = text.find_last_not_of(" \t\r\n");
  return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::size_t entriesIn(std::string_view merged) {
  std::size_t count = 0;
  for (std::size_t at = merged.find("\r\n\r\n"); at != std::string_view::npos;
       at = merged.find("\r\n\r\n", at + 4)) {
    ++count;
  }
  return count;
}

void requireTrueRepeats(std::string_view mainData, std::string_view newData, std::size_t readSize,
                        const ModelMerge& want) {
  std::string both;
  std::string once;
  const merger::MergeTally kept =
      tallyOf(mainData, newData, readSize, readSize, merger::Repeats::keepBoth, &both);
  const merger::MergeTally left =
      tallyOf(mainData, newData, readSize, readSize, merger::Repeats::keepMain, &once);
  require(both == want.merged, "keeping both is the merge as always");
  require(kept.repeated == left.repeated, "leaving repeats out finds the same repeats");
  require(left.inserted + left.repeated.count() == left.newEntries,
          "every new entry is inserted or left out as a repeat");
  require(entriesIn(once) + left.repeated.count() == entriesIn(both),
          "leaving repeats out leaves out as many entries");
  const std::vector<std::string_view> mainLines = dosLines(mainData);
  const std::vector<std::string_view> newLines = dosLines(newData);
  for (const merger::RepeatedEntry& repeated : left.repeated.shown()) {
    require(repeated.mainLine >= 1 && repeated.mainLine <= mainLines.size() &&
                repeated.repeat.line >= 1 && repeated.repeat.line <= newLines.size(),
            "a repeat names lines of both files");
    require(withoutBlanksAtTheEnd(mainLines[repeated.mainLine - 1]) ==
                withoutBlanksAtTheEnd(newLines[repeated.repeat.line - 1]),
            "a repeat holds the text of the main entry it names");
  }
}

void requireSameOrder(const StreamedMerge& got, const ModelMerge& want) {
  require(lineOf(got.order.mainFile) == want.mainLine,
          "the main file's first entry out of order is the model's");
  require(lineOf(got.order.newFile) == want.newLine,
          "the new file's first entry out of order is the model's");
}

// The entries read, lines taken whole among them, are those of the
// reader's piecewise reading, and so is the entry before each, which the
// order test reads after the next read.
void requireReading(std::string_view data, std::size_t readSize, int limit) {
  MemorySource readSource{std::string(data)};
  MemorySource partsSource{std::string(data)};
  BufferedInput readInput(readSource, readSize);
  BufferedInput partsInput(partsSource, readSize);
  TextReader readReader(readInput);
  TextReader partsReader(partsInput);
  merger::EntryFile read(readReader);
  merger::EntryFile parts(partsReader);
  for (;;) {
    const bool found = merger::readEntry(read, limit);
    require(found == merger::reference::readEntryByParts(parts, limit),
            "both readings find an entry");
    require(read.lineNumber == parts.lineNumber, "both readings count the same lines");
    require(read.previous().text == parts.previous().text,
            "the entry before is the piecewise reading's");
    if (!found) return;
    require(read.entry().text == parts.entry().text, "an entry is the piecewise reading's");
    require(read.entry().continuation == parts.entry().continuation,
            "its continuation is the piecewise reading's");
  }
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
  const ModelMerge want = modelMerge(mainData, newData);
  const StreamedMerge whole = streamedMerge(
      mainData, newData, bib::BufferedInput::kDefaultCapacity, bib::TextWriter::kDefaultCapacity);
  require(whole.merged == want.merged, "the merge equals the merge of whole lines");
  requireSameOrder(whole, want);
  const StreamedMerge cut =
      streamedMerge(mainData, newData, oddBufferSize(size, 3), oddBufferSize(size, 4));
  require(cut.merged == want.merged, "the merge does not depend on the buffer sizes");
  requireSameOrder(cut, want);
  requireTrueRepeats(mainData, newData, oddBufferSize(size, 7), want);
  requireReading(mainData, oddBufferSize(size, 5), kMergingLimit);
  requireReading(newData, oddBufferSize(size, 6), kCopyingLimit);
  return 0;
}
