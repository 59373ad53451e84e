#include "modern/asides.h"

#include "modern/boundaries.h"
#include "modern/publisher.h"
#include "modern/word_list.h"

namespace bib::modern {
namespace {

// Tokens [first, last) out of the text, with the blank after them that
// would be left double. A cut to the end leaves the tokens before it as
// they are.
void cutTokens(std::string& text, Tokens& tokens, const Characters& chars, std::size_t first,
               std::size_t last) {
  if (last == tokens.size()) {
    text.resize(first > 0 ? tokens[first - 1].end : 0);
    tokens.keepFirst(first);
    return;
  }
  const std::size_t from = tokens[first].begin;
  std::size_t to = tokens[last - 1].end;
  if (text[to] == ' ' && (from == 0 || text[from - 1] == ' ')) ++to;
  text.erase(from, to - from);
  tokens.cut(first, last, from, to - from, text, chars);
}

bool isOrdinal(const Tokens& t, std::size_t k) {
  const Token& token = t[k];
  if (token.kind == TokenKind::mixed) {
    // "2nd", "3rd", "4th", "2e", "2a", "3ème".
    const std::string_view w = t.of(k);
    return w.size() <= 5 && w[0] >= '1' && w[0] <= '9';
  }
  // "2.", and the year of an edition: "(1978 ed.)".
  if (token.isNumber()) return token.size() <= 2 || token.size() == 4;
  return token.has(kEditionKind);
}

bool isEditionWord(const Tokens& t, std::size_t k) { return t[k].has(kEditionWord); }

// "2nd ed.", "Second edition", "3rd rev. ed.", "2. Aufl.", "2., überarb.
// Aufl.": ordinals and their words before an edition word. Returns the
// edition text's token range and the whole piece's.
bool takeEdition(std::string& text, Tokens& t, const Characters& chars, Reference& r) {
  for (std::size_t k = 1; k < t.size(); ++k) {
    if (!isEditionWord(t, k)) continue;
    // The ordinals before it, and the marks between them ("2., überarb.");
    // a year only right before it ("1978 ed."), a part's end never.
    std::size_t first = k;
    if (t[k - 1].isNumber() && t[k - 1].size() == 4) {
      first = k - 1;
    } else {
      while (first > 0) {
        const Token& before = t[first - 1];
        const bool ordinal = isOrdinal(t, first - 1) && !(before.isNumber() && before.size() == 4);
        const bool joins = (before.is('.') || before.is(',')) && first >= 2 &&
                           isOrdinal(t, first - 2) && !(t[first - 2].isNumber() && t[first - 2].size() == 4);
        if (!ordinal && !joins) break;
        --first;
      }
    }
    while (first < k && !isOrdinal(t, first)) ++first;
    if (first == k) continue;
    std::size_t last = k + 1;
    if (last < t.size() && t[last].is('.')) ++last;
    // The edition's own words, without the marks that close them.
    std::size_t textLast = k;
    while (textLast > first && (t[textLast - 1].is('.') || t[textLast - 1].is(','))) --textLast;
    r.edition = t.span(first, textLast);
    if (first > 0 && last < t.size() && t[first - 1].is('(') && t[last].is(')')) {
      --first;
      ++last;
    } else if (first > 0 && last < t.size() && t[first - 1].is(',') && t[last - 1].is('.')) {
      // "Łukasz Winley, 2nd ed. Cambridge": the period still ends the part.
      --first;
      --last;
    }
    cutTokens(text, t, chars, first, last);
    return true;
  }
  return false;
}

// "(A. Sheridan, Trans.)", "(J. A. Miller, Ed., & J. Forrester, Trans.)",
// "(D. Sayer, Ed.)": people who worked on the book besides its authors.
bool takeContributors(std::string& text, Tokens& t, const Characters& chars) {
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (!t[k].is('(') && !t[k].is('[')) continue;
    const std::size_t close = matchingBracket(t, k);
    if (close < k + 3) continue;
    std::size_t word = close - 1;
    if (t[word].is('.')) --word;
    if (!t[word].isWord()) continue;
    const bool translator = t[word].has(kTranslator);
    // Editors with their names inside the bracket, after the title: not the
    // mark "(Eds.)" that follows a list of names.
    // A bracket that opens with its editor word is the mark after names:
    // "M. Adebayo (Ed. & Trans.)"; one with names before it and a comma is a
    // book's editors: "(D. Sayer, Ed.)", not its edition: "(Rev. ed.)".
    if (t[k + 1].has(kEditorOne | kEditorMany)) continue;
    bool comma = false;
    for (std::size_t j = k + 1; j < word; ++j) comma |= t[j].is(',');
    const bool editor = t[word].has(kEditorOne | kEditorMany) && k > 0 &&
                        (t[k - 1].isWord() || t[k - 1].is('.')) && t[k + 1].capital && comma;
    if (!translator && !editor) continue;
    cutTokens(text, t, chars, k, close + 1);
    return true;
  }
  // "Trans. Bart Beaty and Nick Nguyen.", "Translated by J. Smith."
  for (std::size_t k = 1; k + 1 < t.size(); ++k) {
    if (!t[k].has(kTranslator)) continue;
    const bool lead = (t.isWord(k, "Trans") && t[k + 1].is('.')) ||
                      (t.isWord(k + 1, "by") || t.isWord(k + 1, "von") || t.isWord(k + 1, "par"));
    if (!lead || !(t[k - 1].is('.') || t[k - 1].is(',') || t[k - 1].is('?') || t[k - 1].is('!'))) {
      continue;
    }
    // To the end of the translators' names: a period after a name, or the
    // bracket of a place and publisher ("trans. by J. Sisgronez (Paris: ...)").
    std::size_t end = k + 2;
    while (end < t.size() && !t[end].is('(') &&
           !(t[end].is('.') && end + 1 < t.size() && t[end + 1].blankBefore && t[end - 1].size() > 1)) {
      ++end;
    }
    if (end < t.size() && t[end].is('(')) --end;
    cutTokens(text, t, chars, k, std::min(end + 1, t.size()));
    return true;
  }
  return false;
}

// "[Doctoral dissertation, University of Iowa]", "(Master's thesis)",
// "(Report No. 12)", "[Working paper]": the kind of the work, and the
// institution after its comma.
bool takeGenreBracket(std::string& text, Tokens& t, const Characters& chars, Reference& r) {
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (!t[k].is('(') && !t[k].is('[')) continue;
    const std::size_t close = matchingBracket(t, k);
    if (close < k + 2) continue;
    const bool thesis = namesThesis(t, k + 1, close);
    // "(No. 2007-28)": a report's number alone.
    const bool number = t.isWord(k + 1, "No") && close > k + 2 && t[close - 1].isNumber();
    if (!thesis && !number && !namesReport(t, k + 1, close)) continue;
    std::size_t comma = k + 1;
    while (comma < close && !t[comma].is(',')) ++comma;
    r.genre = t.span(k + 1, comma);
    // "(unpublished PhD thesis, Aarhus: Aarhus University)".
    if (comma + 1 < close) {
      const PlacePublisher where = readPlacePublisher(t, comma + 1, close, true);
      if (where.found && !where.place.empty()) {
        r.place = where.place;
        r.publisher = where.publisher;
      } else {
        r.publisher = t.span(comma + 1, close);
      }
    }
    r.kind = thesis ? Kind::thesis : Kind::report;
    cutTokens(text, t, chars, k, close + 1);
    return true;
  }
  return false;
}

