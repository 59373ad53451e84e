#include "converter/conversion_run.h"

#include "common/banner.h"
#include "common/dialogue.h"
#include "common/text_reader.h"
#include "converter/convert_line.h"
#include "converter/record_file.h"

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

// Every line after the first becomes at most one record. The end test
// follows each line, so at least one line is read after the dropped one.
void convertLines(TextReader& bibliography, RecordFile& records) {
  LineString line;
  do {
    bibliography.readLine(line);
    convertLine(line, records);
  } while (!bibliography.atEnd());
}

}  // namespace

int runConversion(const Platform& platform) {
  Console& console = platform.console;
  console.clearScreen();
  showBanner(console);
  console.emptyLines(2);
  const FileName inputName =
      askName(console, "Name of file you want to translate into IBID-file: ", kNameLength);
  console.emptyLines(2);
  const FileName outputName =
      askName(console, "Name of new IBID-file you want to create: ", kNameLength);

  // The input is opened, and its first line dropped, before the output is
  // created: a name that cannot be read replaces no file.
  const auto input = platform.files.openInput(inputName.path);
  LineString firstLine;
  input->reader().readLine(firstLine);
  CreateOptions protect;
  if (input->identity()) protect.inputs.push_back(*input->identity());
  const auto output = platform.files.createOutput(outputName.path, protect);

  console.emptyLines(2);
  console.write("Working...");
  console.flush();

  RecordFile records(output->writer());
  convertLines(input->reader(), records);

  input->close();
  output->close();
  platform.speaker.tone(1000, 200);
  platform.speaker.tone(1200, 300);
  platform.speaker.silence();
  console.emptyLines(3);
  console.write("READY! Results are written in file: ");
  console.writeLine(outputName.shown);
  console.emptyLines(2);
  return 0;
}

}  // namespace bib::converter
