#pragma once
// The one fatal path. A run's body throws DosError at the first failed file or
// console operation; here its message is written at the cursor and the error
// number becomes the exit status. Nothing is closed or completed on the way:
// the new file an output was being written to is removed as the run's files
// go, and a file of the output's name keeps what it held. A UTF-8 file's
// data error is told on the standard error, after what the screen holds,
// under the program's name, with status 65.

#include <unistd.h>

#include <string>
#include <string_view>

#include "common/console.h"
#include "common/dos_error.h"
#include "common/text_data_error.h"

namespace bib {

template <typename Body>
int runGuarded(Console& console, std::string_view program, Body&& body) {
  try {
    const int status = body();
    console.flush();
    return status;
  } catch (const DosError& error) {
    const std::string message = fatalMessage(error);
    try {
      console.write(message);
      console.lineEnd();
      console.flush();
    } catch (const DosError&) {
      // The console itself failed (a closed pipe): the standard error is all
      // that is left to tell it.
      const std::string line = message + "\n";
      [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, line.data(), line.size());
    }
    return error.code;
  } catch (const TextDataError& error) {
    try {
      console.flush();
    } catch (const DosError&) {
      // The screen is lost (a closed pipe); the standard error still tells.
    }
    return reportTextDataError(program, error);
  }
}

}  // namespace bib
