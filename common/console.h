#pragma once
// The console as the programs use it: clear the screen, write text in code
// page 850 with or without a line end, read one typed line. The real one lives
// in terminal_console.*; tests use a fake with scripted answers.

#include <cstddef>
#include <string>
#include <string_view>

namespace bib {

// A file name as typed: `path` goes to the file system as it stands, `shown`
// is the same name in code page 850 for the messages that repeat it.
struct FileName {
  std::string path;
  std::string shown;
};

class Console {
 public:
  virtual ~Console() = default;

  virtual void clearScreen() = 0;
  // Text in code page 850.
  virtual void write(std::string_view text) = 0;
  virtual void lineEnd() = 0;
  // One typed line without its line end; an empty line at the end of input.
  virtual std::string readLine() = 0;
  // One typed line kept as a file name of at most maxChars characters.
  virtual FileName readName(std::size_t maxChars) = 0;
  // Makes everything written so far visible.
  virtual void flush() = 0;

  void writeLine(std::string_view text) {
    write(text);
    lineEnd();
  }
  void emptyLines(int count) {
    for (int k = 0; k < count; ++k) lineEnd();
  }
};

}  // namespace bib
