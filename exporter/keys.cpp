#include "exporter/keys.h"

#include <algorithm>

namespace bib::exporter {
namespace {

constexpr std::string_view kNoNameOrTitle = "anon";

bool isAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// The year as it goes into a key: four digits and their letter, or of a
// text that is no year what a key may hold of it.
void appendYearPart(const Year& year, std::string& key) {
  if (!year.digits.empty()) {
    key.append(year.digits);
    if (!year.suffix.empty()) key.append(year.suffix);
    return;
  }
  std::size_t taken = 0;
  for (const char c : year.literal) {
    if (taken == KeyMaker::kYearTextLength) break;
    if (isAsciiAlnum(c)) {
      key.push_back(c);
      ++taken;
    }
  }
}

}  // namespace

void appendRepeatLetters(std::uint32_t n, std::string& out) {
  const std::size_t start = out.size();
  // Bijective base 26: the letters count on as column names do.
  for (; n > 0; n = (n - 1) / 26) out.push_back(static_cast<char>('a' + (n - 1) % 26));
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
}

void KeyMaker::baseKeyOf(const Entry& entry, const FirstName& first, const Decoding& decoding,
                         BaseKey& key) {
  std::string& base = key.text;
  base.clear();
  appendNamePart(first, base);
  if (base.empty()) {
    utf8_.clear();
    decoding.appendUtf8(entry.title, utf8_);
    appendFirstFoldingWord(utf8_, base);
  }
  if (base.empty()) base = kNoNameOrTitle;
  appendYearPart(entry.year, base);
  key.hash = given_.prefetch(base);
}

std::string_view KeyMaker::uniqueKey(const BaseKey& baseKey) {
  const KeySet::Inserted base = given_.insert(baseKey.text, baseKey.hash);
  if (base.isNew) return baseKey.text;
  // The base key's count says which letters come next; a key given out
  // before with those letters ("Muller1987a" as a year) is passed over.
  do {
    key_.assign(baseKey.text);
    appendRepeatLetters(given_.nextRepeat(base.ref), key_);
  } while (!given_.insert(key_).isNew);
  return key_;
}

void KeyMaker::appendNamePart(const FirstName& first, std::string& key) {
  if (!first.found()) return;
  const Name& name = first.name();
  if (name.literal) {
    appendFirstFoldingWord(name.vonLast, key);
  } else {
    folder_.append(splitFamily(name.vonLast).family, key, kNameLength);
  }
}

void KeyMaker::appendFirstFoldingWord(std::string_view utf8, std::string& key) {
  while (key.empty() && !utf8.empty()) {
    const std::size_t blank = utf8.find(' ');
    folder_.append(utf8.substr(0, blank), key, kNameLength);
    if (blank == std::string_view::npos) break;
    utf8.remove_prefix(blank + 1);
  }
}

}  // namespace bib::exporter
