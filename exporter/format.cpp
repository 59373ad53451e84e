#include "exporter/format.h"

#include <array>
#include <utility>

namespace bib::exporter {
namespace {

constexpr std::array<std::pair<std::string_view, Format>, 3> kFormatNames{{
    {"bibtex", Format::bibtex},
    {"ris", Format::ris},
    {"csljson", Format::csljson},
}};

}  // namespace

std::optional<Format> parseFormat(std::string_view name) {
  for (const auto& [text, format] : kFormatNames) {
    if (name == text) return format;
  }
  return std::nullopt;
}

std::string_view formatName(Format format) {
  for (const auto& [text, each] : kFormatNames) {
    if (each == format) return text;
  }
  return {};
}

}  // namespace bib::exporter
