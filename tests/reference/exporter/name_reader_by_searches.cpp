/*
 * Cuts the list at each ';' and gives one name a call, passing over segments for which buildName()
 * returns false.
 */
#include "tests/reference/exporter/name_reader_by_searches.h"

namespace bib::exporter {

bool NameReaderBySearches::next(Name& name) {
  while (!rest_.empty()) {
    const std::size_t separator = rest_.find(';');
    const std::string_view segment = rest_.substr(0, separator);
    // Without this test npos + 1 would wrap to 0 and the last segment would be read for ever.
    rest_ = separator == std::string_view::npos ? std::string_view{} : rest_.substr(separator + 1);
    if (buildName(segment, scratch_, name)) return true;
  }
  return false;
}

}  // namespace bib::exporter
