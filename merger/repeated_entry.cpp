#include "merger/repeated_entry.h"

#include <string_view>

namespace bib::merger {
namespace {

std::string_view keyWithoutTrailing(const EntryFile& file) {
  return withoutTrailing(file.entry().sortKey());
}

// Of the first 255 bytes, the ones a key is made of, without the last
// blanks.
std::size_t textSize(const EntryFile& file) { return withoutTrailing(file.entry().text.view()).size(); }

}  // namespace

std::size_t keptSize(const MergeEntry& entry) {
  const std::size_t inContinuation = withoutTrailing(entry.continuation.view()).size();
  if (inContinuation > 0) return entry.text.view().size() + inContinuation;
  return withoutTrailing(entry.text.view()).size();
}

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

void RepeatWatch::letGoOfOtherKeys(const EntryFile& news, bool keyed) {
  const bool otherKey = keyed ? keyWithoutTrailing(news) != keptKey_
                              : textSize(news) != keptSize_;
  if (otherKey) kept_.clear();
}

void RepeatWatch::meetOfLikeKeys(const EntryFile& news, const EntryFile& mains) {
  const std::string_view key = keyWithoutTrailing(news);
  if (key != keyWithoutTrailing(mains)) return;
  if (!kept_.empty() && key != keptKey_) kept_.clear();
  if (kept_.empty()) {
    keptKey_.assign(key);
    keptSize_ = textSize(mains);
    kept_.reserve(kKeptMains);
  }
  const MergeEntry& main = mains.entry();
  bool held = false;
  for (const KeptMain& k : kept_) held = held || sameEntryText(k.entry, main);
  if (!held && kept_.size() < kKeptMains) {
    kept_.push_back({main, mains.lineNumber});
    kept_.back().entry.keepText();
    return;
  }
  if (!held && metLine_ == 0 && sameEntryText(news.entry(), main)) metLine_ = mains.lineNumber;
}

std::uint64_t RepeatWatch::repeatedKeptLine(const EntryFile& news) const {
  for (const KeptMain& k : kept_) {
    if (sameEntryText(news.entry(), k.entry)) return k.line;
  }
  return metLine_;
}

}  // namespace bib::merger
