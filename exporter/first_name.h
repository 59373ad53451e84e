#pragma once
// The first name of the list the key is made of, read once for both: the
// key takes the name, and the writer writes it and reads on from there.

#include <string>
#include <string_view>

#include "exporter/decoding.h"
#include "exporter/names.h"

namespace bib::exporter {

class FirstName {
 public:
  FirstName() = default;
  // The name may point into the reader's own room: a copy would point
  // into the original's.
  FirstName(const FirstName&) = delete;
  FirstName& operator=(const FirstName&) = delete;

  // Reads the first name of the code page 850 list. The views last until
  // the next read; those into the list as long as the list's text.
  void read(std::string_view cp850, const Decoding& decoding);

  // Whether `list` is the very list read (the same text, not equal text).
  bool isOf(std::string_view list) const {
    return !list_.empty() && list.data() == list_.data() && list.size() == list_.size();
  }
  bool found() const { return found_; }
  const Name& name() const { return name_; }
  // The list's UTF-8 after the first name: the names still to read.
  std::string_view rest() const { return rest_; }

 private:
  std::string_view list_;
  std::string utf8_;
  NameScratch scratch_;
  Name name_;
  bool found_ = false;
  std::string_view rest_;
};

}  // namespace bib::exporter
