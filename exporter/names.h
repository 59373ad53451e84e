#pragma once
// The names of an AU: or BC: list, already in UTF-8: ";" between names,
// each "Surname, given names or initials", editor markers ("<ed>", "<eds>",
// "<author>") after the last. A name without a comma, such as an
// institution, is one literal name. Every format takes the parts read here.

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "exporter/name_bytes.h"

namespace bib::exporter {

struct Name {
  bool literal = false;
  // The surname with any particle before it, as BibTeX's "von Last" part
  // has it ("van Aab"); for a literal name, the whole name.
  std::string_view vonLast;
  // The given names, initials written together set apart as the formatter
  // writes them ("R.P." is "R. P.", "J.-P." stays).
  std::string_view given;
  // Both parts without a blank, a comma, a control or a character any
  // format escapes, their bytes beyond ASCII well-formed UTF-8 of two bytes:
  // every format writes them as they are, with no scan of its own. False
  // says nothing either way.
  bool plain = false;

  // Whether the name is plain, has given names and is held in its list as
  // "surname, given", as the converter writes it: then joined() is the one
  // piece of the list that BibTeX and RIS write. (Both parts of a plain
  // name are views into the list, so the two bytes between them are its.)
  bool heldJoined() const {
    const char* between = vonLast.data() + vonLast.size();
    return plain && !given.empty() && given.data() == between + 2 && between[0] == ',' &&
           between[1] == ' ';
  }
  std::string_view joined() const {
    return {vonLast.data(), static_cast<std::size_t>(given.data() + given.size() - vonLast.data())};
  }
};

// Where a reader builds its names; one serves every list of an export, so
// reading names takes no new memory once the longest name has been read.
struct NameScratch {
  std::string unmarked;
  std::string built;
};

// Reads a name from its segment, the text between two separators, by a
// search for each marker and comma; false when it holds nothing but markers
// and blanks. The way of every name whose bits do not tell it.
bool buildName(std::string_view segment, NameScratch& scratch, Name& name);

// The names of a list one after another: read from the bits of their
// bytes (name_reader.cpp) where those tell them, else by buildName(), and
// always as buildName() reads them.
class NameReader {
 public:
  NameReader(std::string_view list, NameScratch& scratch) : rest_(list), scratch_(scratch) {}

  // The next name of the list, markers left out; false after the last. A
  // name that holds nothing but markers and blanks is passed over. The
  // views last until the next call. Most names are read from the bits of
  // their bytes, the others as the searches read them.
  bool next(Name& name);
  // The part of the list not read yet.
  std::string_view rest() const { return rest_; }

 private:
  enum class Read { name, nothing, bySearches };
  // Reads the name that starts the rest from its bits alone, setting `end`
  // to its separator's place (or the list's size), or tells that it takes
  // the searches.
  Read fromBits(const NameBytes& bytes, std::size_t& end, Name& name) const;
  // Where the name's text ends, its marker left out, setting `end`; or
  // npos where the bits cannot tell.
  std::size_t textEnd(const NameBytes& bytes, std::size_t& end) const;
  // Whether the bytes under `parts` are written as they are by every format.
  bool arePlain(const NameBytes& bytes, std::uint32_t parts) const;
  // The rest's bytes from `start` to `end`, both within it.
  std::string_view piece(std::size_t start, std::size_t end) const {
    return {rest_.data() + start, end - start};
  }

  std::string_view rest_;
  NameScratch& scratch_;
};

// The particle and the family of a "von Last" part, split where BibTeX
// splits it and pandoc reads it: the particle runs up to the last word,
// before the final one, that begins with a lower-case letter ("van der
// Berg": "van der" and "Berg"); without such a word there is no particle.
struct FamilyParts {
  std::string_view particle;
  std::string_view family;
};

FamilyParts splitFamilyOfWords(std::string_view vonLast);

// Inline where the key and the CSL JSON names call it: most surnames are
// one word, which has no particle.
inline FamilyParts splitFamily(std::string_view vonLast) {
  if (vonLast.find(' ') == std::string_view::npos) return {{}, vonLast};
  return splitFamilyOfWords(vonLast);
}

// True when given names need no particle moved out of them and no initials
// set apart: they are written as they stand.
bool isPlainGiven(std::string_view given);

// True when the UTF-8 word begins with a lower-case letter (ASCII or Latin-1).
bool beginsLowerCase(std::string_view word);

}  // namespace bib::exporter
