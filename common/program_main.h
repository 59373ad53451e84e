#pragma once
// What the three programs' mains share: the command line read, the real
// platform and standard error set up, and then either the dialogue at the
// console or a batch run on the operands, each behind its fatal path.

#include <variant>

#include "common/batch_guard.h"
#include "common/command_line.h"
#include "common/diagnostics.h"
#include "common/operand_files.h"
#include "common/platform.h"
#include "common/reporting.h"
#include "common/run_guard.h"
#include "common/system_platform.h"
#include "common/text_form.h"

namespace bib {

// What a run is given besides its files.
struct ProgramRun {
  const CommandLine& line;
  const Platform& platform;
  Diagnostics& diagnostics;
  TextForm form;
  Reporting reporting;
};

// `dialogue(run)` holds the dialogue; `batch(run, files)` works on the
// operands through `files`. Each returns the exit status; help, the version
// and a command line the program does not take end the program first.
template <typename Dialogue, typename Batch>
int runProgram(int argc, char** argv, const ProgramInfo& info, Dialogue dialogue, Batch batch) {
  auto parsed = readCommandLine(argc, argv, info);
  if (const int* status = std::get_if<int>(&parsed)) return *status;
  const CommandLine& line = std::get<CommandLine>(parsed);

  SystemPlatform system;
  const Platform platform = system.platform();
  StandardError diagnostics(info.name);
  const ProgramRun run{line, platform, diagnostics, TextForm{.utf8 = line.utf8},
                       Reporting{&diagnostics, line.verbose}};
  if (!line.batch()) {
    return runGuarded(platform.console, info.name, [&] { return dialogue(run); });
  }
  OperandFiles files(platform.files);
  return runBatchGuarded(info.name, [&] { return batch(run, static_cast<Files&>(files)); });
}

}  // namespace bib
