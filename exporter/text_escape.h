#pragma once
// Field text, in UTF-8, as each format's value must hold it. Whatever the
// decoding gave, the output is well-formed UTF-8: a broken sequence is
// written as U+FFFD. A control character (a tab, a line end a hand-written
// record might smuggle in) is written as a blank, so no value ever breaks a
// line of its format.

#include <cassert>
#include <cstddef>
#include <string_view>
#include <vector>

#include "common/short_copy.h"
#include "common/text_writer.h"
#include "exporter/plain_runs.h"

namespace bib::exporter {

// Pieces written straight into the output's buffer, in room taken for all
// of them at once, and kept by commit() only when every text among them was
// plain: most fields go out so, each text tested as it is copied, and the
// literals around it, of known length where this is inlined, copied
// without a call.
class PlainPieces {
 public:
  [[gnu::always_inline]] PlainPieces(TextWriter& out, std::size_t size)
      : out_(out), to_(out.room(size)) {
#ifndef NDEBUG
    end_ = to_ == nullptr ? nullptr : to_ + size;
#endif
  }
  // False when the room is short: then nothing may be written.
  bool fits() const { return to_ != nullptr; }
  [[gnu::always_inline]] void piece(std::string_view bytes) {
    assert(bytes.size() <= static_cast<std::size_t>(end_ - to_));
    copyShortBytes(to_, bytes.data(), bytes.size());
    to_ += bytes.size();
  }
  template <PlainSet kSet>
  [[gnu::always_inline]] bool plain(std::string_view text) {
    assert(text.size() <= static_cast<std::size_t>(end_ - to_));
    if (!copyIfPlain<kSet>(text, to_)) return false;
    to_ += text.size();
    return true;
  }
  void commit() { out_.commit(to_); }

 private:
  TextWriter& out_;
  char* to_;
#ifndef NDEBUG
  // Where the room taken ends, for the checks that no piece goes past it
  // (the release build keeps no such member, whose upkeep cost a step a
  // piece).
  const char* end_;
#endif
};

// Writes the pieces of `opening`, then `text`, then `closing`, when the
// text is plain in `kSet` and the buffer has room for them all; false, with
// nothing written, when it is not plain or the room is short.
template <PlainSet kSet, typename... Opening>
[[gnu::always_inline]] inline bool writeIfPlain(TextWriter& out, std::string_view text,
                                                std::string_view closing, Opening... opening) {
  PlainPieces pieces(
      out, (std::string_view(opening).size() + ... + 0) + text.size() + closing.size());
  if (!pieces.fits()) return false;
  (pieces.piece(std::string_view(opening)), ...);
  if (!pieces.plain<kSet>(text)) return false;
  pieces.piece(closing);
  pieces.commit();
  return true;
}

// A JSON string, quotes and all (RFC 8259): '"' and '\' escaped, every
// other character as it is.
void writeJsonString(TextWriter& out, std::string_view utf8);

// A RIS value: the text as it is, on the one line of its tag.
void writeRisValue(TextWriter& out, std::string_view utf8);

// BibTeX field text that LaTeX prints as typed: \ % & $ # _ ~ ^ escaped,
// and braces kept balanced. A brace with a partner in the same text is
// written \{ or \}, which BibTeX counts as a pair and pandoc and LaTeX read
// as the brace; a brace without one is \textbraceleft{} or
// \textbraceright{}, which LaTeX prints and BibTeX does not count.
// A BibTeX url or doi field, which BibTeX, biber and pandoc take verbatim:
// every character as it is, but a brace, which would end the field or
// open a group, as its percent code (%7B, %7D) that a URL means by it.
void writeBibtexVerbatim(TextWriter& out, std::string_view utf8);

class BibtexEscaper {
 public:
  // In a name part (`inName`), a comma is {,}, so that BibTeX does not take
  // it for the comma between surname and given names.
  void write(TextWriter& out, std::string_view utf8, bool inName = false);

 private:
  void markPairedBraces(std::string_view utf8);

  std::vector<unsigned char> paired_;
  std::vector<std::size_t> open_;
};

}  // namespace bib::exporter
