/*
 * Builds the banner as plain strings first and then sends them to the console one by one, so the
 * layout can be had without a console.
 */
#include "common/banner.h"

namespace bib {

std::vector<std::string> bannerLines(int width, const std::vector<std::string_view>& texts) {
  // The width counts both side borders and must be at least 2: width 10 leaves 8 characters for
  // text.
  const auto inner = static_cast<std::size_t>(width - 2);
  std::vector<std::string> lines;
  lines.reserve(texts.size() + 2);
  lines.push_back(box::kTopLeft + std::string(inner, box::kHorizontal) + box::kTopRight);
  for (std::string_view text : texts) {
    std::string content(text.substr(0, inner));
    content.resize(inner, ' ');
    lines.push_back(box::kVertical + content + box::kVertical);
  }
  lines.push_back(box::kBottomLeft + std::string(inner, box::kHorizontal) + box::kBottomRight);
  return lines;
}

void writeBanner(Console& console, int width, const std::vector<std::string_view>& texts) {
  for (const std::string& line : bannerLines(width, texts)) console.writeLine(line);
}

}  // namespace bib
