#include "modern/write_record.h"

#include <string>
#include <vector>

namespace bib::modern {
namespace {

// One field line. The texts of a reference are the reading's own, never
// cut from a padded line, so each is copied by its length.
[[gnu::always_inline]] inline void writeLine(converter::RecordFile& records, std::string_view tag,
                                             std::string_view text) {
  records.beginField(tag);
  records.mark(text);
  records.endField();
}

// The lines after the first of a text longer than one holds, under CT:.
void writeContinuation(converter::RecordFile& records, std::string_view text) {
  for (std::size_t at = kFieldTextRoom; at < text.size(); at += kFieldTextRoom) {
    writeLine(records, "CT:", text.substr(at, kFieldTextRoom));
  }
}

// A field's text in lines of kFieldTextRoom bytes, the first under its own
// tag and the rest under CT:. Most fields of a reference are empty, and
// each is asked where it is written, its tag known there.
[[gnu::always_inline]] inline void writeField(converter::RecordFile& records, std::string_view tag,
                                              std::string_view text) {
  if (text.empty()) return;
  writeLine(records, tag, text.substr(0, kFieldTextRoom));
  if (text.size() > kFieldTextRoom) writeContinuation(records, text);
}

std::string_view markText(EditorMark mark) {
  switch (mark) {
    case EditorMark::editor:
      return " <ed>";
    case EditorMark::editors:
      return " <eds>";
    case EditorMark::none:
      break;
  }
  return {};
}

// Names joined by ";" with no blank, as the classic records join them, and
// the editor mark after the last. A list that fits a field line goes out
// name by name; a longer one is joined first and cut into lines.
void writeNames(converter::RecordFile& records, std::string_view tag,
                const std::vector<std::string>& names, EditorMark mark) {
  if (names.empty()) return;
  std::size_t size = markText(mark).size() + names.size() - 1;
  for (const std::string& name : names) size += name.size();
  if (size > kFieldTextRoom) {
    std::string joined;
    for (const std::string& name : names) {
      if (!joined.empty()) joined += ';';
      joined += name;
    }
    joined += markText(mark);
    writeField(records, tag, joined);
    return;
  }
  records.beginField(tag);
  for (std::size_t k = 0; k < names.size(); ++k) {
    if (k > 0) records.mark(";");
    records.mark(names[k]);
  }
  records.mark(markText(mark));
  records.endField();
}

}  // namespace

std::string_view kindWord(Kind kind) {
  switch (kind) {
    case Kind::book:
      return "book";
    case Kind::chapter:
      return "chapter";
    case Kind::article:
      return "article";
    case Kind::thesis:
      return "thesis";
    case Kind::report:
      return "report";
    case Kind::webpage:
      return "webpage";
    case Kind::other:
      break;
  }
  return "other";
}

void writeRecord(const Reference& r, converter::RecordFile& records) {
  writeLine(records, "TY:", kindWord(r.kind));
  writeNames(records, "AU:", r.authors, r.authorsEdit);
  // A book, thesis or report is its own title; the others name theirs in
  // ST: and their collection in BT:.
  const bool ownTitle = r.kind == Kind::book || r.kind == Kind::thesis || r.kind == Kind::report;
  writeField(records, ownTitle ? "BT:" : "ST:", r.title);
  if (r.kind == Kind::chapter) {
    writeField(records, "BT:", r.container);
    writeNames(records, "BC:", r.editors, r.editorsEdit);
  } else {
    writeField(records, "JR:", r.container);
  }
  writeField(records, "ET:", r.edition);
  writeField(records, "V#:", r.volume);
  writeField(records, "I#:", r.issue);
  writeField(records, "PG:", r.pages);
  writeField(records, "PL:", r.place);
  writeField(records, "PR:", r.publisher);
  writeField(records, "EV:", r.eventPlace);
  writeField(records, "YR:", r.year);
  writeField(records, "DA:", r.date);
  writeField(records, "GN:", r.genre);
  writeField(records, "DO:", r.doi);
  writeField(records, "UR:", r.url);
  writeField(records, ownTitle ? "BD:" : "SD:", r.description);
  writeField(records, "KW:", r.keywords);
  records.recordEnd();
}

}  // namespace bib::modern
