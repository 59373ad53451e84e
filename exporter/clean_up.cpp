#include "exporter/clean_up.h"

namespace bib::exporter {
namespace {

// Without its last byte where that is one of `marks`: compared one by
// one, a search of so short a set costing more than the text's cleaning.
template <typename... Marks>
std::string_view withoutLast(std::string_view text, Marks... marks) {
  if (!text.empty() && ((text.back() == marks) || ...)) text.remove_suffix(1);
  return text;
}

}  // namespace

std::string_view journalName(std::string_view text) {
  return trimmed(withoutLast(trimmed(text), ','));
}

std::string_view collectionTitle(std::string_view text) {
  return trimmed(withoutLast(trimmed(text), '.', ','));
}

std::string_view keywordList(std::string_view text) {
  text = trimmed(text);
  if (!text.empty() && text.front() == '[') text.remove_prefix(1);
  return trimmed(withoutLast(text, ']'));
}

PageRange splitPages(std::string_view text) {
  text = trimmed(text);
  const std::size_t dash = text.find('-');
  if (dash == std::string_view::npos) return {text, {}};
  const std::size_t afterDashes = text.find_first_not_of('-', dash);
  const std::string_view first = trimmed(text.substr(0, dash));
  const std::string_view last = afterDashes == std::string_view::npos
                                    ? std::string_view{}
                                    : trimmed(text.substr(afterDashes));
  if (first.empty() || last.empty()) return {text, {}};
  return {first, last};
}

}  // namespace bib::exporter
