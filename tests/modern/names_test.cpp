// The names at the head of a reference split into people, each "Family,
// Given", whichever order and punctuation the list uses, and the test the
// date search asks of what stands before a year.

#include "modern/names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/modern/reading.h"

namespace bib::modern {
namespace {

using testing::Piece;

// Checks readNames, which splits a list into one string for each person, and readsAsNames, which
// only says whether a run of tokens could be such a list. The body for readNames joins the people
// it gets into one string and adds the editor mark at its end, so a single comparison covers the
// people, their order and the mark. Both functions take tokens and a range that stops before its
// end index, here the whole piece. Five arrays, split by the way names are written, feed the first
// body, and one feeds the second.
struct NamesCase {
  const char* name;
  std::string_view text;
  // The names with " | " between them and the editor mark after them.
  std::string_view names;
  friend void PrintTo(const NamesCase& c, std::ostream* os) { *os << c.text; }
};

class Names : public ::testing::TestWithParam<NamesCase> {};

TEST_P(Names, SplitIntoFamilyAndGivenNames) {
  const Piece piece(GetParam().text);
  // The list starts with a stale entry to show that readNames replaces what it is given. If it
  // only appended, this text would open the joined string and fail the row.
  std::vector<std::string> list = {"left from the names before"};
  const EditorMark mark = readNames(piece.tokens(), 0, piece.size(), list);
  std::string names;
  for (const std::string& name : list) {
    // The separator goes in only once something stands before it, so a single name is compared
    // without any.
    if (!names.empty()) names += " | ";
    names += piece.utf8(name);
  }
  // Another value of the mark adds nothing, so a row without <ed> or <eds> also expects that no
  // editor mark was read.
  if (mark == EditorMark::editor) names += " <ed>";
  if (mark == EditorMark::editors) names += " <eds>";
  EXPECT_EQ(names, GetParam().names);
}

// A comma here may part a family name from the given name or one person from the next. After
// "Smith, John" the list goes on with "Mary Jones", which must be turned into "Jones, Mary".
// Particles stay where the line has them: "van der Berg, J." keeps them in front, "Berg, J. van
// der" after the initials. Besides the comma, a semicolon, "&", "and" and "i" part people.
const NamesCase kFamilyFirst[] = {
    {"ApaInitials", "Bryk, A. S., & Raudenbush, S. W.", "Bryk, A. S. | Raudenbush, S. W."},
    {"Semicolons", "Bryk, A.; Raudenbush, S.; Lindqvist, M.",
     "Bryk, A. | Raudenbush, S. | Lindqvist, M."},
    {"GivenNamesWrittenOut", "Kornmann, Reimer, and Gabilliet, Jean-Paul",
     "Kornmann, Reimer | Gabilliet, Jean-Paul"},
    {"FamilyNameOfTwoWords", "García Márquez, Gabriel", "García Márquez, Gabriel"},
    {"HyphenatedInitials", "Marchand, J.-L.", "Marchand, J.-L."},
    {"HyphenatedInitialsWithABlank", "Meier, H. -P.", "Meier, H. -P."},
    {"Apostrophe", "O'Brien, K., & O’Hara, L.", "O'Brien, K. | O’Hara, L."},
    {"ElidedParticleBeforeACapital", "d’Werski, P.", "d’Werski, P."},
    {"ParticlesAfterTheInitials", "Berg, J. van der, and A. Vries", "Berg, J. van der | Vries, A."},
    {"ParticlesKeptWithTheFamilyName", "van der Berg, J., & de Vries, A.",
     "van der Berg, J. | de Vries, A."},
    {"CapitalParticles", "Da Silva, J. and Dos Santos, M.", "Da Silva, J. | Dos Santos, M."},
    {"LettersCodePage850Lacks", "Łukasiewicz, Wojciech i Nowak, Jan",
     "Łukasiewicz, Wojciech | Nowak, Jan"},
    {"ChicagoFirstInvertedOnly", "Smith, John, Mary Jones, and Peter Brown",
     "Smith, John | Jones, Mary | Brown, Peter"},
};

// Each name is turned round, so the reader must find where the family name begins: a particle
// after the initials or the given name opens it. A suffix moves behind the given name and loses
// its period, so "E. Zai Jr." becomes "Zai, E. Jr".
const NamesCase kGivenFirst[] = {
    {"InitialsThenFamily", "E. Garmire and S. Wang", "Garmire, E. | Wang, S."},
    {"SeveralInitials", "A. C. McFarlane", "McFarlane, A. C."},
    {"AccentedFamilyName", "M. Ménard", "Ménard, M."},
    {"ParticleAfterInitials", "B. A. Van der Kolk & L. Weisaeth",
     "Van der Kolk, B. A. | Weisaeth, L."},
    {"ParticleAfterGivenName", "Ludwig van Beethoven and Clara Wieck",
     "van Beethoven, Ludwig | Wieck, Clara"},
    {"HyphenatedInitials", "J.-L. Marchand", "Marchand, J.-L."},
    {"SuffixAfterTheFamilyName", "E. Zai Jr. and John Quist Sr", "Zai, E. Jr | Quist, John Sr"},
};

// With no comma inside a name, the closing capitals tell where the family name ends: "Molina
// Jimenez M" splits before the M. The last row does have commas, and there a period parts the
// people. A closing period stays after the single initial of "Randles J." but goes after "CC.".
const NamesCase kInitialsRunTogether[] = {
    {"VancouverLike", "Hanold D, Randles J", "Hanold, D | Randles, J"},
    {"PeriodAfterTheLast", "Hanold D, Randles J.", "Hanold, D | Randles, J."},
    {"FamilyNameOfTwoWords", "Molina Jimenez M", "Molina Jimenez, M"},
    {"SuffixAfterTheInitials", "Tondmann O Sr, Leski H", "Tondmann, O Sr | Leski, H"},
    {"ParticleAfterTheInitials", "Cheiez H von, Leski H", "Cheiez, H von | Leski, H"},
    {"PeriodsBetweenNames", "Schumann, CM. Barnes, CC.", "Schumann, CM | Barnes, CC"},
};

// A body's name stays whole and is not turned round, even with a small word in it, while "und"
// does part two names. "et al." and "etc." both become the entry "et al.", but an ellipsis leaves
// no entry.
const NamesCase kBodiesAndShortLists[] = {
    {"Organization", "World Health Organization", "World Health Organization"},
    {"ThreeWords", "Coastal Survey Team", "Coastal Survey Team"},
    {"LowerCaseWord", "Council on Medieval Trade", "Council on Medieval Trade"},
    {"Acronym", "AAG", "AAG"},
    {"EtAl", "Smith, J., et al.", "Smith, J. | et al."},
    {"Etc", "Okonkwo, A. B. etc.", "Okonkwo, A. B. | et al."},
    {"SpacedEllipsis", "Smith, J., . . . Zeller, Z.", "Smith, J. | Zeller, Z."},
    {"EllipsisCharacter", "Smith, J., … Zeller, Z.", "Smith, J. | Zeller, Z."},
    {"GermanUnd", "Müller und Schmidt", "Müller | Schmidt"},
};

// The mark leaves the list together with its brackets, round or square. The "&" in "(ed. &
// trans.)" must not open another person, and the whole counts as one editor.
const NamesCase kEditorMarks[] = {
    {"Ed", "Smith, J. (Ed.)", "Smith, J. <ed>"},
    {"Eds", "Smith, J., & Jones, K. (Eds.)", "Smith, J. | Jones, K. <eds>"},
    {"Hrsg", "Meier, U. (Hrsg.)", "Meier, U. <ed>"},
    {"Hgg", "Meier, U., & Roth, K. (Hgg.)", "Meier, U. | Roth, K. <eds>"},
    {"EdAndTrans", "Smith, J. (ed. & trans.)", "Smith, J. <ed>"},
    {"Dir", "Duval, M. (dir.)", "Duval, M. <ed>"},
    {"SquareBrackets", "Smith, J. [Ed.]", "Smith, J. <ed>"},
};

INSTANTIATE_TEST_SUITE_P(FamilyFirst, Names, ::testing::ValuesIn(kFamilyFirst),
                         [](const auto& info) { return std::string(info.param.name); });
// HyphenatedInitials names a row in two of the arrays. That is allowed because each
// instantiation's prefix keeps its tests apart.
INSTANTIATE_TEST_SUITE_P(GivenFirst, Names, ::testing::ValuesIn(kGivenFirst),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(InitialsRunTogether, Names, ::testing::ValuesIn(kInitialsRunTogether),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(BodiesAndShortLists, Names, ::testing::ValuesIn(kBodiesAndShortLists),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(EditorMarks, Names, ::testing::ValuesIn(kEditorMarks),
                         [](const auto& info) { return std::string(info.param.name); });

struct ListCase {
  const char* name;
  std::string_view text;
  bool names;
  friend void PrintTo(const ListCase& c, std::ostream* os) { *os << c.text; }
};

class ReadsAsNames : public ::testing::TestWithParam<ListCase> {};

// The whole piece is judged at once, so one token that fits no name turns the answer to false,
// however good the names before it are.
TEST_P(ReadsAsNames, OnlyCapitalsInitialsParticlesAndJoiners) {
  const Piece piece(GetParam().text);
  EXPECT_EQ(readsAsNames(piece.tokens(), 0, piece.size()), GetParam().names);
}

// Most of the false rows begin like good names and fail on one thing: a number, a colon, a quote
// or a mixed token. "Why Gulls?" has only capitalised words, as a body's name does, so its
// question mark must decide. "2nd" after a name is accepted although "3a" is not.
const ListCase kLists[] = {
    {"Initials", "Okonkwo, A. B., & Lindqvist, M.", true},
    {"Particles", "van der Berg, J., & de Vries, A.", true},
    {"EtAl", "Okonkwo, A. B., et al.", true},
    {"EditorMark", "Brandl, T., & Weiss, C. (Eds.).", true},
    {"OrdinalAfterAName", "Dorn GW 2nd", true},
    {"Body", "World Health Organization.", true},
    {"ATitle", "Tidal memory in small estuaries", false},
    {"ANumber", "Okonkwo, A. B. 12", false},
    {"AColon", "Okonkwo, A. B.: Tidal", false},
    {"AQuote", "Okonkwo, A. B. \"Tidal", false},
    {"AQuestion", "Why Gulls?", false},
    {"AMixedToken", "Okonkwo 3a", false},
};

INSTANTIATE_TEST_SUITE_P(Cases, ReadsAsNames, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bib::modern
