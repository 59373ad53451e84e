#pragma once
// Lines for the standard error that a run writes without ending: a warning
// about an input, or what a check found. Each begins with the program's
// name, as the batch run's failure line does.

#include <string_view>

namespace bib {

class Diagnostics {
 public:
  virtual ~Diagnostics() = default;
  // Writes "<program>: <text>" and a line end; `text` is in the terminal's
  // characters.
  virtual void line(std::string_view text) = 0;
};

// The real standard error. A failed write throws DosError, as every failed
// write does.
class StandardError final : public Diagnostics {
 public:
  explicit StandardError(std::string_view program) : program_(program) {}
  void line(std::string_view text) override;

 private:
  std::string_view program_;
};

}  // namespace bib