// "[Conference session]", "[Paper presentation]", "[Poster]": a talk at a
// meeting, whose name then follows.
bool takePresentation(std::string& text, Tokens& t, const Characters& chars, Reference& r) {
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (!t[k].is('[')) continue;
    const std::size_t close = matchingBracket(t, k);
    if (close < k + 2) continue;
    bool talk = false;
    for (std::size_t j = k + 1; j < close; ++j) {
      talk |= t[j].has(kTalk);
    }
    if (!talk) continue;
    r.genre = t.span(k + 1, close);
    r.kind = Kind::chapter;
    cutTokens(text, t, chars, k, close + 1);
    return true;
  }
  return false;
}

// "Studies in Cognitive Ageing [Preprint]": the state of an article not
// yet in an issue.
bool takePreprint(std::string& text, Tokens& t, const Characters& chars, Reference& r) {
  for (std::size_t k = 1; k + 2 < t.size(); ++k) {
    if (!t[k].is('[') || !t[k + 1].has(kPreprint) || !t[k + 2].is(']')) continue;
    r.genre = t.of(k + 1);
    cutTokens(text, t, chars, k, k + 3);
    return true;
  }
  return false;
}

// "Medieval Trade Weekly, 19 July, pp. 746-784": a newspaper's day and month
// between commas, before its pages.
bool takeDayMonth(std::string& text, Tokens& t, const Characters& chars, Reference& r) {
  for (std::size_t k = 1; k + 2 < t.size(); ++k) {
    if (!t[k].is(',')) continue;
    const bool dayMonth = t[k + 1].isNumber() && t[k + 1].size() <= 2 && t[k + 2].has(kMonth);
    const bool monthDay = t[k + 1].has(kMonth) && t[k + 2].isNumber() && t[k + 2].size() <= 2;
    if (!(dayMonth || monthDay) || k + 3 >= t.size() || !t[k + 3].is(',')) continue;
    if (r.date.empty()) r.date = t.span(k + 1, k + 3);
    cutTokens(text, t, chars, k, k + 3);
    return true;
  }
  return false;
}

