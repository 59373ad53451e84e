#pragma once
// Reading a record of the modern reading, whose first line is TY:, into the
// places of an Entry: the kind comes from the TY: word, the titles and the
// container go where that kind has them, and the fields the classic
// records lack (DOI, URL, edition, genre, the date's month and day) go to
// their own places.

#include <optional>
#include <span>
#include <string_view>

#include "exporter/entry.h"

namespace bib::exporter {

// `lines` as readEntry() takes them, continuation lines joined. As in the
// classic reading nothing is dropped: a line of no known tag, a repeated
// field, a field the kind has no place for and a DA: text that reads as no
// month go to the notes.
void readModernEntry(std::span<const std::string_view> lines, Entry& entry);

// The kind a TY: word names ("book", "chapter", "article", "thesis",
// "report", "webpage", "other"), or nothing for any other word. A book
// whose first AU: field carries an editor marker is an edited book.
std::optional<Kind> kindOfWord(std::string_view word);

// The list without an "et al." that ends it ("Smith, J.;et al." is
// "Smith, J."), editor markers after it left out with it; true when there
// was one and a name stands before it.
bool cutEtAl(std::string_view& list);

}  // namespace bib::exporter
