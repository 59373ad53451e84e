#include "exporter/names.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "exporter/clean_up.h"

namespace bib::exporter {
namespace {

constexpr char kSeparator = ';';

bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool startsCharacterBeyondAscii(char c) { return static_cast<unsigned char>(c) >= 0xC0; }

// The bits of the bytes before `count`, of at most 32.
std::uint32_t bitsBelow(std::size_t count) {
  return static_cast<std::uint32_t>((std::uint64_t{1} << count) - 1);
}

// One past the highest bit set of bits that are not all clear.
std::size_t endOf(std::uint32_t bits) {
  return 32 - static_cast<std::size_t>(std::countl_zero(bits));
}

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

// The pieces of a name's reading are inline in next(), their one caller,
// so that the name's bits stay in registers.
[[gnu::always_inline]] inline std::size_t NameReader::textEnd(const NameBytes& bytes,
                                                              std::size_t& end) const {
  constexpr std::size_t kUntold = std::string_view::npos;
  // The first stop from `at` on; the list's end where there is none.
  const auto stopFrom = [&](std::size_t at) {
    const std::uint32_t later = bytes.stops & ~bitsBelow(at);
    if (later != 0) return static_cast<std::size_t>(std::countr_zero(later));
    return bytes.size < rest_.size() ? kUntold : rest_.size();
  };
  const std::size_t open = stopFrom(0);
  if (open == kUntold || open == rest_.size() || rest_[open] == ';') return end = open;
  if (rest_[open] == '>') return kUntold;
  // A marker never closed runs to the end; one whose closing is followed
  // by blanks alone, as the converter writes "<eds>", ends the name's text.
  const std::size_t close = stopFrom(open + 1);
  if (close == kUntold || (close < rest_.size() && rest_[close] == '<')) return kUntold;
  if (close == rest_.size() || rest_[close] == ';') {
    end = close;
    return open;
  }
  end = stopFrom(close + 1);
  if (end == kUntold || (end < rest_.size() && rest_[end] != ';')) return kUntold;
  return trimmed(rest_.substr(close + 1, end - close - 1)).empty() ? open : kUntold;
}

[[gnu::always_inline]] inline bool NameReader::arePlain(const NameBytes& bytes,
                                                       std::uint32_t parts) const {
  // The bytes that are not plain ASCII must each be the lead byte of
  // two-byte UTF-8 or its continuation byte; any other sequence, a broken
  // one or an ASCII byte that is not plain takes the writers' own look.
  std::uint32_t other = bytes.notPlain & parts;
  while (other != 0) {
    const auto lead = static_cast<std::size_t>(std::countr_zero(other));
    const auto first = static_cast<unsigned char>(rest_[lead]);
    if (first < 0xC2 || first > 0xDF || (other & (std::uint32_t{2} << lead)) == 0) return false;
    const auto second = static_cast<unsigned char>(rest_[lead + 1]);
    if (second < 0x80 || second > 0xBF) return false;
    other &= ~(std::uint32_t{3} << lead);
  }
  return true;
}

[[gnu::always_inline]] inline NameReader::Read NameReader::fromBits(const NameBytes& bytes,
                                                                   std::size_t& end,
                                                                   Name& name) const {
  const std::size_t length = textEnd(bytes, end);
  if (length == std::string_view::npos) return Read::bySearches;
  const std::uint32_t filled = ~bytes.blanks & bitsBelow(length);
  if (filled == 0) return Read::nothing;
  const std::uint32_t commas = bytes.commas & filled;
  const auto start = static_cast<std::size_t>(std::countr_zero(filled));
  if (commas == 0) {
    name = {true, piece(start, endOf(filled)), {}};
    return Read::name;
  }
  const std::uint32_t surname = filled & (commas ^ (commas - 1)) & ~commas;
  const std::uint32_t given = filled & ~(commas ^ (commas - 1));
  if (surname == 0) return Read::bySearches;
  const std::size_t surnameEnd = endOf(surname);
  const std::size_t givenStart =
      given == 0 ? surnameEnd : static_cast<std::size_t>(std::countr_zero(given));
  const std::size_t givenEnd = given == 0 ? surnameEnd : endOf(given);
  const std::string_view givenText = piece(givenStart, givenEnd);
  // One initial and its period, the most given names there are, holds
  // neither a blank nor a period before a letter.
  const bool oneInitial = givenText.size() == 2 && givenText[1] == '.';
  if (!oneInitial && !isPlainGiven(givenText)) return Read::bySearches;
  const std::uint32_t parts = (bitsBelow(givenEnd) & ~bitsBelow(start)) &
                              ~(bitsBelow(givenStart) & ~bitsBelow(surnameEnd));
  name = {false, piece(start, surnameEnd), givenText, arePlain(bytes, parts)};
  return Read::name;
}

bool NameReader::next(Name& name) {
  while (!rest_.empty()) {
    std::size_t end = 0;
    Read read = fromBits(nameBytesOf(rest_), end, name);
    if (read == Read::bySearches) {
      end = std::min(rest_.find(kSeparator), rest_.size());
      read = buildName(rest_.substr(0, end), scratch_, name) ? Read::name : Read::nothing;
    }
    rest_ = end >= rest_.size() ? std::string_view{} : rest_.substr(end + 1);
    if (read == Read::name) return true;
  }
  return false;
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
