// Any bytes as a bibliography file through the modern reading, as a DOS
// file and, where they are UTF-8, as a Linux one. Besides the sanitizers'
// watch, every record must have the shape the formatter and the export read:
// the TY: line first with a kind word, then field lines of known tags in
// the order of that kind, each with text, at most 251 bytes of it, and the
// field end mark 0xFA before its CR LF, CT: lines only after a full line,
// and the record-end line. Every line that holds text must give exactly one
// record (the first only when it reads as a reference), the record a fresh
// reader gives it, whatever the buffers cut. The faster steps of the
// reading say of each line what the plain rules say.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/text_data_error.h"
#include "converter/record_file.h"
#include "fuzz/fuzz_support.h"
#include "modern/clean_line.h"
#include "modern/convert_lines.h"
#include "modern/read_reference.h"
#include "modern/write_record.h"
#include "tests/reference/modern/clean_line_plain.h"

namespace bib::fuzz {
namespace {

// The tags after TY: in the order writeRecord puts them, for a kind that is
// its own title, for a chapter, and for the others.
const std::vector<std::string_view> kOwnTitleOrder{
    "AU:", "BT:", "JR:", "ET:", "V#:", "I#:", "PG:", "PL:", "PR:",
    "EV:", "YR:", "DA:", "GN:", "DO:", "UR:", "BD:", "KW:"};
const std::vector<std::string_view> kChapterOrder{
    "AU:", "ST:", "BT:", "BC:", "ET:", "V#:", "I#:", "PG:", "PL:",
    "PR:", "EV:", "YR:", "DA:", "GN:", "DO:", "UR:", "SD:", "KW:"};
const std::vector<std::string_view> kPartOrder{
    "AU:", "ST:", "JR:", "ET:", "V#:", "I#:", "PG:", "PL:", "PR:",
    "EV:", "YR:", "DA:", "GN:", "DO:", "UR:", "SD:", "KW:"};

const std::vector<std::string_view>& orderOf(std::string_view kind) {
  if (kind == "book" || kind == "thesis" || kind == "report") return kOwnTitleOrder;
  if (kind == "chapter") return kChapterOrder;
  return kPartOrder;
}

// The lines of a record, each without its CR LF; the record-end line last.
std::vector<std::string_view> recordLines(std::string_view record) {
  std::vector<std::string_view> lines;
  while (!record.empty()) {
    const std::size_t end = record.find("\r\n");
    require(end != std::string_view::npos, "every line of a record ends with CR LF");
    lines.push_back(record.substr(0, end));
    record.remove_prefix(end + 2);
  }
  return lines;
}

// Checks the records of `records` one by one and returns how many there are.
std::size_t checkRecords(std::string_view records) {
  constexpr std::string_view kEnd = converter::kRecordEndLine;
  std::size_t count = 0;
  while (!records.empty()) {
    const std::size_t end = records.find(kEnd);
    require(end != std::string_view::npos, "the records end with the record-end line");
    const std::vector<std::string_view> lines = recordLines(records.substr(0, end));
    records.remove_prefix(end + kEnd.size());
    ++count;
    require(!lines.empty() && lines[0].starts_with("TY:"), "a record begins with its TY: line");
    std::string_view kind = lines[0].substr(3);
    require(!kind.empty() && static_cast<unsigned char>(kind.back()) == converter::kFieldEndMark,
            "the TY: line ends with the field end mark");
    kind.remove_suffix(1);
    const std::array<std::string_view, 7> kKinds{"book",   "chapter", "article", "thesis",
                                                 "report", "webpage", "other"};
    require(std::find(kKinds.begin(), kKinds.end(), kind) != kKinds.end(), "TY: names a kind");
    const std::vector<std::string_view>& order = orderOf(kind);
    auto next = order.begin();
    std::size_t previousText = 0;
    for (std::size_t k = 1; k < lines.size(); ++k) {
      const std::string_view line = lines[k];
      require(line.size() >= 5 && line[2] == ':', "a field line has a tag and text");
      require(static_cast<unsigned char>(line.back()) == converter::kFieldEndMark,
              "a field line ends with the field end mark");
      const std::size_t text = line.size() - 4;
      require(text <= modern::kFieldTextRoom, "a field line holds at most 251 bytes of text");
      const std::string_view tag = line.substr(0, 3);
      if (tag == "CT:") {
        require(previousText == modern::kFieldTextRoom, "CT: goes on only after a full line");
      } else {
        next = std::find(next, order.end(), tag);
        require(next != order.end(), "the tags are those of the kind, once each, in order");
        ++next;
      }
      previousText = text;
    }
  }
  return count;
}

// The lines of a file as the reader gives them, up to the first Ctrl-Z: a
// line ends at any byte of `ends`, and a CR with one LF after it. A DOS
// file's lines end at a CR, a UTF-8 file's at a CR or an LF.
std::vector<std::string_view> linesOf(std::string_view input, std::string_view ends) {
  input = input.substr(0, input.find('\x1A'));
  std::vector<std::string_view> lines;
  while (!input.empty()) {
    const std::size_t end = input.find_first_of(ends);
    lines.push_back(input.substr(0, end));
    if (end == std::string_view::npos) break;
    const bool crLf = input[end] == '\r' && end + 1 < input.size() && input[end + 1] == '\n';
    input.remove_prefix(end + (crLf ? 2 : 1));
  }
  return lines;
}

// The records of the file through buffers of the sizes given, and whether
// its first line was read as a reference.
std::string modernRecords(std::string_view input, bool utf8, std::size_t readSize,
                          std::size_t writeSize, bool* firstConverted = nullptr) {
  return throughBuffers(input, readSize, writeSize, [&](TextReader& reader, TextWriter& writer) {
    if (utf8) reader.useUtf8({"fuzz"});
    converter::RecordFile records(writer);
    std::string firstLine;
    reader.readWholeLine(firstLine);
    if (firstConverted != nullptr) {
      *firstConverted = modern::holdsText(firstLine) &&
                        modern::ReferenceReader().readsAsReference(firstLine, reader.standIns());
    }
    modern::convertLines(reader, firstLine, records);
  });
}

// The records of the lines of a DOS file, each read by a reader that has
// read nothing before.
std::string freshRecords(const std::vector<std::string_view>& lines) {
  return written([&](TextWriter& writer) {
    converter::RecordFile records(writer);
    for (std::size_t k = 0; k < lines.size(); ++k) {
      if (!modern::holdsText(lines[k])) continue;
      modern::ReferenceReader reader;
      if (k == 0 && !reader.readsAsReference(lines[k], nullptr)) continue;
      modern::Reference reference;
      reader.read(lines[k], nullptr, reference);
      modern::writeRecord(reference, records);
    }
  });
}

// The faster steps against the plain rules, on each line of a DOS file.
void checkFasterSteps(const std::vector<std::string_view>& lines) {
  const modern::Characters chars;
  for (const std::string_view line : lines) {
    require(modern::isClean(line, chars) == modern::isCleanByteByByte(line, chars),
            "a line is clean as the rule a byte at a time says");
  }
}

void checkDosRun(std::string_view input) {
  checkFasterSteps(linesOf(input, "\r"));
  const std::string records =
      modernRecords(input, false, BufferedInput::kDefaultCapacity, TextWriter::kDefaultCapacity);
  checkRecords(records);
  require(records == freshRecords(linesOf(input, "\r")),
          "each line with text gives one record, the one a fresh reader gives it");
  require(modernRecords(input, false, oddBufferSize(input.size(), 3),
                        oddBufferSize(input.size(), 4)) == records,
          "the records do not depend on the buffer sizes");
}

void checkUtf8Run(std::string_view input) {
  bool firstConverted = false;
  std::string records;
  try {
    records = modernRecords(input, true, BufferedInput::kDefaultCapacity,
                            TextWriter::kDefaultCapacity, &firstConverted);
  } catch (const TextDataError&) {
    return;
  }
  const std::vector<std::string_view> lines = linesOf(input, "\r\n");
  std::size_t withText = firstConverted ? 1 : 0;
  for (std::size_t k = 1; k < lines.size(); ++k) withText += modern::holdsText(lines[k]);
  require(checkRecords(records) == withText,
          "each line of a UTF-8 file with text gives one record");
  require(modernRecords(input, true, oddBufferSize(input.size(), 5),
                        oddBufferSize(input.size(), 6)) == records,
          "the records of a UTF-8 file do not depend on the buffer sizes");
}

}  // namespace
}  // namespace bib::fuzz

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  const std::string_view input = bib::fuzz::asText(data, size);
  bib::fuzz::checkDosRun(input);
  bib::fuzz::checkUtf8Run(input);
  return 0;
}
