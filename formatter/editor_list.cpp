#include "formatter/editor_list.h"

#include <algorithm>

#include "formatter/editor_suffix.h"
#include "formatter/field_text.h"
#include "formatter/find_field_line.h"
#include "formatter/name_marks.h"

namespace bib::formatter {
namespace {

// The list ends just before the first marker that begins with "<ed"; a line
// without one is read up to its field end mark.
int listEndOf(LineView line) {
  const int marker = line.find("<ed");
  return marker > 0 ? marker - 1 : line.length();
}

// Each editor "Surname, X.;" comes out as " X. Surname" followed by "," or,
// before the last one, ", &"; every one by "," when the list `continues`
// past its last editor.
void writeEditors(LineView line, EntryText& out, bool continues = false) {
  const int listEnd = listEndOf(line);
  int editorsLeft = 1 + separatorsIn(line.view());
  int surnameStart = kFieldTextStart;
  int pos = 3;
  do {
    --editorsLeft;
    do {
      ++pos;
    } while (!line.is(pos, kComma) && pos < listEnd - 1);
    const bool commaFound = pos < listEnd - 1;
    const int commaPos = pos;
    do {
      ++pos;
    } while (!line.is(pos, kNameSeparator) && pos < listEnd);
    // The name never runs into the marker, even when the scan began past it.
    const int nameEnd = std::min(pos - 1, listEnd - 1);
    // An editor without a comma is taken as a surname without initials.
    const int surnameEnd = commaFound ? commaPos - 1 : nameEnd;

    out.writeField(line.span(surnameEnd + 2, nameEnd));
    out.put(kBlank);
    out.writeField(line.span(surnameStart, surnameEnd));
    if (editorsLeft > 1 || continues) {
      out.put(kComma);
    } else if (editorsLeft == 1) {
      out.write(", &");
    }
    surnameStart = nameEnd + 2;
  } while (pos < listEnd);
}

}  // namespace

void writeEditorList(const RecordBuffer& record, EntryText& out) {
  out.write("In");
  const int number = findFieldLine(record, "B", 'C');
  if (number != kAbsent) {
    const LineView line = record.line(number);
    writeEditors(line, out);
    writeEditorSuffix(line, out);
  }
  out.put(kBlank);
}

void writeEditorNames(LineView line, EntryText& out, bool continues) {
  writeEditors(line, out, continues);
}

}  // namespace bib::formatter
