/*
 * Checks the texts made from the AU: and BC: lines. The table cases gather a record and let
 * writeAuthorList() or writeEditorList() write it: authors come out surname first with their given
 * names cut to initials, editors after "In " with the initials copied and put in front. The suffix
 * for editors is tested on single lines as well. The scans surnameStop() and editorMarksOf() are
 * held against reference functions on random lines, so a change to a scan must keep every stop and
 * marker the reference finds.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "formatter/author_list.h"
#include "formatter/editor_list.h"
#include "formatter/editor_suffix.h"
#include "formatter/name_marks.h"
#include "formatter/padded_line.h"
#include "formatter/surname_scan.h"
#include "tests/formatter/ibid_text.h"
#include "tests/reference/formatter/editor_marks_by_searches.h"
#include "tests/reference/formatter/surname_stop_by_bytes.h"

namespace bib::formatter {
namespace {

using testing::gathered;
using testing::kRecordEnd;
using testing::record;
using testing::written;

enum class List { authors, editors };

struct NameListCase {
  const char* name;
  List list;
  std::vector<std::string> fields;  // without their field end marks
  // Ends in a blank in every case here, since the list is followed by one even when it is empty:
  // no AU: line gives " ".
  std::string expected;
  friend void PrintTo(const NameListCase& c, std::ostream* os) { *os << c.name; }
};

class NameLists : public ::testing::TestWithParam<NameListCase> {};

TEST_P(NameLists, WritesTheListAsTheEntryHasIt) {
  const NameListCase& c = GetParam();
  const RecordBuffer buffer = gathered(record(c.fields));
  // The writers get the whole record, not one line, because the suffix after the authors depends
  // on other lines too: <ed> in AU: gives "(Ed.)." when the record has BC:Cee, D. <eds>, while an
  // AU: line with <eds> and no BC: line gives none.
  const std::string out = c.list == List::authors ? written(buffer, writeAuthorList)
                                                  : written(buffer, writeEditorList);
  EXPECT_EQ(out, c.expected);
}

// What follows ";" is taken as it stands, so "Aa, X.; Bb, Y." keeps its blank and has two after
// the "&". Editors' initials are copied, B.M. staying B.M., where an author's T.A. becomes T. A.
// The line "ST:BC: <ed>" sets hasBCEd, since flags look for tags anywhere in a line, but the list
// is read from a line that starts with BC:, so just "In " is left.
INSTANTIATE_TEST_SUITE_P(
    Examples, NameLists,
    ::testing::Values(
        NameListCase{"TwoAuthors", List::authors, {"AU:van Aab, Beatrix M.;Cee, Dirk"},
                     "van Aab, B. M., & Cee, D. "},
        NameListCase{"ThreeAuthors", List::authors, {"AU:Aa, X.;Bb, Y.;Cc, Z."},
                     "Aa, X., Bb, Y., & Cc, Z. "},
        NameListCase{"OneAuthor", List::authors, {"AU:Aab, Beatrix"}, "Aab, B. "},
        NameListCase{"BlankAfterSeparatorIsKept", List::authors, {"AU:Aa, X.; Bb, Y."},
                     "Aa, X., &  Bb, Y. "},
        NameListCase{"InitialsWithoutBlanksKeepEveryInitial", List::authors, {"AU:Aa, T.A."},
                     "Aa, T. A. "},
        NameListCase{"MarkerAfterInitialsDropped", List::authors, {"AU:Aab, B. <author>"},
                     "Aab, B. "},
        NameListCase{"MarkerAfterSurnameWithoutComma", List::authors, {"AU:Bureau <author>"},
                     "Bureau.  "},
        NameListCase{"EditedBookGetsNoSuffix", List::authors, {"AU:Aab, B. <eds>"}, "Aab, B. "},
        NameListCase{"SuffixInARecordWithCollectionEditors",
                     List::authors,
                     {"AU:Aab, B. <ed>", "BC:Cee, D. <eds>"},
                     "Aab, B. (Ed.). "},
        NameListCase{"AbsentAuthorsGiveTheBlank", List::authors, {"ST:No authors"}, " "},
        NameListCase{"EmptyAuthorField", List::authors, {"AU:"}, " "},
        NameListCase{"TwoEditors", List::editors, {"BC:Cee, D.;van Aab, B.M. <eds>"},
                     "In D. Cee, & B.M. van Aab (Eds.). "},
        NameListCase{"AuthorMarkerIsCopiedWithTheInitials", List::editors,
                     {"BC:Aab, B. <author> <eds>"}, "In B. <author> Aab (Eds.). "},
        NameListCase{"ThreeEditors", List::editors, {"BC:Aa, X.;Bb, Y.;Cc, Z. <eds>"},
                     "In X. Aa, Y. Bb, & Z. Cc (Eds.). "},
        NameListCase{"OneEditor", List::editors, {"BC:Aa, X. <ed>"}, "In X. Aa (Ed.). "},
        NameListCase{"BothMarkers", List::editors, {"BC:Aa, X. <ed> <eds>"},
                     "In X. Aa (Ed.). (Eds.). "},
        NameListCase{"AbsentEditorsGiveInAndTheBlank", List::editors, {"ST:BC: <ed>"}, "In "},
        NameListCase{"EditorWithoutCommaIsASurname", List::editors, {"BC:Bureau <eds>"},
                     "In Bureau (Eds.). "},
        NameListCase{"LastEditorWithoutComma", List::editors, {"BC:Aa, X.;Bureau <eds>"},
                     "In X. Aa, & Bureau (Eds.). "},
        NameListCase{"WithoutMarkerTheListRunsToTheEnd", List::editors, {"BC:Aa, X."},
                     "In X. Aa "},
        NameListCase{"MarkerStraightAfterTheTag", List::editors, {"BC:<ed>"}, "In  "}),
    [](const auto& info) { return std::string(info.param.name); });

// Initials written together: a period inside a given-name word
// that is directly followed by a capital, or by "-" and a capital, gives that
// capital as an initial too; the stop tests come first, so every name ends
// where it ended before.
INSTANTIATE_TEST_SUITE_P(
    InitialsWrittenTogether, NameLists,
    ::testing::Values(
        NameListCase{"TwoInitials", List::authors, {"AU:Aa, T.A."}, "Aa, T. A. "},
        NameListCase{"TwoNamesOfJoinedInitials", List::authors,
                     {"AU:Abelson, R.P.;Cee, M.A.K."}, "Abelson, R. P., & Cee, M. A. K. "},
        NameListCase{"HyphenatedInitials", List::authors, {"AU:Sartre, J.-P."},
                     "Sartre, J.-P. "},
        NameListCase{"NoClosingPeriod", List::authors, {"AU:Aa, R.P"}, "Aa, R. P. "},
        NameListCase{"AbbreviatedGivenName", List::authors, {"AU:Aa, Th.;Bb, X."},
                     "Aa, T., & Bb, X. "},
        NameListCase{"FullGivenNames", List::authors, {"AU:van Aab, Beatrix M.;Cee, Dirk"},
                     "van Aab, B. M., & Cee, D. "},
        NameListCase{"InitialsSeparatedByBlanks", List::authors, {"AU:Aa, R. P."},
                     "Aa, R. P. "},
        NameListCase{"PeriodAtTheEndOfTheField", List::authors, {"AU:Aa, R."}, "Aa, R. "},
        NameListCase{"SeparatorAfterTheLastPeriod", List::authors, {"AU:Aa, R.P.;Bb, X."},
                     "Aa, R. P., & Bb, X. "},
        NameListCase{"SeparatorAfterTheLastCapital", List::authors, {"AU:Aa, R.P;Bb, X."},
                     "Aa, R. P., & Bb, X. "},
        NameListCase{"SeparatorAfterASinglePeriod", List::authors, {"AU:Aa, R.;Bb, X."},
                     "Aa, R., & Bb, X. "},
        NameListCase{"MarkerAfterABlank", List::authors, {"AU:Aab, R.P. <author>"},
                     "Aab, R. P. "},
        NameListCase{"MarkerRightAfterTheInitials", List::authors, {"AU:Aab, R.P.<author>"},
                     "Aab, R. P. "},
        NameListCase{"MarkerRightAfterAPeriod", List::authors, {"AU:Aab, R.<author>"},
                     "Aab, R. "},
        NameListCase{"EditorMarkerWithTheSuffix", List::authors,
                     {"AU:Aab, R.P. <ed>", "BC:Cee, D. <eds>"}, "Aab, R. P. (Ed.). "},
        NameListCase{"AccentedCapitals", List::authors, {"AU:Aa, A.\x99.\x8E.\x92."},
                     "Aa, A. \x99. \x8E. \x92. "},
        NameListCase{"ByteOutsideTheCapitals", List::authors, {"AU:Aa, A.\x80."}, "Aa, A. "},
        NameListCase{"SmallLetterAfterAPeriod", List::authors, {"AU:Aa, Ph.d."}, "Aa, P. "},
        NameListCase{"SmallLetterAfterAHyphen", List::authors, {"AU:Aa, J.-p."}, "Aa, J. "},
        NameListCase{"HyphenWithoutAPeriod", List::authors, {"AU:Aa, Jean-Paul"}, "Aa, J. "},
        NameListCase{"EditorsStillCopyTheirInitials", List::editors,
                     {"BC:Cee, R.P.;Sartre, J.-P. <eds>"}, "In R.P. Cee, & J.-P. Sartre (Eds.). "}),
    [](const auto& info) { return std::string(info.param.name); });

// The last byte of a field line is the field end mark, whatever it is: a
// capital there is never an initial.
TEST(InitialsWrittenTogether, ACapitalInTheFieldEndMarksPlaceIsDropped) {
  // record() is of no use here, as it would add the mark these lines are meant to lack.
  const std::string end(kRecordEnd);
  // The P has the mark's place and is dropped, where the same line with its mark gives "Aa, R. P.
  // ".
  EXPECT_EQ(written(gathered("AU:Aa, R.P\r\n" + end), writeAuthorList), "Aa, R. ");
  EXPECT_EQ(written(gathered("AU:Sartre, J.-P\r\n" + end), writeAuthorList), "Sartre, J. ");
}

// The converter's upperLetters, byte for byte.
TEST(InitialsWrittenTogether, TheCapitalsAreTheConvertersUpperLetters) {
  for (int byte = 0; byte < 256; ++byte) {
    // Written out here and not taken from the code under test, so a change there shows up. Only
    // six bytes above 0x7F are capitals; 0x80 is not one, which is why "A.\x80." gives just its
    // first initial.
    const bool upper = (byte >= 'A' && byte <= 'Z') || byte == 0x8E || byte == 0x8F ||
                       byte == 0x90 || byte == 0x92 || byte == 0x99 || byte == 0x9A;
    EXPECT_EQ(isInitialCapital(byte), upper) << byte;
  }
  EXPECT_FALSE(isInitialCapital(kNoChar));
}

// Lines of the bytes the name lists look at, and others, of every length up
// to a line string's: the block scan of a padded line stops where the byte
// walk of the line stops, from every position, and an author list read
// from its padded copy is the one read from the line itself.
TEST(SurnameScan, StopsWhereTheByteWalkStops) {
  // A fixed seed, so a failing line comes up again on the next run; std::uniform_int_distribution
  // may draw other values with another standard library.
  std::mt19937 random(26);
  const std::string_view bytes{";,< .-aAZ>\x8E\xFA"};
  const auto below = [&random](std::size_t n) {
    return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
  };
  for (int round = 0; round < 3000; ++round) {
    std::string line = "AU:";
    const std::size_t length = below(LineView::kCapacity - 3);
    for (std::size_t k = 0; k < length; ++k) {
      // About one byte in three is from the list and the others are e, so there are runs without a
      // stop as well as stops close together.
      line += below(3) == 0 ? bytes[below(bytes.size())] : 'e';
    }
    // With round brackets on the outside this would declare a function; the braces make it an
    // object.
    const PaddedLine padded{LineView(line)};
    // Leaves out the line's last byte, which is the field end mark's place and no part of a name.
    const int last = padded.length() - 1;
    for (int from = 1; from <= last; ++from) {
      ASSERT_EQ(surnameStop(padded.bytes(), from, last),
                reference::surnameStopByBytes(line, from, last))
          << ::testing::PrintToString(line) << " from " << from;
    }
    StringSink sink;
    TextWriter out(sink);
    EntryText entry(out);
    writeAuthorNames(LineView(line), entry, false);
    // writeAuthorList() puts a blank after the names and writeAuthorNames() does not, so it is
    // added before the two are compared.
    entry.put(kBlank);
    entry.flush();
    out.flush();
    // The random bytes include no B, C or d, so neither a BC: tag nor an editor marker can come up
    // and the record adds nothing to the bare names.
    ASSERT_EQ(written(gathered(line + "\r\n" + std::string(kRecordEnd)), writeAuthorList),
              sink.text())
        << ::testing::PrintToString(line);
  }
}

struct SuffixCase {
  const char* name;
  std::string line;
  std::string expected;
  friend void PrintTo(const SuffixCase& c, std::ostream* os) { *os << c.name; }
};

class EditorSuffix : public ::testing::TestWithParam<SuffixCase> {};

TEST_P(EditorSuffix, FollowsTheMarkers) {
  StringSink sink;
  TextWriter out(sink);
  EntryText entry(out);
  writeEditorSuffix(LineString(GetParam().line), entry);
  // The entry's text goes to the writer and the writer's to the sink, so the flushes must come in
  // this order before the sink is read.
  entry.flush();
  out.flush();
  EXPECT_EQ(sink.text(), GetParam().expected);
}

// A marker may be closed by ">" or left open with a blank, and "(Ed.)" comes before "(Eds.)"
// whichever stands first in the line. Right after the tag only the open form counts: "BC:<ed>"
// gives nothing, "BC:<ed " gives " (Ed.).". The editor list of "BC:<ed>" accordingly has no suffix
// either.
INSTANTIATE_TEST_SUITE_P(
    Markers, EditorSuffix,
    ::testing::Values(SuffixCase{"Ed", "BC:Aa, X. <ed>\xFA", " (Ed.)."},
                      SuffixCase{"Eds", "BC:Aa, X. <eds>\xFA", " (Eds.)."},
                      SuffixCase{"EdThenEds", "BC:Aa, X. <eds> <ed>\xFA", " (Ed.). (Eds.)."},
                      SuffixCase{"OpenMarkers", "BC:Aa <ed  <eds \xFA", " (Ed.). (Eds.)."},
                      SuffixCase{"ClosedMarkerRightAfterTagDoesNotCount", "BC:<ed>\xFA", ""},
                      SuffixCase{"OpenMarkerRightAfterTagCounts", "BC:<ed \xFA", " (Ed.)."},
                      SuffixCase{"AuthorMarkerOnly", "BC:Aa, X. <author>\xFA", ""},
                      SuffixCase{"MarkerCutOffByTheLineEnd", "BC:Aa, X. <ed", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines of markers whole and cut, closed and open, anywhere: the walk over
// the "<" bytes finds what the rule's four searches find.
TEST(EditorMarks, TheWalkFindsWhatTheSearchesFind) {
  std::mt19937 random(26);
  // Joined pieces make further markers: "<ed" before ">" is a closed one, before " " an open one,
  // and before "x" none. "AU:" can put a marker right behind a tag.
  const std::vector<std::string> pieces{"<ed>", "<ed ", "<eds>", "<eds ", "<ed", "<e", "<",
                                        "AU:", "x", " ", ">", "<<"};
  for (int round = 0; round < 20000; ++round) {
    std::string line;
    // 0 pieces give an empty line, which both functions have to take.
    const int count = std::uniform_int_distribution<int>(0, 12)(random);
    for (int k = 0; k < count; ++k) {
      line += pieces[std::uniform_int_distribution<std::size_t>(0, pieces.size() - 1)(random)];
    }
    const LineView view(line);
    ASSERT_EQ(editorMarksOf(view), reference::editorMarksBySearches(view))
        << ::testing::PrintToString(line);
  }
}

}  // namespace
}  // namespace bib::formatter
