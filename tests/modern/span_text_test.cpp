// Where one part of a reference ends and the next begins, and a field's
// text cut from its tokens without the marks that joined it to its
// neighbours.

#include "modern/span_text.h"

#include <gtest/gtest.h>

#include <string>

#include "modern/boundaries.h"
#include "tests/modern/reading.h"

namespace bib::modern {
namespace {

using testing::Piece;

struct EndsCase {
  std::string_view text;
  // The text up to each mark that ends a part, " | " between them.
  std::string_view parts;
};

// A period after an initial, an abbreviation or inside a number such as 3.5 does not end a part,
// while one after a closing bracket does; "U.S.A. Tide" therefore expects no part at all.
TEST(EndsPart, APeriodThatClosesNoInitialNorAbbreviation) {
  const EndsCase kCases[] = {
      {"J. Smith. Tide.", "J. Smith. | J. Smith. Tide."},
      {"Int. J. Dev. Biol. Tide.",
       "Int. | Int. J. Dev. | Int. J. Dev. Biol. | Int. J. Dev. Biol. Tide."},
      {"The tide (2nd ed.). London", "The tide (2nd ed.)."},
      {"Vol. 3. Tide", "Vol. 3."},
      {"U.S.A. Tide", ""},
      {"3.5 tides. Sea", "3.5 tides."},
      {"Why tides? Because. Sea", "Why tides? | Why tides? Because."},
      {"Tide!", "Tide!"},
      {"Tide . Sea", "Tide ."},
  };
  // Every k is asked on its own, so the texts grow from the same start: "J. Smith. Tide." is
  // passed over at token 1 and gives "J. Smith." at token 3 and the whole text at token 5.
  for (const EndsCase& c : kCases) {
    const Piece piece(c.text);
    std::string parts;
    for (std::size_t k = 0; k < piece.size(); ++k) {
      if (!endsPart(piece.tokens(), k)) continue;
      if (!parts.empty()) parts += " | ";
      // The end of a span is exclusive, so k + 1 takes in the mark itself.
      parts += piece.span(0, k + 1);
    }
    EXPECT_EQ(parts, c.parts) << c.text;
  }
}

// Going back from "56", the period after "J" is passed over and the one after "tables" stops the
// search, which gives token 3. With "Smith" as first, that bound stops it sooner; with no end
// before "tables", the result is first itself.
TEST(PartStart, GoesBackToTheEndOfThePartBeforeButNotPastFirst) {
  const Piece piece("Tide tables. J. Smith 56");
  const Tokens& t = piece.tokens();
  const std::size_t number = piece.find("56");
  EXPECT_EQ(piece.span(partStart(t, 0, number), piece.size()), "J. Smith 56");
  EXPECT_EQ(piece.span(partStart(t, piece.find("Smith"), number), piece.size()), "Smith 56");
  EXPECT_EQ(partStart(t, 0, piece.find("tables")), 0u);
}

struct FieldCase {
  std::string_view text;
  std::string_view field;
};

// A bracket is dropped when its partner is not in the span, so "(Summer" loses it and "(Summer
// 1994)" keeps both. The last period stays where it belongs to an initial or abbreviation, as in
// "U.S.", and a span of joining marks alone gives an empty text.
TEST(FieldText, LosesTheJoiningMarksAtEitherEnd) {
  const FieldCase kCases[] = {
      {"Journal of Examples,", "Journal of Examples"},
      {", Journal of Examples.", "Journal of Examples"},
      {"“Tide.”", "Tide"},
      {"\"Title\",", "Title"},
      {"« Phares »", "Phares"},
      {"Smith, J.", "Smith, J."},
      {"U.S.", "U.S."},
      {"(Summer", "Summer"},
      {"1994)", "1994"},
      {"(Summer 1994)", "(Summer 1994)"},
      {"Tide (2nd ed.).", "Tide (2nd ed.)"},
      {"193– 209", "193– 209"},
      {"", ""},
      {". ,", ""},
  };
  for (const FieldCase& c : kCases) {
    const Piece piece(c.text);
    EXPECT_EQ(piece.utf8(fieldText(piece.tokens(), 0, piece.size())), c.field) << c.text;
  }
}

// Unlike fieldText(), which leaves "193– 209" as it stands, this rewrites the inside of the span;
// a comma between pages gets one blank after it, whether or not the text had one.
TEST(PagesText, MakesEveryDashOneHyphenWithoutBlanks) {
  const FieldCase kCases[] = {
      {"193– 209", "193-209"}, {"226--240", "226-240"}, {"226 - 40", "226-40"},
      {"1,5", "1, 5"},         {"1, 5", "1, 5"},        {"e1002", "e1002"},
  };
  for (const FieldCase& c : kCases) {
    const Piece piece(c.text);
    EXPECT_EQ(piece.utf8(pagesText(piece.tokens(), 0, piece.size())), c.field) << c.text;
  }
}

}  // namespace
}  // namespace bib::modern
