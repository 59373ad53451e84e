// QUENDRAL: a bibliography file to an IBID record file.

#include "common/run_guard.h"
#include "common/system_platform.h"
#include "converter/conversion_run.h"

int main() {
  bib::SystemPlatform system;
  const bib::Platform platform = system.platform();
  return bib::runGuarded(platform.console,
                         [&] { return bib::converter::runConversion(platform); });
}
