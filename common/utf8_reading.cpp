#include "common/utf8_reading.h"

#include <algorithm>

#include "common/code_page_table.h"
#include "common/plain_run.h"
#include "common/plain_typography.h"
#include "common/text_reader.h"
#include "common/utf8.h"
#include "common/utf8_whole_line.h"

namespace bib {
namespace {

constexpr unsigned char kByteOrderMarkLead = 0xEF;

bool isLineEnd(unsigned char byte) { return byte == kCarriageReturn || byte == kLineFeed; }

}  // namespace

Utf8LineReader::Utf8LineReader(BufferedInput& input, Utf8Reading settings)
    : input_(input), settings_(std::move(settings)), start_(input.position()) {}

void Utf8LineReader::fail(TextDataError::Kind kind, std::uint64_t at) const {
  throw TextDataError{kind, settings_.fileName, line_, at - start_};
}

// Only a first byte that can begin the mark is decoded here; the file's
// first line otherwise starts as any other.
void Utf8LineReader::lookForByteOrderMark() {
  atFileStart_ = false;
  const unsigned char* next = input_.data();
  if (input_.availableBeforeEndOfText() == 0 || next[0] != kByteOrderMarkLead) return;
  const std::uint64_t at = input_.position();
  const char32_t first = takeCharacter();
  if (first != utf8::kByteOrderMark) carried_ = Carried{first, at};
}

void Utf8LineReader::startLine() {
  atLineStart_ = false;
  if (!perRecord_) standIns_.clear();
  if (atFileStart_) lookForByteOrderMark();
}

char32_t Utf8LineReader::takeCharacter() {
  const std::uint64_t at = input_.position();
  const unsigned char* bytes = input_.data();
  const unsigned char lead = bytes[0];
  const int tail = utf8::tailLength(lead);
  if (tail < 0) fail(TextDataError::Kind::notUtf8, at);
  char32_t character = utf8::leadBits(lead, tail);
  utf8::ByteRange range = utf8::secondByteRange(lead);
  // The whole character in the buffer, as nearly always: no call per byte.
  if (input_.availableBeforeEndOfText() > static_cast<std::size_t>(tail)) {
    for (int k = 1; k <= tail; ++k) {
      if (!range.holds(bytes[k])) fail(TextDataError::Kind::notUtf8, at);
      character = utf8::withContinuation(character, bytes[k]);
      range = utf8::kContinuation;
    }
    input_.advance(static_cast<std::size_t>(tail) + 1);
    return character;
  }
  input_.advance(1);
  // Byte by byte, so a character may cross a refill of any buffer size; a
  // Ctrl-Z or the end of the file inside it leaves it cut short.
  for (int k = 0; k < tail; ++k) {
    const unsigned char* next = input_.data();
    if (input_.availableBeforeEndOfText() == 0 || !range.holds(next[0])) {
      fail(TextDataError::Kind::notUtf8, at);
    }
    character = utf8::withContinuation(character, next[0]);
    input_.advance(1);
    range = utf8::kContinuation;
  }
  return character;
}

void Utf8LineReader::appendCharacter(LineString& into, char32_t character, std::uint64_t at) {
  if (settings_.plainTypography) character = plainTypographyOf(character);
  // A byte that already stands for another character of this text cannot
  // also be itself: its character then takes a stand-in as well.
  const std::optional<unsigned char> own = codePageByteOf(character);
  std::optional<unsigned char> byte = own;
  if (own && standIns_.characterOf(*own) == 0) {
    standIns_.noteHeld(*own);
  } else {
    byte = standIns_.standInFor(character);
    if (!byte) {
      fail(perRecord_ ? TextDataError::Kind::tooManyInRecord : TextDataError::Kind::tooManyInLine,
           at);
    }
  }
  const char bytes[1] = {static_cast<char>(*byte)};
  into.append({bytes, 1});
}

// Most characters outside ASCII in a bibliography, the field end mark "·"
// and the accented letters, are two bytes of U+0080 to U+00FF that the code
// page has: taken here without a call. False leaves all else to the
// general way.
bool Utf8LineReader::takeLatin1(LineString& into, unsigned char lead, unsigned char next) {
  if ((lead != 0xC2 && lead != 0xC3) || !utf8::kContinuation.holds(next)) return false;
  const char32_t character = utf8::withContinuation(utf8::leadBits(lead, 1), next);
  const unsigned char byte = kLatin1Bytes[character - 0x80];
  if (byte == 0 || standIns_.characterOf(byte) != 0) return false;
  standIns_.noteHeld(byte);
  const char text[1] = {static_cast<char>(byte)};
  into.append({text, 1});
  input_.advance(2);
  return true;
}

void Utf8LineReader::read(LineString& into) {
  into.clear();
  if (atLineStart_) startLine();
  if (carried_) {
    appendCharacter(into, carried_->character, carried_->at);
    carried_.reset();
  }
  while (!into.full()) {
    const unsigned char* bytes = input_.data();
    const std::size_t ahead = input_.availableBeforeEndOfText();
    if (ahead == 0) return;
    const std::size_t limit =
        std::min(ahead, static_cast<std::size_t>(LineString::kCapacity - into.length()));
    const std::size_t plain = plainRunLength(bytes, limit);
    into.append({reinterpret_cast<const char*>(bytes), plain});
    input_.advance(plain);
    if (plain == limit) continue;
    if (isLineEnd(bytes[plain])) return;
    if (plain + 1 < ahead && takeLatin1(into, bytes[plain], bytes[plain + 1])) continue;
    const std::uint64_t at = input_.position();
    appendCharacter(into, takeCharacter(), at);
  }
}

// Whatever stands before the line end is checked as it is passed, so a bad
// byte is found however far into a long line it lies.
template <typename Visit>
void Utf8LineReader::passRestOfLine(Visit visit) {
  if (atFileStart_) lookForByteOrderMark();
  char encoded[utf8::kMaxSequence];
  if (carried_) {
    visit(std::string_view(encoded, utf8::encode(carried_->character, encoded)));
    carried_.reset();
  }
  for (;;) {
    const unsigned char* bytes = input_.data();
    const std::size_t ahead = input_.availableBeforeEndOfText();
    if (ahead == 0) return;
    const std::size_t plain = plainRunLength(bytes, ahead);
    if (plain > 0) {
      visit(std::string_view(reinterpret_cast<const char*>(bytes), plain));
      input_.advance(plain);
      continue;
    }
    if (isLineEnd(bytes[0])) return;
    visit(std::string_view(encoded, utf8::encode(takeCharacter(), encoded)));
  }
}

void Utf8LineReader::skipLineEnd() {
  // Nearly always the read before stopped on the line end.
  if (!atFileStart_ && !carried_ && input_.available() >= 2) {
    const unsigned char* next = input_.data();
    const std::size_t size = next[0] == kLineFeed                                 ? 1
                             : next[0] == kCarriageReturn && next[1] == kLineFeed ? 2
                                                                                  : 0;
    if (size > 0) {
      input_.advance(size);
      ++line_;
      atLineStart_ = true;
      return;
    }
  }
  passRestOfLine([](std::string_view) {});
  if (input_.peek() == kCarriageReturn) {
    input_.advance(1);
    if (input_.peek() == kLineFeed) input_.advance(1);
  } else if (input_.peek() == kLineFeed) {
    input_.advance(1);
  }
  ++line_;
  atLineStart_ = true;
}

void Utf8LineReader::copyRestOfLine(TextWriter& out) {
  passRestOfLine([&out](std::string_view bytes) { out.writeRaw(bytes); });
}

bool Utf8LineReader::atEndOfFirstLine() {
  if (atFileStart_) lookForByteOrderMark();
  if (carried_) return false;
  const int next = input_.peek();
  return next < 0 || next == kEndOfText;
}

void Utf8LineReader::beginRecord() {
  perRecord_ = true;
  standIns_.clear();
}

}  // namespace bib
