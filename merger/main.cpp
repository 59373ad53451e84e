// QUENJOIN: new references merged into the main bibliography.

#include "common/batch_guard.h"
#include "common/command_line.h"
#include "common/diagnostics.h"
#include "common/operand_files.h"
#include "common/run_guard.h"
#include "common/system_platform.h"
#include "merger/merge_run.h"
#include "merger/program_info.h"

int main(int argc, char** argv) {
  const auto& info = bib::merger::kProgramInfo;
  auto parsed = bib::readCommandLine(argc, argv, info);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const bib::CommandLine& line = std::get<bib::CommandLine>(parsed);

  const bib::TextForm form{.utf8 = line.utf8};
  bib::SystemPlatform system;
  const bib::Platform platform = system.platform();
  bib::StandardError diagnostics(info.name);
  const bib::merger::MergeOptions options{
      line.unique ? bib::merger::Repeats::keepMain : bib::merger::Repeats::keepBoth, line.verbose};
  if (!line.batch()) {
    return bib::runGuarded(platform.console, info.name, [&] {
      return bib::merger::runMerge(platform, diagnostics, form, options);
    });
  }
  bib::OperandFiles files(platform.files);
  if (line.check) {
    return bib::runBatchGuarded(info.name, [&] {
      return bib::merger::runOrderCheck(files, diagnostics, line.operands[0], line.operands[1],
                                         form, options);
    });
  }
  return bib::runBatchGuarded(info.name, [&] {
    return bib::merger::runMergeBatch(files, diagnostics, line.operands[0], line.operands[1],
                                      line.operandOr(2, "-"), form, options);
  });
}
