#include "exporter/names.h"

#include <algorithm>
#include <cstdint>

#include "exporter/clean_up.h"

namespace bib::exporter {
namespace {

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool startsCharacterBeyondAscii(char c) { return static_cast<unsigned char>(c) >= 0xC0; }

// The segment without its "<…>" markers; a "<" never closed runs to the end.
void appendUnmarked(std::string_view segment, std::string& out) {
  while (!segment.empty()) {
    const std::size_t open = segment.find('<');
    out.append(segment.substr(0, open));
    if (open == std::string_view::npos) return;
    const std::size_t close = segment.find('>', open);
    if (close == std::string_view::npos) return;
    segment.remove_prefix(close + 1);
  }
}

// Initials written together get a blank after each period: "R.P." is
// "R. P."; a period before a hyphen ("J.-P.") keeps its place.
void appendSpacedInitials(std::string_view given, std::string& out) {
  for (std::size_t k = 0; k < given.size(); ++k) {
    out.push_back(given[k]);
    if (given[k] != '.' || k + 1 >= given.size()) continue;
    const char next = given[k + 1];
    if (isAsciiLetter(next) || startsCharacterBeyondAscii(next)) out.push_back(' ');
  }
}

// Whether appendSpacedInitials would put a blank into the given names.
bool needsSpacedInitials(std::string_view given) {
  for (std::size_t k = 0; k + 1 < given.size(); ++k) {
    const char next = given[k + 1];
    if (given[k] == '.' && (isAsciiLetter(next) || startsCharacterBeyondAscii(next))) return true;
  }
  return false;
}

// Where the trailing lower-case words of the given names begin ("T.A. van",
// as the converter turns "T.A. van Dijk" round), or npos. Given names that
// are all lower case stay given names.
std::size_t movedParticleStart(std::string_view given) {
  std::size_t start = std::string_view::npos;
  std::size_t wordStart = 0;
  bool anyOther = false;
  while (wordStart < given.size()) {
    const std::size_t end = std::min(given.find(' ', wordStart), given.size());
    const std::string_view word = given.substr(wordStart, end - wordStart);
    if (!word.empty()) {
      if (beginsLowerCase(word)) {
        if (start == std::string_view::npos && anyOther) start = wordStart;
      } else {
        anyOther = true;
        start = std::string_view::npos;
      }
    }
    wordStart = end + 1;
  }
  return start;
}

}  // namespace

bool isPlainGiven(std::string_view given) {
  return movedParticleStart(given) == std::string_view::npos && !needsSpacedInitials(given);
}

bool beginsLowerCase(std::string_view word) {
  if (word.empty()) return false;
  const auto lead = static_cast<unsigned char>(word[0]);
  if (lead >= 'a' && lead <= 'z') return true;
  // U+00DF to U+00FF but U+00F7, the lower-case letters of Latin-1.
  if (lead != 0xC3 || word.size() < 2) return false;
  const auto second = static_cast<unsigned char>(word[1]);
  return second >= 0x9F && second <= 0xBF && second != 0xB7;
}

bool buildName(std::string_view segment, NameScratch& scratch, Name& name) {
  // Most names hold no marker and need no blanks put in: they are read in
  // place, and only the others are built in the scratch.
  std::string& unmarked = scratch.unmarked;
  std::string_view text = segment;
  if (segment.find('<') != std::string_view::npos) {
    unmarked.clear();
    appendUnmarked(segment, unmarked);
    text = unmarked;
  }
  text = trimmed(text);
  if (text.empty()) return false;

  const std::size_t comma = text.find(',');
  const std::string_view surname = trimmed(text.substr(0, comma));
  std::string_view given =
      comma == std::string_view::npos ? std::string_view{} : trimmed(text.substr(comma + 1));
  if (comma == std::string_view::npos || surname.empty()) {
    name = {true, comma == std::string_view::npos ? text : given, {}};
    return !name.vonLast.empty();
  }

  const std::size_t moved = movedParticleStart(given);
  if (moved == std::string_view::npos && !needsSpacedInitials(given)) {
    name = {false, surname, given};
    return true;
  }
  std::string& built = scratch.built;
  built.clear();
  if (moved != std::string_view::npos) {
    built.append(given.substr(moved)).push_back(' ');
    given = trimmed(given.substr(0, moved));
  }
  built.append(surname);
  const std::size_t vonLastSize = built.size();
  appendSpacedInitials(given, built);
  name = {false, std::string_view(built).substr(0, vonLastSize),
          std::string_view(built).substr(vonLastSize)};
  return true;
}

FamilyParts splitFamilyOfWords(std::string_view vonLast) {
  // The last word never counts as a particle, whatever its case.
  const std::size_t lastWord = vonLast.rfind(' ');
  if (lastWord == std::string_view::npos) return {{}, vonLast};
  std::size_t particleEnd = std::string_view::npos;
  for (std::size_t wordStart = 0; wordStart <= lastWord;) {
    const std::size_t end = vonLast.find(' ', wordStart);
    if (end > wordStart && beginsLowerCase(vonLast.substr(wordStart, end - wordStart))) {
      particleEnd = end;
    }
    wordStart = end + 1;
  }
  if (particleEnd == std::string_view::npos) return {{}, vonLast};
  return {trimmed(vonLast.substr(0, particleEnd)), trimmed(vonLast.substr(particleEnd))};
}

}  // namespace bib::exporter
