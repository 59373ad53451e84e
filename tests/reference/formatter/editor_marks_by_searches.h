#pragma once
// The editor markers of a line by the rule's four searches, which the walk
// of formatter/editor_marks_walk.cpp is held to.

#include "common/line_view.h"
#include "formatter/editor_suffix.h"

namespace bib::formatter::reference {

EditorMarks editorMarksBySearches(LineView line);

}  // namespace bib::formatter::reference
