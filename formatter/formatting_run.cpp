#include "formatter/formatting_run.h"

#include <memory>
#include <string>

#include "common/banner.h"
#include "common/dialogue.h"
#include "formatter/format_records.h"
#include "formatter/program_info.h"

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

struct FormattingFiles {
  std::unique_ptr<InputFile> input;
  std::unique_ptr<OutputFile> output;
};

// The input is opened before the output is created: a name that cannot be
// read replaces no file, and an output named like the input is written
// beside it until the end.
FormattingFiles openFiles(Files& files, const std::string& inputPath, const std::string& outputPath,
                          const TextForm& form) {
  FormattingFiles opened;
  opened.input = files.openInput(inputPath);
  prepareInput(*opened.input, kProgramInfo.name, inputPath, form);
  CreateOptions protect;
  if (opened.input->identity()) protect.inputs.push_back(*opened.input->identity());
  opened.output = files.createOutput(outputPath, protect);
  prepareOutput(*opened.output, form, opened.input->reader().standIns());
  return opened;
}

void formatFiles(FormattingFiles& files) {
  formatRecords(files.input->reader(), files.output->writer());
  files.input->close();
  files.output->close();
}

}  // namespace

int runFormatting(const Platform& platform, const TextForm& form) {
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

  FormattingFiles files = openFiles(platform.files, inputName.path, outputName.path, form);
  formatFiles(files);
  console.emptyLines(3);
  console.write("Ready! Results are written in file: ");
  console.writeLine(outputName.shown);
  console.emptyLines(2);
  platform.speaker.tone(kToneHz, kToneMs);
  platform.speaker.silence();
  return 0;
}

int runFormattingBatch(Files& files, const std::string& inputPath, const std::string& outputPath,
                       const TextForm& form) {
  FormattingFiles opened = openFiles(files, inputPath, outputPath, form);
  formatFiles(opened);
  return 0;
}

}  // namespace bib::formatter
