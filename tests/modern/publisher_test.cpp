// The place and the publisher of a book in their orders and marks, the
// publisher alone, and both after a title's last comma.

#include "modern/publisher.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/modern/reading.h"

namespace bib::modern {
namespace {

using testing::Piece;

// Checks how a place and a publisher are told apart. readPlacePublisher gets a run that should
// hold nothing else, while placePublisherAfterComma gets a title as well and must first find where
// such a run begins, so its rows also check that point. readsAsPlace and hasPublisherWord answer
// yes or no about a range of tokens and are tried on short lists in loops. All four take a start
// and an end index, here the whole piece, and the texts found are turned back into UTF-8 before
// they are compared.
struct WhereCase {
  const char* name;
  std::string_view text;
  // Passed on to readPlacePublisher. When true, a short capitalised phrase may be a publisher with
  // no other sign: "Moana Fancy" is found with true and not with false. It does not let in
  // small-letter words or a question.
  bool alone;
  // Both empty: nothing found.
  std::string_view place;
  std::string_view publisher;
  friend void PrintTo(const WhereCase& c, std::ostream* os) { *os << c.text; }
};

class PlaceAndPublisher : public ::testing::TestWithParam<WhereCase> {};

TEST_P(PlaceAndPublisher, AreToldApart) {
  const WhereCase& c = GetParam();
  const Piece piece(c.text);
  const PlacePublisher where = readPlacePublisher(piece.tokens(), 0, piece.size(), c.alone);
  // One of the two is enough for a find: "Harbour Books" gives a publisher and an empty place,
  // "Beaufort, NC" a place and an empty publisher.
  EXPECT_EQ(where.found, !c.place.empty() || !c.publisher.empty());
  EXPECT_EQ(piece.utf8(where.place), c.place);
  EXPECT_EQ(piece.utf8(where.publisher), c.publisher);
}

// With a colon the order is fixed, place first. With a comma either may come first, and the words
// must tell: a publisher's word on one side makes the other the place. In
// StrongPublisherWordDecides both sides have "University", and "Press" settles it. Where no word
// tells, as in PublisherFirstWhenNoWordTells, the first part is the publisher. Commas also stand
// inside places, so "Gull Books, Beaufort, NC" must keep "Beaufort, NC" together. A year after the
// publisher is dropped.
const WhereCase kWheres[] = {
    {"PlaceColonPublisher", "Thousand Oaks, CA: Sage", false, "Thousand Oaks, CA", "Sage"},
    {"BlankBeforeTheColon", "Paris : Éditions du Large", false, "Paris", "Éditions du Large"},
    {"SeveralPlaces", "London ; New York, NY: Routledge", false, "London ; New York, NY",
     "Routledge"},
    {"PlacesJoinedByAnd", "Tokyo and Washington: Harbour Books", false, "Tokyo and Washington",
     "Harbour Books"},
    {"PlaceWithSmallWords", "Frankfurt am Main: Suhrkamp", false, "Frankfurt am Main", "Suhrkamp"},
    {"PlaceWithUpon", "Newcastle upon Tyne: Cambridge Scholars", false, "Newcastle upon Tyne",
     "Cambridge Scholars"},
    {"HyphenatedPlace", "Aix-en-Provence: Presses universitaires de Provence", false,
     "Aix-en-Provence", "Presses universitaires de Provence"},
    {"YearAfterThePublisher", "Frankfurt/Main: Campus 2003", false, "Frankfurt/Main", "Campus"},
    {"PublisherCommaPlace", "Oxford University Press, Oxford", false, "Oxford",
     "Oxford University Press"},
    {"BodyCommaPlaceAndCountry", "Institute for Development Studies, Brighton, UK", false,
     "Brighton, UK", "Institute for Development Studies"},
    {"PlaceCommaPublisher", "Paris, Gallimard", false, "Paris", "Gallimard"},
    {"PlaceOfOneWordBeforeALongerName", "Paris, Beaux-Arts de Paris", false, "Paris",
     "Beaux-Arts de Paris"},
    {"PublisherFirstWhenNoWordTells", "Allen and Unwin, Sydney", false, "Sydney",
     "Allen and Unwin"},
    {"StrongPublisherWordDecides", "University Park, The Pennsylvania State University Press",
     false, "University Park", "The Pennsylvania State University Press"},
    {"KnownPublisherAlone", "Routledge", false, "", "Routledge"},
    {"PlaceAndStateAlone", "Beaufort, NC", true, "Beaufort, NC", ""},
    {"BodyPlaceAndState", "Gull Books, Beaufort, NC", false, "Beaufort, NC", "Gull Books"},
    {"PublisherWordAlone", "Harbour Books", false, "", "Harbour Books"},
    {"ShortPhraseAloneWhenAllowed", "Moana Fancy", true, "", "Moana Fancy"},
    {"ShortPhraseAloneOtherwiseNot", "Moana Fancy", false, "", ""},
    {"LowerCaseWords", "the harbour of stories", true, "", ""},
    {"AQuestion", "Why Gulls?", true, "", ""},
};

// The row's name is handed on as a std::string because GoogleTest expects that type from the
// naming function.
INSTANTIATE_TEST_SUITE_P(Cases, PlaceAndPublisher, ::testing::ValuesIn(kWheres),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows for a title with the place and publisher behind it. A row that expects a find always has a
// publisher, though its place may be empty.
struct AfterCommaCase {
  const char* name;
  std::string_view text;
  // Where the place and publisher begin, and what they are; all empty for none.
  std::string_view from;
  std::string_view place;
  std::string_view publisher;
  friend void PrintTo(const AfterCommaCase& c, std::ostream* os) { *os << c.text; }
};

class AfterTheTitlesComma : public ::testing::TestWithParam<AfterCommaCase> {};

TEST_P(AfterTheTitlesComma, AreTheLastParts) {
  const AfterCommaCase& c = GetParam();
  const Piece piece(c.text);
  const PlacePublisher where = placePublisherAfterComma(piece.tokens(), 0, piece.size());
  // The publisher alone says whether a find is expected, since no row here has a place without
  // one.
  EXPECT_EQ(where.found, !c.publisher.empty());
  // For a row with no find there is nothing more to compare, and the position would have no
  // meaning.
  if (!where.found) return;
  // The place and publisher run to the end of the piece, so their beginning is all that needs
  // checking. It lies after the comma, which stays with the title.
  EXPECT_EQ(piece.span(where.first, piece.size()), c.from);
  EXPECT_EQ(piece.utf8(where.place), c.place);
  EXPECT_EQ(piece.utf8(where.publisher), c.publisher);
}

// The hard part is how many commas to go back. "Albuquerque, New Mexico" is a place of two parts,
// so the run starts two commas before the publisher's name. In TitleWordsBeforeThePlace the part
// before "New Haven" belongs to the title, so the run starts at the last comma. "Gulls, terns and
// other birds" has a comma but nothing after it that reads as a publisher.
const AfterCommaCase kAfterComma[] = {
    {"PlaceColonPublisher", "A Theory of Harbours, New York: Harper", "New York: Harper",
     "New York", "Harper"},
    {"PlaceOfTwoParts", "Gulls and terns, Enschede, The Netherlands: University of Twente",
     "Enschede, The Netherlands: University of Twente", "Enschede, The Netherlands",
     "University of Twente"},
    {"PublisherAlone", "Voices at the gull forum, Zed Books", "Zed Books", "", "Zed Books"},
    {"PublisherThenPlace", "Voices at the gull forum, Verso, London", "Verso, London", "London",
     "Verso"},
    {"PlaceOfTwoPartsBeforeThePublisher",
     "Gulls and terns, Albuquerque, New Mexico, University of New Mexico Press",
     "Albuquerque, New Mexico, University of New Mexico Press", "Albuquerque, New Mexico",
     "University of New Mexico Press"},
    // A title's words before the place are no place of two parts.
    {"TitleWordsBeforeThePlace",
     "Reinventing Harbours, Museums, Material Culture and Popular Memory, New Haven: Yale "
     "University Press",
     "New Haven: Yale University Press", "New Haven", "Yale University Press"},
    {"TitleWordsBeforeThePublisher", "Reinventing Harbours, Gulls and Terns, Yale University Press",
     "Yale University Press", "", "Yale University Press"},
    {"NoComma", "Voices at the gull forum", "", "", ""},
    {"TitleWordsAfterTheComma", "Gulls, terns and other birds", "", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, AfterTheTitlesComma, ::testing::ValuesIn(kAfterComma),
                         [](const auto& info) { return std::string(info.param.name); });

// Commas and semicolons part a place, and each part is judged by itself, so "London ; New York,
// NY" passes with four capitalised words while the same number in one part fails. Small words may
// stand between capitalised ones, as in "Frankfurt am Main", but "the harbour" has no capital at
// all. A number rules a place out, and square brackets around it do not.
TEST(ReadsAsPlace, AFewCapitalisedWordsEachPart) {
  const std::pair<std::string_view, bool> kPlaces[] = {
      {"Oxford", true},
      {"Thousand Oaks, CA", true},
      {"London ; New York, NY", true},
      {"Frankfurt am Main", true},
      {"Tokyo and Washington", true},
      {"[Paris]", true},
      {"the harbour", false},
      {"Four Capital Words Here", false},
      {"Route 66", false},
  };
  for (const auto& [text, place] : kPlaces) {
    const Piece piece(text);
    EXPECT_EQ(readsAsPlace(piece.tokens(), 0, piece.size()), place) << text;
  }
}

// The word may stand first, as in "Éditions du Large", or last, as in "Harbour Press", and a
// publisher's own name counts too, even inside a hyphenated one.
TEST(HasPublisherWord, FindsTheWordsOfPublishersNames) {
  for (const std::string_view text : {"Harbour Press", "Springer", "Éditions du Large",
                                      "Wiley-Blackwell", "Moana Verlag", "MIT Press"}) {
    const Piece piece(text);
    EXPECT_TRUE(hasPublisherWord(piece.tokens(), 0, piece.size())) << text;
  }
  // The words of journals must not count. "Moana Fancy" differs from "Moana Verlag" above only in
  // its second word, so it is that word which decides and not the capitals.
  for (const std::string_view text : {"Harbour Review", "Moana Fancy", "Quay Side Magazine"}) {
    const Piece piece(text);
    EXPECT_FALSE(hasPublisherWord(piece.tokens(), 0, piece.size())) << text;
  }
}

}  // namespace
}  // namespace bib::modern
