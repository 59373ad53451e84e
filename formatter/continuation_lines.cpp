#include "formatter/continuation_lines.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "formatter/tag_flags.h"

namespace bib::formatter {
namespace {

constexpr std::string_view kContinuationTag = "CT:";
constexpr int kTagLength = 3;

bool isContinuation(LineView line) { return line.view().starts_with(kContinuationTag); }

bool holdsTag(LineView line) { return line.is(kTagLength, ':'); }

LineView viewOf(const std::string& bytes, std::size_t length) {
  return LineView(reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(length));
}

// Makes line `slot` (0-based) a joined line, its bytes in joined[slot].
void makeJoined(RecordBuffer& record, std::size_t slot) {
  if (record.isJoined(slot)) return;
  std::string& bytes = record.joined[slot];
  bytes.assign(record.lines[slot].view());
  record.lines[slot] = viewOf(bytes, bytes.size());
  record.joinedLines |= LineSet{1} << slot;
}

// Puts the continuation's field text before the last byte of line `slot`,
// as far as the joined line has room.
void appendContinuation(RecordBuffer& record, std::size_t slot, LineView continuation) {
  makeJoined(record, slot);
  std::string& bytes = record.joined[slot];
  const auto length = static_cast<std::size_t>(record.lines[slot].length());
  std::string_view text = continuation.span(kTagLength + 1, continuation.length() - 1);
  text = text.substr(0, kMostJoinedBytes - std::min(kMostJoinedBytes, length));
  if (text.empty()) return;
  const char last = bytes[length - 1];
  bytes.resize(length - 1);
  bytes.append(text);
  bytes.push_back(last);
  record.lines[slot] = viewOf(bytes, bytes.size());
}

// Moves line `from` down to slot `to` (to < from), with what holds it.
void moveLine(RecordBuffer& record, std::size_t from, std::size_t to) {
  const LineView line = record.lines[from];
  if (record.isJoined(from)) {
    std::swap(record.joined[to], record.joined[from]);
    record.joinedLines &= ~(LineSet{1} << from);
    record.joinedLines |= LineSet{1} << to;
    record.lines[to] = viewOf(record.joined[to], static_cast<std::size_t>(line.length()));
    return;
  }
  // A line of the text stays where it is.
  record.joinedLines &= ~(LineSet{1} << to);
  record.lines[to] = line;
}

}  // namespace

bool holdsJoinableContinuation(const RecordBuffer& record) {
  for (int k = 1; k < record.lineCount; ++k) {
    const auto slot = static_cast<std::size_t>(k);
    if (isContinuation(record.lines[slot]) && holdsTag(record.lines[slot - 1])) return true;
  }
  return false;
}

void joinContinuationLines(RecordBuffer& record) {
  if (!holdsJoinableContinuation(record)) return;
  std::size_t kept = 0;
  for (std::size_t k = 0; k < static_cast<std::size_t>(record.lineCount); ++k) {
    const LineView line = record.lines[k];
    if (kept > 0 && isContinuation(line) && holdsTag(record.lines[kept - 1])) {
      appendContinuation(record, kept - 1, line);
      continue;
    }
    if (kept != k) moveLine(record, k, kept);
    ++kept;
  }
  record.joinedLines &= (LineSet{1} << kept) - 1;
  record.lineCount = static_cast<int>(kept);
  record.packText();
  noteRecordTags(record);
}

}  // namespace bib::formatter