// "(Vol. 4)", "(Bd. 2)" after a book's title, or "Vol. 6." as a part of its
// own; the one only where a volume's label is, the other where a bracket.
bool takeBookVolume(std::string& text, Tokens& t, const Characters& chars, Reference& r,
                    bool label, bool round) {
  for (std::size_t k = 1; label && k + 3 < t.size(); ++k) {
    if (!t[k - 1].is('.') || !t.isWord(k, "Vol") || !t[k + 1].is('.') || !t[k + 2].isNumber() ||
        !t[k + 3].is('.')) {
      continue;
    }
    r.volume = t.of(k + 2);
    cutTokens(text, t, chars, k, k + 4);
    return true;
  }
  for (std::size_t k = 1; round && k + 3 < t.size(); ++k) {
    if (!t[k].is('(')) continue;
    std::size_t j = k + 1;
    if (!(t.isWord(j, "Vol") || t.isWord(j, "Bd") || t.isWord(j, "vols") || t.isWord(j, "Vols"))) continue;
    ++j;
    if (j < t.size() && t[j].is('.')) ++j;
    const std::size_t close = matchingBracket(t, k);
    if (close == 0 || close <= j || close > j + 4) continue;
    r.volume = t.span(j, close);
    cutTokens(text, t, chars, k, close + 1);
    return true;
  }
  return false;
}

// "<description>" and "[keywords]" at the end, as the bibliography file of
// the classic rules writes them after a reference.
bool takeNotes(std::string& text, Tokens& t, const Characters& chars, Reference& r) {
  std::size_t end = t.size();
  while (end > 0 && t[end - 1].is('.')) --end;
  if (end < 3) return false;
  if (t[end - 1].is(']') && r.keywords.empty()) {
    std::size_t open = end - 1;
    while (open > 0 && !t[open - 1].is('[')) --open;
    // A list of words with commas between, not a note such as "[in Polish]".
    if (open == 0 || open == end - 1) return false;
    std::size_t commas = 0;
    for (std::size_t k = open; k < end - 1; ++k) commas += t[k].is(',');
    if (commas == 0) return false;
    r.keywords = t.span(open - 1, end);
    cutTokens(text, t, chars, open - 1, t.size());
    return true;
  }
  if (t[end - 1].is('>') && r.description.empty()) {
    std::size_t open = end - 1;
    while (open > 0 && !t[open - 1].is('<')) --open;
    if (open == 0) return false;
    r.description = t.span(open, end - 1);
    cutTokens(text, t, chars, open - 1, t.size());
    return true;
  }
  return false;
}

}  // namespace

bool namesThesis(const Tokens& t, std::size_t first, std::size_t last) {
  for (std::size_t k = first; k < last; ++k) {
    if (t[k].has(kThesis)) return true;
  }
  return false;
}

bool namesReport(const Tokens& t, std::size_t first, std::size_t last) {
  for (std::size_t k = first; k < last; ++k) {
    if (!t[k].isWord()) continue;
    if (t[k].has(kReport)) return true;
    // "Working Paper", "Discussion Paper", "Policy Brief".
    if (t[k].has(kPaperKind) && k + 1 < last && t[k + 1].has(kPaper)) return true;
  }
  return false;
}

