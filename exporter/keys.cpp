#include "exporter/keys.h"

#include <algorithm>

#include "exporter/word_fold.h"

namespace bib::exporter {
namespace {

constexpr std::string_view kNoNameOrTitle = "anon";

bool isAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The first bytes of `text` that fit `room`.
std::size_t copyInto(std::string_view text, char* out, std::size_t room) {
  return text.copy(out, std::min(text.size(), room));
}

// The year as it goes into a key, into room for `room` bytes: four digits
// and their letter, or of a text that is no year what a key may hold of it.
std::size_t yearLetters(const Year& year, char* out, std::size_t room) {
  if (!year.digits.empty()) {
    const std::size_t taken = copyInto(year.digits, out, room);
    return taken + copyInto(year.suffix, out + taken, room - taken);
  }
  std::size_t taken = 0;
  const auto put = [&](char c) {
    if (taken < room) out[taken++] = c;
  };
  for (const char c : year.literal) {
    if (taken == KeyMaker::kYearTextLength) break;
    if (isAsciiAlnum(c)) put(c);
  }
  return taken;
}

}  // namespace

void appendRepeatLetters(std::uint32_t n, std::string& out) {
  const std::size_t start = out.size();
  // Bijective base 26: the letters count on as column names do.
  for (; n > 0; n = (n - 1) / 26) out.push_back(static_cast<char>('a' + (n - 1) % 26));
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

void KeyMaker::baseKeyOf(const Entry& entry, const FirstName& first, const Decoding& decoding,
                         BaseKey& base) {
  static_assert(kNameLength + kYearTextLength <= sizeof base.bytes);
  char* const room = base.bytes.data();
  std::size_t size = nameLetters(first, room);
  if (size == 0) {
    utf8_.clear();
    decoding.appendUtf8(entry.title, utf8_);
    size = firstWordLetters(utf8_, room);
  }
  if (size == 0) size = kNoNameOrTitle.copy(room, kNoNameOrTitle.size());
  size += yearLetters(entry.year, room + size, base.bytes.size() - size);
  base.size = static_cast<std::uint8_t>(size);
  base.hash = given_.prefetch(base.text());
}

std::string_view KeyMaker::uniqueKey(const BaseKey& baseKey) {
  const KeySet::Inserted base = given_.insert(baseKey.text(), baseKey.hash);
  if (base.isNew) return baseKey.text();
  // The base key's count says which letters come next; a key given out
  // before with those letters ("Muller1987a" as a year) is passed over.
  do {
    key_.assign(baseKey.text());
    appendRepeatLetters(given_.nextRepeat(base.ref), key_);
  } while (!given_.insert(key_).isNew);
  return key_;
}

std::size_t KeyMaker::nameLetters(const FirstName& first, char* out) {
  if (!first.found()) return 0;
  const Name& name = first.name();
  if (name.literal) return firstWordLetters(name.vonLast, out);
  // Most names are one word that word_fold.h folds in one pass.
  const std::size_t word = foldLetterWord(name.vonLast, out, kNameLength);
  if (word != std::string_view::npos) return word;
  return folder_.fold(splitFamily(name.vonLast).family, out, kNameLength);
}

std::size_t KeyMaker::firstWordLetters(std::string_view utf8, char* out) {
  while (!utf8.empty()) {
    const std::size_t blank = utf8.find(' ');
    const std::size_t size = folder_.fold(utf8.substr(0, blank), out, kNameLength);
    if (size > 0 || blank == std::string_view::npos) return size;
    utf8.remove_prefix(blank + 1);
  }
  return 0;
}

}  // namespace bib::exporter
