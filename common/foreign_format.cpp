#include "common/foreign_format.h"

namespace bib {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t\r\n";

std::string_view withoutBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kBlanks);
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// "@", the entry's type, perhaps blanks, and the brace or parenthesis that
// opens its fields.
bool opensBibtexEntry(std::string_view text) {
  if (!text.starts_with('@')) return false;
  std::size_t at = 1;
  while (at < text.size() && isLetter(text[at])) ++at;
  if (at == 1) return false;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
  return at < text.size() && (text[at] == '{' || text[at] == '(');
}

// A JabRef or hand-written BibTeX file may begin with "%" comment lines.
std::string_view afterComments(std::string_view text) {
  while (text.starts_with('%')) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return {};
    text = withoutBlanks(text.substr(end + 1));
  }
  return text;
}

// What may follow the "[" of a JSON array, or the "{" of an object: a
// numbered reference "[1] Smith" or a "{" in a title is none of these.
bool opensJson(std::string_view text) {
  if (text.empty() || (text[0] != '[' && text[0] != '{')) return false;
  const std::string_view inside = withoutBlanks(text.substr(1));
  if (inside.empty()) return false;
  const char next = inside[0];
  if (text[0] == '{') return next == '"' || next == '}';
  return next == '{' || next == '[' || next == ']' || next == '"';
}

}  // namespace

ForeignFormat foreignFormatOf(std::string_view start) {
  if (start.starts_with(kByteOrderMark)) start.remove_prefix(kByteOrderMark.size());
  start = withoutBlanks(start);
  if (opensBibtexEntry(afterComments(start))) return ForeignFormat::bibtex;
  if (start.starts_with("TY  -")) return ForeignFormat::ris;
  if (opensJson(start)) return ForeignFormat::json;
  return ForeignFormat::none;
}

std::string_view formatName(ForeignFormat format) {
  switch (format) {
    case ForeignFormat::bibtex:
      return "BibTeX";
    case ForeignFormat::ris:
      return "RIS";
    case ForeignFormat::json:
      return "JSON";
    case ForeignFormat::none:
      break;
  }
  return {};
}

}  // namespace bib
