#include "formatter/editor_suffix.h"

namespace bib::formatter {
namespace {

// A closed marker counts only after some name: one straight after the tag
// (position 4) follows none.
constexpr int kFirstMarkerAfterNames = 5;

bool marks(LineView line, std::string_view closed, std::string_view open) {
  return line.find(closed) >= kFirstMarkerAfterNames || line.holds(open);
}

template <typename Out>
void editorSuffix(LineView line, Out& out) {
  if (marks(line, "<ed>", "<ed ")) out.write(" (Ed.).");
  if (marks(line, "<eds>", "<eds ")) out.write(" (Eds.).");
}

}  // namespace

void writeEditorSuffix(LineView line, TextWriter& out) { editorSuffix(line, out); }
void writeEditorSuffix(LineView line, EntryText& out) { editorSuffix(line, out); }

}  // namespace bib::formatter
