#include "converter/conversion_run.h"

#include "common/banner.h"
#include "common/dialogue.h"
#include "exporter/stand_in_decoding.h"
#include "common/text_reader.h"
#include "converter/convert_line.h"
#include "converter/program_info.h"
#include "converter/record_file.h"
#include "exporter/record_export.h"
#include "modern/convert_lines.h"

namespace bib::converter {
namespace {

constexpr int kBannerWidth = 67;

void showBanner(Console& console) {
  writeBanner(console, kBannerWidth,
              {"QUENDRAL (Version 2.0, July 1990)",
               "This program translates bibliographical items into IBID format.",
               "Bibliography to IBID records, rebuilt as free software for Linux.", "",
               "See QUENDRAL.DOC for instructions to use this program."});
}

struct ConversionFiles {
  std::unique_ptr<InputFile> input;
  std::unique_ptr<OutputFile> output;
  // The modern reading keeps the first line: it is converted unless it is
  // the file's heading.
  std::string firstLine;
};

// The input is opened, and its first line dropped, before the output is
// created: a name that cannot be read creates no file. The records of a
// UTF-8 bibliography hold plain dashes and quotes where it has typographic
// ones, since the classic rules read page ranges and titles from them. An export
// writes UTF-8 of its own, so only a record file is set up as UTF-8.
ConversionFiles openFiles(Files& files, const std::string& inputPath, const std::string& outputPath,
                          TextForm form, bool exporting, Rules rules) {
  ConversionFiles opened;
  opened.input = files.openInput(inputPath);
  // The modern reading tells typographic dashes and quotes itself and
  // keeps them as written.
  form.plainTypography = form.utf8 && rules == Rules::classic;
  prepareInput(*opened.input, kProgramInfo.name, inputPath, form);
  if (rules == Rules::modern) {
    opened.input->reader().readWholeLine(opened.firstLine);
  } else {
    LineString firstLine;
    opened.input->reader().readLine(firstLine);
  }
  opened.output = files.createOutput(outputPath);
  if (!exporting) prepareOutput(*opened.output, form, opened.input->reader().standIns());
  return opened;
}

// The export of a UTF-8 bibliography: each record is exported before the
// next line is read, while the stand-ins of its line are still known.
void exportUtf8Lines(TextReader& bibliography, exporter::Format format, TextWriter& out) {
  const exporter::StandInDecoding decoding(*bibliography.standIns());
  exporter::RecordExport exported(format, out, decoding);
  RecordFile records(exported.records());
  LineString line;
  // One padded copy for all the lines, as in convertLines.
  PaddedLine padded;
  do {
    bibliography.readLine(line);
    padded.copy(line);
    convertPaddedLine(padded, records);
    exported.records().flush();
  } while (!bibliography.atEnd());
  exported.finish();
}

// The modern reading, into records or straight into an export. Each record
// is exported before the next line is read, while the stand-ins of its line
// are still the reader's.
void convertModern(ConversionFiles& files, std::optional<exporter::Format> format) {
  TextReader& bibliography = files.input->reader();
  if (!format) {
    RecordFile records(files.output->writer());
    modern::convertLines(bibliography, files.firstLine, records);
    return;
  }
  std::optional<exporter::StandInDecoding> utf8;
  if (bibliography.readsUtf8()) utf8.emplace(*bibliography.standIns());
  exporter::RecordExport exported(*format, files.output->writer(),
                                  utf8 ? static_cast<const exporter::Decoding&>(*utf8)
                                       : exporter::plainCodePage850());
  RecordFile records(exported.records());
  modern::convertLines(bibliography, files.firstLine, records,
                       [&] { exported.records().flush(); });
  exported.finish();
}

// With an export format, each record is exported as soon as it is written,
// in memory: no record file stands in between.
void convertFiles(ConversionFiles& files, std::string_view exportFormat, Rules rules) {
  TextReader& bibliography = files.input->reader();
  const auto format = exporter::parseFormat(exportFormat);
  if (rules == Rules::modern) {
    convertModern(files, format);
  } else if (format && bibliography.readsUtf8()) {
    exportUtf8Lines(bibliography, *format, files.output->writer());
  } else if (format) {
    exporter::RecordExport exported(*format, files.output->writer());
    RecordFile records(exported.records());
    convertLines(files.input->reader(), records);
    exported.finish();
  } else if (bibliography.readsUtf8()) {
    RecordFile records(files.output->writer());
    convertUtf8Lines(bibliography, records);
  } else {
    RecordFile records(files.output->writer());
    convertLines(files.input->reader(), records);
  }
  files.input->close();
  files.output->close();
}

}  // namespace

int runConversion(const Platform& platform, std::string_view exportFormat, const TextForm& form,
                  Rules rules) {
  Console& console = platform.console;
  console.clearScreen();
  showBanner(console);
  console.emptyLines(2);
  const FileName inputName =
      askName(console, "Name of file you want to translate into IBID-file: ", kNameLength);
  console.emptyLines(2);
  const FileName outputName =
      askName(console, "Name of new IBID-file you want to create: ", kNameLength);

  ConversionFiles files = openFiles(platform.files, inputName.path, outputName.path, form,
                                    !exportFormat.empty(), rules);
  console.emptyLines(2);
  console.write("Working...");
  console.flush();
  convertFiles(files, exportFormat, rules);

  platform.speaker.tone(1000, 200);
  platform.speaker.tone(1200, 300);
  platform.speaker.silence();
  console.emptyLines(3);
  console.write("READY! Results are written in file: ");
  console.writeLine(outputName.shown);
  console.emptyLines(2);
  return 0;
}

int runConversionBatch(Files& files, const std::string& inputPath, const std::string& outputPath,
                       std::string_view exportFormat, const TextForm& form, Rules rules) {
  ConversionFiles opened =
      openFiles(files, inputPath, outputPath, form, !exportFormat.empty(), rules);
  convertFiles(opened, exportFormat, rules);
  return 0;
}

}  // namespace bib::converter
