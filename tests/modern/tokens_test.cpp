// The characters and tokens every rule reads: the class of each byte of
// code page 850 and of the characters code page 850 lacks, the split into
// words, numbers, mixed runs and marks, and the roles of the rules' words,
// looked up case-blind.

#include "modern/tokens.h"

#include <gtest/gtest.h>

#include <string>

#include "modern/lexicon.h"
#include "tests/modern/reading.h"
#include "tests/support/random_text.h"

namespace bib::modern {
namespace {

using testing::LineForm;
using testing::Piece;

// Each token as its kind (w word, n number, x mixed, m mark), "^" for a
// capital and "^^" for capitals only, its text in brackets and a blank
// before it where the text has one. A typographic dash or quote shows the
// ASCII mark it stands for, an ellipsis "...".
std::string tokensOf(const Piece& piece) {
  const Tokens& t = piece.tokens();
  std::string shown;
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (t[k].blankBefore) shown += ' ';
    const char* kinds[] = {"w", "n", "x", "m"};
    shown += kinds[static_cast<int>(t[k].kind)];
    if (t[k].allCaps) {
      shown += "^^";
    } else if (t[k].capital) {
      shown += '^';
    }
    shown += '[';
    const bool plain = t[k].isMark() && t[k].first != static_cast<unsigned char>(t.of(k)[0]);
    if (t[k].ellipsis) {
      shown += "...";
    } else if (plain) {
      shown += static_cast<char>(t[k].first);
    } else {
      shown += piece.utf8(t.of(k));
    }
    shown += ']';
  }
  return shown;
}

struct SplitCase {
  const char* name;
  std::string_view text;
  std::string_view tokens;
  friend void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.text; }
};

class Split : public ::testing::TestWithParam<SplitCase> {};

TEST_P(Split, GivesTheTokensTheRulesRead) {
  EXPECT_EQ(tokensOf(Piece(GetParam().text)), GetParam().tokens);
}

const SplitCase kSplits[] = {
    {"WordsNumbersMarks", "Tide, 12(3): e1002", "w^[Tide]m[,] n[12]m[(]n[3]m[)]m[:] x[e1002]"},
    {"Ordinal", "2nd ed.", "x[2nd] w[ed]m[.]"},
    {"ApostropheInAName", "O'Brien", "w^[O'Brien]"},
    {"HyphenBetweenLetters", "Jean-Paul ultra-high", "w^[Jean-Paul] w[ultra-high]"},
    {"HyphenBetweenNumbers", "12-34", "n[12]m[-]n[34]"},
    {"HyphenAfterAnInitial", "J.-P.", "w^^[J]m[.]m[-]w^^[P]m[.]"},
    {"ElidedParticle", "d'Alembert l'Université", "w^[d'Alembert] w^[l'Université]"},
    {"ElisionBeforeLowerCase", "l'eau", "w[l'eau]"},
    {"Capitals", "UNESCO Paris", "w^^[UNESCO] w^[Paris]"},
    {"AccentedCapital", "Éditions Œuvres", "w^[Éditions] w^[Œuvres]"},
    {"LettersCodePage850Lacks", "Łódź ścieżka", "w^[Łódź] w[ścieżka]"},
    {"TypographicDashIsAHyphen", "34–56", "n[34]m[-]n[56]"},
    {"TypographicApostropheJoins", "O’Hara", "w^[O’Hara]"},
    {"TypographicQuotes", "“Tide”", "m[\"]w^[Tide]m[\"]"},
    {"Guillemets", "« Phares »", "m[«] w^[Phares] m[»]"},
    {"Ellipsis", "Smith, … Zeller", "w^[Smith]m[,] m[...] w^[Zeller]"},
    {"NoBreakSpaceIsABlank", "12\u00A0pp", "n[12] w[pp]"},
    {"CaselessLetters", "東京 2019", "w[東京] n[2019]"},
};

