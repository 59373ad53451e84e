#pragma once
// The files of a batch run, named by its operands. "-" is the standard input
// or output, which the files layer knows by the empty name; an empty operand
// names no file at all, as for any other command, so an unset variable in a
// script fails instead of reading the terminal or writing to the screen.

#include <memory>
#include <string>

#include "common/files.h"

namespace bib {

class OperandFiles final : public Files {
 public:
  explicit OperandFiles(Files& files) : files_(files) {}

  std::unique_ptr<InputFile> openInput(const std::string& operand) override;
  std::unique_ptr<OutputFile> createOutput(const std::string& operand) override;

 private:
  Files& files_;
};

}  // namespace bib
