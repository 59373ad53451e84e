/*
 * Checks how a line's author separators are rewritten: a comma after a period becomes a semicolon
 * and the byte behind it goes, and so does "& " after a semicolon. The parameterised test builds a
 * padded line for each case, normalises it in place, then compares the text, the zero byte behind
 * it and the landmarks set by the same call. A separate test takes a line of 255 bytes, where the
 * length flag and the final length part ways.
 */
#include "converter/normalise_line.h"

#include <gtest/gtest.h>

#include <string>

namespace bib::converter {
namespace {

struct NormaliseCase {
  std::string name;
  std::string line;
  std::string normalised;
};

void PrintTo(const NormaliseCase& c, std::ostream* os) { *os << c.line; }

class NormaliseLine : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseLine, RewritesAuthorSeparators) {
  const NormaliseCase& c = GetParam();
  PaddedLine line(LineView{c.line});
  Landmarks lm;
  normaliseLine(line, lm);
  EXPECT_EQ(line.view(), c.normalised);
  // The line is followed by zero bytes, as its vector reads need.
  EXPECT_EQ(line.data()[line.size()], 0);
  EXPECT_EQ(lm.lineEnd, static_cast<int>(c.normalised.size()));
  EXPECT_EQ(lm.bodyEnd, lm.lineEnd);
  EXPECT_FALSE(lm.tooLong);
}

// In the first case "J., & B" turns into "J.;& B" and then "J.;B", three bytes shorter. A comma
// after a period that ends the line has no byte behind it and is dropped.
INSTANTIATE_TEST_SUITE_P(
    Pairs, NormaliseLine,
    ::testing::Values(NormaliseCase{"Ampersand", "Smith, J., & Brown, A. (1985).",
                                    "Smith, J.;Brown, A. (1985)."},
                      NormaliseCase{"ThreeAuthors", "Smith, J., Brown, A., & Green, K.L.",
                                    "Smith, J.;Brown, A.;Green, K.L."},
                      NormaliseCase{"ByteAfterCommaGoesWhateverItIs", "Smith, J.,Brown, A.",
                                    "Smith, J.;rown, A."},
                      NormaliseCase{"PeriodCommaBlankAtTheEnd", "Smith, J., ", "Smith, J.;"},
                      NormaliseCase{"PeriodCommaAtTheEnd", "Smith, J.,", "Smith, J."},
                      NormaliseCase{"BlankBeforeComma", "Smith, J. , Brown", "Smith, J. , Brown"},
                      NormaliseCase{"NoBlankAfterAmpersand", "A;&B", "A;&B"},
                      NormaliseCase{"SemicolonAmpersandOfTheLineItself", "A;& B", "A;B"},
                      // The removed byte is never looked at again, so ".,.," loses its
                      // second period and keeps the comma after it.
                      NormaliseCase{"RemovedByteIsNotRetested", ".,.,x", ".;,x"},
                      // The pass resumes after the removal: the ";" is not tested again.
                      NormaliseCase{"AmpersandsInARow", "A., & & B", "A.;& B"},
                      NormaliseCase{"Empty", "", ""}),
    [](const auto& info) { return info.param.name; });

TEST(NormaliseLine, FullLineStaysTooLongWhenShortened) {
  std::string text = "Smith, J., & Brown, A. (1985). ";
  text.resize(255, 'x');
  PaddedLine line(LineView{text});
  Landmarks lm;
  normaliseLine(line, lm);
  // The flag goes by the length before the rewriting; the blank and "& " that are removed give 255
  // - 3 = 252.
  EXPECT_TRUE(lm.tooLong);
  EXPECT_EQ(lm.lineEnd, 252);
}

}  // namespace
}  // namespace bib::converter
