/*
 * Empties a Reference field by field, so a text added to the struct but not to the list here would
 * carry over into the next line.
 */
#include "modern/reference.h"

namespace bib::modern {

void Reference::clear() {
  kind = Kind::other;
  authors.clear();
  authorsEdit = EditorMark::none;
  editors.clear();
  editorsEdit = EditorMark::none;
  for (std::string* field : {&year, &date, &title, &container, &edition, &volume, &issue, &pages,
                             &place, &publisher, &eventPlace, &genre, &doi, &url, &description, &keywords}) {
    field->clear();
  }
}

}  // namespace bib::modern
