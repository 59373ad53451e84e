#pragma once
// One reference as the modern reading finds it: each field's text, cleaned
// of the punctuation that joined it to its neighbours, in the line's own
// bytes (the code page 850 form every step sees). A Reference is reused
// from line to line; clear() keeps the room its texts took.

#include <cstddef>
#include <string>
#include <vector>

namespace bib::modern {

enum class Kind { book, chapter, article, thesis, report, webpage, other };
inline constexpr std::size_t kKindCount = 7;

// The editor marks of a name list, as the records of the classic rules
// write them after the names.
enum class EditorMark { none, editor, editors };

struct Reference {
  Kind kind = Kind::other;
  // Each name "Family, Given" (the given names or initials as written), or
  // a corporate author whole; "et al." as the last entry where the list
  // says so.
  std::vector<std::string> authors;
  // Set when the names at the head of the reference are its editors.
  EditorMark authorsEdit = EditorMark::none;
  // The editors of the collection a chapter is in.
  std::vector<std::string> editors;
  EditorMark editorsEdit = EditorMark::none;
  // Four digits and a letter ("1999b"), or a text such as "n.d."
  std::string year;
  // The rest of the date after the year: "August 2", "Spring".
  std::string date;
  std::string title;
  // The journal of an article, the collection of a chapter, the site of a
  // web page.
  std::string container;
  std::string edition;
  std::string volume;
  std::string issue;
  std::string pages;
  std::string place;
  std::string publisher;
  // Where a talk was given: "Annual Meeting of the X Society, Zürich".
  std::string eventPlace;
  // What kind of thesis or report: "Doctoral dissertation".
  std::string genre;
  std::string doi;
  std::string url;
  // The bibliography file's own notation: <description> and [keywords].
  std::string description;
  std::string keywords;

  void clear();
};

}  // namespace bib::modern
