#include "exporter/text_escape.h"

#include "exporter/plain_runs.h"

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

// Copies `text` to `out` in runs; `special(at)` gives what to write for the
// ASCII byte at `at` in place of itself, or an empty view to keep it. The
// bytes before `from` are plain.
template <typename Special>
void writeSanitized(TextWriter& out, std::string_view text, PlainSet plain, Special special,
                    std::size_t from) {
  std::size_t run = 0;
  std::size_t at = from;
  const auto flushTo = [&](std::size_t end) { out.write(text.substr(run, end - run)); };
  while (at < text.size()) {
    at = plainRunEnd(text, at, plain);
    if (at == text.size()) break;
    const auto byte = static_cast<unsigned char>(text[at]);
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

}  // namespace

void writeJsonString(TextWriter& out, std::string_view utf8) {
  // Most values are plain text: one scan tells, and one write takes them.
  const std::size_t run = plainRunEnd(utf8, 0, PlainSet::json);
  if (run == utf8.size()) {
    out.write("\"", utf8, "\"");
    return;
  }
  out.put('"');
  writeSanitized(
      out, utf8, PlainSet::json,
      [&](std::size_t at) -> std::string_view {
        switch (utf8[at]) {
          case '"': return "\\\"";
          case '\\': return "\\\\";
          default: return {};
        }
      },
      run);
  out.put('"');
}

void writeRisValue(TextWriter& out, std::string_view utf8) {
  const std::size_t run = plainRunEnd(utf8, 0, PlainSet::ris);
  if (run == utf8.size()) {
    out.write(utf8);
    return;
  }
  writeSanitized(out, utf8, PlainSet::ris, [](std::size_t) { return std::string_view{}; }, run);
}

void writeBibtexVerbatim(TextWriter& out, std::string_view utf8) {
  // The bytes BibTeX gives a meaning come out of the runs; of them only
  // the braces are changed.
  writeSanitized(
      out, utf8, PlainSet::bibtex,
      [&](std::size_t at) -> std::string_view {
        switch (utf8[at]) {
          case '{': return "%7B";
          case '}': return "%7D";
          default: return {};
        }
      },
      0);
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
  // The braces are paired only in the few texts that hold one, when the
  // first is met.
  bool marked = false;
  const auto paired = [&](std::size_t at) {
    if (!marked) markPairedBraces(utf8);
    marked = true;
    return paired_[at] != 0;
  };
  const auto special = [&](std::size_t at) -> std::string_view {
    switch (utf8[at]) {
      case '{': return paired(at) ? "\\{" : "\\textbraceleft{}";
      case '}': return paired(at) ? "\\}" : "\\textbraceright{}";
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
  };
  writeSanitized(out, utf8, inName ? PlainSet::bibtexName : PlainSet::bibtex, special, 0);
}

}  // namespace bib::exporter