INSTANTIATE_TEST_SUITE_P(Cases, Split, ::testing::ValuesIn(kSplits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Tokens, SpanRunsFromTheFirstTokenToTheLast) {
  const Piece piece("In  M. Adebayo (Eds.),");
  EXPECT_EQ(piece.span(1, 4), "M. Adebayo");
  EXPECT_EQ(piece.span(4, 4), "");
  EXPECT_EQ(piece.span(3, 1), "");
  EXPECT_EQ(piece.span(0, piece.size()), "In  M. Adebayo (Eds.),");
}

// The roles of a span's words together; none past the last token.
TEST(Tokens, RolesOfASpanAreThoseOfItsWords) {
  const Piece piece("In M. Adebayo (Eds.), Proceedings");
  const Tokens& t = piece.tokens();
  EXPECT_EQ(t.roles(0, t.size()), t[0].roles | t[5].roles | t[9].roles);
  EXPECT_EQ(t.roles(5, 6), kEditorMany | kAbbreviation);
  EXPECT_EQ(t.roles(6, 9), 0u);
  EXPECT_EQ(t.roles(9, t.size() + 5), kProceedings);
  EXPECT_EQ(t.roles(4, 4), 0u);
}

TEST(Tokens, WordsAreComparedCaseBlind) {
  const Piece piece("EDS. Hrsg. MÄRZ");
  const Tokens& t = piece.tokens();
  EXPECT_TRUE(t.isWord(0, "eds"));
  EXPECT_TRUE(t.isWord(2, "HRSG"));
  EXPECT_FALSE(t.isWord(1, "eds"));
  EXPECT_FALSE(t.isWord(0, "ed"));
  EXPECT_TRUE(t.isWord(4, LineForm("märz").bytes()));
  EXPECT_TRUE(t[4].has(kMonth));
  EXPECT_TRUE(sameWord(LineForm("MÄRZ").bytes(), LineForm("März").bytes()));
}

TEST(Tokens, JoiningMarksAreSkippedAndTrimmed) {
  const Piece piece(", . Tide ; :");
  const Tokens& t = piece.tokens();
  EXPECT_EQ(skipJoining(t, 0, t.size()), 2u);
  EXPECT_EQ(trimJoining(t, 0, t.size()), 3u);
  EXPECT_EQ(skipJoining(t, 0, 1), 1u);
  EXPECT_EQ(trimJoining(t, 2, 2), 2u);
}

// All a token holds, and the folded text, one token a line: two ways to
// the same tokens must give the same.
std::string everything(const Tokens& t) {
  std::string shown(t.text());
  for (std::size_t k = 0; k < t.size(); ++k) {
    const Token& token = t[k];
    shown += '\n' + std::to_string(token.begin) + '-' + std::to_string(token.end) + ' ' +
             std::to_string(static_cast<int>(token.kind)) + (token.blankBefore ? " blank" : "") +
             (token.capital ? " capital" : "") + (token.allCaps ? " caps" : "") +
             (token.ellipsis ? " ellipsis" : "") + ' ' + std::to_string(token.first) + ' ' +
             std::to_string(token.mark) + ' ' + std::to_string(token.roles) + ' ' +
             std::string(t.folded(k));
  }
  return shown;
}

// Tokens cut out of a text, with some of the blanks beside them, leave the
// tokens a split of what is left gives: where the cut joins two tokens
// with no blank between ("ab" and "cd" of "ab(x)cd", the hyphen of
// "ab-(x)cd") and where it does not.
TEST(Tokens, ACutLeavesTheTokensOfANewSplit) {
  bib::testing::RandomText random(23);
  const Characters chars;
  // Letters of both cases, digits, blanks of three kinds, the marks that
  // join words and others; "\x90" is É, "\xFF" a no-break space.
  const std::string_view pieces[] = {"a", "Bc", "7", " ", " ", "  ", "\t", "\xFF", "'", "-",
                                     ".", "(", ")", "\x90", "l'A", "ed", "Press", "12"};
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int n = random.below(10); n >= 0; --n) text += pieces[random.below(std::size(pieces))];
    Tokens whole;
    whole.split(text, chars);
    if (whole.size() == 0) continue;
    const std::size_t first = random.below(whole.size());
    const std::size_t last = first + 1 + random.below(whole.size() - first);
    const std::size_t before = first > 0 ? whole[first - 1].end : 0;
    const std::size_t after = last < whole.size() ? whole[last].begin : text.size();
    const std::size_t from = whole[first].begin - random.below(whole[first].begin - before + 1);
    const std::size_t to = whole[last - 1].end + random.below(after - whole[last - 1].end + 1);
    std::string left = text;
    left.erase(from, to - from);
    Tokens cut;
    cut.split(text, chars);
    cut.cut(first, last, from, to - from, left, chars);
    Tokens fresh;
    fresh.split(left, chars);
    ASSERT_EQ(everything(cut), everything(fresh)) << "\"" << text << "\" less tokens " << first
                                                  << " to " << last;
  }
}

struct RoleCase {
  std::string_view word;
  std::uint64_t roles;
};

