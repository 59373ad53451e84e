#pragma once
// Field text, in UTF-8, as each format's value must hold it. Whatever the
// decoding gave, the output is well-formed UTF-8: a broken sequence is
// written as U+FFFD. A control character (a tab, a line end a hand-written
// record might smuggle in) is written as a blank, so no value ever breaks a
// line of its format.

#include <string_view>
#include <vector>

#include "common/text_writer.h"

namespace bib::exporter {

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
