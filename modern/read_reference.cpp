#include "modern/read_reference.h"

#include "modern/boundaries.h"
#include "modern/clean_line.h"
#include "modern/date.h"
#include "modern/identifiers.h"
#include "modern/names.h"
#include "modern/span_text.h"
#include "modern/work.h"

namespace bib::modern {
namespace {

bool isBlankByte(char c) { return c == ' ' || c == '\t'; }

}  // namespace

bool holdsText(std::string_view line) {
  for (const char c : line) {
    if (!isBlankByte(c)) return true;
  }
  return false;
}

// "Hanold D, Randles JM. Title.": family names each followed by its
// initials run together, the period after the last initials ending the list.
static bool endsInitialsList(const Tokens& t, std::size_t k) {
  if (!t[k].is('.') || k < 2 || k + 1 >= t.size() || !t[k + 1].capital) return false;
  // "Roe K, Lee A, et al. Title": the list cut short.
  std::size_t listEnd = k;
  if (k >= 5 && t.isWord(k - 1, "al") && t.isWord(k - 2, "et") && t[k - 3].is(',')) listEnd = k - 3;
  std::size_t partFirst = 0, parts = 0;
  for (std::size_t j = 0; j <= listEnd; ++j) {
    if (!(j == listEnd || t[j].is(','))) continue;
    ++parts;
    // "Cheiez H von": particles may follow the initials.
    std::size_t e = j;
    while (e > partFirst + 2 && t[e - 1].isWord() && !t[e - 1].capital && t[e - 1].has(kParticle))
      --e;
    if (e < partFirst + 2) return false;
    const Token& initials = t[e - 1];
    if (!(initials.isWord() && initials.allCaps && initials.size() <= 3)) return false;
    for (std::size_t w = partFirst; w + 1 < e; ++w) {
      const bool family = t[w].isWord() && t[w].capital && !t[w].allCaps;
      if (!family && !t[w].is('-') && !t[w].has(kParticle)) return false;
    }
    // One name and one initial: "Prousproton A. Twelve farmers" but not
    // "Dankwart A. Rustow, ..." nor "Allen B. Hicken. ...".
    if (parts == 1 && j == listEnd && initials.size() < 2 && k + 2 < t.size() &&
        (t[k + 2].is(',') || t[k + 2].is('.') || t[k + 2].is('('))) {
      return false;
    }
    partFirst = j + 1;
  }
  return true;
}

// "Moss, T. Title of the work.", "Moss, T. A. Title": the period after the
// initials of a name written family name first, a title's word after it
// that no comma follows.
static bool endsFamilyFirstInitials(const Tokens& t, std::size_t k) {
  if (!t[k].is('.') || k < 3 || k + 2 >= t.size()) return false;
  const Token& next = t[k + 1];
  if (!next.isWord() || !next.capital || t[k + 2].is(',') || t[k + 2].is('.')) return false;
  // "Fertmann, F. A comparative study": a word of one letter begins the
  // title when a word in lower case follows it.
  if (next.size() < 2 && !(t[k + 2].isWord() && !t[k + 2].capital)) return false;
  // Initials back to the last comma, and a name before it.
  std::size_t j = k;
  while (j > 0 && (t[j - 1].is('.') || t[j - 1].is('-') ||
                   (t[j - 1].isWord() && t[j - 1].capital && t[j - 1].size() == 1))) {
    --j;
  }
  if (!(j < k && j >= 2 && t[j - 1].is(',') && t[j - 2].isWord())) return false;
  // The first name too is written family name first: no initial before
  // the first comma ("J. Lujan, S.K. Ostwald, M. Ortiz Title" is no such list).
  for (std::size_t w = 0; w < k && !t[w].is(','); ++w) {
    if (t[w].isWord() && t[w].size() == 1) return false;
  }
  return true;
}

// The end of a part of a list written initials first: "C.Z. Wang",
// "X. Pan", "J.-P. de la Roche". Returns `k` when the part at `k` has no
// such shape.
static std::size_t initialsFirstName(const Tokens& t, std::size_t k) {
  std::size_t j = k;
  // Initials with their periods and hyphens: "C.Z.", "J.-P.".
  while (j + 1 < t.size() && t[j].isWord() && t[j].capital && t[j].size() == 1 &&
         t[j + 1].is('.')) {
    j += 2;
    if (j + 1 < t.size() && t[j].is('-') && !t[j].blankBefore) ++j;
  }
  if (j == k) return k;
  const std::size_t words = j;
  while (j < t.size() && t[j].isWord() && j < words + 4 &&
         ((t[j].capital && t[j].size() > 1) || t[j].has(kParticle))) {
    ++j;
  }
  return j > words && t[j - 1].capital ? j : k;
}

// "C.Z. Wang, C.H. Xu, C.T. Chan, Disintegration of C60, J. Phys. Chem.
// 96 (1992)": names written initials first, each followed by a comma, the
// last one before a part of another shape. Returns the last name's end, or 0.
static std::size_t initialsFirstListEnd(const Tokens& t) {
  std::size_t k = 0, end = 0;
  while (true) {
    const std::size_t name = initialsFirstName(t, k);
    if (name == k) break;
    end = name;
    if (name >= t.size() || !t[name].is(',')) break;
    k = name + 1;
    if (k < t.size() && t.isWord(k, "and")) ++k;
  }
  // The list ends at a comma before the title.
  return end > 0 && end < t.size() && t[end].is(',') ? end : 0;
}

// Without a date after them the names end at the first part's end, a colon
// or an opening quote: "Kapoor, Ilan. “What ‘Drives’ ...", "Alfred Sander:
// Begabung, ...", "Klijn, A.F.J., “The Pseudo-Clementines ...". The
// period of an initial stays with it.
std::size_t ReferenceReader::namesEndWithoutDate() const {
  if (const std::size_t end = initialsFirstListEnd(tokens_)) return end;
  for (std::size_t k = 1; k < tokens_.size(); ++k) {
    const Token& token = tokens_[k];
    // "Vencholer, V. et al. Why do voters resist?": the list cut short.
    if (token.is('.') && k >= 3 && tokens_.isWord(k - 1, "al") && tokens_.isWord(k - 2, "et") &&
        k + 1 < tokens_.size() && tokens_[k + 1].capital && readsAsNames(tokens_, 0, k)) {
      return k + 1;
    }
    if (endsInitialsList(tokens_, k) && readsAsNames(tokens_, 0, k)) return k;
    if (endsFamilyFirstInitials(tokens_, k) && readsAsNames(tokens_, 0, k)) return k + 1;
    if (!(endsPart(tokens_, k) || token.is(':') || isQuoteMark(token))) continue;
    std::size_t end = trimJoining(tokens_, 0, k);
    if (end < k && end > 0 && tokens_[end].is('.') && tokens_[end - 1].isWord() &&
        tokens_[end - 1].capital && tokens_[end - 1].size() == 1) {
      ++end;
    }
    if (readsAsNames(tokens_, 0, end)) return end;
    break;
  }
  return oneNameBeforeComma();
}

// "David Arnold, Colonizing the Body (1993)", "Turing, Alan, Computing
// Machinery ...", "CABANNE, Pierre, Le siècle de Picasso": one name, given
// names first or after a comma, then a comma and the title.
std::size_t ReferenceReader::oneNameBeforeComma() const {
  std::size_t commas = 0, words = 0;
  for (std::size_t k = 0; k + 1 < tokens_.size(); ++k) {
    words += tokens_[k].isWord();
    if (!tokens_[k].is(',')) continue;
    ++commas;
    if (!readsAsNames(tokens_, 0, k) || !tokens_[k + 1].capital) return 0;
    // At the first comma, a name of two or three words written given names
    // first; at the second, one written family name first.
    if (commas == 1 && words >= 2 && words <= 3) return k;
    if (commas == 2 && words <= 4) return k;
    if (commas == 2) return 0;
  }
  return 0;
}

// The date in brackets right after a sentence that is no list of names: it
// has words in lower case and no comma.
bool ReferenceReader::titleBeforeDate(const DateFound& date) const {
  if (!date.found || date.first < 2 || !tokens_[date.first].is('(')) return false;
  const Token& end = tokens_[date.first - 1];
  // "A field study of labour history (1959) Migration Law Archive.", as
  // Harvard writes a work without authors.
  if (!(end.is('.') || end.is('?') || end.is('!') || end.isWord())) return false;
  bool lower = false;
  for (std::size_t k = 0; k < date.first; ++k) {
    if (tokens_[k].is(',')) return false;
    lower |= tokens_[k].isWord() && !tokens_[k].capital && !tokens_[k].has(kParticle);
  }
  return lower;
}

void ReferenceReader::read(std::string_view line, const StandIns* standIns, Reference& r) {
  r.clear();
  chars_.useStandIns(standIns);
  cleanLine(line, chars_, text_);
  takeIdentifiers(text_, r.doi, r.url);
  tokens_.split(text_, chars_);

  const DateFound date = findDate(tokens_);
  // "Dixon Symposium: confrontation and catharsis. (2003, June). Wake
  // Forest Magazine": a work without authors puts its title first.
  const bool titleFirst = !date.afterNames && titleBeforeDate(date);
  const std::size_t namesEnd = date.afterNames ? date.first : titleFirst ? 0 : namesEndWithoutDate();
  r.authorsEdit = readNames(tokens_, 0, namesEnd, r.authors);
  if (date.found) {
    r.year = trimmedField(date.year);
    r.date = date.rest;
  }

  // The rest of the line after the names, the date taken out wherever it
  // stood.
  if (titleFirst) r.title = fieldText(tokens_, 0, date.first);
  const std::size_t restFirst = date.afterNames || titleFirst ? date.last : namesEnd;
  if (restFirst < tokens_.size()) {
    const std::size_t from = tokens_[restFirst].begin;
    rest_.assign(text_, from, std::string::npos);
    restTokens_.takeSuffix(tokens_, restFirst, rest_);
    if (date.found && !date.afterNames && date.first >= restFirst) {
      // The mark after the date stays: in "22,2 (1920): 111-126" it joins
      // the issue to the pages; the semicolon of "Lancet. 2018;22(4)" goes.
      std::size_t dateLast = date.last;
      if (dateLast > date.first + 1 && isJoiningMark(tokens_[dateLast - 1]) && !tokens_[dateLast - 1].is(';')) {
        --dateLast;
      }
      const std::size_t cutFrom = tokens_[date.first].begin - from;
      const std::size_t cutTo = tokens_[dateLast - 1].end - from;
      // "Elsevier; 1965:341-376": between publisher and pages a comma.
      const bool between = date.first > restFirst && tokens_[date.first - 1].is(';') &&
                           dateLast < tokens_.size() && tokens_[dateLast].is(':');
      if (between) {
        rest_.replace(tokens_[date.first - 1].begin - from,
                      tokens_[dateLast].end - tokens_[date.first - 1].begin, ", ");
        restTokens_.split(rest_, chars_);
      } else {
        rest_.erase(cutFrom, cutTo - cutFrom);
        restTokens_.cut(date.first - restFirst, dateLast - restFirst, cutFrom, cutTo - cutFrom, rest_,
                        chars_);
      }
    }
  } else {
    rest_.clear();
    restTokens_.split(rest_, chars_);
  }
  readWork(rest_, restTokens_, chars_, r, titleFirst);

  if (r.kind == Kind::other && !r.url.empty() && r.container.empty()) r.kind = Kind::webpage;
  const bool read = (!r.authors.empty() || date.found) &&
                    !(r.title.empty() && r.container.empty() && r.publisher.empty());
  if (!read) {
    // The whole line, as cleaned before its DOI and URL were taken out; the
    // names and the year, where they were found, stay with it.
    std::vector<std::string> authors = std::move(r.authors);
    const EditorMark mark = r.authorsEdit;
    std::string year = std::move(r.year);
    r.clear();
    r.authors = std::move(authors);
    r.authorsEdit = mark;
    r.year = std::move(year);
    cleanLine(line, chars_, text_);
    r.title = text_;
  }
}

bool ReferenceReader::readsAsReference(std::string_view line, const StandIns* standIns) {
  chars_.useStandIns(standIns);
  cleanLine(line, chars_, text_);
  std::string doi, url;
  takeIdentifiers(text_, doi, url);
  tokens_.split(text_, chars_);
  const DateFound date = findDate(tokens_);
  return date.found && date.afterNames && date.first > 0 && date.last < tokens_.size();
}

}  // namespace bib::modern
