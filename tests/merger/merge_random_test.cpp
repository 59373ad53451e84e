// Random inputs, from plausible bibliographies to plain noise, merged through
// small and odd buffer sizes and compared with a merge over whole lines held
// in memory, where no line is ever cut or streamed and every entry is keyed:
// the same output, and the same first entry out of order in each file.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "common/byte_stream.h"
#include "merger/merge.h"
#include "tests/merger/merge_in_memory.h"
#include "merger/sort_key.h"

namespace bib::merger {
namespace {

// The lines of a DOS text file: up to the first Ctrl-Z, each ended by CR and
// one LF after it, the last one perhaps without.
std::vector<std::string> dosLines(const std::string& data) {
  const std::size_t end = std::min(data.find('\x1A'), data.size());
  std::vector<std::string> lines;
  std::size_t pos = 0;
  while (pos < end) {
    const std::size_t cr = std::min(data.find('\r', pos), end);
    lines.push_back(data.substr(pos, cr - pos));
    pos = cr;
    if (pos < end && ++pos < end && data[pos] == '\n') ++pos;
  }
  return lines;
}

std::string keyOf(const std::string& line) {
  MergeEntry entry;
  entry.text.assign(line);
  makeKey(entry);
  return std::string(entry.key());
}

// The merge over whole lines, and the first entry of each file whose key is
// less than that of the entry read before it from the same file.
struct ModelResult {
  std::string merged;
  InputOrder order;
};

class ModelFile {
 public:
  explicit ModelFile(const std::string& data) : lines_(dosLines(data)) {}

  // The next line longer than `limit` (in its first 255 bytes), its order noted.
  const std::string* next(std::size_t limit) {
    while (at_ < lines_.size()) {
      const std::string& line = lines_[at_++];
      if (std::min<std::size_t>(line.size(), 255) <= limit) continue;
      const std::string key = keyOf(line);
      if (!outOfOrder_ && key < previousKey_) {
        const std::size_t shown = std::min<std::size_t>(line.size(), kShownEntryLength);
        outOfOrder_ = OutOfOrderEntry{at_, line.substr(0, shown), line.size() > shown};
      }
      previousKey_ = key;
      return &line;
    }
    return nullptr;
  }
  const std::optional<OutOfOrderEntry>& outOfOrder() const { return outOfOrder_; }

 private:
  std::vector<std::string> lines_;
  std::size_t at_ = 0;
  std::string previousKey_;
  std::optional<OutOfOrderEntry> outOfOrder_;
};

ModelResult modelMerge(const std::string& mainData, const std::string& newData) {
  ModelFile mains(mainData);
  ModelFile news(newData);
  ModelResult result;
  const auto emit = [&result](const std::string& line) { result.merged += line + "\r\n\r\n"; };
  const auto done = [&] {
    result.order = {mains.outOfOrder(), news.outOfOrder()};
    return result;
  };
  const std::string* pending = news.next(10);
  while (pending) {
    const std::string* current = mains.next(10);
    if (!current) {
      for (; pending; pending = news.next(10)) emit(*pending);
      return done();
    }
    while (pending && keyOf(*pending) < keyOf(*current)) {
      emit(*pending);
      pending = news.next(10);
    }
    emit(*current);
  }
  while (const std::string* current = mains.next(15)) emit(*current);
  return done();
}

// Where two outputs part, in a few readable bytes rather than megabytes.
std::string firstDifference(const std::string& got, const std::string& want) {
  const auto parted = std::mismatch(got.begin(), got.end(), want.begin(), want.end());
  const auto at = static_cast<std::size_t>(parted.first - got.begin());
  const std::size_t from = at < 20 ? 0 : at - 20;
  return "sizes " + std::to_string(got.size()) + " and " + std::to_string(want.size()) +
         ", first difference at " + std::to_string(at) + ": got \"" + got.substr(from, 40) +
         "\", want \"" + want.substr(from, 40) + "\"";
}

class Generator {
 public:
  explicit Generator(unsigned seed) : random_(seed) {}

  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