// A word plays every role of the lists it is in, whatever its case; a word
// in no list plays none.
TEST(Lexicon, GivesEachWordItsRoles) {
  const RoleCase kRoles[] = {
      {"van", kParticle},
      {"Aug", kMonth},
      {"MÄRZ", kMonth},
      {"juillet", kMonth},
      {"Herbst", kSeason},
      {"Hrsg", kEditorOne | kAbbreviation},
      {"eds", kEditorMany | kAbbreviation},
      {"ed", kEditorOne | kAbbreviation | kEditionWord},
      {"Press", kPublisher | kStrongPublisher},
      {"Éditions", kPublisher | kStrongPublisher},
      {"Review", kPeriodical},
      {"Proceedings", kProceedings},
      {"dissertation", kThesis},
      {"Bericht", kReport},
      {"Aufl", kAbbreviation | kEditionWord},
      {"Übers", kTranslator | kWithEditorWord},
      {"Working", kPaperKind},
      {"Papers", kPaper},
      {"tide", 0},
      // The length and the first and last four letters of "Proceedings".
      {"Procxedings", 0},
      {"", 0},
  };
  for (const RoleCase& c : kRoles) {
    const Piece piece(c.word);
    // The lexicon's own look-up, as the split makes it.
    const std::string_view folded = c.word.empty() ? std::string_view() : piece.tokens().folded(0);
    EXPECT_EQ(rolesOf(folded), c.roles) << c.word;
    if (!c.word.empty()) {
      EXPECT_EQ(piece.tokens()[0].roles, c.roles) << c.word;
    }
  }
}

// The classes of code page 850's own bytes, and of the characters a UTF-8
// line holds as stand-ins for as long as that line is read.
TEST(Characters, ClassOfEachByte) {
  const Characters chars;
  EXPECT_EQ(chars.of('A'), CharClass::upper);
  EXPECT_EQ(chars.of('z'), CharClass::lower);
  EXPECT_EQ(chars.of('7'), CharClass::digit);
  EXPECT_EQ(chars.of(' '), CharClass::blank);
  EXPECT_EQ(chars.of('\t'), CharClass::blank);
  EXPECT_EQ(chars.of(0xFF), CharClass::blank);  // no-break space
  EXPECT_EQ(chars.of(0x90), CharClass::upper);  // É
  EXPECT_EQ(chars.of(0x82), CharClass::lower);  // é
  EXPECT_EQ(chars.of(0xE1), CharClass::lower);  // ß
  EXPECT_EQ(chars.of(0x01), CharClass::mark);   // a control byte, whatever the code page shows
  EXPECT_EQ(chars.of(0xB0), CharClass::mark);   // ░
  EXPECT_EQ(chars.of(','), CharClass::mark);
}

TEST(Characters, StandInsTakeTheClassOfTheirCharacter) {
  const LineForm form("Ł ł … – “ 東");
  Characters chars;
  chars.useStandIns(form.standIns());
  const auto byteOf = [&](std::size_t k) {
    return static_cast<unsigned char>(form.bytes()[k * 2]);
  };
  EXPECT_EQ(chars.of(byteOf(0)), CharClass::upper);
  EXPECT_EQ(chars.of(byteOf(1)), CharClass::lower);
  EXPECT_EQ(chars.of(byteOf(2)), CharClass::ellipsis);
  EXPECT_EQ(chars.plainMark(byteOf(3)), '-');
  EXPECT_EQ(chars.plainMark(byteOf(4)), '"');
  EXPECT_EQ(chars.of(byteOf(5)), CharClass::caseless);
  // A DOS line after it: the bytes are code page 850's again.
  chars.useStandIns(nullptr);
  EXPECT_EQ(chars.of(byteOf(0)), Characters().of(byteOf(0)));
  EXPECT_EQ(chars.plainMark(byteOf(3)), byteOf(3));
}

TEST(Characters, LowerCaseOfLatinLetters) {
  const std::pair<std::string_view, std::string_view> kPairs[] = {
      {"A", "a"}, {"É", "é"}, {"Ä", "ä"}, {"Ø", "ø"},
      {"Ñ", "ñ"}, {"ß", "ß"}, {"7", "7"}, {",", ","}};
  for (const auto& [upper, lower] : kPairs) {
    const auto byte = static_cast<unsigned char>(LineForm(upper).bytes()[0]);
    EXPECT_EQ(lowerOf(byte), static_cast<unsigned char>(LineForm(lower).bytes()[0])) << upper;
  }
}

}  // namespace
}  // namespace bib::modern
