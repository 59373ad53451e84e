/*
 * Hands out pool bytes in order until the text's map is cleared.
 */
#include "common/stand_ins.h"

namespace bib {

// Bytes the text holds must be noted before this gives them out, as noteHeld() passes over a taken
// byte. With 0xB0 held, the first character gets 0xB1.
std::optional<unsigned char> StandIns::standInFor(char32_t character) {
  for (std::size_t k = 0; k < count_; ++k) {
    if (characters_[given_[k]] == character) return given_[k];
  }
  while (nextFree_ < kStandInBytes.size() && taken_[kStandInBytes[nextFree_]]) ++nextFree_;
  if (nextFree_ == kStandInBytes.size()) return std::nullopt;
  const unsigned char byte = kStandInBytes[nextFree_++];
  take(byte);
  characters_[byte] = character;
  given_[count_++] = byte;
  return byte;
}

void StandIns::forgetTouched() {
  for (std::size_t k = 0; k < touchedCount_; ++k) {
    taken_[touched_[k]] = false;
    characters_[touched_[k]] = 0;
  }
  touchedCount_ = 0;
  count_ = 0;
  nextFree_ = 0;
}

}  // namespace bib
