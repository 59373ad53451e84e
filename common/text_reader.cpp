#include "common/text_reader.h"

#include <cstring>

namespace bib {

std::size_t TextReader::lineBytesAhead(std::size_t limit) {
  const unsigned char* bytes = input_.data();
  const std::size_t n = std::min(limit, input_.available());
  // Two vectorised scans beat one loop that tests two bytes: the CR first,
  // then a Ctrl-Z only in what lies before it.
  const void* cr = std::memchr(bytes, kCarriageReturn, n);
  const std::size_t untilCr = cr ? static_cast<std::size_t>(static_cast<const unsigned char*>(cr) - bytes) : n;
  const void* eof = std::memchr(bytes, kEndOfText, untilCr);
  return eof ? static_cast<std::size_t>(static_cast<const unsigned char*>(eof) - bytes) : untilCr;
}

void TextReader::read(LineString& into) {
  into.clear();
  while (!into.full()) {
    const std::size_t room = static_cast<std::size_t>(LineString::kCapacity - into.length());
    const unsigned char* bytes = input_.data();
    if (input_.available() == 0) return;
    const std::size_t n = lineBytesAhead(room);
    into.append({reinterpret_cast<const char*>(bytes), n});
    input_.advance(n);
    if (input_.available() > 0) return;  // stopped on CR or Ctrl-Z
  }
}

void TextReader::skipLineEnd() {
  for (;;) {
    input_.data();
    const std::size_t available = input_.available();
    if (available == 0) return;
    const std::size_t n = lineBytesAhead(available);
    input_.advance(n);
    if (n < available) break;
  }
  if (input_.peek() == kCarriageReturn) {
    input_.advance(1);
    if (input_.peek() == kLineFeed) input_.advance(1);
  }
}

void TextReader::copyRestOfLine(TextWriter& out) {
  for (;;) {
    const unsigned char* bytes = input_.data();
    const std::size_t available = input_.available();
    if (available == 0) return;
    const std::size_t n = lineBytesAhead(available);
    out.write({reinterpret_cast<const char*>(bytes), n});
    input_.advance(n);
    if (n < available) return;
  }
}

}  // namespace bib
