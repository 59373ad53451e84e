#pragma once
// " (Ed.)." and " (Eds.)." after a name list, by the editor markers of its line.

#include "common/line_view.h"
#include "common/text_writer.h"

namespace bib::formatter {

// Writes " (Ed.)." for an "<ed>" or "<ed " marker and then " (Eds.)." for an
// "<eds>" or "<eds " marker; either, both or nothing.
void writeEditorSuffix(LineView line, TextWriter& out);

}  // namespace bib::formatter
