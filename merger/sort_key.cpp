#include "merger/sort_key.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "merger/accent_table.h"

namespace bib::merger {
namespace {

constexpr unsigned char kCaseDistance = 'a' - 'A';

// The first word: the bytes before the first space, or the whole key when it
// holds none (nothing when it begins with a space). One pass finds where it
// ends and whether it holds an accented letter.
struct FirstWord {
  int end = 0;
  bool isAccented = false;
};

FirstWord firstWordOf(const LineString& key) {
  FirstWord word;
  for (const char c : key.view()) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == ' ') break;
    word.isAccented |= kIsAccentedLetter[byte];
    ++word.end;
  }
  return word;
}

void takeOffAccents(LineString& key, int wordEnd) {
  for (int pos = 1; pos <= wordEnd; ++pos) {
    key.set(pos, kPlainLetter[static_cast<unsigned char>(key.at(pos))]);
  }
}

void plainFirstWord(MergeEntry& entry) {
  LineString& key = entry.key;
  key.assign(entry.text.view());
  const FirstWord word = firstWordOf(key);
  if (word.isAccented) takeOffAccents(key, word.end);
}

void raiseFirstLetter(LineString& key) {
  const int first = key.at(1);
  if (first >= 'a' && first <= 'z') key.set(1, static_cast<unsigned char>(first - kCaseDistance));
}

// The marker of a character outside code page 850 that is no Latin letter:
// the highest byte, then the character's code point in three bytes, so such
// characters sort after every letter and among themselves by code point,
// whatever bytes stood in for them in their lines.
constexpr unsigned char kSpelledOutMark = 0xFF;

void spellOutStandIns(LineString& key, const StandIns& standIns, BaseLetters& baseLetters) {
  std::string spelled;
  spelled.reserve(static_cast<std::size_t>(key.length()));
  for (const char byte : key.view()) {
    const char32_t character = standIns.characterOf(static_cast<unsigned char>(byte));
    if (character == 0) {
      spelled += byte;
    } else if (const std::optional<unsigned char> base = baseLetters.of(character)) {
      spelled += static_cast<char>(*base);
    } else {
      spelled += static_cast<char>(kSpelledOutMark);
      for (const int shift : {16, 8, 0}) spelled += static_cast<char>((character >> shift) & 0xFF);
    }
  }
  key.assign(spelled);
}

}  // namespace

void makeKey(MergeEntry& entry) {
  plainFirstWord(entry);
  raiseFirstLetter(entry.key);
}

void makeKey(MergeEntry& entry, const StandIns& standIns, BaseLetters& baseLetters) {
  plainFirstWord(entry);
  if (!standIns.empty()) spellOutStandIns(entry.key, standIns, baseLetters);
  raiseFirstLetter(entry.key);
}

std::strong_ordering compareKeys(std::string_view a, std::string_view b) {
  const int order = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  if (order != 0) return order < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.size() <=> b.size();
}

}  // namespace bib::merger
