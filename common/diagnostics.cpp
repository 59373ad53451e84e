/*
 * Writes each diagnostic as one assembled line straight to the standard error, going on after
 * short writes.
 */
#include "common/diagnostics.h"

#include <unistd.h>

#include <cerrno>
#include <string>

#include "common/dos_error.h"

namespace bib {

void StandardError::line(std::string_view text) {
  std::string whole;
  whole.reserve(program_.size() + text.size() + 3);
  whole.append(program_).append(": ").append(text).append("\n");
  std::string_view rest = whole;
  while (!rest.empty()) {
    const ssize_t n = ::write(STDERR_FILENO, rest.data(), rest.size());
    // A signal that interrupts the write before any byte moved is no failure: try again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) throwErrno(Operation::write);
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace bib
