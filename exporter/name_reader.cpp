#include "exporter/names.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#include "exporter/clean_up.h"

// The reading of a name from the bits of its list's first bytes
// (name_bytes.h): its end, its marker, its comma and its parts found by a
// few masks, where buildName() in names.cpp, the rule, searches for each.
// Where the bits cannot tell (a name past the bytes they cover, a marker
// not closed as the converter writes it, given names with initials to set
// apart), the name is built by the rule.

namespace bib::exporter {
namespace {

constexpr char kSeparator = ';';

// The bits of the bytes before `count`, of at most 32.
std::uint32_t bitsBelow(std::size_t count) {
  return static_cast<std::uint32_t>((std::uint64_t{1} << count) - 1);
}

// One past the highest bit set of bits that are not all clear.
std::size_t endOf(std::uint32_t bits) {
  return 32 - static_cast<std::size_t>(std::countl_zero(bits));
}

}  // namespace

inline std::size_t NameReader::textEnd(const NameBytes& bytes, std::size_t& end) const {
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

inline bool NameReader::arePlain(const NameBytes& bytes, std::uint32_t parts) const {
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

inline NameReader::Read NameReader::fromBits(const NameBytes& bytes, std::size_t& end,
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

}  // namespace bib::exporter
