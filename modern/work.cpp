#include "modern/work.h"

#include <array>

#include "modern/asides.h"
#include "modern/boundaries.h"
#include "modern/chapter.h"
#include "modern/date.h"
#include "modern/names.h"
#include "modern/numbers.h"
#include "modern/publisher.h"
#include "modern/span_text.h"

namespace bib::modern {
namespace {

constexpr unsigned char kOpenGuillemet = 0xAE;
constexpr unsigned char kCloseGuillemet = 0xAF;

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
    if (k + 1 >= last || isJoiningMark(t[k + 1]) || t[k + 1].is(')')) return k;
    if (fallback == 0 && !t[k].blankBefore) fallback = k;
  }
  return fallback;
}

// "Subcell. Biochem.": a short capitalized word before a period, followed by
// a known abbreviation, is one too. An acronym ("USA.") ends a title.
bool continuesAbbreviations(const Tokens& t, std::size_t word, std::size_t numbers) {
  const Token& w = t[word];
  if (!w.isWord() || !w.capital || w.allCaps || w.size() > 7) return false;
  const std::size_t next = word + 2;
  return next + 1 < numbers && isJournalAbbreviation(t, next) && t[next + 1].is('.');
}

// Where the journal's name begins, going left from the numbers: back to the
// end of the part before it, over the periods of abbreviated words ("Int.
// J. Dev. Biol.") and the bracket of a series ("(Summer)").
// With `guessCuts` a short word before a known cut word counts as cut
// too; without, only the known ones do.
std::size_t journalStart(const Tokens& t, std::size_t first, std::size_t numbers,
                         bool guessCuts = true) {
  std::size_t k = numbers;
  while (k > first) {
    const Token& token = t[k - 1];
    if (token.is('?') || token.is('!') || token.is(';') || isQuoteMark(token)) break;
    if (token.is('.') && k - 1 > first && k < numbers) {
      // "a reply to Hobbs et al. Trends in Ecology & Evolution".
      if (t.isWord(k - 2, "al") && k >= first + 3 && t.isWord(k - 3, "et") && t[k].capital) break;
      if (endsPart(t, k - 1) && !isJournalAbbreviation(t, k - 2) &&
          !(guessCuts && continuesAbbreviations(t, k - 2, numbers))) {
        break;
      }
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
// dissertation, Universität Hamburg", "Doctoral thesis. Melbourne
// University.", "Working paper 362. Society for ...": a part that names a
// thesis or report, then its institution after a comma or in the part
// after it.
bool readGenrePart(const Tokens& t, std::size_t first, std::size_t last, bool titled,
                   Reference& r, std::size_t& titleEnd) {
  for (std::size_t start = first; start < last;) {
    std::size_t end = start;
    while (end < last && !endsPart(t, end)) ++end;
    std::size_t comma = start;
    while (comma < end && !t[comma].is(',')) ++comma;
    const bool thesis = namesThesis(t, start, comma);
    // A short part, or one with a number: "PhD thesis", "Working paper 362",
    // not the title "Rapport sur le savoir".
    std::size_t words = 0;
    bool number = false;
    for (std::size_t k = start; k < comma; ++k) {
      words += t[k].isWord();
      number |= t[k].isNumber() || t[k].kind == TokenKind::mixed;
    }
    if ((start > first || titled) && (thesis || namesReport(t, start, comma)) &&
        (words <= 3 || (number && words <= 5))) {
      r.kind = thesis ? Kind::thesis : Kind::report;
      r.genre = fieldText(t, start, comma);
      // "PhD thesis, Aarhus: Aarhus University."
      const PlacePublisher where =
          comma < end ? readPlacePublisher(t, comma + 1, last, false) : PlacePublisher{};
      if (where.found && !where.place.empty()) {
        r.place = where.place;
        r.publisher = where.publisher;
      } else if (comma < end) {
        std::size_t second = comma + 1;
        while (second < end && !t[second].is(',')) ++second;
        r.publisher = fieldText(t, comma + 1, second);
        if (second < end) r.place = fieldText(t, second + 1, end);
      } else if (end + 1 < last) {
        const PlacePublisher where = readPlacePublisher(t, end + 1, last, true);
        if (where.found) {
          r.place = where.place;
          r.publisher = where.publisher;
        }
      } else if (start > first + 1) {
        // "The hidden harbour. Ministry of Coastal Geology; 1956. Report No.:
        // 1981-12.": the last part, and the publisher in the part before it.
        const std::size_t before = partStart(t, first, start - 1);
        const PlacePublisher where = before > first || titled
                                         ? readPlacePublisher(t, before, start - 1, true)
                                         : PlacePublisher{};
        if (where.found) {
          r.place = where.place;
          r.publisher = where.publisher;
          titleEnd = before;
          return true;
        }
      }
      titleEnd = start;
      return true;
    }
    start = end + 1;
  }
  return false;
}

// Whether tokens [first, last) are capitalised short words each with its
// period, as the cut words of a journal's name are: "Acc.", "Chem.".
bool cutWordsOnly(const Tokens& t, std::size_t first, std::size_t last) {
  if ((last - first) % 2 != 0) return false;
  for (std::size_t k = first; k < last; k += 2) {
    if (!t[k].isWord() || !t[k].capital || t[k].size() > 7 || !t[k + 1].is('.')) return false;
  }
  return true;
}

// Whether the name [first, numbers) holds a known cut word with its period:
// "Chem. Res.", "Reed Res.", not "PloS one".
bool holdsCutWord(const Tokens& t, std::size_t first, std::size_t numbers) {
  for (std::size_t k = first; k + 1 < numbers; ++k) {
    if (isJournalAbbreviation(t, k) && t[k + 1].is('.')) return true;
  }
  return false;
}

// "Barriers to gender equality, Feminist Legal Studies, 8(2)": with no
// period between title and journal, the journal is the words after the
// last comma before its numbers.
std::size_t journalAfterComma(const Tokens& t, std::size_t first, std::size_t numbers) {
  const std::size_t end = trimJoining(t, first, numbers);
  for (std::size_t k = end; k > first + 1; --k) {
    if (t[k - 1].is(',')) return k;
  }
  return first;
}

// "Proceedings of CHI 2015.", "Actes du colloque ...": a part that names a
// conference's papers is the container. Returns the part's first token, or
// `last`.
std::size_t proceedingsPart(const Tokens& t, std::size_t first, std::size_t last) {
  for (std::size_t k = first + 1; k < last; ++k) {
    if (!(endsPart(t, k - 1) || t[k - 1].is(',')) || !t[k].isWord()) continue;
    std::size_t word = k;
    if (t.isWord(k, "the")) ++word;
    if (word < last && t[word].has(kProceedings) && t[word].capital) return k;
  }
  return last;
}

// What some bibliographies put after a reference that is no part of it:
// the number of pages of a book ("Dijon: Éditions Raison et Passions. 250
// p.", "..., 24 p."), a database's count ("Cited 58 times."), a reprint
// note ("Reprinted from the March 31, 1987 issue ..."), a "doi:" left
// without its DOI.
std::size_t trailingNotes(const Tokens& t, std::size_t first, std::size_t last) {
  for (bool changed = true; changed && last > first;) {
    changed = false;
    last = trimJoining(t, first, last);
    if (last > first + 1 && t.isWord(last - 1, "doi")) {
      last -= 1;
      changed = true;
      continue;
    }
    // "250 p.", "112 pp.", "24 p. et 3 annexes" ends with its count.
    if (last >= first + 2 && (t.isWord(last - 1, "p") || t.isWord(last - 1, "pp") || t.isWord(last - 1, "S")) &&
        t[last - 2].isNumber() && last - 2 > first &&
        (t[last - 3].is(',') || t[last - 3].is('.'))) {
      last -= 2;
      changed = true;
      continue;
    }
    const std::size_t part = partStart(t, first, last);
    if (part > first && (t.isWord(part, "Cited") || t.isWord(part, "Reprinted"))) {
      last = part;
      changed = true;
    }
  }
  return last;
}

// "New York: Routledge. Forthcoming.": the state of a work not out yet,
// after the rest. Its year, when the date gave none.
std::size_t trailingStatus(const Tokens& t, std::size_t first, std::size_t last, Reference& r) {
  // "Int. J. Dev. Biol., (in press)."
  if (last >= first + 4 && t[last - 1].is(')') && t.isWord(last - 2, "press") && t.isWord(last - 3, "in") &&
      t[last - 4].is('(')) {
    if (r.year.empty()) r.year = t.span(last - 3, last - 1);
    return trimJoining(t, first, last - 4);
  }
  const std::size_t part = partStart(t, first, last);
  if (part <= first || last - part > 2) return last;
  if (!(t.isWord(part, "Forthcoming") || (t.isWord(part, "In") && t.isWord(part + 1, "press")) ||
        (t.isWord(part, "im") && t.isWord(part + 1, "Druck")))) {
    return last;
  }
  if (r.year.empty()) r.year = fieldText(t, part, last);
  return trimJoining(t, first, part);
}

// "Congressional Research Service. January 15.", "The Tartu Courier, 8
// March.", "The Ghent Tribune, August 2, 1968.", "Field Notes. 1976.": a
// day, a month or a year after the rest, as newspapers and web pages are
// cited. The day and the month go to the date when it has none.
std::size_t trailingDate(const Tokens& t, std::size_t first, std::size_t last, Reference& r) {
  std::size_t k = last;
  bool month = false, year = false;
  while (k > first) {
    const Token& token = t[k - 1];
    if (token.has(kMonth | kSeason)) {
      month = true;
    } else if (isYearToken(t, k - 1)) {
      year = true;
    } else if (!(token.isNumber() && token.size() <= 2) && !token.is(',') && !token.is('.')) {
      break;
    }
    --k;
  }
  // It must stand as a part of its own, after a comma or a part's end.
  while (k < last && (t[k].is(',') || t[k].is('.'))) ++k;
  if (k >= last || k <= first || !(t[k - 1].is(',') || endsPart(t, k - 1))) return last;
  if (!month && !(year && k < last && isYearToken(t, k) && last - k <= 2)) return last;
  if (month && r.date.empty()) {
    std::size_t end = last;
    while (end > k && (isYearToken(t, end - 1) || isJoiningMark(t[end - 1]))) --end;
    r.date = fieldText(t, k, end);
  }
  return trimJoining(t, first, k);
}

// "Code4lib Journal, 23.", "Cardiovascular journal of Africa, 28.": a
// volume alone after a periodical's name. Returns the volume's token, or 0.
std::size_t loneVolume(const Tokens& t, std::size_t first, std::size_t last, bool titled) {
  if (last < first + 3 || !t[last - 1].isNumber() || t[last - 1].size() > 4) return 0;
  // “Title.” Quantum Sensing & Society 19: after a title in quotes the
  // comma may be missing; and a name with a comma before a number is the
  // journal's ("‘Title’, Quantum Sensing & Society, 19.").
  if (titled && t[last - 2].isWord() && t[last - 2].capital && partStart(t, first, last) == first) {
    return last - 1;
  }
  if (!t[last - 2].is(',')) return 0;
  if (titled) return last - 1;
  const std::size_t part = partStart(t, first, last - 2);
  for (std::size_t k = part; k < last - 2; ++k) {
    if (t[k].has(kPeriodical)) return last - 1;
  }
  return 0;
}

// "Printing History Weekly, 87-117." after a date with its day: the pages
// of a magazine or newspaper that gives no volume. Returns the first token
// of the pages, or `last`.
std::size_t periodicalPages(const Tokens& t, std::size_t first, std::size_t last,
                            const Reference& r) {
  if (r.date.empty() && r.doi.empty()) return last;
  const std::size_t range = pageRangeStart(t, first, last);
  if (range >= last || range < first + 2 || !t[range - 1].is(',')) return last;
  return range;
}

// What the readers of the rest share: the tokens, where the title begins
// and where what follows it may begin, and the reference being filled.
struct Rest {
  const Tokens& t;
  // The title's first token; the first token after the title may stand at
  // `body` at the earliest.
  std::size_t first;
  std::size_t body;
  std::size_t last;
  // The title was read already: in quotes, or before the date.
  bool titled;
  Reference& r;

  // The title up to `end`, where it is not read already.
  void titleTo(std::size_t end) const {
    if (!titled) r.title = fieldText(t, first, end);
  }
  // A part from `part` on leaves a title before it.
  bool leavesTitle(std::size_t part) const { return titled || part > first; }
  // Whether a word of the rest plays one of the roles: a reader that
  // needs a word of a kind is not asked where none is.
  bool holds(std::uint64_t role) const { return (t.roles(first, last) & role) != 0; }
};

bool readChapterRest(Rest& rest) {
  const Tokens& t = rest.t;
  const ChapterStart chapter = findChapter(t, rest.titled ? rest.body : rest.first + 1, rest.last);
  if (!chapter.found) return false;
  // The pages may stand after the chapter's title: "... Perspective (pp.
  // 1-27). In R. Gunther & A. Mughan (Eds.)".
  std::size_t titleEnd = chapter.titleEnd;
  const Pages pages = labelledPages(t, rest.first, titleEnd);
  if (!rest.titled && pages.found && pages.first > rest.first &&
      trimJoining(t, pages.last, titleEnd) == pages.last) {
    rest.r.pages = pages.pages;
    titleEnd = pages.first;
  }
  rest.titleTo(titleEnd);
  readChapter(t, chapter, rest.last, rest.r);
  return true;
}

bool readArticle(Rest& rest) {
  const Tokens& t = rest.t;
  const JournalNumbers numbers = journalNumbersAtEnd(t, rest.body, rest.last);
  if (!numbers.found) return false;
  std::size_t journal = journalStart(t, rest.body, numbers.first);
  // "... in the cnidarian Clytia. Dev. Biol. 364": a guess that leaves no
  // title was wrong.
  if (!rest.titled && journal == rest.first) journal = journalStart(t, rest.body, numbers.first, false);
  // "... on catalysis, Acc. Chem. Res. 44": short words cut like the known
  // ones after the last comma belong to a name of cut words too; before a
  // name written out they are the title's ("in Dakar, Senegal. PloS one").
  if (!rest.titled && holdsCutWord(t, journal, numbers.first)) {
    const std::size_t comma = journalAfterComma(t, rest.first, numbers.first);
    if (comma > rest.first && comma < journal && cutWordsOnly(t, comma, journal)) journal = comma;
  }
  if (!rest.titled && journal == rest.first) journal = journalAfterComma(t, rest.first, numbers.first);
  if (journal >= numbers.first || !rest.leavesTitle(journal)) return false;
  Reference& r = rest.r;
  r.container = fieldText(t, journal, numbers.first);
  rest.titleTo(journal);
  r.volume = numbers.volume;
  r.issue = numbers.issue;
  r.pages = numbers.pages;
  r.kind = Kind::article;
  return true;
}

// The name after a talk's kind and where it was given: "[Conference
// session]. Annual Meeting of the Medieval Trade Society, New Haven, CT."
void readMeetingPart(Rest& rest, std::size_t part, bool named) {
  std::size_t comma = part;
  while (comma < rest.last && !rest.t[comma].is(',')) ++comma;
  if (named) {
    rest.r.genre = fieldText(rest.t, part, comma);
  } else {
    rest.r.container = fieldText(rest.t, part, comma);
  }
  if (comma < rest.last) rest.r.eventPlace = fieldText(rest.t, comma + 1, rest.last);
  rest.titleTo(part);
  rest.r.kind = Kind::chapter;
}

// "“Forty Rivers.” Paper presentation, Zürich, June 1.": a talk, its kind
// unbracketed, then where it was given; or the meeting after a talk's kind
// in brackets.
bool readTalk(Rest& rest) {
  const Tokens& t = rest.t;
  const std::size_t part = partStart(t, rest.body, rest.last);
  if (!rest.leavesTitle(part)) return false;
  if (part + 1 < rest.last && t[part].capital && t[part + 1].has(kTalk)) {
    readMeetingPart(rest, part, true);
    return true;
  }
  if (rest.r.kind == Kind::chapter && !rest.r.genre.empty()) {
    readMeetingPart(rest, part, false);
    return true;
  }
  return false;
}

// "“Rapid Network of İzmir.” 2005-06. Ministry of Early Literacy.", "Long
// network in Lyon, 1831-2005. 260. Leiden: Centre ...": a number alone as a
// part of its own after the title is a report's.
bool readReportNumber(Rest& rest) {
  const Tokens& t = rest.t;
  for (std::size_t number = rest.titled ? rest.body : rest.first + 1; number < rest.last; ++number) {
    if (!t[number].isNumber() || !(number == rest.body || endsPart(t, number - 1))) continue;
    std::size_t end = number + 1;
    while (end < rest.last && (t[end].isNumber() || t[end].is('-'))) ++end;
    if (end >= rest.last || !t[end].is('.') || end + 1 >= rest.last) continue;
    rest.titleTo(number);
    rest.r.genre = fieldText(t, number, end);
    rest.r.kind = Kind::report;
    const PlacePublisher where = readPlacePublisher(t, end + 1, rest.last, true);
    if (where.found) {
      rest.r.place = where.place;
      rest.r.publisher = where.publisher;
    }
    return true;
  }
  return false;
}

// A periodical named before a volume alone, or before pages alone in a
// reference dated to the day: "Code4lib Journal, 23.", "Printing History
// Weekly, 87-117."
bool readPeriodical(Rest& rest) {
  const Tokens& t = rest.t;
  Reference& r = rest.r;
  if (const std::size_t volume = loneVolume(t, rest.body, rest.last, rest.titled)) {
    const std::size_t journal = partStart(t, rest.body, trimJoining(t, rest.body, volume));
    if (rest.leavesTitle(journal)) {
      r.container = fieldText(t, journal, volume);
      rest.titleTo(journal);
      r.volume = t.of(volume);
      r.kind = Kind::article;
      return true;
    }
  }
  if (const std::size_t pages = periodicalPages(t, rest.body, rest.last, r); pages < rest.last) {
    const std::size_t periodical = partStart(t, rest.body, pages - 1);
    if (rest.leavesTitle(periodical)) {
      r.container = fieldText(t, periodical, pages - 1);
      rest.titleTo(periodical);
      r.pages = pagesText(t, pages, rest.last);
      r.kind = Kind::article;
      return true;
    }
  }
  return false;
}

bool readProceedings(Rest& rest) {
  if (!rest.holds(kProceedings)) return false;
  const Tokens& t = rest.t;
  Reference& r = rest.r;
  const std::size_t proceedings = proceedingsPart(t, rest.body, rest.last);
  if (proceedings >= rest.last) return false;
  rest.titleTo(proceedings);
  std::size_t end = proceedings;
  while (end < rest.last && !endsPart(t, end)) ++end;
  // "Proceedings of the 2nd Welfare Policy Conference, 70-79."
  std::size_t nameEnd = end;
  if (const std::size_t range = pageRangeStart(t, proceedings, end);
      range < end && range > proceedings + 1 && t[range - 1].is(',')) {
    r.pages = pagesText(t, range, end);
    nameEnd = range - 1;
  }
  r.container = fieldText(t, proceedings, nameEnd);
  if (const Pages pages = labelledPages(t, proceedings, rest.last); pages.found) r.pages = pages.pages;
  if (end < rest.last) {
    const PlacePublisher where = readPlacePublisher(t, partStart(t, end + 1, rest.last), rest.last, true);
    if (where.found) {
      r.place = where.place;
      r.publisher = where.publisher;
    }
  }
  r.kind = Kind::chapter;
  return true;
}

bool readPresented(Rest& rest) {
  const Tokens& t = rest.t;
  const std::size_t meeting = presentedAt(t, rest.body, rest.last);
  if (meeting >= rest.last) return false;
  rest.titleTo(meeting);
  std::size_t at = meeting;
  while (at < rest.last && !(t.isWord(at, "at") || t.isWord(at, "to"))) ++at;
  std::size_t name = skipJoining(t, at + 1, rest.last);
  if (t.isWord(name, "the")) ++name;
  // "... Linguistics Society, Accra, Ghana.": where it was held, a place's
  // words after the meeting's name; not "Washington, DC" alone, nor the
  // universities of "Talk given at Stockholm University, Uppsala University".
  std::size_t comma = name;
  while (comma < rest.last && !t[comma].is(',')) ++comma;
  const std::size_t place = comma + 1;
  const bool held = comma < rest.last && readsAsPlace(t, place, rest.last) &&
                    !hasPublisherWord(t, place, rest.last) &&
                    !(place + 1 >= trimJoining(t, place, rest.last) && t[place].size() == 2);
  rest.r.container = fieldText(t, name, held ? comma : rest.last);
  if (held) rest.r.eventPlace = fieldText(t, place, rest.last);
  rest.r.kind = Kind::chapter;
  return true;
}

bool readGenre(Rest& rest) {
  if (!rest.holds(kThesis | kReport | kPaper)) return false;
  std::size_t titleEnd = rest.last;
  if (!readGenrePart(rest.t, rest.body, rest.last, rest.titled, rest.r, titleEnd)) return false;
  rest.titleTo(titleEnd);
  return true;
}

// Whether tokens [first, last) hold a word that names nothing but a
// periodical: "Journal of Aging Research", "Revue d'histoire", "The Graz
// Courier"; or are the
// cut words of a journal's name alone: "Int. J. Dev. Biol.".
bool namesJournal(const Tokens& t, std::size_t first, std::size_t last) {
  std::size_t words = 0, cut = 0;
  for (std::size_t k = first; k < last; ++k) {
    if (!t[k].isWord()) continue;
    ++words;
    cut += t[k].has(kJournalCut) && (k + 1 == last || t[k + 1].is('.'));
  }
  if (words >= 2 && cut == words) return true;
  constexpr std::string_view kPeriodicalNames[] = {
      "Journal", "Zeitschrift", "Revue",   "Revista",   "Rivista", "Tijdschrift", "Times",
      "Gazette", "Herald",      "Tribune", "Chronicle", "Courier", "Observer",    "Telegraph"};
  for (std::size_t k = first; k < last; ++k) {
    if (!t[k].capital) continue;
    for (const std::string_view word : kPeriodicalNames) {
      if (t.isWord(k, word)) return true;
    }
  }
  return false;
}

// The token after the last capital letter and its period that follows a
// word in lower case within [first, end) ("vitamin D.", "type A."), or
// `first` when there is none.
std::size_t afterLetterInTitle(const Tokens& t, std::size_t first, std::size_t end) {
  std::size_t after = first;
  for (std::size_t k = first + 1; k + 2 < end; ++k) {
    if (isLetterAfterLowerCaseWord(t, first, k) && t[k + 1].is('.') && t[k + 2].blankBefore) {
      after = k + 2;
    }
  }
  return after;
}

// Where the place and publisher begin: in brackets at the end, in the last
// part ("Place: Publisher", "Publisher, Place", the publisher alone), or
// after the title's last comma when no period stands between them. A name
// with no publisher's word before a DOI or a URL, in a reference dated to
// the month, or after a quoted title is a periodical's or a site's:
// "Preventing Chronic Disease. https://doi.org/...", "The Toronto Gazette.",
// "‘Why Do Birds Migrate?’, The Tartu Courier". Returns the title's end, or
// `end` when none is found; 0 when the name went to the container.
std::size_t readImprint(Rest& rest, std::size_t end) {
  const Tokens& t = rest.t;
  Reference& r = rest.r;
  // A title stands before the bracket.
  const std::size_t bracketed = bracketedPublisher(t, rest.body + 1, end);
  if (bracketed < end) {
    const PlacePublisher where = readPlacePublisher(t, bracketed + 1, end - 1, true);
    r.place = where.place;
    r.publisher = where.publisher;
    return bracketed;
  }
  std::size_t part = partStart(t, rest.body, end);
  // "... calcium and vitamin D. Washington, DC: National Academies Press": a
  // capital letter after a word in lower case is no initial, and a place
  // and publisher after its period begin the last part.
  const std::size_t afterLetter = afterLetterInTitle(t, part, end);
  if (afterLetter > part && rest.leavesTitle(afterLetter)) {
    const PlacePublisher there = readPlacePublisher(t, afterLetter, end, true);
    if (there.found && !there.place.empty()) part = afterLetter;
  }
  const PlacePublisher where = rest.leavesTitle(part) ? readPlacePublisher(t, part, end, true)
                                                      : placePublisherAfterComma(t, rest.first, end);
  if (!where.found) return end;
  // "Int. J. Dev. Biol.": a journal's name of cut words, whose periods
  // seemed to end parts.
  std::size_t cut = where.first;
  while (cut >= rest.body + 2 && t[cut - 1].is('.') && t[cut - 2].has(kJournalCut)) cut -= 2;
  if (cut < where.first && where.place.empty() && namesJournal(t, cut, end)) {
    r.container = fieldText(t, cut, end);
    rest.titleTo(cut);
    r.kind = Kind::article;
    return 0;
  }
  // A body's name dated to the month is its publisher's still: "Ministry of
  // Coastal Geology; 1956 Feb."
  bool body = false;
  for (std::size_t k = where.first; k < end; ++k) body |= t[k].has(kOrganisation);
  const bool dated = !r.date.empty() && !body;
  const bool periodical = where.place.empty() && !hasPublisherWord(t, where.first, end) &&
                          (!r.doi.empty() || !r.url.empty() || dated || rest.titled ||
                           namesJournal(t, where.first, end));
  if (periodical) {
    r.container = where.publisher;
    rest.titleTo(where.first);
    r.kind = Kind::article;
    return 0;
  }
  // "[Doctoral dissertation, University of Elmsworth]. Elmsworth
  // Repository.": the institution the bracket named stays the publisher;
  // the archive after it is kept as a note.
  if (r.publisher.empty()) {
    r.place = where.place;
    r.publisher = where.publisher;
  } else {
    r.description = t.span(where.first, end);
  }
  return where.first;
}

bool readBook(Rest& rest) {
  const Tokens& t = rest.t;
  Reference& r = rest.r;
  // Pages at the very end of a book's line are those of a part of it:
  // "Tübingen: Narr, 1-23."
  std::size_t end = rest.last;
  if (const std::size_t range = pageRangeStart(t, rest.body, rest.last);
      range < rest.last && range > rest.body + 1 && t[range - 1].is(',') && range + 1 < rest.last) {
    r.pages = pagesText(t, range, rest.last);
    end = range - 1;
  }
  const std::size_t titleEnd = readImprint(rest, end);
  if (titleEnd == 0) return true;
  if (titleEnd >= end) return false;
  // Pages before it without "In": a chapter in a work named after the
  // title, "Infierno. Diccionario de las religiones (pp. 234-235).", "“How
  // Two Minds Can Know One Thing.” Essays in Radical Empiricism, pp. 72-79."
  const Pages pages = labelledPages(t, rest.body, titleEnd);
  if (pages.found && rest.titled && pages.first > rest.body) {
    r.container = fieldText(t, rest.body, pages.first);
    r.pages = pages.pages;
    r.kind = Kind::chapter;
    return true;
  }
  if (pages.found && !rest.titled) {
    const std::size_t collection = partStart(t, rest.first, pages.first);
    if (collection > rest.first) {
      r.title = fieldText(t, rest.first, collection);
      r.container = fieldText(t, collection, pages.first);
      r.pages = pages.pages;
      r.kind = Kind::chapter;
      return true;
    }
  }
  // A quoted phrase that opens a book's title: "“Sie haben es doch gut
  // gemeint.” Depression und Familie. Weinheim: Beltz."
  if (!rest.titled || titleEnd > rest.body) r.title = fieldText(t, rest.first, titleEnd);
  if (r.kind == Kind::other) r.kind = Kind::book;
  return true;
}

// Nothing else read: the rest is the title; what follows a quoted title is
// its container ("'Title', Journal Name"), and so is a last part that
// names a journal ("Title. Journal of Aging Research.").
bool readTitleAlone(Rest& rest) {
  const Tokens& t = rest.t;
  const std::size_t part = rest.titled ? rest.last : partStart(t, rest.first, rest.last);
  if (!rest.titled && rest.leavesTitle(part) && namesJournal(t, part, rest.last)) {
    rest.r.container = fieldText(t, part, rest.last);
    rest.titleTo(part);
    rest.r.kind = Kind::article;
  } else if (!rest.titled) {
    rest.r.title = fieldText(rest.t, rest.first, rest.last);
  } else if (rest.body < rest.last) {
    rest.r.container = fieldText(rest.t, rest.body, rest.last);
    rest.r.kind = Kind::article;
  }
  return true;
}

// The readers in the order they are tried; the first that reads the rest
// ends the reading.
using RestReader = bool (*)(Rest&);
constexpr std::array<RestReader, 10> kRestReaders = {
    readChapterRest, readArticle, readTalk, readReportNumber, readPeriodical,
    readProceedings, readPresented, readGenre, readBook, readTitleAlone};

}  // namespace

void readWork(std::string& text, Tokens& t, const Characters& chars, Reference& r,
              bool titleRead) {
  takeAsides(text, t, chars, r);
  const std::size_t first = skipJoining(t, 0, t.size());
  std::size_t last = trailingNotes(t, first, trimJoining(t, 0, t.size()));
  last = trailingStatus(t, first, trailingDate(t, first, last, r), r);
  if (first >= last) return;

  Rest rest{t, first, first, last, titleRead, r};
  // A title in quotes: "“What ‘Drives’ Capitalist Development?”". A quote
  // followed by words of the title is a quote inside it: "‘Other Animal
  // Ethics’ and the Demand for Difference."
  if (!rest.titled && isQuoteMark(t[first])) {
    const std::size_t close = closingQuote(t, first, last);
    const bool inside = close > 0 && close + 1 < last && t[close + 1].isWord() &&
                        !t[close + 1].capital && !t.isWord(close + 1, "in");
    if (close > 0 && !inside) {
      r.title = fieldText(t, first + 1, close);
      rest.titled = true;
      rest.body = skipJoining(t, close + 1, last);
    }
  }
  for (const RestReader read : kRestReaders) {
    if (read(rest)) return;
  }
}

}  // namespace bib::modern
