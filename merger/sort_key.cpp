#include "merger/sort_key.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>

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

// Returns whether a stand-in is left in the key.
bool placeStandIns(LineString& key, const StandIns& standIns, BaseLetters& baseLetters) {
  bool left = false;
  for (int pos = 1; pos <= key.length(); ++pos) {
    const char32_t character = standIns.characterOf(static_cast<unsigned char>(key.at(pos)));
    if (character == 0) continue;
    if (const std::optional<unsigned char> base = baseLetters.of(character)) {
      key.set(pos, *base);
    } else {
      left = true;
    }
  }
  return left;
}

// After every byte value, in the order of their code points.
constexpr std::uint32_t kStandInWeight = 0x100;

std::uint32_t weightOf(char byte, const StandIns* standIns) {
  const auto value = static_cast<unsigned char>(byte);
  const char32_t character = standIns ? standIns->characterOf(value) : 0;
  return character == 0 ? value : kStandInWeight + character;
}

}  // namespace

void makeKey(MergeEntry& entry) {
  plainFirstWord(entry);
  raiseFirstLetter(entry.key);
}

void makeKey(MergeEntry& entry, const StandIns& standIns, BaseLetters& baseLetters) {
  plainFirstWord(entry);
  entry.keyHoldsStandIns = !standIns.empty() && placeStandIns(entry.key, standIns, baseLetters);
  raiseFirstLetter(entry.key);
}

std::strong_ordering compareKeys(const LineString& first, const LineString& second) {
  const std::string_view a = first.view();
  const std::string_view b = second.view();
  const int order = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  if (order != 0) return order < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.size() <=> b.size();
}

std::strong_ordering compareKeysWithStandIns(const LineString& first, const StandIns* firstStandIns,
                                             const LineString& second,
                                             const StandIns* secondStandIns) {
  const std::string_view a = first.view();
  const std::string_view b = second.view();
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t k = 0; k < common; ++k) {
    const std::uint32_t x = weightOf(a[k], firstStandIns);
    const std::uint32_t y = weightOf(b[k], secondStandIns);
    if (x != y) return x <=> y;
  }
  return a.size() <=> b.size();
}

}  // namespace bib::merger
