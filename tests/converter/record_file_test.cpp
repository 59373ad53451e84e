#include "converter/record_file.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "common/byte_stream.h"
#include "converter/padded_line.h"

namespace bib::converter {
namespace {

TEST(RecordFile, WritesFieldNoticeAndRecordEndLines) {
  StringSink sink;
  TextWriter out(sink);
  RecordFile records(out);
  records.field("AU:", "Smith, J.");
  records.field("V#:", "");
  records.beginField("BC:");
  records.text("Editor, E.");
  records.mark(" <ed>");
  records.endField();
  records.noticeLine("TOO LONG REFERENCE!!!");
  records.recordEnd();
  out.flush();
  EXPECT_EQ(sink.text(),
            "AU:Smith, J.\xFA\r\n"
            "V#:\xFA\r\n"
            "BC:Editor, E. <ed>\xFA\r\n"
            "AN:TOO LONG REFERENCE!!!\xFA\r\n"
            "\xAEPG\xAF\r\n");
}

// Texts cut from the line are copied in whole blocks past their ends; what
// reaches the file is each text and nothing after it, for texts that end at
// the line's last byte, are empty or longer than a block, and for a record
// so long that it goes to the writer in parts.
TEST(RecordFile, TextsCutFromTheLineAreWrittenToTheirEnds) {
  std::string text;
  for (int k = 0; k < LineView::kCapacity; ++k) text.push_back(static_cast<char>('A' + k % 26));
  const PaddedLine padded(LineView{text});
  const std::string_view line = padded.view();
  struct Cut {
    std::size_t from;
    std::size_t length;
  };
  const Cut cuts[] = {{0, 0}, {0, 1}, {3, 63}, {3, 64}, {3, 65}, {250, 5}, {254, 1}, {255, 0},
                      {0, 255}, {100, 155}, {190, 65}};
  StringSink sink;
  TextWriter out(sink);
  RecordFile records(out);
  records.cutFrom(padded);
  std::string expected;
  for (int round = 0; round < 20; ++round) {
    for (const Cut& cut : cuts) {
      records.field("ST:", line.substr(cut.from, cut.length));
      expected.append("ST:").append(line.substr(cut.from, cut.length)).append("\xFA\r\n");
      records.beginField("BC:");
      records.text(line.substr(cut.from, cut.length));
      records.mark(" <ed>");
      records.endField();
      expected.append("BC:").append(line.substr(cut.from, cut.length)).append(" <ed>\xFA\r\n");
    }
  }
  records.recordEnd();
  records.endCut();
  out.flush();
  ASSERT_GT(expected.size(), 4096u);
  EXPECT_EQ(sink.text(), expected + "\xAEPG\xAF\r\n");
}

}  // namespace
}  // namespace bib::converter
