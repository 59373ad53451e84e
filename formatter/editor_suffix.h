#pragma once
// " (Ed.)." and " (Eds.)." after a name list, by the editor markers of its line.

#include "common/line_view.h"
#include "formatter/entry_text.h"

namespace bib::formatter {

// Which of the two suffixes a line's markers call for: "<ed>" from position
// 5 on or "<ed " anywhere for the editor, "<eds>" from position 5 on or
// "<eds " anywhere for the editors. Only the first closed marker of each
// kind counts; one straight after the tag (position 4) follows no name.
struct EditorMarks {
  bool editor = false;
  bool editors = false;
  friend bool operator==(const EditorMarks&, const EditorMarks&) = default;
};
// A closed marker counts only after some name: one straight after the tag
// (position 4) follows none.
inline constexpr int kFirstMarkerAfterNames = 5;
// Found in one walk over the line's "<" bytes (editor_marks_walk.cpp).
EditorMarks editorMarksOf(LineView line);

// Writes " (Ed.)." when the line marks an editor and then " (Eds.)." when
// it marks editors; either, both or nothing.
void writeEditorSuffix(LineView line, EntryText& out);

}  // namespace bib::formatter
