/*
 * Judges a file's line ends by its first bytes and words the warning.
 */
#include "common/line_end_warning.h"

#include <algorithm>

#include "common/buffered_input.h"

namespace bib {

bool hasLinuxLineEnds(std::string_view start) {
  start = start.substr(0, std::min(start.size(), kLineEndSample));
  // Without a Ctrl-Z, find gives npos and the min keeps the whole sample.
  start = start.substr(0, std::min(start.find(static_cast<char>(kEndOfText)), start.size()));
  // One CR LF is enough for false: "a\nb\r\n" passes as DOS text.
  return start.find('\n') != std::string_view::npos && start.find("\r\n") == std::string_view::npos;
}

std::string linuxLineEndWarning(std::string_view program, std::string_view fileName) {
  std::string warning;
  warning.append(program).append(": warning: ").append(fileName);
  warning.append(
      " has LF line ends; as a DOS text file it is one line (use --utf8 for Linux text files)");
  return warning;
}

}  // namespace bib
