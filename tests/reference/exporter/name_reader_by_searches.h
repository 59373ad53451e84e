#pragma once
// The names of a list by a search for each separator, then buildName() for
// each segment: the plain reading that NameReader, which reads most names
// from the bits of their bytes, is held to.

#include <string_view>

#include "exporter/names.h"

namespace bib::exporter {

class NameReaderBySearches {
 public:
  NameReaderBySearches(std::string_view list, NameScratch& scratch)
      : rest_(list), scratch_(scratch) {}

  bool next(Name& name);
  std::string_view rest() const { return rest_; }

 private:
  std::string_view rest_;
  NameScratch& scratch_;
};

}  // namespace bib::exporter
