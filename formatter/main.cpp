// DRALQUEN: an IBID record file to a bibliography file.

#include "common/run_guard.h"
#include "common/system_platform.h"
#include "formatter/formatting_run.h"

int main() {
  bib::SystemPlatform system;
  const bib::Platform platform = system.platform();
  return bib::runGuarded(platform.console,
                         [&] { return bib::formatter::runFormatting(platform); });
}
