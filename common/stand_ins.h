#pragma once
// Characters that code page 850 lacks, as a line or a record read from a
// UTF-8 file holds them. Each distinct one is given, for as long as that text
// is worked on, a byte of its own from a pool of bytes that no rule of the
// programs reads: no letter of a letter set, no byte of the accent table, no
// mark, digit, punctuation, line end or end-of-file byte. The rules thus
// treat every such character as they treat any other byte they do not look
// for, and the writer turns each stand-in back into its character.
//
// A byte the text holds as itself is never given to a character, so a map
// serves one text at a time; the reader begins a new one for each line (the
// formatter: for each record).

#include <array>
#include <cstddef>
#include <optional>

namespace bib {

// Box-drawing and block bytes first, then signs, then control bytes other
// than TAB, LF, CR and Ctrl-Z. The tests check the pool against every set the
// rules read.
inline constexpr std::array<unsigned char, 88> kStandInBytes = {
    // ░ ▒ ▓ │ ┤ ╣ ║ ╗ ╝ ┐ └ ┴ ┬ ├ ─ ┼ ╚ ╔ ╩ ╦ ╠ ═ ╬ ┘ ┌ █ ▄ ▀ ■
    0xB0, 0xB1, 0xB2, 0xB3, 0xB4, 0xB9, 0xBA, 0xBB, 0xBC, 0xBF, 0xC0, 0xC1, 0xC2, 0xC3, 0xC4,
    0xC5, 0xC8, 0xC9, 0xCA, 0xCB, 0xCC, 0xCD, 0xCE, 0xD9, 0xDA, 0xDB, 0xDC, 0xDF, 0xFE,
    // £ × ƒ ª º ¿ ® ¬ ½ ¼ ¡ © ¢ ¥ ¤ ¦ ¯ ´ SHY ± ‗ ¾ ¶ § ÷ ¸ ° ¨ ¹ ³ ² NBSP
    0x9C, 0x9E, 0x9F, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB, 0xAC, 0xAD, 0xB8, 0xBD, 0xBE, 0xCF,
    0xDD, 0xEE, 0xEF, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFB, 0xFC,
    0xFD, 0xFF,
    // control bytes
    0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x0B, 0x0C, 0x0E, 0x0F, 0x10, 0x11, 0x12,
    0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1B, 0x1C, 0x1D, 0x1E, 0x1F};

inline constexpr std::array<bool, 256> kIsStandInByte = [] {
  std::array<bool, 256> pool{};
  for (const unsigned char byte : kStandInBytes) pool[byte] = true;
  return pool;
}();

class StandIns {
 public:
  // How many distinct characters one text may hold that code page 850 lacks.
  static constexpr std::size_t kLimit = kStandInBytes.size();

  // The character a byte stands for, or 0 when it stands for itself.
  char32_t characterOf(unsigned char byte) const { return characters_[byte]; }
  bool empty() const { return count_ == 0; }

  // The byte that stands for `character` in this text: the one it was given
  // before, or a free one; nothing when all are taken.
  std::optional<unsigned char> standInFor(char32_t character);
  // The text holds `byte` as itself, so it can stand for nothing else.
  void noteHeld(unsigned char byte) {
    if (kIsStandInByte[byte] && !taken_[byte]) take(byte);
  }
  // Forgets every stand-in and every held byte: a new text begins. Most
  // lines hold none, so that case costs no call.
  void clear() {
    if (touchedCount_ > 0) forgetTouched();
  }

 private:
  void forgetTouched();
  void take(unsigned char byte) {
    taken_[byte] = true;
    touched_[touchedCount_++] = byte;
  }

  std::array<char32_t, 256> characters_{};
  std::array<bool, 256> taken_{};
  // The bytes taken so far, given or held, so clear() resets only those.
  std::array<unsigned char, kLimit> touched_{};
  std::size_t touchedCount_ = 0;
  // The bytes given, in the order they were given.
  std::array<unsigned char, kLimit> given_{};
  std::size_t count_ = 0;
  // No pool byte before this index is free.
  std::size_t nextFree_ = 0;
};

}  // namespace bib
