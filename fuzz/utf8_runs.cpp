// Any bytes as a UTF-8 input of one of the three programs (chosen by the
// first byte): the run ends in its output or in a data error, never in a
// fault, and its lines taken whole from the buffer are those of the plain
// reading, with the same stand-ins and the same error. Where the rest, read as a DOS file, has CR LF line ends only, its
// UTF-8 form with LF line ends must give exactly the UTF-8 of the DOS run.

#include <string>
#include <string_view>

#include "common/code_page_table.h"
#include "common/text_data_error.h"
#include "common/utf8.h"
#include "converter/convert_line.h"
#include "formatter/format_records.h"
#include "fuzz/fuzz_support.h"
#include "merger/merge.h"
#include "tests/reference/common/line_reading.h"

namespace bib::fuzz {
namespace {

enum class Program { converter, formatter, merger };

struct Sizes {
  std::size_t read;
  std::size_t write;
};

void prepare(TextReader& reader, bool utf8, bool plainTypography) {
  if (utf8) reader.useUtf8({"fuzz", plainTypography});
}

std::string converted(std::string_view input, bool utf8, Sizes sizes) {
  MemorySource source{std::string(input)};
  BufferedInput buffered(source, sizes.read);
  TextReader reader(buffered);
  prepare(reader, utf8, true);
  StringSink sink;
  TextWriter writer(sink, sizes.write);
  if (utf8) writer.useUtf8(reader.standIns());
  LineString heading;
  reader.readLine(heading);
  converter::RecordFile records(writer);
  converter::convertLines(reader, records);
  writer.flush();
  return sink.text();
}

std::string formatted(std::string_view input, bool utf8, Sizes sizes) {
  MemorySource source{std::string(input)};
  BufferedInput buffered(source, sizes.read);
  TextReader reader(buffered);
  prepare(reader, utf8, false);
  StringSink sink;
  TextWriter writer(sink, sizes.write);
  if (utf8) writer.useUtf8(reader.standIns());
  formatter::formatRecords(reader, writer);
  writer.flush();
  return sink.text();
}

// The main file and the new references.
std::string merged(std::string_view mainText, std::string_view newText, bool utf8, Sizes sizes) {
  MemorySource mainSource{std::string(mainText)};
  MemorySource newSource{std::string(newText)};
  BufferedInput mainInput(mainSource, sizes.read);
  BufferedInput newInput(newSource, sizes.read);
  TextReader mainFile(mainInput);
  TextReader newFile(newInput);
  prepare(mainFile, utf8, false);
  prepare(newFile, utf8, false);
  StringSink sink;
  TextWriter writer(sink, sizes.write);
  if (utf8) writer.useUtf8();
  writer.lineEnd();
  merger::mergeBibliographies(mainFile, newFile, writer);
  writer.flush();
  return sink.text();
}

// Each line read the plain way or taken whole where it can be, and what the
// writer makes of it through the reader's stand-ins; a data error ends the
// text with its kind, line and byte. With `perRecord` a record begins at
// every third line, so the map carries over between lines.
std::string linesRead(std::string_view input, bool plain, bool perRecord, std::size_t readSize) {
  MemorySource source{std::string(input)};
  BufferedInput buffered(source, readSize);
  TextReader reader(buffered);
  reader.useUtf8({"fuzz", false});
  StringSink sink;
  TextWriter writer(sink);
  writer.useUtf8(reader.standIns());
  LineString line;
  try {
    for (int number = 0; !reader.atEnd(); ++number) {
      if (perRecord && number % 3 == 0) reader.beginRecord();
      if (plain) {
        reference::readLinePiecewise(reader, line);
      } else {
        reader.readLine(line);
      }
      writer.write(line.view());
      writer.writeRaw(line.view());
      writer.lineEnd();
    }
  } catch (const TextDataError& error) {
    writer.flush();
    return sink.text() + "error " + std::to_string(static_cast<int>(error.kind)) + " " +
           std::to_string(error.line) + " " + std::to_string(error.byteOffset);
  }
  writer.flush();
  return sink.text();
}

// The program's inputs: one file, or for the merger two (the second empty
// for the others).
struct Inputs {
  std::string first;
  std::string second;
};

std::string run(Program program, const Inputs& inputs, bool utf8, Sizes sizes) {
  switch (program) {
    case Program::converter: return converted(inputs.first, utf8, sizes);
    case Program::formatter: return formatted(inputs.first, utf8, sizes);
    case Program::merger: return merged(inputs.first, inputs.second, utf8, sizes);
  }
  return {};
}

// A DOS text as a Linux editor keeps it: each CR LF an LF, each byte its
// character in UTF-8.
std::string linuxTextOf(std::string_view dos) {
  std::string text;
  char encoded[utf8::kMaxSequence];
  for (std::size_t k = 0; k < dos.size(); ++k) {
    if (dos[k] == '\r' && k + 1 < dos.size() && dos[k + 1] == '\n') continue;
    text.append(encoded, utf8::encode(unicodeOf(static_cast<unsigned char>(dos[k])), encoded));
  }
  return text;
}

// Every CR is followed by an LF and every LF follows a CR, up to the Ctrl-Z
// that ends the text; the merger's halves must each be such a text too.
bool hasOnlyCrLfLineEnds(std::string_view text) {
  text = text.substr(0, std::min(text.find('\x1A'), text.size()));
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (text[k] == '\r' && (k + 1 == text.size() || text[k + 1] != '\n')) return false;
    if (text[k] == '\n' && (k == 0 || text[k - 1] != '\r')) return false;
  }
  return true;
}

}  // namespace
}  // namespace bib::fuzz

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, std::size_t size) {
  using namespace bib::fuzz;
  if (size == 0) return 0;
  const auto program = static_cast<Program>(data[0] % 3);
  const std::string_view input = asText(data + 1, size - 1);
  // The merger's main file and new references are the two halves.
  const Inputs given = program == Program::merger
                           ? Inputs{std::string(input.substr(0, input.size() / 2)),
                                    std::string(input.substr(input.size() / 2))}
                           : Inputs{std::string(input), {}};
  const Sizes odd{oddBufferSize(size, 5), oddBufferSize(size, 6)};
  const bool perRecord = program == Program::formatter;
  const std::string plainLines = linesRead(input, true, perRecord, 1);
  require(linesRead(input, false, perRecord, odd.read) == plainLines,
          "lines taken whole are those of the plain reading");
  try {
    run(program, given, true, odd);
  } catch (const bib::TextDataError& error) {
    require(error.line >= 1, "a data error names a line");
    require(error.byteOffset < input.size(), "a data error's byte lies in its file");
  }

  if (!hasOnlyCrLfLineEnds(given.first) || !hasOnlyCrLfLineEnds(given.second)) return 0;
  const Inputs linux{linuxTextOf(given.first), linuxTextOf(given.second)};
  const Sizes whole{bib::BufferedInput::kDefaultCapacity, bib::TextWriter::kDefaultCapacity};
  const std::string wanted = linuxTextOf(run(program, given, false, whole));
  require(run(program, linux, true, odd) == wanted, "the UTF-8 run is the UTF-8 of the DOS run");
  return 0;
}
