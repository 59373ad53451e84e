#include "merger/sort_key.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "merger/accent_table.h"

namespace bib::merger {
namespace {

constexpr unsigned char kCaseDistance = 'a' - 'A';

// The first word: the bytes before the first space, or the whole text when
// it holds none (nothing when it begins with a space).
std::string_view firstWordOf(std::string_view text) { return text.substr(0, text.find(' ')); }

// Each accented letter of the first word, a byte from 0x80 up, becomes its
// plain letter in the key; any other byte is its own plain letter.
void takeOffAccents(LineString& key, std::string_view word) {
  for (std::size_t k = 0; k < word.size(); ++k) {
    const auto byte = static_cast<unsigned char>(word[k]);
    if (byte >= 0x80) key.set(static_cast<int>(k) + 1, kPlainLetter[byte]);
  }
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
  // Without stand-ins the base letters are never asked.
  const StandIns none;
  BaseLetters unused;
  makeKey(entry, none, unused);
}

void formKey(MergeEntry& entry, const StandIns& standIns, BaseLetters& baseLetters) {
  const std::string_view text = entry.text.view();
  LineString& key = entry.keyText;
  key.assign(text);
  takeOffAccents(key, firstWordOf(text));
  if (!standIns.empty()) spellOutStandIns(key, standIns, baseLetters);
  raiseFirstLetter(key);
}

}  // namespace bib::merger
