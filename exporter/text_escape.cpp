#include "exporter/text_escape.h"

#include <algorithm>
#include <array>

namespace bib::exporter {
namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the well-formed UTF-8 sequence at text[at] (at least 2
// bytes, its first beyond ASCII), or 0 when it is broken.
std::size_t sequenceAt(std::string_view text, std::size_t at) {
  const auto b = [&](std::size_t k) {
    return at + k < text.size() ? unsigned{static_cast<unsigned char>(text[at + k])} : 0u;
  };
  const unsigned lead = b(0);
  const auto follows = [&](std::size_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
    return b(k) >= lo && b(k) <= hi;
  };
  if (lead >= 0xC2 && lead <= 0xDF) return follows(1) ? 2 : 0;
  if (lead == 0xE0) return follows(1, 0xA0) && follows(2) ? 3 : 0;
  if (lead == 0xED) return follows(1, 0x80, 0x9F) && follows(2) ? 3 : 0;
  if (lead >= 0xE1 && lead <= 0xEF) return follows(1) && follows(2) ? 3 : 0;
  if (lead == 0xF0) return follows(1, 0x90) && follows(2) && follows(3) ? 4 : 0;
  if (lead >= 0xF1 && lead <= 0xF3) return follows(1) && follows(2) && follows(3) ? 4 : 0;
  if (lead == 0xF4) return follows(1, 0x80, 0x8F) && follows(2) && follows(3) ? 4 : 0;
  return 0;
}

// The bytes a format writes as they are: printable ASCII but those it
// marks in `specials`. Every other byte takes a closer look.
using PlainBytes = std::array<bool, 256>;
constexpr PlainBytes plainBytesBut(std::string_view specials) {
  PlainBytes plain{};
  for (std::size_t b = 0x20; b < 0x7F; ++b) plain[b] = true;
  for (const char c : specials) plain[static_cast<unsigned char>(c)] = false;
  return plain;
}

// Copies `text` to `out` in runs; `special(at)` gives what to write for the
// ASCII byte at `at` in place of itself, or an empty view to keep it.
template <typename Special>
void writeSanitized(TextWriter& out, std::string_view text, const PlainBytes& plain,
                    Special special) {
  std::size_t run = 0;
  std::size_t at = 0;
  const auto flushTo = [&](std::size_t end) { out.write(text.substr(run, end - run)); };
  while (at < text.size()) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (plain[byte]) {
      ++at;
      continue;
    }
    if (byte >= 0x80) {
      const std::size_t size = sequenceAt(text, at);
      if (size > 0) {
        at += size;
        continue;
      }
      flushTo(at);
      out.write(kReplacement);
      run = ++at;
      continue;
    }
    const std::string_view instead =
        byte < 0x20 || byte == 0x7F ? std::string_view(" ") : special(at);
    if (instead.empty()) {
      ++at;
      continue;
    }
    flushTo(at);
    out.write(instead);
    run = ++at;
  }
  flushTo(at);
}

constexpr PlainBytes kJsonPlain = plainBytesBut("\"\\");
constexpr PlainBytes kRisPlain = plainBytesBut("");
constexpr PlainBytes kBibtexPlain = plainBytesBut("{}\\%&$#_~^");
constexpr PlainBytes kBibtexNamePlain = plainBytesBut("{}\\%&$#_~^,");

}  // namespace

void writeJsonString(TextWriter& out, std::string_view utf8) {
  out.put('"');
  writeSanitized(out, utf8, kJsonPlain, [&](std::size_t at) -> std::string_view {
    switch (utf8[at]) {
      case '"': return "\\\"";
      case '\\': return "\\\\";
      default: return {};
    }
  });
  out.put('"');
}

void writeRisValue(TextWriter& out, std::string_view utf8) {
  writeSanitized(out, utf8, kRisPlain, [](std::size_t) { return std::string_view{}; });
}

void BibtexEscaper::markPairedBraces(std::string_view utf8) {
  paired_.assign(utf8.size(), 0);
  open_.clear();
  for (std::size_t at = 0; at < utf8.size(); ++at) {
    if (utf8[at] == '{') {
      open_.push_back(at);
    } else if (utf8[at] == '}' && !open_.empty()) {
      paired_[open_.back()] = 1;
      paired_[at] = 1;
      open_.pop_back();
    }
  }
}

void BibtexEscaper::write(TextWriter& out, std::string_view utf8, bool inName) {
  // find_first_of would search the text once for each brace.
  const bool hasBraces =
      std::any_of(utf8.begin(), utf8.end(), [](char c) { return c == '{' || c == '}'; });
  if (hasBraces) markPairedBraces(utf8);
  writeSanitized(out, utf8, inName ? kBibtexNamePlain : kBibtexPlain,
                 [&](std::size_t at) -> std::string_view {
                   switch (utf8[at]) {
                     case '{': return paired_[at] ? "\\{" : "\\textbraceleft{}";
                     case '}': return paired_[at] ? "\\}" : "\\textbraceright{}";
                     case '\\': return "\\textbackslash{}";
                     case '%': return "\\%";
                     case '&': return "\\&";
                     case '$': return "\\$";
                     case '#': return "\\#";
                     case '_': return "\\_";
                     case '~': return "\\textasciitilde{}";
                     case '^': return "\\textasciicircum{}";
                     case ',': return inName ? "{,}" : std::string_view{};
                     default: return {};
                   }
                 });
}

}  // namespace bib::exporter
