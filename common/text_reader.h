#pragma once
// Reading a DOS text file one line at a time. A read takes the bytes of the
// current line up to, not including, the next CR or Ctrl-Z, as many as the
// receiving line holds; skipLineEnd() then passes the rest of the line, the CR
// and one LF directly after it. A bare LF is an ordinary byte. The file ends at
// its physical end or at its first Ctrl-Z, and a read there gives nothing.
// Whatever the length of a line, the reader holds only its buffer.
//
// useUtf8() switches a reader to a UTF-8 text file (utf8_reading.h): the same
// calls then give each line in its code page 850 form. The DOS reading pays
// one test per call for it.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "common/buffered_input.h"
#include "common/line_string.h"
#include "common/text_writer.h"
#include "common/utf8_reading.h"

namespace bib {

inline constexpr unsigned char kCarriageReturn = 0x0D;
inline constexpr unsigned char kLineFeed = 0x0A;

class TextReader {
 public:
  explicit TextReader(BufferedInput& input) : input_(input) {}

  // From here on the file is read as UTF-8; called before its first read.
  void useUtf8(Utf8Reading settings) {
    utf8_ = std::make_unique<Utf8LineReader>(input_, std::move(settings));
  }
  bool readsUtf8() const { return utf8_ != nullptr; }
  // The stand-ins of the line (or record) read last; none in a DOS reading.
  const StandIns* standIns() const { return utf8_ ? &utf8_->standIns() : nullptr; }
  // The same whatever the file's form: an empty map in a DOS reading, so a
  // step reads the characters of a line the same way in either.
  const StandIns& lineStandIns() const {
    static const StandIns kNone;
    return utf8_ ? utf8_->standIns() : kNone;
  }
  // The formatter's call before each record: the stand-ins of all its lines
  // live until its entry is written. Nothing to do in a DOS reading.
  void beginRecord() {
    if (utf8_) utf8_->beginRecord();
  }
  // What the next read would see first, taking nothing: for a file just
  // opened, its first buffer.
  std::string_view lookAhead() { return input_.buffered(); }

  // Replaces `into` with the next bytes of the current line, at most 255.
  // An empty line, every other line of a bibliography, is told at once.
  void read(LineString& into) {
    if (utf8_) [[unlikely]] {
      utf8_->read(into);
      return;
    }
    into.clear();
    const unsigned char* next = input_.data();
    if (input_.available() > 0 && next[0] == kCarriageReturn) return;
    readBytes(into);
  }
  // Passes the rest of the current line and its line end. Nearly always the
  // read before stopped on the CR of a CR LF: that case costs no call.
  void skipLineEnd() {
    if (utf8_) [[unlikely]] {
      utf8_->skipLineEnd();
      return;
    }
    const unsigned char* next = input_.data();
    if (input_.available() >= 2 && next[0] == kCarriageReturn && next[1] == kLineFeed) {
      input_.advance(2);
      return;
    }
    skipRestOfLine();
  }
  // read() and skipLineEnd() in one. A line that fits a line string and
  // whose CR LF is already buffered, nearly every line, is copied straight
  // from the buffer after one search for its CR.
  void readLine(LineString& into) {
    if (takeWholeLine(into)) return;
    read(into);
    skipLineEnd();
  }
  // The whole current line, however long, and its line end: the reading
  // that keeps every byte, where readLine() keeps a line string's worth.
  void readWholeLine(std::string& into);
  // Takes the current line and its CR LF when the buffer holds both and the
  // line fits `into`, then true; otherwise false, and nothing is taken. Never
  // fails: a line it cannot take is left to read(). A UTF-8 reading takes
  // the lines that Utf8LineReader::takeWholeLine() does.
  bool takeWholeLine(LineString& into) {
    if (utf8_) [[unlikely]] return utf8_->takeWholeLine(into);
    std::string_view line;
    if (!takeWholeLineInBuffer(line)) return false;
    into.assign(line);
    return true;
  }
  // takeWholeLine() of a UTF-8 reading straight into `room`, of
  // kWholeLineRoom bytes: the line's length, or kNotTaken with nothing
  // taken, as always in a DOS reading.
  std::size_t decodeWholeUtf8Line(unsigned char* room) {
    return utf8_ ? utf8_->decodeWholeLine(room) : kNotTaken;
  }
  // takeWholeLine() into `room`, of kWholeLineRoom bytes, in either form of
  // the file: the line in its code page form and its length, or kNotTaken
  // with nothing taken.
  std::size_t takeWholeLineInto(unsigned char* room) {
    if (utf8_) [[unlikely]] return utf8_->decodeWholeLine(room);
    std::string_view line;
    if (!takeWholeLineInBuffer(line)) return kNotTaken;
    if (!line.empty()) std::memcpy(room, line.data(), line.size());
    return line.size();
  }
  // takeWholeLine() that leaves the line where it is: `line` then shows its
  // bytes in the buffer, valid until the buffer is next filled, which only
  // a call on an empty buffer (anything but this one and holdsBytes()) does.
  bool takeWholeLineInBuffer(std::string_view& line) {
    if (utf8_) [[unlikely]] return false;
    const unsigned char* next = input_.data();
    const std::size_t available = input_.available();
    if (available >= 2 && next[0] == kCarriageReturn && next[1] == kLineFeed) {
      line = {};
      input_.advance(2);
      return true;
    }
    // The CR must come before any Ctrl-Z, and its LF must be buffered too.
    constexpr std::size_t kLongest = LineString::kCapacity;
    const std::size_t searched = std::min(kLongest + 1, input_.availableBeforeEndOfText());
    const void* cr = std::memchr(next, kCarriageReturn, searched);
    if (cr == nullptr) return false;
    const auto length = static_cast<std::size_t>(static_cast<const unsigned char*>(cr) - next);
    if (length + 1 >= available || next[length + 1] != kLineFeed) return false;
    line = {reinterpret_cast<const char*>(next), length};
    input_.advance(length + 2);
    return true;
  }
  // Takes `count` bytes of lookAhead(), whole lines read there by the
  // caller; for a code page reader only.
  void skipAhead(std::size_t count) { input_.advance(count); }
  // Whether both readers take their bytes from one buffer, as two readers
  // of the standard input do.
  bool readsSameInputAs(const TextReader& other) const { return &input_ == &other.input_; }
  // True while the buffer holds bytes not yet taken, so the next call does
  // not fill it; never fills it itself.
  bool holdsBytes() const { return input_.available() > 0; }
  // Streams the rest of the current line to `out`, leaving its line end.
  void copyRestOfLine(TextWriter& out);
  // True when no byte is left or the next byte is Ctrl-Z.
  bool atEnd() {
    if (utf8_) [[unlikely]] return utf8_->atEnd();
    const int next = input_.peek();
    return next < 0 || next == kEndOfText;
  }

 private:
  // read() for a line that holds bytes or may go on past the buffer.
  void readBytes(LineString& into);
  // skipLineEnd() for a line that goes on, or a line end across a refill.
  void skipRestOfLine();
  // Length of the run of line bytes at the front of the buffer, at most limit.
  std::size_t lineBytesAhead(std::size_t limit);

  BufferedInput& input_;
  std::unique_ptr<Utf8LineReader> utf8_;
};

}  // namespace bib
