// QUENJOIN: new references merged into the main bibliography.

#include "common/arguments.h"
#include "common/run_guard.h"
#include "common/system_platform.h"
#include "merger/merge_run.h"
#include "merger/program_info.h"

int main(int argc, char** argv) {
  if (const auto status = bib::handleArguments(argc, argv, bib::merger::kProgramInfo)) {
    return *status;
  }
  bib::SystemPlatform system;
  const bib::Platform platform = system.platform();
  return bib::runGuarded(platform.console, [&] { return bib::merger::runMerge(platform); });
}
