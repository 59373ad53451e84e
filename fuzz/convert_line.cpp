// Any bytes as a bibliography file, each line through convertLine. Besides
// the sanitizers' watch, every record must have the shape the formatter
// relies on: field lines of a known tag, each at most once and in the order
// of one reference kind, closed by the record-end line; and the records must
// not depend on where the buffers cut the input.

#include "converter/convert_line.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "converter/first_positions.h"
#include "converter/normalise_line.h"
#include "converter/padded_line.h"
#include "converter/record_file.h"
#include "fuzz/fuzz_support.h"
#include "tests/reference/common/line_reading.h"
#include "tests/reference/converter/normalisation.h"

namespace bib::fuzz {
namespace {

// The tags of each kind in the order its writer puts them; a record holds
// some of them, in this order, and perhaps the notice line last.
const std::array<std::vector<std::string_view>, 5> kKindOrders{{
    {"AU:", "BT:", "BD:", "PL:", "PR:", "YR:", "KW:", "AN:"},
    {"AU:", "ST:", "SD:", "BT:", "BC:", "PL:", "PR:", "YR:", "PG:", "KW:", "AN:"},
    {"AU:", "ST:", "SD:", "JR:", "YR:", "V#:", "PG:", "KW:", "AN:"},
    {"AU:", "ST:", "SD:", "YR:", "KW:", "AN:"},
    {"ST:", "SD:", "KW:", "AN:"},
}};

bool inOrderOf(const std::vector<std::string_view>& tags,
               const std::vector<std::string_view>& kind) {
  auto at = kind.begin();
  for (const std::string_view tag : tags) {
    at = std::find(at, kind.end(), tag);
    if (at == kind.end()) return false;
    ++at;
  }
  return true;
}

void checkRecord(std::string_view record, bool lineWasFull) {
  const std::string_view end = converter::kRecordEndLine;
  require(record.size() >= end.size() && record.ends_with(end), "a record ends with its end line");
  std::string_view fields = record.substr(0, record.size() - end.size());
  std::vector<std::string_view> tags;
  while (!fields.empty()) {
    // Field text comes from one line, so a CR only ever ends a field line.
    const std::size_t lineEnd = fields.find("\r\n");
    require(lineEnd != std::string_view::npos, "every field line ends with CR LF");
    const std::string_view line = fields.substr(0, lineEnd);
    fields.remove_prefix(lineEnd + 2);
    require(line.size() >= 4 && line[2] == ':', "a field line begins with its tag");
    require(static_cast<unsigned char>(line.back()) == converter::kFieldEndMark,
            "a field line ends with the field end mark");
    require(line.find('\r') == std::string_view::npos, "field text holds no CR");
    const std::string_view tag = line.substr(0, 3);
    if (tag == "AN:") {
      require(lineWasFull, "only a line that filled 255 bytes gets the notice");
      const std::string_view notice = line.substr(3, line.size() - 4);
      require(notice == "TOO LONG REFERENCE!!!" || notice == "REFERENCE TOO LONG!!!",
              "the notice is one of its two wordings");
    }
    tags.push_back(tag);
  }
  const bool ordered = std::any_of(kKindOrders.begin(), kKindOrders.end(),
                                   [&](const auto& kind) { return inOrderOf(tags, kind); });
  require(ordered, "the fields stand once each, in the order of one kind");
}

// The normalisation rewrites the line as the walk over its bytes does, and
// leaves the zero bytes after it.
void checkNormalisation(const LineString& read) {
  converter::PaddedLine padded(read);
  converter::Landmarks marks;
  converter::normaliseLine(padded, marks);
  require(padded.view() == reference::normalisedByWalking(read.str()),
          "the normalisation rewrites the line as the walk does");
  require(marks.tooLong == read.full() && marks.lineEnd == padded.length() &&
              marks.bodyEnd == padded.length(),
          "the normalisation sets the landmarks of the line it leaves");
  for (std::size_t k = 0; k < converter::PaddedLine::kPadding; ++k) {
    require(padded.data()[padded.size() + k] == 0, "zero bytes follow the normalised line");
  }
}

// The vector pass at either width finds the first positions that the search
// of the line for each text finds.
void checkFirstPositions(const LineString& line) {
  const converter::FirstPositions searched = converter::findFirstPositionsBySearch(line);
  const converter::PaddedLine padded(line);
  require(converter::findFirstPositions(padded, converter::BlockWidth::narrow) == searched &&
              converter::findFirstPositions(padded, converter::widestBlock()) == searched,
          "the vector pass finds the first positions the search finds");
}

// Every line of the file, first one included, through convertLine.
std::string convertEachLine(TextReader& bibliography, TextWriter& out, bool check) {
  converter::RecordFile records(out);
  LineString line;
  std::string all;
  do {
    bibliography.readLine(line);
    const bool full = line.full();
    if (check) {
      checkNormalisation(line);
      checkFirstPositions(line);
    }
    if (!check) {
      converter::convertLine(line, records);
      continue;
    }
    StringSink sink;
    TextWriter one(sink, 1);
    converter::RecordFile record(one);
    const bool wrote = converter::convertLine(line, record);
    one.flush();
    if (wrote) {
      checkRecord(sink.text(), full);
    } else {
      require(sink.text().empty(), "a line that yields nothing writes nothing");
    }
    all += sink.text();
  } while (!bibliography.atEnd());
  return all;
}

// Every line of the input as readLine() or the reading piece by piece gives
// it through a read buffer of `readSize`, each line with its length in front.
std::string linesRead(std::string_view input, std::size_t readSize, bool plain) {
  MemorySource source{std::string(input)};
  BufferedInput buffered(source, readSize);
  TextReader reader(buffered);
  std::string all;
  LineString line;
  while (!reader.atEnd()) {
    if (plain) {
      reference::readLinePiecewise(reader, line);
    } else {
      reader.readLine(line);
    }
    all += std::to_string(line.length());
    all += ':';
    all += line.view();
  }
  return all;
}

}  // namespace
}  // namespace bib::fuzz

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  using namespace bib::fuzz;
  const std::string_view input = asText(data, size);
  std::string checked;
  throughBuffers(
      input, bib::BufferedInput::kDefaultCapacity, bib::TextWriter::kDefaultCapacity,
      [&](bib::TextReader& r, bib::TextWriter& w) { checked = convertEachLine(r, w, true); });
  const std::string cut =
      throughBuffers(input, oddBufferSize(size, 5), oddBufferSize(size, 6),
                     [](bib::TextReader& r, bib::TextWriter& w) { convertEachLine(r, w, false); });
  require(cut == checked, "the records do not depend on the buffer sizes");
  // The lines taken whole from the buffer straight into the padded copy
  // give the records of the lines read into line strings.
  for (const std::size_t readSize : {bib::BufferedInput::kDefaultCapacity, oddBufferSize(size, 8)}) {
    const std::string inPlace =
        throughBuffers(input, readSize, oddBufferSize(size, 6), [](bib::TextReader& r, bib::TextWriter& w) {
          bib::converter::RecordFile records(w);
          bib::converter::convertLines(r, records);
        });
    require(inPlace == checked, "the lines read in place give the records of the copied ones");
  }
  // The lines taken straight from the buffer are those of the plain reading
  // through a buffer of one byte, in which no line is ever whole.
  const std::string plainLines = linesRead(input, 1, true);
  require(linesRead(input, bib::BufferedInput::kDefaultCapacity, false) == plainLines,
          "whole lines read as the plain reading reads them");
  require(linesRead(input, oddBufferSize(size, 7), false) == plainLines,
          "whole lines read as the plain reading reads them, across refills");
  return 0;
}
