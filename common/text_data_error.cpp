/*
 * Turns a text data error into one line on the standard error, giving program, file, line, byte
 * and cause, and hands back the exit status for the caller to end with.
 */
#include "common/text_data_error.h"

#include <sysexits.h>
#include <unistd.h>

#include "common/stand_ins.h"

namespace bib {

// The header gives the status as a plain number, without sysexits.h; on a system whose value
// differs, the build stops here.
static_assert(kDataErrorStatus == EX_DATAERR);

std::string textDataMessage(std::string_view program, const TextDataError& error) {
  std::string message;
  message.append(program).append(": ").append(error.fileName);
  message.append(": line ").append(std::to_string(error.line));
  message.append(", byte ").append(std::to_string(error.byteOffset)).append(": ");
  switch (error.kind) {
    case TextDataError::Kind::notUtf8:
      message.append("not valid UTF-8 (without --utf8, files are read as code page 850)");
      break;
    case TextDataError::Kind::tooManyInLine:
    case TextDataError::Kind::tooManyInRecord:
      message.append("more than ")
          .append(std::to_string(StandIns::kLimit))
          .append(" different characters outside code page 850 in one ")
          .append(error.kind == TextDataError::Kind::tooManyInLine ? "line" : "record");
      break;
  }
  return message;
}

int reportTextDataError(std::string_view program, const TextDataError& error) {
  const std::string line = textDataMessage(program, error) + "\n";
  // A failed write changes nothing: the status is still returned.
  [[maybe_unused]] const ssize_t ignored = ::write(STDERR_FILENO, line.data(), line.size());
  return kDataErrorStatus;
}

}  // namespace bib
