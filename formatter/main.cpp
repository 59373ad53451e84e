// DRALQUEN: an IBID record file to a bibliography file.

#include "common/batch_guard.h"
#include "common/command_line.h"
#include "common/diagnostics.h"
#include "common/operand_files.h"
#include "common/run_guard.h"
#include "common/system_platform.h"
#include "formatter/formatting_run.h"
#include "formatter/program_info.h"

int main(int argc, char** argv) {
  const auto& info = bib::formatter::kProgramInfo;
  auto parsed = bib::readCommandLine(argc, argv, info);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const bib::CommandLine& line = std::get<bib::CommandLine>(parsed);

  const bib::TextForm form{.utf8 = line.utf8};
  bib::SystemPlatform system;
  const bib::Platform platform = system.platform();
  bib::StandardError diagnostics(info.name);
  const bib::Reporting reporting{&diagnostics, line.verbose};
  if (!line.batch()) {
    return bib::runGuarded(platform.console, info.name, [&] {
      return bib::formatter::runFormatting(platform, line.exportFormat, form, reporting);
    });
  }
  bib::OperandFiles files(platform.files);
  return bib::runBatchGuarded(info.name, [&] {
    return bib::formatter::runFormattingBatch(files, line.operands[0], line.operandOr(1, "-"),
                                              line.exportFormat, form, reporting);
  });
}
