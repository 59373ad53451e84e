#include "common/text_form.h"

#include <unistd.h>

#include "common/line_end_warning.h"

namespace bib {
namespace {

// A warning that cannot be written (a closed standard error) changes
// nothing in the run, so its result is not a failure.
void writeWarning(const std::string& warning) {
  const std::string line = warning + "\n";
  std::string_view rest = line;
  while (!rest.empty()) {
    const ssize_t n = ::write(STDERR_FILENO, rest.data(), rest.size());
    if (n <= 0) return;
    rest.remove_prefix(static_cast<std::size_t>(n));
  }
}

}  // namespace

std::string shownFileName(const std::string& path) {
  return path.empty() ? std::string("standard input") : path;
}

void prepareInput(InputFile& input, std::string_view program, const std::string& path,
                  const TextForm& form) {
  TextReader& reader = input.reader();
  if (form.utf8) {
    reader.useUtf8({shownFileName(path), form.plainTypography});
    return;
  }
  if (hasLinuxLineEnds(reader.lookAhead())) {
    writeWarning(linuxLineEndWarning(program, shownFileName(path)));
  }
}

void prepareOutput(OutputFile& output, const TextForm& form, const StandIns* standIns) {
  if (form.utf8) output.useUtf8(standIns);
}

}  // namespace bib
