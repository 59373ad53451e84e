#include "exporter/keys.h"

#include <algorithm>
#include <cstring>

namespace bib::exporter {
namespace {

constexpr std::string_view kNoNameOrTitle = "anon";

bool isAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

void appendRepeatLetters(std::uint32_t n, std::string& out) {
  const std::size_t start = out.size();
  // Bijective base 26: the letters count on as column names do.
  for (; n > 0; n = (n - 1) / 26) out.push_back(static_cast<char>('a' + (n - 1) % 26));
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

// Most keys are a surname of one word, its letters ASCII or in the
// table, and four digits: those are folded and copied straight into the
// base's room; every other key takes the plain appends.
void KeyMaker::baseKeyOf(const Entry& entry, const FirstName& first, const Decoding& decoding,
                         BaseKey& base) {
  const std::size_t nameSize =
      first.found() && !first.name().literal
          ? foldLetterWord(first.name().vonLast, base.bytes.data(), kNameLength)
          : 0;
  const Year& year = entry.year;
  if (nameSize == 0 || nameSize == std::string_view::npos || year.digits.size() != 4 ||
      year.suffix.size() > 1) {
    plainBaseKeyOf(entry, first, decoding, base);
    return;
  }
  std::memcpy(base.bytes.data() + nameSize, year.digits.data(), 4);
  base.size = static_cast<std::uint8_t>(nameSize + 4);
  if (!year.suffix.empty()) base.bytes[base.size++] = year.suffix.front();
  base.hash = given_.prefetch(base.text());
}

void KeyMaker::plainBaseKeyOf(const Entry& entry, const FirstName& first,
                              const Decoding& decoding, BaseKey& base) {
  key_.clear();
  appendBaseKey(entry, first, decoding);
  setBase(base);
  base.hash = given_.prefetch(base.text());
}

void KeyMaker::setBase(BaseKey& base) {
  static_assert(kNameLength + kYearTextLength <= sizeof base.bytes);
  base.size = static_cast<std::uint8_t>(std::min(key_.size(), base.bytes.size()));
  std::memcpy(base.bytes.data(), key_.data(), base.size);
}

void KeyMaker::appendBaseKey(const Entry& entry, const FirstName& first,
                             const Decoding& decoding) {
  appendNamePart(first);
  if (key_.empty()) {
    utf8_.clear();
    decoding.appendUtf8(entry.title, utf8_);
    appendFirstFoldingWord(utf8_);
  }
  if (key_.empty()) key_ = kNoNameOrTitle;
  appendYearPart(entry.year);
}

std::string_view KeyMaker::uniqueKey(const BaseKey& baseKey) {
  const KeySet::Inserted base = given_.insert(baseKey.text(), baseKey.hash);
  if (base.isNew) return baseKey.text();
  key_.assign(baseKey.text());
  // The base key's count says which letters come next; a key given out
  // before with those letters ("Muller1987a" as a year) is passed over.
  const std::size_t baseSize = key_.size();
  do {
    key_.resize(baseSize);
    appendRepeatLetters(given_.nextRepeat(base.ref), key_);
  } while (!given_.insert(key_).isNew);
  return key_;
}

void KeyMaker::appendNamePart(const FirstName& first) {
  if (!first.found()) return;
  const Name& name = first.name();
  if (name.literal) {
    appendFirstFoldingWord(name.vonLast);
  } else {
    folder_.append(splitFamily(name.vonLast).family, key_, kNameLength);
  }
}

void KeyMaker::appendFirstFoldingWord(std::string_view utf8) {
  while (key_.empty() && !utf8.empty()) {
    const std::size_t blank = utf8.find(' ');
    folder_.append(utf8.substr(0, blank), key_, kNameLength);
    if (blank == std::string_view::npos) break;
    utf8.remove_prefix(blank + 1);
  }
}

void KeyMaker::appendYearPart(const Year& year) {
  if (!year.digits.empty()) {
    key_.append(year.digits).append(year.suffix);
    return;
  }
  // Text that is no year keeps only what a key may hold of it.
  std::size_t taken = 0;
  for (const char c : year.literal) {
    if (taken == kYearTextLength) break;
    if (isAsciiAlnum(c)) {
      key_.push_back(c);
      ++taken;
    }
  }
}

}  // namespace bib::exporter
