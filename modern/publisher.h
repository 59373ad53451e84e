#pragma once
// The place and the publisher at the end of a book or a chapter:
// "Thousand Oaks, CA: Sage", "Oxford University Press, Oxford",
// "Paris, Gallimard", or the publisher alone as APA 7 writes it.

#include <cstddef>
#include <string_view>

#include "modern/tokens.h"

namespace bib::modern {

struct PlacePublisher {
  bool found = false;
  // The first token of the part they are read from.
  std::size_t first = 0;
  std::string_view place;
  std::string_view publisher;
};

// Reads tokens [first, last) whole as place and publisher; `alone` lets a
// short phrase with no colon or comma count as a publisher.
PlacePublisher readPlacePublisher(const Tokens& tokens, std::size_t first, std::size_t last,
                                  bool alone);

// The place and publisher after the last comma of a title that no period
// ends: "An Economic Theory of Democracy, New York: Harper", "... at the
// World Social Forum, Zed Books". `first` of the result is where they begin.
PlacePublisher placePublisherAfterComma(const Tokens& tokens, std::size_t first, std::size_t last);

// "Morals by Agreement (Oxford: Oxford University Press)": the place and
// publisher in brackets at the end of [first, last), the bracket opening at
// `first` or after it. Returns the bracket's first token, or `last` when
// there is none.
std::size_t bracketedPublisher(const Tokens& tokens, std::size_t first, std::size_t last);

// Whether [first, last) holds a word that names publishers: "Press",
// "Verlag", "Éditions", "Publishing".
bool hasPublisherWord(const Tokens& tokens, std::size_t first, std::size_t last);

// Whether [first, last) reads as a place: one to four words with capitals,
// perhaps a state or country after a comma ("Thousand Oaks, CA").
bool readsAsPlace(const Tokens& tokens, std::size_t first, std::size_t last);

}  // namespace bib::modern
