#include "common/terminal_console.h"

#include <cstring>

namespace bib {
namespace {

// More than any answer needs; the rest of a longer line is passed over.
constexpr std::size_t kTypedLineLimit = 4096;

}  // namespace

TerminalConsole::TerminalConsole(BufferedInput& input, TextWriter& output, bool outputIsTerminal,
                                 bool inputIsTerminal, bool utf8)
    : input_(input),
      output_(output),
      outputIsTerminal_(outputIsTerminal),
      inputIsTerminal_(inputIsTerminal) {
  if (outputIsTerminal && utf8) {
    toTerminal_.emplace("UTF-8", "CP850");
    if (!toTerminal_->usable()) toTerminal_.reset();
  }
  if ((inputIsTerminal || outputIsTerminal) && utf8) {
    fromTerminal_.emplace("CP850", "UTF-8");
    if (!fromTerminal_->usable()) fromTerminal_.reset();
  }
}

void TerminalConsole::clearScreen() {
  if (outputIsTerminal_) output_.write("\x1b[H\x1b[2J");
}

void TerminalConsole::write(std::string_view text) {
  if (toTerminal_) {
    output_.write(toTerminal_->convert(text));
  } else {
    output_.write(text);
  }
}

void TerminalConsole::lineEnd() { output_.lineEnd(); }

std::string TerminalConsole::readLine() {
  flush();
  std::string line;
  for (;;) {
    const unsigned char* bytes = input_.data();
    const std::size_t available = input_.available();
    if (available == 0) break;
    const void* lf = std::memchr(bytes, '\n', available);
    const std::size_t n =
        lf ? static_cast<std::size_t>(static_cast<const unsigned char*>(lf) - bytes) : available;
    // A typed line is short; a line of megabytes on the standard input is
    // passed over rather than held.
    if (line.size() < kTypedLineLimit) {
      line.append(reinterpret_cast<const char*>(bytes),
                  std::min<std::size_t>(n, kTypedLineLimit - line.size()));
    }
    input_.advance(lf ? n + 1 : n);
    if (lf) break;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

FileName TerminalConsole::readName(std::size_t maxChars) {
  const std::string typed = readLine();
  if (inputIsTerminal_ && fromTerminal_) {
    // Characters as the user sees them: the name goes to the file system in
    // UTF-8 as typed, and back to the screen through code page 850.
    const std::string path(firstUtf8Characters(typed, maxChars));
    return {path, fromTerminal_->convert(path)};
  }
  // Piped answers keep their bytes. Only what a UTF-8 screen shows of them
  // depends on how they were written: a script of this locale writes UTF-8,
  // one that shares the files' habits writes code page 850.
  const std::string kept = typed.substr(0, std::min(maxChars, typed.size()));
  if (toTerminal_ && fromTerminal_ && looksLikeUtf8(kept)) {
    return {kept, fromTerminal_->convert(kept)};
  }
  return {kept, kept};
}

}  // namespace bib
