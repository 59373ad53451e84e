#include "modern/identifiers.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "modern/tokens.h"
#include "modern/word_list.h"

namespace bib::modern {
namespace {

constexpr std::size_t npos = std::string::npos;

bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isBlank(char c) { return c == ' '; }

bool endsWithWord(std::string_view text, std::string_view word) {
  return text.size() >= word.size() && sameWord(text.substr(text.size() - word.size()), word);
}

bool startsWithWord(std::string_view text, std::string_view word) {
  return text.size() >= word.size() && sameWord(text.substr(0, word.size()), word);
}

// The end of an identifier that starts at `start`: the next blank, less the
// marks that close the sentence or the brackets around it ("(doi:10.1/x).").
std::size_t identifierEnd(std::string_view text, std::size_t start) {
  std::size_t end = text.find(' ', start);
  if (end == npos) end = text.size();
  int open = 0;
  for (std::size_t k = start; k < end; ++k) {
    if (text[k] == '(' || text[k] == '[') ++open;
    if (text[k] == ')' || text[k] == ']') --open;
  }
  while (end > start) {
    const char c = text[end - 1];
    if (c == '.' || c == ',' || c == ';' || c == ':' || c == '>' || c == '"' || c == '\'') {
      --end;
    } else if ((c == ')' || c == ']') && open < 0) {
      --end;
      ++open;
    } else {
      break;
    }
  }
  return end;
}

// Takes out the bytes [from, to) and the blank that would be left double.
void cut(std::string& text, std::size_t from, std::size_t to) {
  if (to < text.size() && text[to] == ' ' && (from == 0 || text[from - 1] == ' ')) ++to;
  text.erase(from, to - from);
  while (!text.empty() && text.back() == ' ') text.pop_back();
}

// Where a DOI begins: "10.", four to nine digits and a slash, not inside a
// longer number or word.
std::size_t findDoi(std::string_view text, std::size_t from = 0) {
  for (std::size_t at = text.find("10.", from); at != npos; at = text.find("10.", at + 1)) {
    if (at > 0 && (isDigit(text[at - 1]) || isAsciiLetter(text[at - 1]) || text[at - 1] == '.')) {
      continue;
    }
    std::size_t k = at + 3;
    while (k < text.size() && isDigit(text[k])) ++k;
    const std::size_t digits = k - at - 3;
    if (digits >= 4 && digits <= 9 && k + 1 < text.size() && text[k] == '/' &&
        !isBlank(text[k + 1])) {
      return at;
    }
  }
  return npos;
}

// The words before a DOI that say what it is: "doi:", "DOI ",
// "https://doi.org/", "http://dx.doi.org/".
std::size_t doiLeadStart(std::string_view text, std::size_t doi) {
  std::string_view before = text.substr(0, doi);
  for (const std::string_view host : {"doi.org/", "dx.doi.org/"}) {
    if (!endsWithWord(before, host)) continue;
    before.remove_suffix(host.size());
    if (endsWithWord(before, "dx.")) before.remove_suffix(3);
    for (const std::string_view scheme : {"https://", "http://"}) {
      if (endsWithWord(before, scheme)) before.remove_suffix(scheme.size());
    }
    // "DOI: https://doi.org/10...": the label before the link.
    std::string_view label = before;
    while (!label.empty() && (isBlank(label.back()) || label.back() == ':')) label.remove_suffix(1);
    if (endsWithWord(label, "doi") && (label.size() == 3 || !isAsciiLetter(label[label.size() - 4]))) {
      return label.size() - 3;
    }
    return before.size();
  }
  while (!before.empty() && isBlank(before.back())) before.remove_suffix(1);
  if (!before.empty() && before.back() == ':') before.remove_suffix(1);
  while (!before.empty() && isBlank(before.back())) before.remove_suffix(1);
  if (endsWithWord(before, "doi") &&
      (before.size() == 3 || !isAsciiLetter(before[before.size() - 4]))) {
    return before.size() - 3;
  }
  return doi;
}

std::size_t findUrl(std::string_view text) {
  std::size_t best = npos;
  for (const std::string_view scheme : {"https://", "http://", "ftp://", "www."}) {
    for (std::size_t at = text.find(scheme); at != npos; at = text.find(scheme, at + 1)) {
      if (at > 0 && (isAsciiLetter(text[at - 1]) || isDigit(text[at - 1]) || text[at - 1] == '/')) {
        continue;
      }
      if (at < best) best = at;
      break;
    }
  }
  return best;
}

// Words written here in UTF-8, in the code page form of the text.
std::vector<std::string> codePageWords(std::initializer_list<std::string_view> utf8) {
  std::vector<std::string> words;
  for (const std::string_view word : utf8) words.push_back(codePageForm(word));
  return words;
}

// The words that lead to a URL, at the start of its sentence: "Retrieved
// May 5, 2010, from", "Available at:", "Abgerufen von", "Retirado de".
const std::vector<std::string>& urlLeads() {
  static const std::vector<std::string> words = codePageWords(
      {"Retrieved", "Available", "Accessed", "Online", "URL", "Retirado", "Disponible", "Disponivel",
       "Disponível", "Abgerufen", "Consulté", "Recuperado", "Verfügbar", "En ligne", "From",
       "Viewed", "Document téléaccessible"});
  return words;
}

// The start of the sentence that leads to a URL at `url`, or `url`.
std::size_t urlLeadStart(std::string_view text, std::size_t url) {
  std::size_t start = url;
  while (start > 0 && (isBlank(text[start - 1]) || text[start - 1] == '<' ||
                       text[start - 1] == '(' || text[start - 1] == '[' || text[start - 1] == ':')) {
    --start;
  }
  // The sentence the URL ends: after the last ". ", "? " or "! ", or the start.
  std::size_t sentence = 0;
  for (const std::string_view end : {". ", "? ", "! "}) {
    const std::size_t at = text.rfind(end, start == 0 ? 0 : start - 1);
    if (at != npos && at + 2 > sentence) sentence = at + 2;
  }
  std::string_view lead = text.substr(sentence, start - sentence);
  if (!lead.empty() && (lead.front() == '(' || lead.front() == '[')) lead.remove_prefix(1);
  for (const std::string& word : urlLeads()) {
    if (startsWithWord(lead, word)) return sentence;
  }
  // "..., 1979, Available: https://...": the lead after a comma.
  if (const std::size_t comma = lead.rfind(", "); comma != npos) {
    const std::string_view afterComma = lead.substr(comma + 2);
    for (const std::string& word : urlLeads()) {
      if (startsWithWord(afterComma, word)) {
        return static_cast<std::size_t>(afterComma.data() - text.data()) - 2;
      }
    }
  }
  // "[Online]" or "Online:" right before it.
  for (const std::string_view word : {"[Online]", "Online", "URL", "Web"}) {
    if (endsWithWord(text.substr(0, start), word)) return start - word.size();
  }
  return start;
}

// After a URL: an access date in brackets ("(accessed 12 May 2010)") or a
// last sentence that gives one ("Accessed 25 February 2016.").
std::size_t accessDateEnd(std::string_view text, std::size_t from) {
  std::size_t k = from;
  while (k < text.size() && (isBlank(text[k]) || text[k] == '.' || text[k] == ',' || text[k] == '>')) {
    ++k;
  }
  const std::string_view rest = text.substr(k);
  const bool bracket = !rest.empty() && (rest[0] == '(' || rest[0] == '[');
  const std::string_view words = bracket ? rest.substr(1) : rest;
  static const std::vector<std::string> accessWords = codePageWords(
      {"accessed", "last accessed", "retrieved", "viewed", "consulted", "consulté", "Zugriff",
       "abgerufen", "visited"});
  for (const std::string& word : accessWords) {
    if (!startsWithWord(words, word)) continue;
    if (!bracket) return text.size();
    const std::size_t close = text.find(rest[0] == '(' ? ')' : ']', k);
    return close == npos ? text.size() : close + 1;
  }
  // The bracket that closes "<https://...>" or "< http://... >" goes with it.
  std::size_t close = from;
  while (close < text.size() && isBlank(text[close])) ++close;
  return close < text.size() && text[close] == '>' ? close + 1 : from;
}

void takeDoi(std::string& text, std::string& doiFound) {
  const std::size_t doi = findDoi(text);
  if (doi == npos) return;
  const std::size_t end = identifierEnd(text, doi);
  doiFound.assign(text, doi, end - doi);
  // "Available at: https://doi.org/10...": the words before a link to it too.
  std::size_t from = urlLeadStart(text, doiLeadStart(text, doi));
  std::size_t to = end;
  // "<https://doi.org/10...>", "(doi:10...)": the brackets around it go
  // with it.
  if (to < text.size() && text[to] == '>' && text.find('<', from) < doi) ++to;
  if (from > 0 && text[from - 1] == '<' && to > 0 && text[to - 1] == '>') --from;
  if (from > 0 && text[from - 1] == '(' && to < text.size() && text[to] == ')') {
    --from;
    ++to;
  }
  cut(text, from, to);
}

// Whether the piece of a URL after a blank goes on with it, as in text
// copied from a PDF: after "//" or "/" a piece of a path ("http://
// www.resalliance.org/ index.php/ resilience_assessment"), after a period
// the rest of a host name ("http://www.rfidjournal. com/article/2779").
bool urlGoesOn(std::string_view before, std::string_view piece) {
  if (piece.empty() || before.empty()) return false;
  const auto pathByte = [](char c) {
    return c == '/' || c == '.' || c == '_' || c == '%' || c == '=' || c == '?';
  };
  const char first = piece.front();
  if (before.back() == '/') {
    const bool starts =
        isDigit(first) || (first >= 'a' && first <= 'z') || first == '_' || first == '~';
    return starts && (before.ends_with("//") || std::any_of(piece.begin(), piece.end(), pathByte));
  }
  if (before.back() == '.') {
    std::size_t letters = 0;
    while (letters < piece.size() && piece[letters] >= 'a' && piece[letters] <= 'z') ++letters;
    return letters >= 2 && letters <= 4 && letters < piece.size() && piece[letters] == '/';
  }
  return false;
}

// The end of a URL at `url`, over the blanks that broke it.
std::size_t urlEnd(std::string_view text, std::size_t url) {
  std::size_t end = identifierEnd(text, url);
  for (std::size_t blank = text.find(' ', url); blank != npos && blank + 1 < text.size();
       blank = text.find(' ', blank + 1)) {
    const std::size_t next = std::min(text.find(' ', blank + 1), text.size());
    if (!urlGoesOn(text.substr(url, blank - url), text.substr(blank + 1, next - blank - 1))) break;
    end = identifierEnd(text, blank + 1);
  }
  return end;
}

void takeUrl(std::string& text, std::string& urlFound) {
  const std::size_t url = findUrl(text);
  if (url == npos) return;
  const std::size_t end = urlEnd(text, url);
  // A link to the DOI that was already taken says nothing more.
  const std::string_view value = std::string_view(text).substr(url, end - url);
  if (urlFound.empty() && value.find("doi.org/") == npos) {
    urlFound = value;
    std::erase(urlFound, ' ');
  }
  cut(text, urlLeadStart(text, url), accessDateEnd(text, end));
}

// "ISBN 978-0-19-...", "PMID: 123456": numbers that are no field, taken
// out with the brackets around them; the first of each word only.
void takeNumber(std::string& text, std::string_view word) {
  const std::size_t at = text.find(word);
  if (at == npos || (at > 0 && isAsciiLetter(text[at - 1]))) return;
  std::size_t k = at + word.size();
  while (k < text.size() && (text[k] == ':' || text[k] == '-' || isBlank(text[k]))) ++k;
  if (k >= text.size() || !(isDigit(text[k]) || text[k] == 'P')) return;
  while (k < text.size() && !isBlank(text[k])) ++k;
  const bool bracketed = at > 0 && (text[at - 1] == '(' || text[at - 1] == '[');
  cut(text, bracketed ? at - 1 : at, k);
}

void takeNumbers(std::string& text) {
  // Two of the words begin with "IS" and two with "PM": one search rules
  // out both of a pair.
  if (text.find("IS") != npos) {
    takeNumber(text, "ISBN");
    takeNumber(text, "ISSN");
  }
  if (text.find("PM") != npos) {
    takeNumber(text, "PMID");
    takeNumber(text, "PMCID");
  }
}

}  // namespace

// "Field Notes on Urban Memory. Accessed July 2, 2017." once the URL after
// it is out: an access date as the last sentence.
void takeLastAccess(std::string& text) {
  const std::size_t sentence = text.rfind(". ");
  if (sentence == npos) return;
  const std::string_view last = std::string_view(text).substr(sentence + 2);
  for (const std::string& word : urlLeads()) {
    if (startsWithWord(last, word) && (word == "Accessed" || word == "Retrieved" || word == "Viewed")) {
      text.resize(sentence + 1);
      return;
    }
  }
}

void takeIdentifiers(std::string& text, std::string& doi, std::string& url) {
  // Every DOI and nearly every URL holds a slash; most references hold none.
  if (text.find('/') != npos || text.find("www.") != npos) {
    takeDoi(text, doi);
    // The first URL is the reference's; any more are taken out with it.
    for (int round = 0; round < 3; ++round) takeUrl(text, url);
    if (!url.empty() || !doi.empty()) takeLastAccess(text);
  }
  takeNumbers(text);
}

}  // namespace bib::modern
