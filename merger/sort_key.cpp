#include "merger/sort_key.h"

#include <algorithm>
#include <cstring>

#include "merger/accent_table.h"

namespace bib::merger {
namespace {

constexpr unsigned char kCaseDistance = 'a' - 'A';

// Position of the last byte of the first word: the bytes before the first
// space, or the whole key when it holds none (0 when it begins with a space).
int firstWordEnd(const LineString& key) {
  const int space = key.find(" ");
  return space > 0 ? space - 1 : key.length();
}

bool holdsAccentedLetter(const LineString& key, int wordEnd) {
  for (int pos = 1; pos <= wordEnd; ++pos) {
    if (kIsAccentedLetter[static_cast<unsigned char>(key.at(pos))]) return true;
  }
  return false;
}

void takeOffAccents(LineString& key, int wordEnd) {
  for (int pos = 1; pos <= wordEnd; ++pos) {
    key.set(pos, kPlainLetter[static_cast<unsigned char>(key.at(pos))]);
  }
}

}  // namespace

void makeKey(MergeEntry& entry) {
  LineString& key = entry.key;
  key.assign(entry.text.view());
  const int wordEnd = firstWordEnd(key);
  if (holdsAccentedLetter(key, wordEnd)) takeOffAccents(key, wordEnd);
  const int first = key.at(1);
  if (first >= 'a' && first <= 'z') key.set(1, static_cast<unsigned char>(first - kCaseDistance));
}

std::strong_ordering compareKeys(const LineString& first, const LineString& second) {
  const std::string_view a = first.view();
  const std::string_view b = second.view();
  const int order = std::memcmp(a.data(), b.data(), std::min(a.size(), b.size()));
  if (order != 0) return order < 0 ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.size() <=> b.size();
}

}  // namespace bib::merger
