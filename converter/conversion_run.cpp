#include "converter/conversion_run.h"

#include "common/author_year.h"
#include "common/banner.h"
#include "common/dialogue.h"
#include "common/foreign_format.h"
#include "common/line_end_warning.h"
#include "common/run_files.h"
#include "exporter/stand_in_decoding.h"
#include "common/text_reader.h"
#include "converter/conversion_report.h"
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

struct ConversionFiles : RunFiles {
  // The modern reading keeps the first line: it is converted unless it is
  // the file's heading.
  std::string firstLine;
};

// The first line is dropped, or for the modern reading kept, before the
// output is created. The records of a UTF-8 bibliography hold plain dashes
// and quotes where it has typographic ones, since the classic rules read
// page ranges and titles from them; the modern reading tells typographic
// dashes and quotes itself and keeps them as written. The start of the file
// and its heading are looked at for the warnings.
ConversionFiles openFiles(Files& files, const std::string& inputPath, const std::string& outputPath,
                          TextForm form, bool exporting, Rules rules, ConversionTally& tally) {
  ConversionFiles opened;
  form.plainTypography = form.utf8 && rules == Rules::classic;
  const auto readStart = [&](TextReader& input) {
    const std::string_view start = input.lookAhead();
    tally.format = foreignFormatOf(start);
    if (rules == Rules::modern) {
      // The modern reading converts a first line that reads as a reference.
      input.readWholeLine(opened.firstLine);
      return;
    }
    // A file of LF lines, read as DOS text, is its heading alone: the
    // warning of its line ends tells why.
    const bool oneLine = !form.utf8 && hasLinuxLineEnds(start);
    LineString firstLine;
    input.readLine(firstLine);
    tally.headingReadsAsReference = !oneLine && holdsAuthorYearDate(firstLine.view());
  };
  RunFiles& run = opened;
  run = openRunFiles(files, kProgramInfo.name, inputPath, outputPath, form, exporting, readStart);
  return opened;
}

// The export of a UTF-8 bibliography: each record is exported before the
// next line is read, while the stand-ins of its line are still known.
void exportUtf8Lines(TextReader& bibliography, exporter::Format format, TextWriter& out,
                     ConversionTally& tally) {
  const exporter::StandInDecoding decoding(*bibliography.standIns());
  exporter::RecordExport exported(format, out, decoding);
  RecordFile records(exported.records());
  LineString line;
  // One padded copy for all the lines, as in convertLines.
  PaddedLine padded;
  do {
    tally.nextLine();
    bibliography.readLine(line);
    padded.copy(line);
    convertPaddedLine(padded, records, tally);
    exported.records().flush();
  } while (!bibliography.atEnd());
  exported.finish();
}

// The modern reading, into records or straight into an export. Each record
// is exported before the next line is read, while the stand-ins of its line
// are still the reader's.
void convertModern(ConversionFiles& files, std::optional<exporter::Format> format,
                   ConversionTally& tally) {
  TextReader& bibliography = files.input->reader();
  if (!format) {
    RecordFile records(files.output->writer());
    modern::convertLines(bibliography, files.firstLine, records,
                         [&](modern::Kind kind) { tally.noteModernRecord(kind); });
    return;
  }
  std::optional<exporter::StandInDecoding> utf8;
  if (bibliography.readsUtf8()) utf8.emplace(*bibliography.standIns());
  exporter::RecordExport exported(*format, files.output->writer(),
                                  utf8 ? static_cast<const exporter::Decoding&>(*utf8)
                                       : exporter::plainCodePage850());
  RecordFile records(exported.records());
  modern::convertLines(bibliography, files.firstLine, records, [&](modern::Kind kind) {
    exported.records().flush();
    tally.noteModernRecord(kind);
  });
  exported.finish();
}

// With an export format, each record is exported as soon as it is written,
// in memory: no record file stands in between.
void convertFiles(ConversionFiles& files, std::string_view exportFormat, Rules rules,
                  ConversionTally& tally) {
  TextReader& bibliography = files.input->reader();
  const auto format = exporter::parseFormat(exportFormat);
  if (rules == Rules::modern) {
    convertModern(files, format, tally);
  } else if (format && bibliography.readsUtf8()) {
    exportUtf8Lines(bibliography, *format, files.output->writer(), tally);
  } else if (format) {
    exporter::RecordExport exported(*format, files.output->writer());
    RecordFile records(exported.records());
    convertLines(files.input->reader(), records, tally);
    exported.finish();
  } else {
    RecordFile records(files.output->writer());
    convertLines(files.input->reader(), records, tally);
  }
  files.input->close();
  files.output->close();
}

void report(const Reporting& reporting, bool batch, const std::string& inputPath,
            const ConversionTally& tally) {
  const std::string fileName = shownFileName(inputPath);
  if (reporting.warns(batch)) warnOfConversion(*reporting.diagnostics, fileName, tally);
  if (reporting.summarises()) summariseConversion(*reporting.diagnostics, fileName, tally);
}

}  // namespace

int runConversion(const Platform& platform, std::string_view exportFormat, const TextForm& form,
                  Rules rules, const Reporting& reporting) {
  Console& console = platform.console;
  console.clearScreen();
  showBanner(console);
  console.emptyLines(2);
  const FileName inputName =
      askName(console, "Name of file you want to translate into IBID-file: ", kNameLength);
  console.emptyLines(2);
  const FileName outputName =
      askName(console, "Name of new IBID-file you want to create: ", kNameLength);

  ConversionTally tally;
  tally.modern = rules == Rules::modern;
  ConversionFiles files = openFiles(platform.files, inputName.path, outputName.path, form,
                                    !exportFormat.empty(), rules, tally);
  console.emptyLines(2);
  console.write("Working...");
  console.flush();
  convertFiles(files, exportFormat, rules, tally);

  platform.speaker.tone(1000, 200);
  platform.speaker.tone(1200, 300);
  platform.speaker.silence();
  console.emptyLines(3);
  console.write("READY! Results are written in file: ");
  console.writeLine(outputName.shown);
  console.emptyLines(2);
  if (reporting.summarises()) {
    // The screen first, so that nothing is told in the middle of it.
    console.flush();
    report(reporting, false, inputName.path, tally);
  }
  return 0;
}

int runConversionBatch(Files& files, const std::string& inputPath, const std::string& outputPath,
                       std::string_view exportFormat, const TextForm& form, Rules rules,
                       const Reporting& reporting) {
  ConversionTally tally;
  tally.modern = rules == Rules::modern;
  ConversionFiles opened =
      openFiles(files, inputPath, outputPath, form, !exportFormat.empty(), rules, tally);
  convertFiles(opened, exportFormat, rules, tally);
  report(reporting, true, inputPath, tally);
  return 0;
}

}  // namespace bib::converter
