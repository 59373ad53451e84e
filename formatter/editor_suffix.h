#pragma once
// " (Ed.)." and " (Eds.)." after a name list, by the editor markers of its line.

#include "common/line_view.h"
#include "common/text_writer.h"
#include "formatter/entry_text.h"

namespace bib::formatter {

// Which of the two suffixes a line's markers call for.
struct EditorMarks {
  bool editor = false;
  bool editors = false;
};
EditorMarks editorMarksOf(LineView line);

// Writes " (Ed.)." for an "<ed>" or "<ed " marker and then " (Eds.)." for an
// "<eds>" or "<eds " marker; either, both or nothing. The markers are told
// in one walk over the line's "<".
void writeEditorSuffix(LineView line, TextWriter& out);
void writeEditorSuffix(LineView line, EntryText& out);

// The same suffix from four searches of the line, one per marker: the plain
// reading that writeEditorSuffix must always agree with.
void writeEditorSuffixPlain(LineView line, TextWriter& out);

}  // namespace bib::formatter
