#include "formatter/editor_suffix.h"

#include <string_view>

namespace bib::formatter {
namespace {

// A closed marker counts only after some name: one straight after the tag
// (position 4) follows none.
constexpr int kFirstMarkerAfterNames = 5;

bool marks(LineView line, std::string_view closed, std::string_view open) {
  return line.find(closed) >= kFirstMarkerAfterNames || line.holds(open);
}

}  // namespace

// What marks() tells for both markers, from each "<" of the line in turn:
// the first closed marker of each kind decides, as find() gives the first.
EditorMarks editorMarksOf(LineView line) {
  const std::string_view text = line.view();
  int firstClosedEd = 0;
  int firstClosedEds = 0;
  bool openEd = false;
  bool openEds = false;
  for (std::size_t k = text.find('<'); k != std::string_view::npos; k = text.find('<', k + 1)) {
    const std::string_view rest = text.substr(k);
    const int pos = static_cast<int>(k) + 1;
    if (rest.starts_with("<ed>")) {
      if (firstClosedEd == 0) firstClosedEd = pos;
    } else if (rest.starts_with("<ed ")) {
      openEd = true;
    } else if (rest.starts_with("<eds>")) {
      if (firstClosedEds == 0) firstClosedEds = pos;
    } else if (rest.starts_with("<eds ")) {
      openEds = true;
    }
  }
  return {firstClosedEd >= kFirstMarkerAfterNames || openEd,
          firstClosedEds >= kFirstMarkerAfterNames || openEds};
}

namespace {

template <typename Out>
void editorSuffix(LineView line, Out& out) {
  const EditorMarks marked = editorMarksOf(line);
  if (marked.editor) out.write(" (Ed.).");
  if (marked.editors) out.write(" (Eds.).");
}

}  // namespace

void writeEditorSuffix(LineView line, TextWriter& out) { editorSuffix(line, out); }
void writeEditorSuffix(LineView line, EntryText& out) { editorSuffix(line, out); }

void writeEditorSuffixPlain(LineView line, TextWriter& out) {
  if (marks(line, "<ed>", "<ed ")) out.write(" (Ed.).");
  if (marks(line, "<eds>", "<eds ")) out.write(" (Eds.).");
}

}  // namespace bib::formatter
