/*
 * Words the first out-of-order entry of each input as a line for the diagnostics. Warnings and
 * plain findings go through one helper and differ only in what surrounds the sentence. The quoted
 * start of an entry is made fit for a terminal here, for the reports of repeats too.
 */
#include "merger/order_report.h"

#include <optional>

#include "common/code_page.h"

namespace bib::merger {
namespace {

// Bytes that would move the cursor or start a terminal's control sequence.
bool isControlByte(char c) {
  // Where char is signed, a byte such as 0x82 is negative; uncast, it would pass as less than 0x20
  // and show as '?'.
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7F;
}

std::string shownEntry(const OutOfOrderEntry& entry, bool utf8) {
  std::string bytes = entry.start;
  for (char& c : bytes) {
    if (isControlByte(c)) c = '?';
  }
  if (utf8) {
    // If the converter cannot be used, the bytes stay in code page 850.
    const CodePageConverter toUtf8("UTF-8", "CP850");
    if (toUtf8.usable()) bytes = toUtf8.convert(bytes);
  }
  // Added after the conversion, which would take the ellipsis's three UTF-8 bytes for three
  // characters of code page 850.
  if (entry.goesOn) bytes += utf8 ? "\xE2\x80\xA6" : "...";
  return bytes;
}

template <typename Line>
void forEachOutOfOrder(const InputNames& names, const InputOrder& order, Line line) {
  if (order.mainFile) line(names.mainFile, *order.mainFile);
  if (order.newFile) line(names.newFile, *order.newFile);
}

}  // namespace

std::string entryText(std::string_view fileName, const OutOfOrderEntry& entry, bool utf8) {
  return std::string(fileName) + ": line " + std::to_string(entry.line) + " (\"" +
         shownEntry(entry, utf8) + "\")";
}

std::string outOfOrderText(std::string_view fileName, const OutOfOrderEntry& entry, bool utf8) {
  return entryText(fileName, entry, utf8) + " is out of order";
}

void warnOfOrder(Diagnostics& diagnostics, const InputNames& names, const InputOrder& order,
                 bool utf8) {
  forEachOutOfOrder(names, order, [&](const std::string& name, const OutOfOrderEntry& entry) {
    diagnostics.line("warning: " + outOfOrderText(name, entry, utf8) +
                     "; the merged file is out of order from there");
  });
}

void reportOrder(Diagnostics& diagnostics, const InputNames& names, const InputOrder& order,
                 bool utf8) {
  forEachOutOfOrder(names, order, [&](const std::string& name, const OutOfOrderEntry& entry) {
    diagnostics.line(outOfOrderText(name, entry, utf8));
  });
}

}  // namespace bib::merger
