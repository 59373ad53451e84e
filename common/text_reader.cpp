#include "common/text_reader.h"

#include <cstring>

namespace bib {

std::size_t TextReader::lineBytesAhead(std::size_t limit) {
  const unsigned char* bytes = input_.data();
  // The buffer knows where its first Ctrl-Z stands, so one vectorised scan
  // for the CR is left per line.
  const std::size_t n = std::min(limit, input_.availableBeforeEndOfText());
  const void* cr = std::memchr(bytes, kCarriageReturn, n);
  return cr ? static_cast<std::size_t>(static_cast<const unsigned char*>(cr) - bytes) : n;
}

void TextReader::readBytes(LineString& into) {
  while (!into.full()) {
    const std::size_t room = static_cast<std::size_t>(LineString::kCapacity - into.length());
    const unsigned char* bytes = input_.data();
    if (input_.available() == 0) return;
    const std::size_t n = lineBytesAhead(room);
    into.append({reinterpret_cast<const char*>(bytes), n});
    input_.advance(n);
    // Bytes also remain when `into` is full: of 300 buffered line bytes, 255 are taken and 45 left
    // for the next call.
    if (input_.available() > 0) return;  // stopped on CR or Ctrl-Z
  }
}

void TextReader::readWholeLine(std::string& into) {
  into.clear();
  LineString part;
  // A part shorter than a line string ends the line; a full one may be
  // followed by an empty part when the line ends just there.
  do {
    read(part);
    into.append(part.view());
  } while (part.full());
  skipLineEnd();
}

void TextReader::skipRestOfLine() {
  for (;;) {
    input_.data();
    const std::size_t available = input_.available();
    if (available == 0) return;
    const std::size_t n = lineBytesAhead(available);
    input_.advance(n);
    if (n < available) break;
  }
  // At a Ctrl-Z nothing is taken, so the file stays ended. The second peek() finds the LF even
  // across a refill.
  if (input_.peek() == kCarriageReturn) {
    input_.advance(1);
    if (input_.peek() == kLineFeed) input_.advance(1);
  }
}

void TextReader::copyRestOfLine(TextWriter& out) {
  if (utf8_) {
    utf8_->copyRestOfLine(out);
    return;
  }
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
