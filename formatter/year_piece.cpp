#include "formatter/field_text.h"
#include "formatter/layouts.h"

namespace bib::formatter {
namespace {

constexpr int kYearLength = 4;

}  // namespace

void writeYearPiece(const RecordBuffer& record, TextWriter& out) {
  // Every year line counts, not only the first.
  for (int number = 1; number <= record.lineCount; ++number) {
    const LineString& line = record.line(number);
    if (!line.is(1, 'Y') || !line.is(2, 'R')) continue;
    out.write("(");
    out.write(line.span(kFieldTextStart, kFieldTextStart + kYearLength - 1));
    out.write("). ");
  }
}

}  // namespace bib::formatter
