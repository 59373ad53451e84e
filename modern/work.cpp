#include "modern/work.h"

#include "modern/asides.h"
#include "modern/boundaries.h"
#include "modern/chapter.h"
#include "modern/names.h"
#include "modern/numbers.h"
#include "modern/publisher.h"
#include "modern/span_text.h"
#include "modern/word_list.h"

namespace bib::modern {
namespace {

constexpr unsigned char kOpenGuillemet = 0xAE;
constexpr unsigned char kCloseGuillemet = 0xAF;

bool isJoining(const Token& t) { return t.is('.') || t.is(',') || t.is(':') || t.is(';'); }

std::size_t skipJoining(const Tokens& t, std::size_t k, std::size_t last) {
  while (k < last && isJoining(t[k])) ++k;
  return k;
}

std::size_t trimEnd(const Tokens& t, std::size_t first, std::size_t last) {
  while (last > first && isJoining(t[last - 1])) --last;
  return last;
}

// The quote that closes a title opened at `open`: the same mark (or "»"
// for "«"), standing right after a word or mark; for a single quote, one
// that is followed by a mark or the end, since "Workers' education" holds
// one inside. 0 when there is none.
std::size_t closingQuote(const Tokens& t, std::size_t open, std::size_t last) {
  const unsigned char opening = t[open].first;
  const unsigned char closing = opening == kOpenGuillemet ? kCloseGuillemet : opening;
  std::size_t fallback = 0;
  for (std::size_t k = open + 2; k < last; ++k) {
    if (!t[k].isMark() || t[k].first != closing) continue;
    if (opening != '\'') return k;
    const bool closes = k + 1 >= last || t[k + 1].isMark() || t[k + 1].blankBefore;
    if (!closes) continue;
    if (k + 1 >= last || isJoining(t[k + 1]) || t[k + 1].is(')')) return k;
    if (fallback == 0 && !t[k].blankBefore) fallback = k;
  }
  return fallback;
}

// Where the journal's name begins, going left from the numbers: back to the
// end of the part before it, over the periods of abbreviated words ("Int.
// J. Dev. Biol.") and the bracket of a series ("(Summer)").
std::size_t journalStart(const Tokens& t, std::size_t first, std::size_t numbers) {
  std::size_t k = numbers;
  while (k > first) {
    const Token& token = t[k - 1];
    if (token.is('?') || token.is('!') || isQuoteMark(token)) break;
    if (token.is('.') && k - 1 > first && k < numbers && endsPart(t, k - 1) &&
        !isJournalAbbreviation(t, k - 2)) {
      break;
    }
    --k;
  }
  return k;
}

// "Paper presented at the Annual Meeting ...": the meeting is the container.
std::size_t presentedAt(const Tokens& t, std::size_t first, std::size_t last) {
  for (std::size_t k = first; k + 2 < last; ++k) {
    if ((t.isWord(k, "presented") || t.isWord(k, "given")) &&
        (t.isWord(k + 1, "at") || t.isWord(k + 1, "to"))) {
      std::size_t start = partStart(t, first, k);
      return start;
    }
  }
  return last;
}

// "PhD thesis, University of Iowa, Iowa City", "Unpublished doctoral
// dissertation, Universität Hamburg": the last parts of a thesis or report
// that has its kind unbracketed.
bool readGenrePart(const Tokens& t, std::size_t first, std::size_t last, Reference& r,
                   std::size_t& titleEnd) {
  for (std::size_t start = first; start < last;) {
    std::size_t end = start;
    while (end < last && !endsPart(t, end)) ++end;
    std::size_t comma = start;
    while (comma < end && !t[comma].is(',')) ++comma;
    const bool thesis = namesThesis(t, start, comma);
    if (start > first && (thesis || namesReport(t, start, comma)) && comma - start <= 6) {
      r.kind = thesis ? Kind::thesis : Kind::report;
      r.genre = fieldText(t, start, comma);
      if (comma < end) {
        std::size_t second = comma + 1;
        while (second < end && !t[second].is(',')) ++second;
        r.publisher = fieldText(t, comma + 1, second);
        if (second < end) r.place = fieldText(t, second + 1, end);
      }
      titleEnd = start;
      return true;
    }
    start = end + 1;
  }
  return false;
}

void readArticle(const Tokens& t, std::size_t titleFirst, std::size_t bodyFirst,
                 const JournalNumbers& numbers, bool titled, Reference& r) {
  const std::size_t journal = journalStart(t, bodyFirst, numbers.first);
  r.container = fieldText(t, journal, numbers.first);
  if (!titled) r.title = fieldText(t, titleFirst, journal);
  r.volume = std::string(numbers.volume);
  r.issue = std::string(numbers.issue);
  r.pages = std::string(numbers.pages);
  r.kind = Kind::article;
}

}  // namespace

void readWork(std::string& text, Tokens& t, const Characters& chars, Reference& r) {
  t.split(text, chars);
  takeAsides(text, t, chars, r);
  const std::size_t last = trimEnd(t, 0, t.size());
  std::size_t first = skipJoining(t, 0, last);
  if (first >= last) return;

  // A title in quotes: "“What ‘Drives’ Capitalist Development?”".
  bool titled = false;
  std::size_t body = first + 1;
  if (isQuoteMark(t[first])) {
    if (const std::size_t close = closingQuote(t, first, last)) {
      r.title = fieldText(t, first + 1, close);
      titled = true;
      body = skipJoining(t, close + 1, last);
    }
  }

  if (const ChapterStart chapter = findChapter(t, titled ? body : first + 1, last); chapter.found) {
    if (!titled) r.title = fieldText(t, first, chapter.in);
    readChapter(t, chapter, last, r);
    return;
  }

  const JournalNumbers numbers = journalNumbersAtEnd(t, body, last);
  if (numbers.found && journalStart(t, body, numbers.first) < numbers.first) {
    readArticle(t, first, body, numbers, titled, r);
    return;
  }

  const std::size_t meeting = presentedAt(t, body, last);
  if (meeting < last) {
    if (!titled) r.title = fieldText(t, first, meeting);
    std::size_t at = meeting;
    while (at < last && !(t.isWord(at, "at") || t.isWord(at, "to"))) ++at;
    r.container = fieldText(t, skipJoining(t, at + 1, last), last);
    if (r.container.rfind("the ", 0) == 0) r.container.erase(0, 4);
    r.kind = Kind::chapter;
    return;
  }

  std::size_t titleEnd = last;
  if (readGenrePart(t, body, last, r, titleEnd)) {
    if (!titled) r.title = fieldText(t, first, titleEnd);
    return;
  }

  // The last part: "Place: Publisher", "Publisher, Place", or the publisher.
  const std::size_t part = partStart(t, body, last);
  const bool mayStandAlone = part > first || titled;
  const PlacePublisher where = readPlacePublisher(t, part, last, mayStandAlone);
  if (where.found && (part > first || titled)) {
    r.place = std::string(where.place);
    r.publisher = std::string(where.publisher);
    titleEnd = part;
    // Pages before it without "In": a chapter in a work named after the
    // title, "Infierno. Diccionario de las religiones (pp. 234-235)."
    const Pages pages = labelledPages(t, body, part);
    if (pages.found && !titled) {
      const std::size_t collection = partStart(t, first, pages.first);
      if (collection > first) {
        r.title = fieldText(t, first, collection);
        r.container = fieldText(t, collection, pages.first);
        r.pages = std::string(pages.pages);
        r.kind = Kind::chapter;
        return;
      }
    }
    if (!titled) r.title = fieldText(t, first, titleEnd);
    if (r.kind == Kind::other) r.kind = Kind::book;
    return;
  }

  if (!titled) {
    r.title = fieldText(t, first, last);
  } else if (body < last) {
    // "'Title', Journal Name": what follows a quoted title is its container.
    r.container = fieldText(t, body, last);
    r.kind = Kind::article;
  }
}

}  // namespace bib::modern
