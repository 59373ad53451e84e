// Continuation lines ("CT:") in records of either reading: each joined to
// the field line before it at the boundary of a line of 255 bytes, so that
// every step reads the field whole, however long, in records that would
// outgrow the buffer's lines, through buffers that cut them anywhere and
// in UTF-8 files.

#include "formatter/continuation_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/text_form.h"
#include "formatter/field_text.h"
#include "formatter/find_field_line.h"
#include "formatter/formatting_run.h"
#include "tests/formatter/ibid_text.h"
#include "tests/support/fake_platform.h"
#include "tests/support/text_files.h"

namespace bib::formatter {
namespace {

using testing::bibliographyOf;
using testing::entryOf;
using testing::gathered;
using testing::kRecordEnd;
using testing::record;

// A field as the record file holds it: 251 bytes of text in its line of
// 255, the rest in continuation lines of as many.
std::vector<std::string> fieldLinesOf(const std::string& tag, const std::string& text) {
  constexpr std::size_t kTextPerLine = 251;
  std::vector<std::string> lines;
  for (std::size_t at = 0; at == 0 || at < text.size(); at += kTextPerLine) {
    lines.push_back((at == 0 ? tag : std::string("CT:")) + text.substr(at, kTextPerLine));
  }
  return lines;
}

std::vector<std::string> joined(std::vector<std::string> fields,
                                const std::vector<std::string>& more) {
  fields.insert(fields.end(), more.begin(), more.end());
  return fields;
}

// Thirty names, of 389 bytes.
std::string manyNames() {
  std::string names;
  for (int k = 1; k <= 30; ++k) {
    names += (k > 1 ? ";Author" : "Author") + std::to_string(10 + k) + ", A. B.";
  }
  return names;
}

std::string manyNamesWritten() {
  std::string names;
  for (int k = 1; k <= 30; ++k) {
    names += (k == 1 ? "" : k == 30 ? ", & " : ", ") + std::string("Author") +
             std::to_string(10 + k) + ", A. B.";
  }
  return names;
}

TEST(ContinuationLines, AFieldLineOf255BytesGoesOnInTheNext) {
  const std::string title(300, 'x');
  const std::vector<std::string> lines = fieldLinesOf("ST:", title);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].size() + 1, 255u) << "with its field end mark";
  const RecordBuffer buffer = gathered(record(joined(lines, {"YR:1999"})));
  EXPECT_EQ(buffer.lineCount, 3);
  EXPECT_EQ(fieldText(fieldLine(buffer, "S", 'T')), title);
  EXPECT_EQ(fieldText(fieldLine(buffer, "Y", 'R')), "1999");
  EXPECT_TRUE(buffer.flags.hasST && buffer.flags.hasYR);
}

TEST(ContinuationLines, AreJoinedToTheLineBeforeOnlyAfterATag) {
  const struct {
    std::string text;
    std::vector<std::string> lines;  // the record's lines after joining
  } kCases[] = {
      {record({"ST:a", "CT:b", "CT:c"}), {"ST:abc\xFA", "\xAEPG\xAF"}},
      {record({"CT:a", "ST:b"}), {"CT:a\xFA", "ST:b\xFA", "\xAEPG\xAF"}},
      {record({"no tag", "CT:b"}), {"no tag\xFA", "CT:b\xFA", "\xAEPG\xAF"}},
      {record({"ST:a", "CT:", "CT:b"}), {"ST:ab\xFA", "\xAEPG\xAF"}},
      // The field end mark is dropped wherever it stands, as in any field.
      {"ST:a!\r\nCT:b?\r\n" + std::string(kRecordEnd), {"ST:ab!", "\xAEPG\xAF"}},
      {record({"ST:a", "CT:b"}) + record({"ST:c"}), {"ST:ab\xFA", "\xAEPG\xAF"}},
  };
  for (const auto& c : kCases) {
    const RecordBuffer buffer = gathered(c.text);
    std::vector<std::string> lines;
    for (int number = 1; number <= buffer.lineCount; ++number) {
      lines.push_back(buffer.line(number).str());
    }
    EXPECT_EQ(lines, c.lines) << c.text;
  }
}

