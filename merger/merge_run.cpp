#include "merger/merge_run.h"

#include <memory>
#include <string_view>

#include "common/banner.h"
#include "common/code_page.h"
#include "common/dialogue.h"
#include "common/dos_error.h"
#include "merger/merge.h"
#include "merger/merge_report.h"
#include "merger/order_report.h"
#include "merger/program_info.h"

namespace bib::merger {
namespace {

constexpr int kBannerWidth = 65;
constexpr int kToneHz = 1000;
constexpr int kToneMs = 300;

void showBanner(Console& console) {
  console.emptyLines(1);
  writeBanner(console, kBannerWidth,
              {" QUENJOIN. Adds file of new references to Main Bibliography.",
               " Rebuilt for Linux. Version 1.0. August 1990. NotaBene Format."});
  console.emptyLines(2);
}

// An input opened as soon as it is named, or the DOS error number of the
// failed open.
struct OpenedInput {
  std::unique_ptr<InputFile> file;
  int error = 0;
};

OpenedInput openInput(Files& files, const FileName& name) {
  try {
    return {files.openInput(name.path), 0};
  } catch (const DosError& failure) {
    return {nullptr, failure.code};
  }
}

// The same words whatever kept the file from opening; the exit status tells
// the reason, as the fatal path would, so a script sees the run failed.
int abortRun(Console& console, const FileName& name, int error) {
  console.clearScreen();
  console.emptyLines(2);
  console.write("PROGRAM ABORTED. File not found. ");
  console.write(name.shown);
  console.writeLine(". Check files or retype.");
  console.emptyLines(1);
  return error;
}

bool declined(std::string_view answer) {
  return !answer.empty() && (answer.front() == 'N' || answer.front() == 'n');
}

MergeTally mergeFiles(InputFile& mainFile, InputFile& newFile, OutputFile& mergedFile,
                      Repeats repeats) {
  MergeTally tally =
      mergeBibliographies(mainFile.reader(), newFile.reader(), mergedFile.writer(), repeats);
  mainFile.close();
  newFile.close();
  mergedFile.close();
  return tally;
}

// After a merge: the order as always, then the repeats when `warnOfRepeat`,
// then the summary when asked.
void reportMerge(Diagnostics& diagnostics, const InputNames& names, const MergeTally& tally,
                 const MergeOptions& options, bool warnOfRepeat) {
  const bool utf8 = localeIsUtf8();
  warnOfOrder(diagnostics, names, tally.order, utf8);
  if (warnOfRepeat) warnOfRepeats(diagnostics, names, tally, options.repeats, utf8);
  if (options.verbose) summariseMerge(diagnostics, names, tally, true);
}

// A name typed empty is the standard input, which a command line names "-".
std::string givenName(const FileName& name) { return name.path.empty() ? "-" : name.path; }

}  // namespace

int runMerge(const Platform& platform, Diagnostics& diagnostics, const TextForm& form,
             const MergeOptions& options) {
  Console& console = platform.console;
  console.clearScreen();
  showBanner(console);

  const FileName mainName = askName(console, "Filename of your MAIN bibliography: ", kNameLength);
  const OpenedInput mainFile = openInput(platform.files, mainName);
  if (!mainFile.file) return abortRun(console, mainName, mainFile.error);
  console.emptyLines(2);

  const FileName newName =
      askName(console, "File with NEW bibliographical references: ", kNameLength);
  const OpenedInput newFile = openInput(platform.files, newName);
  if (!newFile.file) return abortRun(console, newName, newFile.error);
  console.emptyLines(2);

  const FileName mergedName =
      askName(console, "Filename of new (merged) bibliography: ", kNameLength);
  const auto mergedFile = platform.files.createOutput(mergedName.path);
  prepareOutput(*mergedFile, form);
  mergedFile->writer().lineEnd();

  console.emptyLines(2);
  console.write("OK? Add new references now? Y/N ");
  // Declined, a new name is left an empty file and a file that was there
  // before keeps what it held.
  if (declined(console.readLine())) {
    mergedFile->leaveUnwritten();
    return 0;
  }
  console.emptyLines(2);
  console.flush();

  // Only now, with every answer read, may a look at the start of an input
  // read on from a standard input that the answers share.
  prepareInput(*mainFile.file, kProgramInfo.name, mainName.path, form);
  prepareInput(*newFile.file, kProgramInfo.name, newName.path, form);

  const MergeTally tally = mergeFiles(*mainFile.file, *newFile.file, *mergedFile, options.repeats);
  console.clearScreen();
  console.emptyLines(1);
  console.writeLine("READY ADDING REFERENCES!");
  // After the screen is cleared, so that the warnings stay in sight.
  console.flush();
  reportMerge(diagnostics, {givenName(mainName), givenName(newName)}, tally, options,
              options.verbose);
  platform.speaker.tone(kToneHz, kToneMs);
  platform.speaker.silence();
  return 0;
}

int runMergeBatch(Files& files, Diagnostics& diagnostics, const std::string& mainOperand,
                  const std::string& newOperand, const std::string& mergedOperand,
                  const TextForm& form, const MergeOptions& options) {
  const auto mainFile = files.openInput(mainOperand);
  prepareInput(*mainFile, kProgramInfo.name, mainOperand, form);
  const auto newFile = files.openInput(newOperand);
  prepareInput(*newFile, kProgramInfo.name, newOperand, form);
  const auto mergedFile = files.createOutput(mergedOperand);
  prepareOutput(*mergedFile, form);
  mergedFile->writer().lineEnd();
  const MergeTally tally = mergeFiles(*mainFile, *newFile, *mergedFile, options.repeats);
  reportMerge(diagnostics, {mainOperand, newOperand}, tally, options, true);
  return 0;
}

int runOrderCheck(Files& files, Diagnostics& diagnostics, const std::string& mainOperand,
                  const std::string& newOperand, const TextForm& form,
                  const MergeOptions& options) {
  const auto mainFile = files.openInput(mainOperand);
  prepareInput(*mainFile, kProgramInfo.name, mainOperand, form);
  const auto newFile = files.openInput(newOperand);
  prepareInput(*newFile, kProgramInfo.name, newOperand, form);
  const MergeTally tally = checkInputs(mainFile->reader(), newFile->reader());
  mainFile->close();
  newFile->close();
  const InputNames names{mainOperand, newOperand};
  const bool utf8 = localeIsUtf8();
  reportOrder(diagnostics, names, tally.order, utf8);
  reportRepeats(diagnostics, names, tally, utf8);
  if (options.verbose) summariseMerge(diagnostics, names, tally, false);
  return tally.order.inOrder() ? 0 : kOutOfOrderStatus;
}

}  // namespace bib::merger
