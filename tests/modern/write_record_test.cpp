// A reference of the modern reading as an IBID record: the TY: line first,
// the fields of each kind in their order, nothing for a field without text,
// the editor marks after the names, and CT: lines for a text longer than a
// field line holds.

#include "modern/write_record.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/byte_stream.h"
#include "common/text_writer.h"
#include "tests/converter/line_analysis.h"

namespace bib::modern {
namespace {

using converter::testing::record;

std::string recordOf(const Reference& reference) {
  StringSink sink;
  TextWriter out(sink);
  converter::RecordFile records(out);
  writeRecord(reference, records);
  out.flush();
  return sink.text();
}

// Every field with a text of its own name.
Reference everyField(Kind kind) {
  return Reference{.kind = kind,
                   .authors = {"Author, A.", "Second, B."},
                   .editors = {"Editor, E."},
                   .editorsEdit = EditorMark::editor,
                   .year = "1999b",
                   .date = "May 2",
                   .title = "title",
                   .container = "container",
                   .edition = "2nd",
                   .volume = "12",
                   .issue = "3",
                   .pages = "45-67",
                   .place = "place",
                   .publisher = "publisher",
                   .eventPlace = "event place",
                   .genre = "genre",
                   .doi = "10.5555/x",
                   .url = "https://example.org/x",
                   .description = "description",
                   .keywords = "[keywords]"};
}

using Fields = std::vector<converter::testing::Field>;

// A record of the kind with these fields after its TY: line.
std::string spelled(std::string_view kind, const std::vector<Fields>& parts) {
  std::string bytes = record({{"TY:", kind}});
  bytes.resize(bytes.size() - converter::kRecordEndLine.size());
  for (const Fields& part : parts) {
    for (const auto& [tag, text] : part) bytes.append(tag).append(text).append("\xFA\r\n");
  }
  return bytes.append(converter::kRecordEndLine);
}

// A book, thesis or report is its own title (BT:, BD:); a chapter names
// its collection in BT: and the collection's editors in BC:; the others
// name their own title in ST: and their container in JR:.
TEST(WriteRecord, PutsTheFieldsOfEachKindInTheirOrder) {
  const Fields authors = {{"AU:", "Author, A.;Second, B."}};
  const Fields ownTitle = {{"BT:", "title"}, {"JR:", "container"}};
  const Fields chapter = {{"ST:", "title"}, {"BT:", "container"}, {"BC:", "Editor, E. <ed>"}};
  const Fields part = {{"ST:", "title"}, {"JR:", "container"}};
  const Fields middle = {
      {"ET:", "2nd"},         {"V#:", "12"},        {"I#:", "3"},
      {"PG:", "45-67"},       {"PL:", "place"},     {"PR:", "publisher"},
      {"EV:", "event place"}, {"YR:", "1999b"},     {"DA:", "May 2"},
      {"GN:", "genre"},       {"DO:", "10.5555/x"}, {"UR:", "https://example.org/x"}};
  const Fields ownNotes = {{"BD:", "description"}, {"KW:", "[keywords]"}};
  const Fields partNotes = {{"SD:", "description"}, {"KW:", "[keywords]"}};
  const std::pair<Kind, std::string> kOrders[] = {
      {Kind::book, spelled("book", {authors, ownTitle, middle, ownNotes})},
      {Kind::thesis, spelled("thesis", {authors, ownTitle, middle, ownNotes})},
      {Kind::report, spelled("report", {authors, ownTitle, middle, ownNotes})},
      {Kind::chapter, spelled("chapter", {authors, chapter, middle, partNotes})},
      {Kind::article, spelled("article", {authors, part, middle, partNotes})},
      {Kind::webpage, spelled("webpage", {authors, part, middle, partNotes})},
      {Kind::other, spelled("other", {authors, part, middle, partNotes})},
  };
  for (const auto& [kind, expected] : kOrders) {
    EXPECT_EQ(recordOf(everyField(kind)), expected) << kindWord(kind);
  }
}

TEST(WriteRecord, WritesNoLineForAFieldWithoutText) {
  Reference r;
  EXPECT_EQ(recordOf(r), record({{"TY:", "other"}}));
  // A mark without names is no list of editors.
  r.kind = Kind::chapter;
  r.authorsEdit = EditorMark::editors;
  r.editorsEdit = EditorMark::editor;
  r.title = "title";
  EXPECT_EQ(recordOf(r), record({{"TY:", "chapter"}, {"ST:", "title"}}));
}

TEST(WriteRecord, PutsTheEditorMarkAfterTheLastName) {
  Reference r;
  r.kind = Kind::book;
  r.authors = {"Brandl, T.", "Weiss, C."};
  r.authorsEdit = EditorMark::editors;
  EXPECT_EQ(recordOf(r), record({{"TY:", "book"}, {"AU:", "Brandl, T.;Weiss, C. <eds>"}}));
  r.authors = {"Falkenried, K."};
  r.authorsEdit = EditorMark::editor;
  EXPECT_EQ(recordOf(r), record({{"TY:", "book"}, {"AU:", "Falkenried, K. <ed>"}}));
  r.authors = {"Okonkwo, A. B.", "et al."};
  r.authorsEdit = EditorMark::none;
  EXPECT_EQ(recordOf(r), record({{"TY:", "book"}, {"AU:", "Okonkwo, A. B.;et al."}}));
}

TEST(WriteRecord, NamesEachKindInItsTyLine) {
  const std::pair<Kind, std::string_view> kWords[] = {
      {Kind::book, "book"},     {Kind::chapter, "chapter"}, {Kind::article, "article"},
      {Kind::thesis, "thesis"}, {Kind::report, "report"},   {Kind::webpage, "webpage"},
      {Kind::other, "other"}};
  for (const auto& [kind, word] : kWords) EXPECT_EQ(kindWord(kind), word);
}

// A field line holds 251 bytes of text; a longer text goes on in CT:
// lines of as much again, and joined they are the text, byte for byte.
TEST(WriteRecord, ContinuesALongFieldInCtLines) {
  ASSERT_EQ(kFieldTextRoom, 251u);
  std::string text;
  for (int k = 0; text.size() < 600; ++k) text += static_cast<char>('a' + k % 26);
  const std::string t251 = text.substr(0, 251);
  const std::string t252 = text.substr(0, 252);
  struct LongCase {
    std::string title;
    std::string expected;
  };
  const LongCase kCases[] = {
      {t251, record({{"TY:", "other"}, {"ST:", t251}})},
      {t252, record({{"TY:", "other"}, {"ST:", t251}, {"CT:", text.substr(251, 1)}})},
      {text, record({{"TY:", "other"},
                     {"ST:", t251},
                     {"CT:", text.substr(251, 251)},
                     {"CT:", text.substr(502)}})},
  };
  for (const LongCase& c : kCases) {
    Reference r;
    r.title = c.title;
    EXPECT_EQ(recordOf(r), c.expected) << c.title.size() << " bytes";
  }
}

// The list of names is one text: its mark may be what goes on in CT:.
TEST(WriteRecord, ContinuesANameListWithItsMark) {
  Reference r;
  r.authors = {std::string(247, 'n')};
  r.authorsEdit = EditorMark::editors;
  EXPECT_EQ(recordOf(r),
            record({{"TY:", "other"}, {"AU:", std::string(247, 'n') + " <ed"}, {"CT:", "s>"}}));
}

}  // namespace
}  // namespace bib::modern
