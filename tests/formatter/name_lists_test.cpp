#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formatter/author_list.h"
#include "formatter/editor_list.h"
#include "formatter/editor_suffix.h"
#include "tests/formatter/ibid_text.h"

namespace bib::formatter {
namespace {

using testing::gathered;
using testing::record;
using testing::written;

enum class List { authors, editors };

struct NameListCase {
  const char* name;
  List list;
  std::vector<std::string> fields;  // without their field end marks
  std::string expected;
};

class NameLists : public ::testing::TestWithParam<NameListCase> {};

TEST_P(NameLists, WritesTheListAsTheEntryHasIt) {
  const NameListCase& c = GetParam();
  const RecordBuffer buffer = gathered(record(c.fields));
  const std::string out = c.list == List::authors ? written(buffer, writeAuthorList)
                                                  : written(buffer, writeEditorList);
  EXPECT_EQ(out, c.expected);
}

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
        NameListCase{"InitialsWithoutBlanksAreOneWord", List::authors, {"AU:Aa, T.A."},
                     "Aa, T. "},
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

struct SuffixCase {
  const char* name;
  std::string line;
  std::string expected;
};

class EditorSuffix : public ::testing::TestWithParam<SuffixCase> {};

TEST_P(EditorSuffix, FollowsTheMarkers) {
  StringSink sink;
  TextWriter out(sink);
  writeEditorSuffix(LineString(GetParam().line), out);
  out.flush();
  EXPECT_EQ(sink.text(), GetParam().expected);
}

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

}  // namespace
}  // namespace bib::formatter
