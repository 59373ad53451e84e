// QUENJOIN: new references merged into the main bibliography.

#include "common/run_guard.h"
#include "common/system_platform.h"
#include "merger/merge_run.h"

int main() {
  bib::SystemPlatform system;
  const bib::Platform platform = system.platform();
  return bib::runGuarded(platform.console, [&] { return bib::merger::runMerge(platform); });
}
