#include "modern/characters.h"

#include <unicode/uchar.h>

#include "common/code_page_table.h"

namespace bib::modern {
namespace {

constexpr char32_t kEllipsis = 0x2026;
constexpr char32_t kNoBreakSpace = 0x00A0;

CharClass classOf(char32_t c) {
  if (c == kEllipsis) return CharClass::ellipsis;
  if (c == kNoBreakSpace || c == '\t' || c == ' ') return CharClass::blank;
  if (c >= '0' && c <= '9') return CharClass::digit;
  const auto u = static_cast<UChar32>(c);
  if (u_isUWhiteSpace(u)) return CharClass::blank;
  // Case is asked before u_isUAlphabetic, because cased letters are alphabetic too and would come
  // out as caseless. A title-case letter such as U+01C5 counts as a capital.
  if (u_isUUppercase(u) || u_istitle(u)) return CharClass::upper;
  if (u_isULowercase(u)) return CharClass::lower;
  if (u_isUAlphabetic(u)) return CharClass::caseless;
  return CharClass::mark;
}

std::array<CharClass, 256> codePageClasses() {
  std::array<CharClass, 256> classes{};
  for (int b = 0; b < 256; ++b) {
    // Control bytes are marks, whatever the code page shows for them.
    classes[b] = b < 0x20 && b != '\t' ? CharClass::mark : classOf(unicodeOf(static_cast<unsigned char>(b)));
  }
  return classes;
}

// The ASCII mark of a typographic dash or quote, or 0.
unsigned char plainOf(char32_t c) {
  if ((c >= 0x2010 && c <= 0x2015) || c == 0x2212) return '-';
  if ((c >= 0x2018 && c <= 0x201B) || c == 0x2039 || c == 0x203A) return '\'';
  if (c >= 0x201C && c <= 0x201F) return '"';
  return 0;
}

std::array<unsigned char, 256> identityMarks() {
  std::array<unsigned char, 256> marks{};
  for (int b = 0; b < 256; ++b) marks[b] = static_cast<unsigned char>(b);
  return marks;
}

const std::array<CharClass, 256>& baseClasses() {
  static const std::array<CharClass, 256> classes = codePageClasses();
  return classes;
}

}  // namespace

Characters::Characters() : classes_(baseClasses()), plain_(identityMarks()) { setFlags(); }

void Characters::setFlags() {
  onlyCodePageBlanks_ = true;
  for (int b = 0; b < 256; ++b) {
    const CharClass c = classes_[b];
    std::uint8_t f = 0;
    if (c == CharClass::upper || c == CharClass::lower || c == CharClass::caseless) f |= kLetterFlag;
    if (c == CharClass::upper) f |= kUpperFlag;
    if (c == CharClass::lower) f |= kLowerFlag;
    if (c == CharClass::digit) f |= kDigitFlag;
    if (c == CharClass::blank) f |= kBlankFlag;
    flags_[b] = f;
    const bool ownBlank = b == ' ' || b == '\t' || b == kNoBreakSpaceByte;
    if ((c == CharClass::blank) != ownBlank) onlyCodePageBlanks_ = false;
  }
}

void Characters::useStandIns(const StandIns* standIns) {
  // Without this reset a byte would keep its meaning from an earlier line; when nothing was
  // changed, the copying is skipped.
  if (changed_) {
    classes_ = baseClasses();
    plain_ = identityMarks();
    setFlags();
  }
  changed_ = false;
  if (standIns == nullptr || standIns->empty()) return;
  for (const unsigned char byte : kStandInBytes) {
    const char32_t c = standIns->characterOf(byte);
    if (c == 0) continue;
    classes_[byte] = classOf(c);
    if (const unsigned char plain = plainOf(c)) plain_[byte] = plain;
    changed_ = true;
  }
  if (changed_) setFlags();
}

}  // namespace bib::modern
