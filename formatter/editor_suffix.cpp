#include "formatter/editor_suffix.h"

#include <string_view>

namespace bib::formatter {
namespace {

constexpr int kFirstMarkerAfterNames = 5;

bool marks(LineView line, std::string_view closed, std::string_view open) {
  return line.find(closed) >= kFirstMarkerAfterNames || line.holds(open);
}

}  // namespace

EditorMarks editorMarksOf(LineView line) {
  return {marks(line, "<ed>", "<ed "), marks(line, "<eds>", "<eds ")};
}

void writeEditorSuffix(LineView line, EntryText& out) {
  const EditorMarks marked = editorMarksOf(line);
  if (marked.editor) out.write(" (Ed.).");
  if (marked.editors) out.write(" (Eds.).");
}

}  // namespace bib::formatter