// "(Original work published 1949)", "(Orig. publ. 1871)",
// "(Erstveröffentlichung 1900)": the year of a first edition, no field.
bool takeOriginalPublication(std::string& text, Tokens& t, const Characters& chars) {
  for (std::size_t k = 0; k + 2 < t.size(); ++k) {
    if (!t[k].is('(') && !t[k].is('[')) continue;
    const bool original = t[k + 1].has(kFirstPublished);
    if (!original) continue;
    const std::size_t close = matchingBracket(t, k);
    if (close == 0) continue;
    cutTokens(text, t, chars, k, close + 1);
    return true;
  }
  return false;
}

// "[Internet]", "[Online]": the medium Vancouver names after a title or a
// journal; the URL says as much.
bool takeMedium(std::string& text, Tokens& t, const Characters& chars) {
  for (std::size_t k = 0; k + 2 < t.size(); ++k) {
    if (!t[k].is('[') || !t[k + 2].is(']')) continue;
    if (!t[k + 1].has(kMedium)) continue;
    cutTokens(text, t, chars, k, k + 3);
    return true;
  }
  return false;
}

// What the tokens hold that an aside could begin with, looked at in one
// pass: the brackets, and the roles of all the words together. Most
// references hold few of them, and each aside is then looked for only where
// it could be.
struct Held {
  bool round = false;
  bool square = false;
  std::uint64_t roles = 0;

  bool bracket() const { return round || square; }
  bool has(std::uint64_t role) const { return (roles & role) != 0; }
};

Held heldBy(const Tokens& t) {
  // The brackets with no branch for each token.
  unsigned round = 0, square = 0;
  Held held;
  for (std::size_t k = 0; k < t.size(); ++k) {
    held.roles |= t[k].roles;
    round |= static_cast<unsigned>(t[k].is('('));
    square |= static_cast<unsigned>(t[k].is('['));
  }
  held.round = round != 0;
  held.square = square != 0;
  return held;
}

void takeAsides(std::string& text, Tokens& tokens, const Characters& chars, Reference& r) {
  // Which asides are looked for is told by the text as it comes; a look is
  // then skipped where the text, as the cuts before it left it, lacks what
  // that aside must hold.
  const Held marks = heldBy(tokens);
  Held now = marks;
  const auto took = [&](bool cut) {
    if (cut) now = heldBy(tokens);
    return cut;
  };
  if (marks.bracket() || marks.has(kTranslator)) {
    // Translators or editors in a bracket, or translators led by their word.
    while (((now.bracket() && now.has(kEditorOne | kEditorMany)) || now.has(kTranslator)) &&
           took(takeContributors(text, tokens, chars))) {
    }
  }
  if (marks.bracket()) {
    while (now.bracket() && now.has(kFirstPublished) &&
           took(takeOriginalPublication(text, tokens, chars))) {
    }
    while (now.square && now.has(kMedium) && took(takeMedium(text, tokens, chars))) {
    }
  }
  if (marks.has(kEditionWord) && r.edition.empty() && now.has(kEditionWord)) {
    took(takeEdition(text, tokens, chars, r));
  }
  if (marks.bracket()) {
    // A thesis, a report, or a report's number alone: "(No. 2007-28)".
    if (now.bracket() && now.has(kThesis | kReport | kPaper | kIssueLabel)) {
      took(takeGenreBracket(text, tokens, chars, r));
    }
    if (now.square && now.has(kTalk)) took(takePresentation(text, tokens, chars, r));
    if (now.square && now.has(kPreprint)) took(takePreprint(text, tokens, chars, r));
  }
  if (marks.has(kMonth) && now.has(kMonth)) took(takeDayMonth(text, tokens, chars, r));
  if (marks.has(kVolumeLabel) || marks.bracket()) {
    // "Vol" is a volume's label; "vols" only an abbreviation.
    takeBookVolume(text, tokens, chars, r, now.has(kVolumeLabel),
                   now.round && now.has(kVolumeLabel | kAbbreviation));
  }
  while (takeNotes(text, tokens, chars, r)) {
  }
}

}  // namespace bib::modern
