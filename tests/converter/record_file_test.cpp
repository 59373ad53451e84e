#include "converter/record_file.h"

#include <gtest/gtest.h>

#include "common/byte_stream.h"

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
  records.text(" <ed>");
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

}  // namespace
}  // namespace bib::converter
