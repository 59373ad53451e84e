#include "formatter/editor_suffix.h"

namespace bib::formatter {

// editorMarksOf, the markers' rule, is read in one walk over the line's
// markers: editor_marks_walk.cpp.
void writeEditorSuffix(LineView line, EntryText& out) {
  const EditorMarks marked = editorMarksOf(line);
  if (marked.editor) out.write(" (Ed.).");
  if (marked.editors) out.write(" (Eds.).");
}

}  // namespace bib::formatter
