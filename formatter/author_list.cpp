#include "formatter/author_list.h"

#include <algorithm>
#include <string_view>
#include <type_traits>

#include "formatter/editor_suffix.h"
#include "formatter/find_field_line.h"
#include "formatter/name_marks.h"
#include "formatter/padded_line.h"

namespace bib::formatter {
namespace {

// Reading one "AU:" line. `last` is the position before the field end mark,
// where every scan of the list stops. Line is a LineView, or for a line of
// at most 255 bytes a PaddedLine, whose reading needs no bounds test.
template <typename Line>
class AuthorReader {
 public:
  // `continues`: the list goes on past its last name, so no name is the
  // last one, and every separator is written ", ".
  AuthorReader(const Line& line, EntryText& out, bool continues = false)
      : line_(line),
        out_(out),
        last_(line.length() - 1),
        separatorCount_(separatorsIn(line.view()) + (continues ? 1 : 0)) {}

  void writeNames() {
    while (pos_ < last_) {
      writeSurname();
      if (line_.is(pos_ + 2, kMarkerOpen)) {
        out_.write(". ");
        skipMarker();
      }
      ++pos_;  // the blank after the surname's comma
      if (pos_ < last_ - 1) writeInitials();
    }
  }

 private:
  // Up to and including the surname's comma, or up to a separator or marker
  // ahead. A separator met on the way is written as ", " or, before the last
  // name, ", & ". The characters go out as spans between separators. A
  // PaddedLine's surname is found by the blocks of surname_scan.h.
  void writeSurname() {
    if constexpr (std::is_same_v<Line, PaddedLine>) {
      writeSurnameByBlocks();
      return;
    }
    int runStart = pos_ + 1;
    for (;;) {
      ++pos_;
      if (line_.is(pos_, kNameSeparator)) writeSeparator(runStart);
      if (stopsSurname()) break;
    }
    out_.writeField(line_.span(runStart, pos_));
  }

  // The same scan, each step to the next separator or stop found by the
  // block scan: the positions it passes are those at which the scan above
  // would neither meet a separator nor stop.
  void writeSurnameByBlocks() {
    int runStart = pos_ + 1;
    for (;;) {
      pos_ = surnameStop(line_.bytes(), pos_ + 1, last_);
      if (!line_.is(pos_, kNameSeparator)) break;
      writeSeparator(runStart);
      if (stopsSurname()) break;
    }
    out_.writeField(line_.span(runStart, pos_));
  }

  bool stopsSurname() const {
    return line_.is(pos_, kComma) || line_.is(pos_ + 1, kNameSeparator) ||
           line_.is(pos_ + 2, kMarkerOpen) || pos_ >= last_;
  }

  // At a separator: the surname so far, then ", " or, before the last name,
  // ", & ", and on past the separator.
  void writeSeparator(int& runStart) {
    out_.writeField(line_.span(runStart, pos_ - 1));
    out_.write(nameNumber_ < separatorCount_ ? std::string_view(", ") : std::string_view(", & "));
    ++pos_;
    ++nameNumber_;
    runStart = pos_;
  }

  // One initial per word of the given names: a blank, its first letter and a
  // period. Markers among them are passed over. Inside a word, a period
  // directly followed by a capital gives that capital too ("R.P." gives
  // "R. P."), and a period followed by "-" and a capital gives "-", the
  // capital and a period ("J.-P." stays "J.-P."); the scan goes on through the
  // capital with its stop tests as before, so a name ends where it always did.
  void writeInitials() {
    do {
      ++pos_;
      out_.put(kBlank);
      putByteAt(pos_);
      out_.put(kPeriod);
      for (;;) {
        ++pos_;
        if (line_.is(pos_, kBlank) || line_.is(pos_ + 1, kNameSeparator) ||
            line_.is(pos_ + 1, kMarkerOpen) || pos_ >= last_) {
          break;
        }
        if (line_.is(pos_, kPeriod)) writeJoinedInitial();
      }
      if (line_.is(pos_ + 1, kMarkerOpen)) skipMarker();
    } while (!(pos_ >= last_ || line_.is(pos_ + 1, kNameSeparator) ||
               line_.is(pos_ + 2, kMarkerOpen)));
  }

  // At a period inside a given-name word, short of the list's end: the
  // capital after it, or after a "-" that follows it, as an initial of its own.
  // Only the writing is done here: the scan then runs on to the capital.
  void writeJoinedInitial() {
    if (isInitialCapital(line_.at(pos_ + 1))) {
      out_.put(kBlank);
      putByteAt(pos_ + 1);
      out_.put(kPeriod);
    } else if (line_.is(pos_ + 1, kHyphen) && pos_ + 2 <= last_ &&
               isInitialCapital(line_.at(pos_ + 2))) {
      out_.put(kHyphen);
      putByteAt(pos_ + 2);
      out_.put(kPeriod);
    }
  }

  // The byte at `pos`, when the line has one there.
  void putByteAt(int pos) {
    if (pos >= 1 && pos <= line_.length()) out_.put(static_cast<unsigned char>(line_.at(pos)));
  }

  // On to the marker's closing ">", or to the line's last character.
  void skipMarker() {
    const int close = line_.find(">", pos_ + 1);
    pos_ = close > 0 ? close : std::max(pos_, line_.length());
  }

  const Line& line_;
  EntryText& out_;
  const int last_;
  const int separatorCount_;
  int nameNumber_ = 1;
  int pos_ = 3;
};

}  // namespace

void writeAuthorList(const RecordBuffer& record, EntryText& out) {
  const int number = findFieldLine(record, "A", 'U');
  const LineView line = record.line(number);
  if (number != kAbsent && !record.isJoined(static_cast<std::size_t>(number - 1))) {
    AuthorReader(PaddedLine(line, PaddedLine::InRecordText{}), out).writeNames();
  } else if (line.length() <= LineView::kCapacity) {
    AuthorReader(PaddedLine(line), out).writeNames();
  } else {
    AuthorReader(line, out).writeNames();
  }
  if (record.flags.hasBCEd) writeEditorSuffix(line, out);
  out.put(kBlank);
}

void writeAuthorNames(LineView line, EntryText& out, bool continues) {
  AuthorReader(line, out, continues).writeNames();
}

}  // namespace bib::formatter
