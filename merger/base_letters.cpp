/*
 * Finds the ASCII letter that a character sorts as, from ICU's script data and its Latin-ASCII
 * rules. A character must first pass the Latin test; then the cache answers, and only a letter not
 * met before is transliterated. The rules are loaded on that last path, once, and kept with the
 * cache for the object's life.
 */
#include "merger/base_letters.h"

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>

#include <stdexcept>

namespace bib::merger {
namespace {

bool isLatinLetter(char32_t character) {
  const auto c = static_cast<UChar32>(character);
  UErrorCode status = U_ZERO_ERROR;
  return u_isalpha(c) && uscript_getScript(c, &status) == USCRIPT_LATIN && U_SUCCESS(status);
}

bool isAsciiLetter(char16_t unit) { return (unit >= 'A' && unit <= 'Z') || (unit >= 'a' && unit <= 'z'); }

}  // namespace

BaseLetters::BaseLetters() = default;
// Defined here because deleting the transliterator needs its complete type, which the header only
// declares.
BaseLetters::~BaseLetters() = default;

std::optional<unsigned char> BaseLetters::of(char32_t character) {
  if (!isLatinLetter(character)) return std::nullopt;
  auto known = known_.find(character);
  if (known == known_.end()) {
    if (!toAscii_) {
      UErrorCode status = U_ZERO_ERROR;
      toAscii_.reset(icu::Transliterator::createInstance("Latin-ASCII", UTRANS_FORWARD, status));
      // The rules are part of ICU's own data: without them ICU is not
      // installed as a working library, as if it were missing altogether.
      if (U_FAILURE(status) || !toAscii_) {
        throw std::runtime_error(std::string("ICU's Latin-ASCII transliteration: ") +
                                 u_errorName(status));
      }
    }
    icu::UnicodeString text(static_cast<UChar32>(character));
    toAscii_->transliterate(text);
    const char16_t first = text.isEmpty() ? u'\0' : text.charAt(0);
    // An empty result, or one that starts with no ASCII letter, is kept as 0, so it is not
    // transliterated again.
    known = known_.emplace(character, isAsciiLetter(first) ? static_cast<unsigned char>(first) : 0)
                .first;
  }
  if (known->second == 0) return std::nullopt;
  return known->second;
}

}  // namespace bib::merger
