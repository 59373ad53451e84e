#pragma once
// The key of every entry: the BibTeX key, the RIS ID and the CSL JSON id.
// It is the first name's surname, without its particle and folded to ASCII
// letters, and the year: "Muller1987", "Dijk1985", "Muller1991b". A literal
// name gives its first word; a record without names the first word of its
// title; one without either "anon". A key already given out in the same
// output takes a, b, … z, aa, ab, … after it, the first free one, so every
// key is unique and the same input always gives the same keys.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "exporter/ascii_fold.h"
#include "exporter/decoding.h"
#include "exporter/entry.h"
#include "exporter/first_name.h"
#include "exporter/key_set.h"
#include "exporter/names.h"

namespace bib::exporter {

class KeyMaker {
 public:
  // At most this many characters of the name or title word go into a key,
  // and of a year that is not four digits and a letter.
  static constexpr std::size_t kNameLength = 20;
  static constexpr std::size_t kYearTextLength = 8;

  // The key in two steps. First the key as the entry makes it, before any
  // letters for repeats, into `base`; `first` holds the first name of the
  // entry's key names. The memory of its place among the keys given out is
  // sent for at once, so that a caller with another record to read meanwhile
  // finds it in the cache. Then the key new in this maker's output that the
  // base gives, valid until the next call and as long as the base.
  //
  // A base key is at most the name's 20 characters and the year's 8, so it
  // is made in room of its own.
  struct BaseKey {
    std::array<char, 32> bytes;
    std::uint8_t size = 0;
    // The key set's hash of the text, taken when its place was sent for.
    std::uint64_t hash = 0;
    std::string_view text() const { return {bytes.data(), size}; }
  };
  void baseKeyOf(const Entry& entry, const FirstName& first, const Decoding& decoding,
                 BaseKey& base);
  std::string_view uniqueKey(const BaseKey& base);

  // The keys given out so far (see KeySet for what they cost).
  const KeySet& keys() const { return given_; }

 private:
  std::size_t nameLetters(const FirstName& first, char* out);
  std::size_t firstWordLetters(std::string_view utf8, char* out);

  KeySet given_;
  AsciiFolder folder_;
  std::string utf8_;
  std::string key_;
};

// The letters after the key of the n-th repeat (n from 1): a … z, aa, ab, …
void appendRepeatLetters(std::uint32_t n, std::string& out);

}  // namespace bib::exporter
