#pragma once
// The decoding an export of records made from UTF-8 input needs: the bytes
// of a record that stand for characters code page 850 lacks become those
// characters again, every other byte its code page 850 character. The map
// is the reader's, so a record must be exported before the reader goes on
// to the next line (the converter) or record (the formatter).

#include <string>
#include <string_view>

#include "common/stand_ins.h"
#include "common/utf8.h"
#include "exporter/decoding.h"

namespace bib::exporter {

class StandInDecoding final : public Decoding {
 public:
  explicit StandInDecoding(const StandIns& standIns) : standIns_(standIns) {}

  void appendUtf8(std::string_view cp850, std::string& out) const override {
    if (standIns_.empty()) {
      Decoding::appendUtf8(cp850, out);
      return;
    }
    for (std::size_t k = 0; k < cp850.size(); ++k) {
      const char32_t character = standIns_.characterOf(static_cast<unsigned char>(cp850[k]));
      if (character == 0) {
        Decoding::appendUtf8(cp850.substr(k, 1), out);
        continue;
      }
      char encoded[utf8::kMaxSequence];
      out.append(encoded, utf8::encode(character, encoded));
    }
  }

 private:
  const StandIns& standIns_;
};

}  // namespace bib::exporter
