// DRALQUEN: an IBID record file to a bibliography file.

#include "common/arguments.h"
#include "common/run_guard.h"
#include "common/system_platform.h"
#include "formatter/formatting_run.h"
#include "formatter/program_info.h"

int main(int argc, char** argv) {
  // A status returned here ends the program at once, before the platform is built.
  if (const auto status = bib::handleArguments(argc, argv, bib::formatter::kProgramInfo)) {
    return *status;
  }
  bib::SystemPlatform system;
  const bib::Platform platform = system.platform();
  // No export format or text form is passed, so the defaults hold and the dialogue writes a
  // bibliography.
  return bib::runGuarded(platform.console,
                         [&] { return bib::formatter::runFormatting(platform); });
}
