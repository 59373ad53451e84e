#include "exporter/first_name.h"

namespace bib::exporter {

void FirstName::read(std::string_view cp850, const Decoding& decoding) {
  list_ = cp850;
  // ASCII is itself in every decoding: most lists need no copy.
  std::string_view utf8 = cp850;
  if (!isAscii(cp850)) {
    utf8_.clear();
    decoding.appendUtf8(cp850, utf8_);
    utf8 = utf8_;
  }
  NameReader reader(utf8, scratch_);
  found_ = reader.next(name_);
  rest_ = reader.rest();
}

}  // namespace bib::exporter
