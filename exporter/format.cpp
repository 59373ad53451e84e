/*
 * Both directions go through kFormatNames, indexed by the enum's value, so a new format needs its
 * name at the same position.
 */
#include "exporter/format.h"

namespace bib::exporter {

std::optional<Format> parseFormat(std::string_view name) {
  for (std::size_t k = 0; k < kFormatNames.size(); ++k) {
    if (name == kFormatNames[k]) return static_cast<Format>(k);
  }
  return std::nullopt;
}

std::string_view formatName(Format format) {
  return kFormatNames[static_cast<std::size_t>(format)];
}

}  // namespace bib::exporter
