#include "common/operand_files.h"

#include <cerrno>

#include "common/dos_error.h"

namespace bib {
namespace {

// The path the files layer takes for an operand; an empty operand fails as
// the system fails an empty path, and is shown quoted, as GNU tools show it.
std::string pathOf(const std::string& operand, Operation operation) {
  if (operand.empty()) throw DosError{dos::kFileNotFound, operation, ENOENT, "''"};
  return operand == "-" ? std::string() : operand;
}

}  // namespace

std::unique_ptr<InputFile> OperandFiles::openInput(const std::string& operand) {
  return files_.openInput(pathOf(operand, Operation::open));
}

std::unique_ptr<OutputFile> OperandFiles::createOutput(const std::string& operand) {
  return files_.createOutput(pathOf(operand, Operation::create));
}

}  // namespace bib
