#pragma once
// The fatal path of a batch run: the first failed file operation ends it
// with one line on the standard error in the GNU form, "quendral: refs.bib:
// No such file or directory", and the DOS error number as the exit status.
// As in the dialogue, nothing is closed or completed on the way. A UTF-8
// file's data error ends it the same way, with status 65.

#include <unistd.h>

#include <string>
#include <string_view>

#include "common/dos_error.h"
#include "common/text_data_error.h"

namespace bib {

template <typename Body>
int runBatchGuarded(std::string_view program, Body&& body) {
  try {
    return body();
  } catch (const DosError& error) {
    const std::string line = batchMessage(program, error) + "\n";
    [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, line.data(), line.size());
    return error.code;
  } catch (const TextDataError& error) {
    return reportTextDataError(program, error);
  }
}

}  // namespace bib
