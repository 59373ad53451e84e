#pragma once
// The formats a record file can be exported to, by the names the command
// line gives them.

#include <array>
#include <optional>
#include <string_view>

namespace bib::exporter {

enum class Format { bibtex, ris, csljson };

// The names, in the order of the enum.
inline constexpr std::array<std::string_view, 3> kFormatNames{"bibtex", "ris", "csljson"};

// "bibtex", "ris" or "csljson", exactly as written; any other text is no format.
std::optional<Format> parseFormat(std::string_view name);

// The name parseFormat takes for the format.
std::string_view formatName(Format format);

}  // namespace bib::exporter
