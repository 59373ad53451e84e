// QUENDRAL: a bibliography file to an IBID record file.

#include "common/arguments.h"
#include "common/run_guard.h"
#include "common/system_platform.h"
#include "converter/conversion_run.h"
#include "converter/program_info.h"

int main(int argc, char** argv) {
  if (const auto status = bib::handleArguments(argc, argv, bib::converter::kProgramInfo)) {
    return *status;
  }
  bib::SystemPlatform system;
  const bib::Platform platform = system.platform();
  return bib::runGuarded(platform.console,
                         [&] { return bib::converter::runConversion(platform); });
}
