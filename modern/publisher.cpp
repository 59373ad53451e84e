#include "modern/publisher.h"

#include "modern/date.h"

namespace bib::modern {
namespace {

// A phrase that may be a publisher's name on its own: a few words, the
// first with a capital, few words without one.
bool readsAsPublisher(const Tokens& t, std::size_t first, std::size_t last) {
  if (first >= last || !(t[first].capital || t[first].isNumber())) return false;
  std::size_t words = 0, lower = 0;
  for (std::size_t k = first; k < last; ++k) {
    if (t[k].is('"') || t[k].is('?')) return false;
    if (!t[k].isWord()) continue;
    ++words;
    if (!t[k].capital && !t[k].has(kNameOfBodyWord | kParticle)) {
      ++lower;
    }
  }
  return words >= 1 && words <= 7 && lower == 0;
}

}  // namespace

bool hasPublisherWord(const Tokens& t, std::size_t first, std::size_t last) {
  for (std::size_t k = first; k < last; ++k) {
    if (t[k].has(kPublisher)) return true;
  }
  return false;
}

bool readsAsPlace(const Tokens& t, std::size_t first, std::size_t last) {
  first = skipJoining(t, first, last);
  last = trimJoining(t, first, last);
  // "[Paris]": a place the cataloguer supplied.
  if (last >= first + 3 && t[first].is('[') && t[last - 1].is(']')) {
    ++first;
    --last;
  }
  if (first >= last || !t[first].capital) return false;
  // Places of a few words each, perhaps several: "Thousand Oaks, CA",
  // "London ; New York, NY", "Tokyo and Washington"; not "Creating and
  // Marketing Fear, Jackson".
  std::size_t words = 0, segment = 0;
  for (std::size_t k = first; k < last; ++k) {
    const Token& token = t[k];
    if (token.is(',') || token.is(';')) {
      segment = 0;
      continue;
    }
    if (token.is('.') || token.is('-') || token.is('/') || token.is('(') || token.is(')') ||
        token.is('&') || token.is('[') || token.is(']')) {
      continue;
    }
    if (!token.isWord()) return false;
    // "Cambridge University Press, Chicago" is no place of two parts.
    if (token.has(kStrongPublisher)) return false;
    ++words;
    if (t.isWord(k, "and") || t.isWord(k, "und") || t.isWord(k, "et")) {
      segment = 0;
      continue;
    }
    if (++segment > 3) return false;
    // "Newcastle upon Tyne", "Frankfurt am Main", "Aix-en-Provence".
    if (!token.capital && !t.isWord(k, "upon") && !t.isWord(k, "am") && !t.isWord(k, "on") &&
        !t.isWord(k, "sur") && !t.isWord(k, "an") && !t.isWord(k, "der") && !t.isWord(k, "de") &&
        !t.isWord(k, "del") && !t.isWord(k, "im")) {
      return false;
    }
  }
  return words >= 1 && words <= 10;
}

namespace {

// A publisher's name by its own kind of word, "Press", "Verlag",
// "Éditions"; where a place and a body both have words of the long list
// ("University Park, The Pennsylvania State University Press") these
// decide.
bool hasStrongPublisherWord(const Tokens& t, std::size_t first, std::size_t last) {
  for (std::size_t k = first; k < last; ++k) {
    if (t[k].has(kStrongPublisher)) return true;
  }
  return false;
}

std::size_t wordCount(const Tokens& t, std::size_t first, std::size_t last) {
  std::size_t n = 0;
  for (std::size_t k = first; k < last; ++k) n += t[k].isWord();
  return n;
}

// A year that ends the part, as some styles put it after the publisher:
// "Frankfurt/Main 2003".
std::size_t withoutYear(const Tokens& t, std::size_t first, std::size_t last) {
  if (last > first + 1 && isYearToken(t, last - 1)) return trimJoining(t, first, last - 1);
  return last;
}

PlacePublisher split(const Tokens& t, std::size_t placeFirst, std::size_t placeLast,
                     std::size_t publisherFirst, std::size_t publisherLast, std::size_t first) {
  PlacePublisher found;
  found.found = true;
  found.first = first;
  found.place = t.span(skipJoining(t, placeFirst, placeLast), trimJoining(t, placeFirst, placeLast));
  found.publisher =
      t.span(skipJoining(t, publisherFirst, publisherLast), trimJoining(t, publisherFirst, publisherLast));
  return found;
}

// "Publisher, Place" or "Place, Publisher" at the comma k.
bool sidesAt(const Tokens& t, std::size_t first, std::size_t k, std::size_t last,
             PlacePublisher& found) {
  const bool leftPlace = readsAsPlace(t, first, k);
  const bool rightPlace = readsAsPlace(t, k + 1, last);
  if (!leftPlace && !rightPlace) return false;
  for (const auto has : {hasStrongPublisherWord, hasPublisherWord}) {
    const bool left = has(t, first, k);
    const bool right = has(t, k + 1, last);
    if (left && !right && rightPlace) {
      found = split(t, k + 1, last, first, k, first);
      return true;
    }
    if (right && !left && leftPlace) {
      found = split(t, first, k, k + 1, last, first);
      return true;
    }
  }
  // No word tells: a place of one word before a longer name is a place
  // ("Paris, Beaux-Arts de Paris"); else the publisher comes first
  // ("Allen and Unwin, Sydney", "Polity, Cambridge"). A state's code after
  // the comma makes one place: "Beaufort, NC".
  if (!readsAsPublisher(t, first, k) && !readsAsPublisher(t, k + 1, last)) return false;
  const std::size_t right = skipJoining(t, k + 1, last);
  if (right + 1 == trimJoining(t, right, last) && t[right].allCaps && t[right].size() == 2) {
    return false;
  }
  if (leftPlace && wordCount(t, first, k) == 1 && wordCount(t, k + 1, last) > 1) {
    found = split(t, first, k, k + 1, last, first);
    return true;
  }
  if (rightPlace && readsAsPublisher(t, first, k)) {
    found = split(t, k + 1, last, first, k, first);
    return true;
  }
  return false;
}

}  // namespace

PlacePublisher readPlacePublisher(const Tokens& t, std::size_t first, std::size_t last,
                                  bool alone) {
  PlacePublisher found;
  first = skipJoining(t, first, last);
  last = withoutYear(t, first, trimJoining(t, first, last));
  if (first >= last) return found;
  found.first = first;
  // "Place: Publisher", as APA 6, Chicago and Harvard write it; and
  // "Publisher: Place" the other way round ("Routledge: New York").
  for (std::size_t k = first + 1; k + 1 < last; ++k) {
    if (!t[k].is(':')) continue;
    const std::size_t after = skipJoining(t, k + 1, last);
    if (after >= last) break;
    if (readsAsPlace(t, first, k)) return split(t, first, k, after, last, first);
    if (hasPublisherWord(t, first, k) && readsAsPlace(t, after, last) &&
        !hasPublisherWord(t, after, last)) {
      return split(t, after, last, first, k, first);
    }
    break;
  }
  // A comma between them, from the left: "Institute for Development
  // Studies, Brighton, UK" splits at its first comma.
  for (std::size_t k = first + 1; k + 1 < last; ++k) {
    if (t[k].is(',') && sidesAt(t, first, k, last, found)) return found;
  }
  // "Beaufort, NC": a city and its state's code, a place without its
  // publisher.
  if (last >= first + 3 && t[last - 2].is(',') && t[last - 1].allCaps && t[last - 1].size() == 2 &&
      readsAsPlace(t, first, last)) {
    found.found = true;
    found.place = t.span(first, last);
    return found;
  }
  if ((alone || hasPublisherWord(t, first, last)) && readsAsPublisher(t, first, last)) {
    found.found = true;
    found.publisher = t.span(first, last);
  }
  return found;
}

std::size_t bracketedPublisher(const Tokens& t, std::size_t first, std::size_t last) {
  if (last < first + 3 || !t[last - 1].is(')')) return last;
  std::size_t open = last - 1;
  while (open > first && !t[open - 1].is('(')) --open;
  if (open == first) return last;
  // A body alone may publish: "(Ministry of Early Literacy)".
  bool body = false;
  for (std::size_t k = open; k + 1 < last; ++k) body |= t[k].has(kOrganisation);
  const PlacePublisher where = readPlacePublisher(t, open, last - 1, body);
  if (!where.found || where.first != open) return last;
  return open - 1;
}

namespace {

bool hasJoinerWord(const Tokens& t, std::size_t first, std::size_t last) {
  for (std::size_t k = first; k < last; ++k) {
    if (t[k].isWord() && !t[k].capital && t[k].has(kJoiner)) return true;
  }
  return false;
}

}  // namespace

PlacePublisher placePublisherAfterComma(const Tokens& t, std::size_t first, std::size_t last) {
  PlacePublisher found;
  last = trimJoining(t, first, last);
  std::size_t lastComma = first;
  for (std::size_t k = first + 1; k < last; ++k) {
    if (t[k].is(',')) lastComma = k;
  }
  // "..., Place: Publisher": a colon after the last comma, the place before
  // it reaching back over one comma more at most ("Enschede, The
  // Netherlands: University of Twente").
  for (std::size_t colon = last - 1; colon > lastComma; --colon) {
    if (!t[colon].is(':')) continue;
    std::size_t place = 0;
    int commas = 0;
    for (std::size_t c = colon; c > first + 1 && commas < 2; --c) {
      if (!t[c - 1].is(',')) continue;
      ++commas;
      if (!readsAsPlace(t, c, colon)) break;
      // The part nearest the colon a region of a word or two, the one
      // before it a city: not "Museums, Material Culture and Popular
      // Imagination, New Haven: Yale University Press".
      if (commas == 2 && !(wordCount(t, place, colon) <= 2 && !hasJoinerWord(t, c, place))) break;
      place = c;
    }
    if (place == 0) break;
    found.found = true;
    found.first = place;
    found.place = t.span(place, trimJoining(t, place, colon));
    found.publisher = t.span(skipJoining(t, colon + 1, last), last);
    return found;
  }
  // "..., Publisher, Place" and "..., Place, Publisher", from the right.
  for (std::size_t c = last; c > first + 1; --c) {
    if (!t[c - 1].is(',')) continue;
    const PlacePublisher where = readPlacePublisher(t, c, last, false);
    if (where.found) {
      found = where;
      found.first = c;
      // "..., Albuquerque, New Mexico, University of New Mexico Press": the
      // place before the publisher, a city and its region at most.
      if (found.place.empty() && hasPublisherWord(t, c, last)) {
        const std::size_t placeEnd = c - 1;
        std::size_t place = placeEnd;
        for (std::size_t b = placeEnd, commas = 0; b > first + 1 && commas < 2; --b) {
          if (!t[b - 1].is(',')) continue;
          ++commas;
          if (!readsAsPlace(t, b, placeEnd) || hasPublisherWord(t, b, placeEnd) ||
              hasJoinerWord(t, b, placeEnd)) {
            break;
          }
          if (commas == 2 && wordCount(t, place, placeEnd) > 2) break;
          place = b;
        }
        if (place < placeEnd) {
          found.place = t.span(place, trimJoining(t, place, placeEnd));
          found.first = place;
        }
      }
      return found;
    }
    // A place alone here may have its publisher before the comma before it.
    if (!readsAsPlace(t, c, last)) break;
  }
  return found;
}

}  // namespace bib::modern
