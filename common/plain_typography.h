#pragma once
// The one normalisation of the UTF-8 reading, made for the converter alone:
// its rules find page ranges by "-" and titles by quotes, and typographic
// dashes and quotes would hide both. Every other character keeps its form.

#include <array>

namespace bib {

struct TypographyRow {
  char32_t first;
  char32_t last;
  char plain;
};

inline constexpr std::array<TypographyRow, 5> kPlainTypography{{
    {0x2010, 0x2015, '-'},   // hyphen, non-breaking hyphen, figure dash, en and em dash, bar
    {0x2212, 0x2212, '-'},   // minus sign
    {0x2018, 0x2019, '\''},  // single quotes
    {0x201C, 0x201D, '"'},   // double quotes
    {0x201E, 0x201E, '"'},   // low double quote
}};

constexpr char32_t plainTypographyOf(char32_t character) {
  for (const TypographyRow& row : kPlainTypography) {
    if (character >= row.first && character <= row.last) return static_cast<char32_t>(row.plain);
  }
  return character;
}

}  // namespace bib
