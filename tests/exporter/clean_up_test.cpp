// The marks the clean-ups take from the ends of the journal, the collection
// title and the keyword list, and what they leave alone; the year's digits,
// letter and text.

#include "exporter/clean_up.h"

#include <gtest/gtest.h>

#include <string_view>

namespace bib::exporter::testing {
namespace {

// One row of the first test: the function pointer lets the three clean-ups share a table, since
// they have the same signature.
struct Case {
  std::string_view (*cleanUp)(std::string_view);
  std::string_view text;
  std::string_view cleaned;
};

// One mark goes at most from an end, so "Memory,," keeps a comma. Blanks go before and after the
// mark is taken: " Memory , " becomes "Memory ,", then "Memory ", then "Memory". The keyword
// brackets are taken independently, so a list with just one of them still loses it.
TEST(CleanUp, TakesOnlyItsOwnMarkAtTheEnd) {
  const Case kCases[] = {
      {journalName, "Journal of Memory,", "Journal of Memory"},
      {journalName, " Memory , ", "Memory"},
      {journalName, "Memory.", "Memory."},
      {journalName, "Memory,,", "Memory,"},
      {journalName, ",", ""},
      {journalName, "", ""},
      {collectionTitle, "Memory and text.", "Memory and text"},
      {collectionTitle, "Memory and text, ", "Memory and text"},
      {collectionTitle, "Memory and text]", "Memory and text]"},
      {collectionTitle, "Memory;", "Memory;"},
      {collectionTitle, ".", ""},
      {keywordList, "[memory, schema]", "memory, schema"},
      {keywordList, " [ memory ] ", "memory"},
      {keywordList, "memory, schema]", "memory, schema"},
      {keywordList, "[memory", "memory"},
      {keywordList, "memory.", "memory."},
      {keywordList, "[]", ""},
  };
  for (const Case& c : kCases) EXPECT_EQ(c.cleanUp(c.text), c.cleaned) << '"' << c.text << '"';
}

// A year is exactly four digits with at most one small letter after them. Anything else, such as
// "1991B" or "85", leaves digits and letter empty and goes whole into the third member.
TEST(CleanUp, YearIsDigitsAndLetterOrTextKeptWhole) {
  const struct {
    std::string_view text;
    Year year;
  } kCases[] = {
      {"1991", {"1991", "", ""}},      {" 1991b ", {"1991", "b", ""}},
      {"1991B", {"", "", "1991B"}},    {"19).", {"", "", "19)."}},
      {"85", {"", "", "85"}},          {"19911", {"", "", "19911"}},
      {"1991bc", {"", "", "1991bc"}},  {"  ", {"", "", ""}},
  };
  for (const auto& c : kCases) EXPECT_TRUE(parseYear(c.text) == c.year) << '"' << c.text << '"';
}

}  // namespace
}  // namespace bib::exporter::testing
