#include "common/system_platform.h"

#include <unistd.h>

#include <clocale>
#include <csignal>

#include "common/code_page.h"
#include "common/interrupt_cleanup.h"

namespace bib {
namespace {

// Runs before the members are built: a closed pipe and a file-size limit
// must come back from write(2) as a failed write (101), not end the program
// with a signal, and the terminal's character set comes from the locale.
bool prepareProcess() {
  std::signal(SIGPIPE, SIG_IGN);
  std::signal(SIGXFSZ, SIG_IGN);
  std::setlocale(LC_CTYPE, "");
  installInterruptCleanup();
  return true;
}

}  // namespace

SystemPlatform::SystemPlatform()
    : inputSource_((prepareProcess(), STDIN_FILENO), false, "standard input"),
      outputSink_(STDOUT_FILENO, false, "standard output"),
      input_(inputSource_),
      output_(outputSink_),
      console_(input_, output_, ::isatty(STDOUT_FILENO) == 1, ::isatty(STDIN_FILENO) == 1,
               localeIsUtf8()),
      speaker_(console_),
      files_(input_, output_) {}

}  // namespace bib
