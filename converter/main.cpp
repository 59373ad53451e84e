// QUENDRAL: a bibliography file to an IBID record file.

#include "common/batch_guard.h"
#include "common/command_line.h"
#include "common/diagnostics.h"
#include "common/operand_files.h"
#include "common/run_guard.h"
#include "common/system_platform.h"
#include "converter/conversion_run.h"
#include "converter/program_info.h"

int main(int argc, char** argv) {
  const auto& info = bib::converter::kProgramInfo;
  auto parsed = bib::readCommandLine(argc, argv, info);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const bib::CommandLine& line = std::get<bib::CommandLine>(parsed);

  const bib::TextForm form{.utf8 = line.utf8};
  const auto rules =
      line.rules == "modern" ? bib::converter::Rules::modern : bib::converter::Rules::classic;
  bib::SystemPlatform system;
  const bib::Platform platform = system.platform();
  bib::StandardError diagnostics(info.name);
  const bib::Reporting reporting{&diagnostics, line.verbose};
  if (!line.batch()) {
    return bib::runGuarded(platform.console, info.name, [&] {
      return bib::converter::runConversion(platform, line.exportFormat, form, rules, reporting);
    });
  }
  bib::OperandFiles files(platform.files);
  return bib::runBatchGuarded(info.name, [&] {
    return bib::converter::runConversionBatch(files, line.operands[0], line.operandOr(1, "-"),
                                              line.exportFormat, form, rules, reporting);
  });
}
