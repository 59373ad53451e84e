#include "formatter/formatting_run.h"

#include <memory>
#include <string>

#include "common/banner.h"
#include "common/dialogue.h"
#include "common/foreign_format.h"
#include "common/run_files.h"
#include "exporter/stand_in_decoding.h"
#include "common/text_reader.h"
#include "exporter/line_export.h"
#include "exporter/record_export.h"
#include "formatter/format_records.h"
#include "formatter/formatting_report.h"
#include "formatter/program_info.h"
#include "formatter/reference_list.h"

namespace bib::formatter {
namespace {

constexpr int kBannerWidth = 60;
constexpr int kToneHz = 500;
constexpr int kToneMs = 300;

void showBanner(Console& console) {
  writeBanner(console, kBannerWidth,
              {"DRALQUEN (Version 2.0. July 1990)",
               "Translates IBID-format file into normal NB-bibliography.",
               "Rebuilt as free software for Linux.", "",
               "See DRALQUEN.DOC for instructions."});
}

// The start of the file is looked at for the warnings.
RunFiles openFiles(Files& files, const std::string& inputPath, const std::string& outputPath,
                   const TextForm& form, bool exporting, FormattingTally& tally) {
  const auto lookAtStart = [&](TextReader& input) {
    const std::string_view start = input.lookAhead();
    tally.format = foreignFormatOf(start);
    tally.referenceList = tally.format == ForeignFormat::none && looksLikeReferenceList(start);
  };
  return openRunFiles(files, kProgramInfo.name, inputPath, outputPath, form, exporting,
                      lookAtStart);
}

// The record file's lines go to the export whole, however long, so that a
// record is exported as the converter wrote it. Nearly every line and its
// CR LF stand whole in the reader's buffer: one search finds its end, and
// it is copied once, into its record.
void copyLines(TextReader& input, exporter::LineExport& out) {
  LineString line;
  for (;;) {
    // The whole lines buffered go in one run, found where they lie.
    const std::size_t taken = out.wholeLines(input.lookAhead(), LineString::kCapacity);
    if (taken > 0) {
      input.skipAhead(taken);
      continue;
    }
    // A line taken whole begins with no Ctrl-Z: the end is asked only of
    // the others.
    std::string_view whole;
    if (input.takeWholeLineInBuffer(whole)) {
      out.line(whole);
      continue;
    }
    if (input.atEnd()) break;
    TextWriter& pieces = out.pieces();
    input.read(line);
    pieces.write(line.view());
    input.copyRestOfLine(pieces);
    pieces.lineEnd();
    input.skipLineEnd();
  }
}

// The export of a UTF-8 record file: each record's lines share one map of
// stand-ins, and the record is exported at its record-end line, before the
// map is given to the next one. A long line goes in its code page form too.
void exportUtf8Records(TextReader& input, exporter::Format format, TextWriter& out) {
  const exporter::StandInDecoding decoding(*input.standIns());
  exporter::RecordExport exported(format, out, decoding);
  TextWriter& records = exported.records();
  LineString line;
  input.beginRecord();
  while (!input.atEnd()) {
    input.read(line);
    const bool recordEnd = line.at(1) == 0xAE;
    for (;;) {
      records.write(line.view());
      if (!line.full()) break;
      input.read(line);
    }
    records.lineEnd();
    input.skipLineEnd();
    if (recordEnd) {
      records.flush();
      input.beginRecord();
    }
  }
  exported.finish();
}

void formatFiles(RunFiles& files, std::string_view exportFormat, FormattingTally& tally) {
  const auto format = exporter::parseFormat(exportFormat);
  if (format && files.input->reader().readsUtf8()) {
    exportUtf8Records(files.input->reader(), *format, files.output->writer());
  } else if (format) {
    exporter::LineExport exported(*format, files.output->writer());
    copyLines(files.input->reader(), exported);
    exported.finish();
  } else {
    formatRecords(files.input->reader(), files.output->writer(), tally);
  }
  files.input->close();
  files.output->close();
}

void report(const Reporting& reporting, bool batch, const std::string& inputPath, bool exporting,
            const FormattingTally& tally) {
  const std::string fileName = shownFileName(inputPath);
  if (reporting.warns(batch)) warnOfFormatting(*reporting.diagnostics, fileName, tally);
  if (reporting.summarises() && !exporting) {
    summariseFormatting(*reporting.diagnostics, fileName, tally);
  }
}

}  // namespace

int runFormatting(const Platform& platform, std::string_view exportFormat, const TextForm& form,
                  const Reporting& reporting) {
  Console& console = platform.console;
  console.clearScreen();
  console.emptyLines(1);
  showBanner(console);
  console.emptyLines(2);
  const FileName inputName =
      askName(console, "Name of IBID-format file you want to translate: ", kNameLength);
  console.emptyLines(2);
  const FileName outputName =
      askName(console, "Name of new (Nota-Bene) file you want to create: ", kNameLength);
  console.emptyLines(2);
  console.write("Working...");
  console.flush();

  FormattingTally tally;
  RunFiles files = openFiles(platform.files, inputName.path, outputName.path, form,
                                    !exportFormat.empty(), tally);
  formatFiles(files, exportFormat, tally);
  console.emptyLines(3);
  console.write("Ready! Results are written in file: ");
  console.writeLine(outputName.shown);
  console.emptyLines(2);
  if (reporting.summarises()) {
    // The screen first, so that nothing is told in the middle of it.
    console.flush();
    report(reporting, false, inputName.path, !exportFormat.empty(), tally);
  }
  platform.speaker.tone(kToneHz, kToneMs);
  platform.speaker.silence();
  return 0;
}

int runFormattingBatch(Files& files, const std::string& inputPath, const std::string& outputPath,
                       std::string_view exportFormat, const TextForm& form,
                       const Reporting& reporting) {
  FormattingTally tally;
  RunFiles opened =
      openFiles(files, inputPath, outputPath, form, !exportFormat.empty(), tally);
  formatFiles(opened, exportFormat, tally);
  report(reporting, true, inputPath, !exportFormat.empty(), tally);
  return 0;
}

}  // namespace bib::formatter
