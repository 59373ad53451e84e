#pragma once
// Reading a UTF-8 text file as the steps read a DOS one. A line ends at LF,
// at CR LF or at a CR alone; a byte order mark at the start of the file is
// passed over; a Ctrl-Z still ends the file. Each line is given in its code
// page 850 form, one byte per character and at most 255 of them, so every
// rule counts and tests characters as it counts and tests a DOS file's
// bytes. A character that code page 850 lacks is given a stand-in byte (see
// stand_ins.h) for as long as its line, or for the formatter its record, is
// worked on. The rest of a line that is streamed out stays UTF-8 as it was.
//
// Bytes that are not UTF-8, and a line with more such characters than there
// are stand-ins, throw TextDataError naming the file, the line and the byte.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "common/buffered_input.h"
#include "common/line_string.h"
#include "common/stand_ins.h"
#include "common/text_data_error.h"
#include "common/text_writer.h"
#include "common/utf8_whole_line.h"

namespace bib {

struct Utf8Reading {
  // The file's name as it was given, for a data error.
  std::string fileName;
  // Dashes, the minus sign and curly quotes read as "-", "'" and '"' (see
  // plain_typography.h); the converter's rules read structure from them.
  bool plainTypography = false;
};

class Utf8LineReader {
 public:
  Utf8LineReader(BufferedInput& input, Utf8Reading settings);

  // As TextReader's: at most 255 characters of the current line, then the
  // rest of it and its line end, the rest streamed out, and the end test.
  void read(LineString& into);
  void skipLineEnd();
  void copyRestOfLine(TextWriter& out);
  bool atEnd() {
    if (atFileStart_ || carried_) [[unlikely]] return atEndOfFirstLine();
    const int next = input_.peek();
    return next < 0 || next == kEndOfText;
  }

  // read() and skipLineEnd() in one, for a line that the buffer holds whole
  // with its LF or CR LF, of at most 255 bytes, all plain ASCII or two-byte
  // characters of U+0080 to U+00FF that the code page holds as themselves:
  // nearly every line of a bibliography or a record file. Such a line is
  // decoded in one pass of vector blocks (utf8_whole_line.h) and true
  // returned. Any other line answers false with nothing taken and nothing
  // noted, and is read the plain way, character by character, which is the
  // rule the pass must follow.
  bool takeWholeLine(LineString& into) {
    if (atFileStart_ || carried_ || !atLineStart_) [[unlikely]] return false;
    if (!takeWholeUtf8Line(input_, standIns_, perRecord_, into)) return false;
    ++line_;
    return true;
  }

  // takeWholeLine() straight into `room`, of kWholeLineRoom bytes: the
  // line's length, or kNotTaken with nothing taken.
  std::size_t decodeWholeLine(unsigned char* room) {
    if (atFileStart_ || carried_ || !atLineStart_) [[unlikely]] return kNotTaken;
    const std::size_t length =
        decodeWholeUtf8Line(input_, standIns_, perRecord_, room);
    if (length != kNotTaken) ++line_;
    return length;
  }

  // The lines read from here to the next call share one map of stand-ins;
  // until the first call each line has its own.
  void beginRecord();
  const StandIns& standIns() const { return standIns_; }

 private:
  // A first character that was read to look for a byte order mark and was
  // another one: it is the first of the first line.
  struct Carried {
    char32_t character;
    std::uint64_t at;
  };

  void lookForByteOrderMark();
  bool atEndOfFirstLine();
  void startLine();
  // Takes one whole character from the input; the next byte is there and is
  // no line end.
  char32_t takeCharacter();
  void appendCharacter(LineString& into, char32_t character, std::uint64_t at);
  bool takeLatin1(LineString& into, unsigned char lead, unsigned char next);
  template <typename Visit>
  void passRestOfLine(Visit visit);
  [[noreturn]] void fail(TextDataError::Kind kind, std::uint64_t at) const;

  BufferedInput& input_;
  Utf8Reading settings_;
  StandIns standIns_;
  // Where the file begins in its input, for the byte offsets of errors.
  std::uint64_t start_;
  long line_ = 1;
  bool atFileStart_ = true;
  bool atLineStart_ = true;
  bool perRecord_ = false;
  std::optional<Carried> carried_;
};

}  // namespace bib
