#pragma once
// A text file whose bytes the run cannot take: bytes that are not UTF-8 in a
// file read as UTF-8, or a line (the formatter: a record) with more distinct
// characters that code page 850 lacks than there are stand-ins for them.
// Thrown where the reader sees it; the run ends with one line on the standard
// error and exit status 65, the data error of sysexits.h.

#include <cstdint>
#include <string>
#include <string_view>

namespace bib {

inline constexpr int kDataErrorStatus = 65;

struct TextDataError {
  enum class Kind { notUtf8, tooManyInLine, tooManyInRecord };
  Kind kind;
  // The file's name as it was given.
  std::string fileName;
  // The line that holds the bad bytes, counted from 1.
  long line;
  // Where its first bad byte (for too many stand-ins: the character that
  // found none free) stands, counted from 0 at the start of the file.
  std::uint64_t byteOffset;
};

// "PROGRAM: NAME: line N, byte M: ..." without a line end.
std::string textDataMessage(std::string_view program, const TextDataError& error);

// The fatal path's end of a data error, in the dialogue as in a batch run:
// its message as one line on the standard error, and the exit status.
int reportTextDataError(std::string_view program, const TextDataError& error);

}  // namespace bib
