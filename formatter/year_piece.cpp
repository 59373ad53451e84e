#include <bit>

#include "formatter/field_text.h"
#include "formatter/find_field_line.h"
#include "formatter/layouts.h"

namespace bib::formatter {
namespace {

constexpr int kYearLength = 4;

// The letters that tell apart two works of one author and year.
constexpr bool isYearLetter(int byte) { return byte >= 'a' && byte <= 'z'; }

// Four characters, or five when the field holds a year with its letter and
// nothing after it, "1991b", as the converter writes one.
int yearLength(LineView line) {
  const bool lettered = fieldText(line).size() == kYearLength + 1 &&
                        isYearLetter(line.at(kFieldTextStart + kYearLength));
  return lettered ? kYearLength + 1 : kYearLength;
}

}  // namespace

// Every year line counts, not only the first.
void writeYearPiece(const RecordBuffer& record, EntryText& out) {
  for (LineSet years = fieldLinesOf(record, 'Y', 'R'); years != 0; years &= years - 1) {
    const LineView line = record.line(std::countr_zero(years) + 1);
    out.write("(");
    out.writeField(line.span(kFieldTextStart, kFieldTextStart + yearLength(line) - 1));
    out.write("). ");
  }
}

}  // namespace bib::formatter
