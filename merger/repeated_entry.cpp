#include "merger/repeated_entry.h"

#include <string_view>

namespace bib::merger {
namespace {

std::string_view keyWithoutTrailing(const EntryFile& file) {
  return withoutTrailing(file.entry().key());
}

// The entry's bytes up to its last that is no blank: text and continuation
// as one.
std::size_t keptSize(const MergeEntry& entry) {
  const std::size_t inContinuation = withoutTrailing(entry.continuation.view()).size();
  if (inContinuation > 0) return entry.text.view().size() + inContinuation;
  return withoutTrailing(entry.text.view()).size();
}

// Whether two entries hold the same bytes, blanks (space, tab) and line-end
// bytes at their ends aside. An entry that may go on past its continuation
// is never the same as another: the rest of its line is not held.
bool sameEntryText(const MergeEntry& a, const MergeEntry& b) {
  if (a.mayGoOn() || b.mayGoOn()) return false;
  const std::size_t size = keptSize(a);
  if (size != keptSize(b)) return false;
  const std::string_view aText = a.text.view();
  const std::string_view bText = b.text.view();
  const std::size_t inText = std::min(size, aText.size());
  if (bText.size() < inText || aText.substr(0, inText) != bText.substr(0, inText)) return false;
  if (size == inText) return true;
  // Both texts are full: the rest lies in the continuations.
  const std::size_t rest = size - inText;
  return a.continuation.view().substr(0, rest) == b.continuation.view().substr(0, rest);
}

// The same bytes of two lines of UTF-8 files may stand for other characters
// in each: a byte of the stand-in pool is the same where it stands for the
// same character in both, or for itself in both.
bool sameCharacters(std::string_view bytes, const StandIns& a, const StandIns& b) {
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (kIsStandInByte[byte] && a.characterOf(byte) != b.characterOf(byte)) return false;
  }
  return true;
}

bool sameEntry(const MergeEntry& a, const StandIns& aStandIns, const MergeEntry& b,
               const StandIns& bStandIns) {
  if (!sameEntryText(a, b)) return false;
  if (aStandIns.empty() && bStandIns.empty()) return true;
  return sameCharacters(a.text.view(), aStandIns, bStandIns) &&
         sameCharacters(a.continuation.view(), aStandIns, bStandIns);
}

}  // namespace

void RepeatWatch::letGoOfOtherKeys(const EntryFile& news) {
  if (keyWithoutTrailing(news) != keptKey_) kept_.clear();
}

void RepeatWatch::meetLikeKeys(const EntryFile& news, const EntryFile& mains) {
  const std::string_view key = keyWithoutTrailing(news);
  if (key != keyWithoutTrailing(mains)) return;
  if (!kept_.empty() && key != keptKey_) kept_.clear();
  if (kept_.empty()) {
    keptKey_.assign(key);
    kept_.reserve(kKeptMains);
  }
  const MergeEntry& main = mains.entry();
  const StandIns& mainStandIns = mains.standIns();
  bool held = false;
  for (const KeptMain& k : kept_) {
    held = held || sameEntry(k.entry, k.standIns, main, mainStandIns);
  }
  if (!held && kept_.size() < kKeptMains) {
    kept_.push_back({main, mains.lineNumber, mainStandIns});
    return;
  }
  if (!held && metLine_ == 0 && sameEntry(news.entry(), news.standIns(), main, mainStandIns)) {
    metLine_ = mains.lineNumber;
  }
}

std::uint64_t RepeatWatch::repeatedKeptLine(const EntryFile& news) const {
  for (const KeptMain& k : kept_) {
    if (sameEntry(news.entry(), news.standIns(), k.entry, k.standIns)) {
      return k.line;
    }
  }
  return metLine_;
}

}  // namespace bib::merger