  // A bibliography of entries and separators, sorted by key or not.
  std::string bibliography(bool longLines) {
    std::vector<std::string> lines;
    const int count = below(12);
    for (int k = 0; k < count; ++k) lines.push_back(below(3) == 0 ? separator() : entry(longLines));
    if (below(3) != 0) {
      std::stable_sort(lines.begin(), lines.end(),
                       [](const std::string& a, const std::string& b) { return keyOf(a) < keyOf(b); });
    }
    std::string file;
    for (const std::string& line : lines) file += line + lineEnd();
    if (below(4) == 0 && !file.empty()) file.resize(file.size() - 2);
    if (below(6) == 0) {
      file += '\x1A';
      file += noise(20);
    }
    return file;
  }

  // Bytes of any value, with line ends and Ctrl-Z now and then.
  std::string noise(int maxLength) {
    std::string bytes;
    const int length = below(maxLength + 1);
    for (int k = 0; k < length; ++k) {
      const int pick = below(40);
      bytes += pick == 0 ? '\r' : pick == 1 ? '\n' : pick == 2 && below(10) == 0 ? '\x1A'
                                                                              : static_cast<char>(below(256));
    }
    return bytes;
  }

 private:
  std::string separator() {
    static const std::vector<std::string> kinds{"", "----------", "           ", "short line",
                                                std::string(15, '='), std::string(11, '-')};
    return kinds[static_cast<std::size_t>(below(static_cast<int>(kinds.size())))];
  }

  std::string entry(bool longLines) {
    static const std::vector<std::string> surnames{
        "Adams, A.", "adams, a.", "M\x81ller, K.", "Muller, K.", "MULLER", "M\x9ALLER",
        "de Vries, J.", "De Vries, J.", "\xA0lvarez, P.", "Alvarez, P.", "R\x93le, A.",
        "Smith, Jos\x82", "McDonald", "Mcdonald", " leading", "\x82tienne", "Twelve b"};
    std::string line = surnames[static_cast<std::size_t>(below(static_cast<int>(surnames.size())))];
    const int band = below(longLines ? 5 : 3);
    const int lengths[] = {below(30), 245 + below(20), 500 + below(20), 1000 + below(2000),
                           60000 + below(20000)};
    const int length = lengths[band];
    while (static_cast<int>(line.size()) < length) line += static_cast<char>('a' + below(26));
    return line;
  }

  std::string lineEnd() {
    const int pick = below(20);
    return pick == 0 ? "\r" : pick == 1 ? "\r\r\n" : pick == 2 ? "\r\n\n" : "\r\n";
  }

  std::mt19937 random_;
};

TEST(MergeRandom, StreamedMergeMatchesTheMergeOfWholeLines) {
  constexpr std::size_t kBufferSizes[] = {1, 2, 3, 7, 255, 256, 4096, 65536};
  for (unsigned seed = 1; seed <= 600; ++seed) {
    Generator generate(seed);
    const bool noise = generate.below(4) == 0;
    const std::size_t bufferSize = kBufferSizes[generate.below(8)];
    const bool longLines = bufferSize >= 255;
    const std::string mainData = noise ? generate.noise(3000) : generate.bibliography(longLines);
    const std::string newData = noise ? generate.noise(3000) : generate.bibliography(longLines);
    const std::size_t writerSize = 1 + static_cast<std::size_t>(generate.below(600));
    InputOrder order;
    const std::string got = mergeInMemory(mainData, newData, bufferSize, writerSize, &order);
    const ModelResult want = modelMerge(mainData, newData);
    ASSERT_TRUE(got == want.merged) << "seed " << seed << ", buffer " << bufferSize << ", writer "
                                    << writerSize << ": " << firstDifference(got, want.merged);
    ASSERT_EQ(order, want.order) << "seed " << seed;
    ASSERT_EQ(checkInMemory(mainData, newData, bufferSize), want.order) << "seed " << seed;
  }
}

}  // namespace
}  // namespace bib::merger
