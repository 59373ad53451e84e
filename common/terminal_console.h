#pragma once
// The console on Linux: the standard output and the standard input. At a
// terminal whose character set is UTF-8 the code page 850 text is shown in
// UTF-8 and typed names are taken as characters; through a file or a pipe the
// bytes pass unchanged and the screen is never "cleared".

#include <optional>

#include "common/buffered_input.h"
#include "common/code_page.h"
#include "common/console.h"
#include "common/text_writer.h"

namespace bib {

class TerminalConsole final : public Console {
 public:
  TerminalConsole(BufferedInput& input, TextWriter& output, bool outputIsTerminal,
                  bool inputIsTerminal, bool utf8);

  void clearScreen() override;
  void write(std::string_view text) override;
  void lineEnd() override;
  std::string readLine() override;
  FileName readName(std::size_t maxChars) override;
  void flush() override { output_.flush(); }

 private:
  BufferedInput& input_;
  TextWriter& output_;
  bool outputIsTerminal_;
  bool inputIsTerminal_;
  std::optional<CodePageConverter> toTerminal_;
  std::optional<CodePageConverter> fromTerminal_;
};

}  // namespace bib
