#include "common/text_reader.h"

#include <cstring>

namespace bib {

std::size_t TextReader::lineBytesAhead(std::size_t limit) {
  const unsigned char* bytes = input_.data();
  const std::size_t n = std::min(limit, input_.available());
  for (std::size_t k = 0; k < n; ++k) {
    if (bytes[k] == kCarriageReturn || bytes[k] == kEndOfText) return k;
  }
  return n;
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
