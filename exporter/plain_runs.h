#pragma once
// The runs of field text that a format writes as they are: printable ASCII
// but the characters the format escapes. Most field text is one such run,
// so the escaping looks at a byte of its own only where a run ends. The
// table of plain bytes in plain_runs.cpp is the rule; where SSE2 is at hand
// plain_run_blocks.h scans for it sixteen bytes a step.

#include <cstddef>
#include <string_view>

namespace bib::exporter {

enum class PlainSet {
  json,        // but " and backslash
  ris,         // every printable ASCII byte
  bibtex,      // but { } \ % & $ # _ ~ ^
  bibtexName,  // those and the comma
  bibtexWord,  // those and the blank: a name part with no word to look at
  jsonWord,    // " backslash and the blank: a family name with no particle
};

// Whether `byte` is plain in `set`: the table every scan agrees with.
bool isPlainByte(unsigned char byte, PlainSet set);

// Where the run of plain bytes that starts at `at` ends: the first byte from
// `at` on that is not plain, or text.size(). Sixteen bytes at a time.
template <PlainSet kSet>
std::size_t plainRunEndIn(std::string_view text, std::size_t at);

// The same for a set known only when it runs; inline, so that a set named
// where it is called costs no choice.
inline std::size_t plainRunEnd(std::string_view text, std::size_t at, PlainSet set) {
  switch (set) {
    case PlainSet::json: return plainRunEndIn<PlainSet::json>(text, at);
    case PlainSet::ris: return plainRunEndIn<PlainSet::ris>(text, at);
    case PlainSet::bibtex: return plainRunEndIn<PlainSet::bibtex>(text, at);
    case PlainSet::bibtexName: return plainRunEndIn<PlainSet::bibtexName>(text, at);
    case PlainSet::bibtexWord: return plainRunEndIn<PlainSet::bibtexWord>(text, at);
    case PlainSet::jsonWord: return plainRunEndIn<PlainSet::jsonWord>(text, at);
  }
  return at;
}

// Whether the whole text is plain in `kSet`: then it is ASCII, its own
// UTF-8 in every decoding, and written as it is. The scan for a run's end
// less the place of its stop, which the answer does not need.
template <PlainSet kSet>
bool isPlainTextIn(std::string_view text);

// The same for a set chosen inline where it is named.
inline bool isPlainText(std::string_view text, PlainSet set) {
  switch (set) {
    case PlainSet::json: return isPlainTextIn<PlainSet::json>(text);
    case PlainSet::ris: return isPlainTextIn<PlainSet::ris>(text);
    case PlainSet::bibtex: return isPlainTextIn<PlainSet::bibtex>(text);
    case PlainSet::bibtexName: return isPlainTextIn<PlainSet::bibtexName>(text);
    case PlainSet::bibtexWord: return isPlainTextIn<PlainSet::bibtexWord>(text);
    case PlainSet::jsonWord: return isPlainTextIn<PlainSet::jsonWord>(text);
  }
  return false;
}

// The same a byte at a time through the table: the rule itself, the scan
// where there is no SSE2, which the tests and the fuzz target hold the
// blocks to.
std::size_t plainRunEndByBytes(std::string_view text, std::size_t at, PlainSet set);

// Copies `text` to `to`, which has room for text.size() bytes and gets
// nothing past them, and tells whether the whole text is plain in `kSet`:
// most field text is plain and written as it is, and one pass, sixteen
// bytes a step, both tests and copies it where a scan and then a copy went
// over it twice. What it copied of a text that is not plain is of no use.
template <PlainSet kSet>
bool copyIfPlain(std::string_view text, char* to);

// The same by the table and a copy: the rule, as plainRunEndByBytes().
bool copyIfPlainByBytes(std::string_view text, char* to, PlainSet set);

}  // namespace bib::exporter
