#pragma once
// The numbers that close a journal article: volume, issue and pages in the
// ways the styles write them: "27(2), 226-240", "66: 942-949",
// "Vol. 5, No. 3, pp. 1-20", "23, no. 5: 66-78", "4(1)", "28, 239-252",
// "e1002". Read from the right end of the reference.

#include <cstddef>
#include <string>
#include <string_view>

#include "modern/tokens.h"

namespace bib::modern {

struct JournalNumbers {
  bool found = false;
  // The first token of the numbers, after the journal's name.
  std::size_t first = 0;
  std::string_view volume;
  std::string_view issue;
  std::string pages;
  // The pages were named so: "pp. 12-34", "S. 25-31".
  bool labelledPages = false;
};

// The numbers at the end of tokens [first, last), marks after them aside.
JournalNumbers journalNumbersAtEnd(const Tokens& tokens, std::size_t first, std::size_t last);

struct Pages {
  bool found = false;
  // Tokens [first, last) of the pages with their label and brackets.
  std::size_t first = 0;
  std::size_t last = 0;
  std::string pages;
};

// Pages named as such anywhere in [first, last): "(pp. 1-20)", "pp. 47-73",
// "p. 7", "S. 85-88", "Pp. 51-101"; the last such.
Pages labelledPages(const Tokens& tokens, std::size_t first, std::size_t last);

// The end of a page range that begins at `first` and ends a part there
// ("384-404.", "302-14,"): the token after it, or `first` when none does.
std::size_t pageRangeAt(const Tokens& tokens, std::size_t first, std::size_t last);

// The first token of a page range or page ending at `end` (exclusive):
// "226-240", "226 - 40", "7", "e1002", "S12"; `end` when there is none.
std::size_t pageRangeStart(const Tokens& tokens, std::size_t first, std::size_t end);

}  // namespace bib::modern
