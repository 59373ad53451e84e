#include "converter/editor_list.h"

#include <array>

#include "converter/field_steps.h"
#include "converter/line_scans.h"

namespace bib::converter {
namespace {

struct ByteRange {
  unsigned char first;
  unsigned char last;
};

// Code page 850: Ä Å É, Æ, Ö Ü.
constexpr ByteRange kUpperRanges[] = {{'A', 'Z'}, {0x8E, 0x90}, {0x92, 0x92}, {0x99, 0x9A}};
// Code page 850: ü é â ä à å ç ê ë è ï î ì, æ, ô ö ò û ù, á í ó ú ñ.
constexpr ByteRange kLowerRanges[] = {
    {'a', 'z'}, {0x81, 0x8D}, {0x91, 0x91}, {0x93, 0x97}, {0xA0, 0xA4}};

template <std::size_t N>
constexpr std::array<bool, 256> letterSet(const ByteRange (&ranges)[N]) {
  std::array<bool, 256> set{};
  for (const ByteRange& range : ranges) {
    for (int byte = range.first; byte <= range.last; ++byte) set[byte] = true;
  }
  return set;
}

constexpr std::array<bool, 256> kUpperLetters = letterSet(kUpperRanges);
constexpr std::array<bool, 256> kLowerLetters = letterSet(kLowerRanges);

constexpr unsigned char kAmpersand = '&';
// No further name fits in the last four bytes before the editor mark: a
// surname that ends there is the last of the list.
constexpr int kListEndBeforeMark = 4;

}  // namespace

bool isUpperLetter(int byte) { return byte >= 0 && byte < 256 && kUpperLetters[byte]; }
bool isLowerLetter(int byte) { return byte >= 0 && byte < 256 && kLowerLetters[byte]; }

void convertEditorList(LineView line, Landmarks& lm, RecordFile& records) {
  lm.i = lm.inPos;
  while (lm.i < lm.edPos - kListEndBeforeMark) {
    // A capital followed by a small letter begins the surname; the search
    // ends at the latest on the "Ed" or "Au" of the editor mark.
    lm.i = searchForward(line, lm.i + 1, [&](int pos) {
      return isUpperLetter(line.at(pos)) && isLowerLetter(line.at(pos + 1));
    });
    lm.surnameStart = lm.i;
    lm.i = searchForwardTo(line, lm.i + 1, " ,");
    lm.surnameEnd = lm.i - 1;
    writeSpan(records, line, lm.surnameStart, lm.surnameEnd);
    records.mark(", ");

    if (line.is(lm.inPos, kAmpersand)) ++lm.inPos;
    if (line.is(lm.inPos, kBlank)) ++lm.inPos;
    // The initials, with any words between them and the surname.
    writeSpan(records, line, lm.inPos, lm.surnameStart - 2);
    lm.inPos = lm.surnameEnd + 3;
    if (lm.surnameEnd + kListEndBeforeMark < lm.edPos) records.mark(";");
  }
}

}  // namespace bib::converter
