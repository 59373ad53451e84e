#pragma once
// How the text of a field becomes UTF-8. A record's bytes are code page 850;
// a record made from UTF-8 input also carries stand-in bytes for the
// characters code page 850 lacks, and a subclass that knows them maps them
// back; the bytes below 0x80 are ASCII in every decoding. Every piece of
// field text the exporter writes, and every name a key is made from, passes
// through appendUtf8 first, a whole field or a whole name list at a time, so
// a stand-in is never cut apart by the exporter.

#include <string>
#include <string_view>

namespace bib::exporter {

// True when every byte is below 0x80; a decoding keeps such text as it is.
bool isAscii(std::string_view text);

class Decoding {
 public:
  virtual ~Decoding() = default;
  // Appends the UTF-8 of the code page 850 bytes `cp850` to `out`. This
  // default is the plain code page 850 table (0xFA, the field end mark,
  // would be U+00B7 "·", but the exporter never passes it as text).
  virtual void appendUtf8(std::string_view cp850, std::string& out) const;
};

// The plain table, for callers without stand-ins.
const Decoding& plainCodePage850();

}  // namespace bib::exporter