TEST(ContinuationLines, AJoinedFieldIsWrittenWhole) {
  const std::string title = "A study of " + std::string(280, 'y');
  const std::vector<std::string> article = joined(
      joined(fieldLinesOf("AU:", manyNames()), fieldLinesOf("ST:", title)),
      {"JR:Journal", "YR:1999", "V#:3", "PG:1-9"});
  EXPECT_EQ(entryOf(article),
            manyNamesWritten() + " (1999). " + title + ". Journal, 3, 1-9. ");
  EXPECT_EQ(entryOf(joined({"TY:article"}, article)),
            manyNamesWritten() + " (1999). " + title + ". Journal, 3, 1-9.");
}

// The editor marker at the end of a long editor list stands in its last
// continuation line: the joined line has both, and the record is a chapter.
TEST(ContinuationLines, MarkersAfterALongListCount) {
  const std::vector<std::string> chapter =
      joined(joined({"AU:Cee, D.", "ST:A chapter", "BT:Collected."},
                    fieldLinesOf("BC:", manyNames() + " <eds>")),
             {"PL:Bern", "PR:Lang", "YR:2004"});
  const RecordBuffer buffer = gathered(record(chapter));
  EXPECT_TRUE(buffer.flags.hasBCEd);
  EXPECT_TRUE(buffer.layouts.chapterLayout);
  const std::string entry = entryOf(chapter);
  EXPECT_TRUE(entry.starts_with("Cee, D. (2004). A chapter. In A. B. Author11, A. B. Author12,"))
      << entry;
  EXPECT_TRUE(entry.ends_with(", & A. B. Author40 (Eds.). Collected. Bern: Lang. ")) << entry;
}

// A list of 200 names takes ten lines: with the other fields the record has
// more lines than the buffer keeps, and keeps them all once joined.
TEST(ContinuationLines, ARecordPastTheBuffersLinesKeepsItsFields) {
  std::string names;
  for (int k = 0; k < 200; ++k) names += (k > 0 ? ";Name" : "Name") + std::to_string(k) + ", A.";
  std::vector<std::string> fields = fieldLinesOf("AU:", names);
  ASSERT_EQ(fields.size(), 10u);
  for (int k = 0; k < 12; ++k) fields.push_back("KW:[k" + std::to_string(k) + "]");
  fields.insert(fields.end(), {"ST:The title", "YR:1999"});
  const RecordBuffer buffer = gathered(record(fields));
  EXPECT_EQ(buffer.lineCount, 16);
  EXPECT_EQ(fieldText(fieldLine(buffer, "A", 'U')), names);
  const std::string entry = entryOf(fields);
  EXPECT_TRUE(entry.ends_with(", & Name199, A. (1999). The title. ")) << entry;
  // Read through buffers of every size, as records into copies.
  for (const std::size_t size : {1, 2, 3, 7, 64, 255, 256, 4096}) {
    EXPECT_EQ(bibliographyOf(record(fields) + record({"ST:next"}), size),
              entry + "\r\n\r\nnext. \r\n\r\n")
        << size;
  }
}

TEST(ContinuationLines, AJoinedLineStopsGrowingAtItsBound) {
  std::string text;
  const std::string line = "ST:" + std::string(251, 'z') + "\xFA\r\n";
  const std::string more = "CT:" + std::string(251, 'z') + "\xFA\r\n";
  text += line;
  const std::size_t lines = kMostJoinedBytes / 251 + 10;
  for (std::size_t k = 0; k < lines; ++k) text += more;
  text += "YR:1999\xFA\r\n" + std::string(kRecordEnd);
  const RecordBuffer buffer = gathered(text);
  EXPECT_EQ(static_cast<std::size_t>(fieldLine(buffer, "S", 'T').length()), kMostJoinedBytes);
  EXPECT_EQ(fieldText(fieldLine(buffer, "Y", 'R')), "1999");
}

TEST(ContinuationLines, AreJoinedInUtf8FilesToo) {
  // "Łukasz" has a letter code page 850 lacks; the name stands astride the
  // boundary of the two lines.
  const std::string names = std::string(245, 'a') + ", B.;Łukasiewicz, Łukasz;Čapek, K.";
  bib::testing::MemoryFiles files;
  files.files["in"] = "AU:" + names.substr(0, 251 + 1) + "\xC3\xBA\nCT:" + names.substr(252) +
                      "\xC3\xBA\nYR:1999\xC3\xBA\n\xC2\xAEPG\xC2\xAF\n";
  runFormattingBatch(files, "in", "out", {}, TextForm{.utf8 = true});
  EXPECT_EQ(files.files["out"],
            std::string(245, 'a') + ", B., Łukasiewicz, Ł., & Čapek, K. (1999). \n\n");
}

}  // namespace
}  // namespace bib::formatter
