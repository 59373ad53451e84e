#include "modern/chapter.h"

#include "modern/boundaries.h"
#include "modern/names.h"
#include "modern/numbers.h"
#include "modern/publisher.h"
#include "modern/span_text.h"
#include "modern/word_list.h"

namespace bib::modern {
namespace {

// The editor mark after the editors' names: "(Eds.)", "(ed.)", ", eds.,",
// "ed.", "(Hrsg.)". Returns the token after it, or 0.
// "In Two Workers, eds. Lucía Gakard and Łukasz Winley.": the cut mark
// after a comma with names after it, up to the end of their part, is the
// collection's; "editors." in "Hanold D, Randles J, editors. Title." is
// the names' before it.
bool namesFollow(const Tokens& t, std::size_t mark, std::size_t end, std::size_t last) {
  if (!t[mark - 1].is(',') || !t[end - 1].is('.') || end >= last || !t[end].capital) return false;
  if (t.of(mark).size() > 4) return false;
  // "In: Öas L, Zuson MC, eds. Title": initials before the mark end names.
  if (mark >= 2 && t[mark - 2].isWord() && t[mark - 2].allCaps && t[mark - 2].size() <= 3)
    return false;
  std::size_t partEnd = end;
  while (partEnd < last && !endsPart(t, partEnd) && !t[partEnd].is('(')) ++partEnd;
  return readsAsNames(t, end, partEnd);
}

std::size_t editorMarkEnd(const Tokens& t, std::size_t first, std::size_t last) {
  // The editors stand close after "In"; a mark far from it belongs to
  // something else.
  const std::size_t limit = std::min(last, first + 90);
  for (std::size_t k = first + 1; k < limit; ++k) {
    if (!t[k].has(kEditorOne | kEditorMany)) continue;
    const bool bracketed = t[k - 1].is('(') || t[k - 1].is('[');
    const bool listed = t[k - 1].is(',') || t[k - 1].isWord() || t[k - 1].is('.');
    if (!bracketed && !listed) continue;
    // "Hafengeschichten, hrsg. von M. Adebayo": the names come after.
    std::size_t word = k + 1;
    if (word < last && t[word].is('.')) ++word;
    if (t.isWord(word, "by") || t.isWord(word, "von") || t.isWord(word, "par") || t.isWord(word, "v")) {
      continue;
    }
    std::size_t end = k + 1;
    if (end < last && t[end].is('.')) ++end;
    if (bracketed) {
      // "(ed. & trans.)", "(Hrsg. )": the words up to the bracket.
      while (end < last && end < k + 6 && !t[end].is(')') && !t[end].is(']')) ++end;
      if (end >= last || !(t[end].is(')') || t[end].is(']'))) continue;
      ++end;
    } else if (end < last && !(isJoiningMark(t[end]) || t[end - 1].is('.') || t[end].capital)) {
      continue;
    } else if (namesFollow(t, k, end, last)) {
      continue;
    }
    return end;
  }
  return 0;
}

// "edited by", "ed. by", "hrsg. von", "éd. par", "a cura di": the editors
// after the collection's title. Returns the phrase's first token, or last.
std::size_t editedByAt(const Tokens& t, std::size_t first, std::size_t last, std::size_t& after) {
  for (std::size_t k = first; k + 1 < last; ++k) {
    std::size_t next = k + 1;
    if (t[next].is('.')) ++next;
    if (next >= last) break;
    const bool phrase = ((t.isWord(k, "edited") || t.isWord(k, "ed") || t.isWord(k, "eds")) &&
                         t.isWord(next, "by")) ||
                        ((t.isWord(k, "hrsg") || t.isWord(k, "hg")) && t.isWord(next, "von")) ||
                        ((t.isWord(k, "hrsg") || t.isWord(k, "hg")) && t.isWord(next, "v")) ||
                        (t[k].has(kEditorOne) && t.isWord(next, "par")) ||
                        (t.isWord(k, "a") && t.isWord(next, "cura") && next + 1 < last &&
                         t.isWord(next + 1, "di"));
    // "in Book, eds. V. Śarkarter and L. Tarńska (Place: Publisher)"; with
    // a capital, "Eds." closes the names before it, as IEEE writes them.
    const bool namesAfter = !phrase && k > first && t[k - 1].is(',') && !t[k].capital &&
                            t[k].has(kEditorOne | kEditorMany) && t[k + 1].is('.') && next < last &&
                            t[next].capital;
    if (namesAfter) {
      after = next;
      return k - 1;
    }
    if (!phrase) continue;
    after = next + 1;
    if (t.isWord(next, "cura")) ++after;
    if (after < last && t[after].is('.')) ++after;
    return k;
  }
  return last;
}

// Where the names end after "edited by": the next comma or part end that
// does not close an initial.
// "edited by Vera Śarkarter, Lucía Tarńska, and F. Ludeberg, 384-404.": a
// comma before another name or "and" goes on with the list; one before
// pages, an edition or anything else ends it.
std::size_t editorsEnd(const Tokens& t, std::size_t first, std::size_t last) {
  for (std::size_t k = first; k < last; ++k) {
    if (t[k].is(',') && k + 1 < last) {
      const Token& next = t[k + 1];
      const bool goesOn = t.isWord(k + 1, "and") || next.is('&') ||
                          (next.isWord() && (next.capital || next.has(kParticle)) &&
                           !next.has(kEditionKind));
      if (!goesOn) return k;
    }
    if (endsPart(t, k)) return k;
    if (t[k].is(':') || t[k].is('(')) return k;
  }
  return last;
}

// The end of the collection's title: before its pages or volume, or
// before the last part when that holds place and publisher.
std::size_t collectionEnd(const Tokens& t, std::size_t first, std::size_t last,
                          std::size_t publisherPart) {
  for (std::size_t k = first + 1; k < last; ++k) {
    const bool bracket = t[k].is('(') && k + 1 < last;
    if (bracket && (t.isWord(k + 1, "pp") || t.isWord(k + 1, "p") || t.isWord(k + 1, "S") ||
                    t.isWord(k + 1, "Vol") || t.isWord(k + 1, "Bd") || t.isWord(k + 1, "Band"))) {
      return k;
    }
    // "Facing the limits of the law (443-464)": pages in brackets alone.
    if (bracket && k + 4 < last && t[k + 1].isNumber() && t[k + 2].is('-') && t[k + 3].isNumber() &&
        t[k + 4].is(')')) {
      return k;
    }
    // ", pp. 1-20", ", Pp. 51-101", ", 1-20." before the place.
    if (t[k].is(',') && k + 1 < last &&
        (t.isWord(k + 1, "pp") || t.isWord(k + 1, "Pp") || t.isWord(k + 1, "p") ||
         t.isWord(k + 1, "S") || t.isWord(k + 1, "Vol"))) {
      return k;
    }
    if (t[k].is(',') && pageRangeAt(t, k + 1, last) > k + 1) return k;
  }
  return publisherPart;
}

}  // namespace

ChapterStart findChapter(const Tokens& t, std::size_t first, std::size_t last) {
  ChapterStart found;
  for (std::size_t k = first; k + 1 < last; ++k) {
    // "In", and its French, Spanish and Portuguese words: "Dans", "En", "Em".
    const bool in = t.isWord(k, "in") || (t[k].capital && (t.isWord(k, "Dans") || t.isWord(k, "En") ||
                                                          t.isWord(k, "Em")));
    if (!in) continue;
    // At the first token the title stood before the date: "The quay.
    // (2003). In M. Adebayo (Ed.), ..." A quote before it opens a part only
    // where it closed the title: "‘Title’ in S. Hantke (ed.)", not "The
    // “northern ledger” in Baltic literature".
    if (k == 0) {
      found = {true, k, k + 1};
      return found;
    }
    const Token& before = t[k - 1];
    const bool opensPart = endsPart(t, k - 1) || before.is(',') ||
                           (isQuoteMark(before) && k == first) || before.is(':') || before.is(')');
    if (!opensPart) continue;
    // A lower-case "in" after a period is a title's word only when the
    // period ends an abbreviation, which endsPart has ruled out.
    const Token& after = t[k + 1];
    const bool leads = after.is(':') || after.capital || t.isWord(k + 1, "the") || after.isNumber();
    if (!leads) continue;
    found.found = true;
    found.titleEnd = k;
    found.after = k + 1;
    return found;
  }
  // Editors with their mark at the start of a part, and no "In" before them;
  // none where no editor word is.
  if ((t.roles(first, last) & (kEditorOne | kEditorMany)) == 0) return found;
  for (std::size_t k = std::max<std::size_t>(first, 1); k + 2 < last; ++k) {
    const bool partStarts = endsPart(t, k - 1) || isQuoteMark(t[k - 1]);
    if (!partStarts || !t[k].capital) continue;
    const std::size_t markEnd = editorMarkEnd(t, k, std::min(last, k + 40));
    if (markEnd == 0) continue;
    EditorMark mark = EditorMark::none;
    const std::size_t markStart = editorMarkStart(t, k, markEnd, mark);
    if (markStart <= k || !readsAsNames(t, k, markStart)) continue;
    found.found = true;
    found.titleEnd = k;
    found.after = k;
    return found;
  }
  return found;
}

// Whether the part of a list at [first, last) is a name written initials
// first, "and" perhaps before it: "E. Leichiini", "and V. Stunprondez".
bool initialsFirstPart(const Tokens& t, std::size_t first, std::size_t last) {
  first = skipJoining(t, first, last);
  if (t.isWord(first, "and")) ++first;
  return first + 2 < last && t[first].isWord() && t[first].capital && t[first].size() == 1 &&
         t[first + 1].is('.') && readsAsNames(t, first, last);
}

// "in Fragile Map, E. Leichiini and V. Stunprondez, Eds. Brno: Suhrkamp":
// the editors after the collection, their mark, then place and publisher,
// as IEEE writes them.
bool readEditorsBeforePlace(const Tokens& t, std::size_t collection, std::size_t end,
                            Reference& r) {
  for (std::size_t k = collection + 2; k + 2 < end; ++k) {
    if (!t[k].has(kEditorOne | kEditorMany) || !t[k - 1].is(',') || !t[k + 1].is('.') ||
        !t[k + 2].capital) {
      continue;
    }
    // The names back over the parts that are names written initials first.
    std::size_t names = k - 1;
    while (names > collection + 1) {
      std::size_t comma = names - 1;
      while (comma > collection && !t[comma].is(',')) --comma;
      if (comma <= collection || !initialsFirstPart(t, comma + 1, names)) break;
      names = comma;
    }
    if (names == k - 1) return false;
    const PlacePublisher where = readPlacePublisher(t, k + 2, end, true);
    readNames(t, names + 1, k - 1, r.editors, NameOrder::givenFirst);
    r.editorsEdit = t[k].has(kEditorMany) ? EditorMark::editors : EditorMark::editor;
    r.container = fieldText(t, collection, names);
    if (where.found) {
      r.place = where.place;
      r.publisher = where.publisher;
    }
    return true;
  }
  return false;
}

void readChapter(const Tokens& t, const ChapterStart& chapter, std::size_t last, Reference& r) {
  std::size_t first = skipJoining(t, chapter.after, last);
  r.kind = Kind::chapter;

  // The editors before the collection.
  std::size_t collection = first;
  if (const std::size_t markEnd = editorMarkEnd(t, first, last)) {
    EditorMark mark = EditorMark::none;
    const std::size_t markStart = editorMarkStart(t, first, markEnd, mark);
    // Names before the mark, not a title: "in Garden and Boundary: 100
    // Farmers, ed. by ..." is a collection and its editors after it.
    if (markStart > first && readsAsNames(t, first, markStart)) {
      readNames(t, first, markStart, r.editors);
      r.editorsEdit = mark;
      collection = skipJoining(t, markEnd, last);
    }
  }

  // The pages wherever they are named; the place and publisher in the last
  // part, once pages at its end are set aside ("LIT, 191-210").
  const Pages pages = labelledPages(t, collection, last);
  std::size_t end = last;
  if (pages.found && trimJoining(t, pages.last, last) == pages.last) end = trimJoining(t, collection, pages.first);
  if (!pages.found) {
    // "Amsterdam: John Benjamins, 351-374.", "Aldershot: Ashgate. 45-88."
    const std::size_t range = pageRangeStart(t, collection, end);
    if (range < end && range > collection && (t[range - 1].is(',') || t[range - 1].is('.')) &&
        (range + 1 < end || t[range].size() <= 4)) {
      r.pages = pagesText(t, range, end);
      end = range - 1;
    }
  } else {
    r.pages = pages.pages;
  }
  if (r.pages.empty()) {
    for (std::size_t k = collection; k + 4 < end; ++k) {
      if (t[k].is('(') && t[k + 1].isNumber() && t[k + 2].is('-') && t[k + 3].isNumber() &&
          t[k + 4].is(')')) {
        r.pages = pagesText(t, k + 1, k + 4);
        break;
      }
    }
  }

  std::size_t after = 0;
  const std::size_t editedBy = editedByAt(t, collection, end, after);
  std::size_t rest = collection;
  if (editedBy < end) {
    const std::size_t namesEnd = editorsEnd(t, after, end);
    readNames(t, after, namesEnd, r.editors, NameOrder::givenFirst);
    r.editorsEdit = r.editors.size() > 1 ? EditorMark::editors : EditorMark::editor;
    r.container = fieldText(t, collection, editedBy);
    rest = skipJoining(t, namesEnd, end);
    // "edited by Tomasz Rel, 369-98. Oxford: Sage."
    if (const std::size_t range = pageRangeAt(t, rest, end); range > rest && r.pages.empty()) {
      r.pages = pagesText(t, rest, range);
      rest = skipJoining(t, range, end);
    }
  }

  // "In: Schule und Psychologie 14 7, 201-214": a journal after all.
  if (r.editors.empty() && editedBy >= end) {
    const JournalNumbers numbers = journalNumbersAtEnd(t, collection, last);
    if (numbers.found && numbers.first > collection &&
        (!numbers.labelledPages || !numbers.volume.empty())) {
      r.container = fieldText(t, collection, numbers.first);
      r.volume = numbers.volume;
      r.issue = numbers.issue;
      r.pages = numbers.pages;
      r.kind = Kind::article;
      return;
    }
  }

  if (r.editors.empty() && editedBy >= end && readEditorsBeforePlace(t, collection, end, r)) return;

  // After "edited by" and the editors the collection's title is behind us:
  // what is left is the place and publisher.
  const bool titleBehind = editedBy < end;
  std::size_t part = partStart(t, rest, end);
  PlacePublisher where = readPlacePublisher(t, part, end, part > rest || titleBehind);
  // "eds. L. Üukpreiski and T. Vukpoley (Frankfurt am Main: Oxford
  // University Press), 302-314": the place and publisher in brackets.
  // Right after the editors ("ed. by David Fak (Berlin: Polity)") the
  // bracket needs no title before it.
  const std::size_t opens = titleBehind ? rest : rest + 1;
  if (const std::size_t bracket = bracketedPublisher(t, opens, end); bracket < end) {
    where = readPlacePublisher(t, bracket + 1, end - 1, true);
    part = bracket;
    // "Proceedings of the Conference 341–376 (Elsevier, 1965)": the pages
    // right before the bracket, as Nature writes them.
    const std::size_t range = pageRangeStart(t, rest, bracket);
    if (r.pages.empty() && range > rest + 1 && range < bracket && t[range + 1].is('-')) {
      r.pages = pagesText(t, range, bracket);
      part = range;
    }
  }
  // "Expanding the Frame, pp 89-116 London: Ashgate Press": the place and
  // publisher right after pages in the middle of the part.
  if (!(where.found && part > rest) && pages.found && pages.last < end && pages.last > rest) {
    const PlacePublisher after = readPlacePublisher(t, pages.last, end, false);
    if (after.found) {
      where = after;
      part = pages.last;
    }
  }
  std::size_t publisherPart = where.found && (part > rest || titleBehind) ? part : end;
  if (publisherPart == end) {
    // "Stratégies identitaires, Paris, France : PUF": a place and its
    // publisher after the collection's last comma.
    const PlacePublisher afterComma = placePublisherAfterComma(t, rest, end);
    if (afterComma.found && !afterComma.place.empty() && afterComma.first > rest + 1) {
      where = afterComma;
      publisherPart = afterComma.first - 1;
    }
  }
  if (publisherPart < end) {
    r.place = where.place;
    r.publisher = where.publisher;
  }
  if (editedBy >= end) {
    std::size_t containerEnd = collectionEnd(t, collection, end, publisherPart);
    if (pages.found && pages.first > collection && pages.first < containerEnd) containerEnd = pages.first;
    // "In Embodiment and Experience, Csordas, ed., pp. 1-26": the editors
    // after the collection's title, with their mark.
    // "in Fragile Map (eds. Leichiini, E. & Stunprondez, V.)": the editors
    // in brackets after it, their mark first.
    for (std::size_t k = collection + 1; r.editors.empty() && k + 3 < containerEnd; ++k) {
      if (!t[k].is('(') || !t[k + 1].has(kEditorOne | kEditorMany) || !t[k + 2].is('.')) continue;
      const std::size_t close = matchingBracket(t, k);
      if (close == 0 || close >= containerEnd + 1 || !readsAsNames(t, k + 3, close)) continue;
      readNames(t, k + 3, close, r.editors);
      r.editorsEdit = t[k + 1].has(kEditorMany) ? EditorMark::editors : EditorMark::editor;
      containerEnd = k;
    }
    if (r.editors.empty()) {
      EditorMark mark = EditorMark::none;
      const std::size_t markStart = editorMarkStart(t, collection, containerEnd, mark);
      std::size_t names = markStart;
      while (names > collection && !t[names - 1].is(',')) --names;
      if (mark != EditorMark::none && names > collection + 1 && names < markStart &&
          readsAsNames(t, names, markStart)) {
        readNames(t, names, markStart, r.editors);
        r.editorsEdit = mark;
        containerEnd = names - 1;
      }
    }
    r.container = fieldText(t, collection, containerEnd);
    // "In Proceedings of the Conference, 584-602. Washington, DC: Springer."
    const std::size_t range = skipJoining(t, containerEnd, end);
    if (const std::size_t rangeEnd = pageRangeAt(t, range, end); rangeEnd > range && r.pages.empty()) {
      r.pages = pagesText(t, range, rangeEnd);
    }
  }
  if (r.pages.empty()) {
    const Pages inside = labelledPages(t, collection, end);
    if (inside.found) r.pages = inside.pages;
  }
}

}  // namespace bib::modern
