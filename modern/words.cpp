/*
 * Tells whether one word belongs to a fixed vocabulary: parts of names, months, seasons,
 * organisations, journals, proceedings or editor marks. Each function builds its list on its first
 * call and keeps it for later ones. A match is case-blind but takes the whole word, so every
 * inflected form needs an entry of its own, and a word may be in more than one list.
 */
#include "modern/words.h"

#include "modern/word_list.h"

namespace bib::modern {

// "y" is also a joiner, so a caller that asks both questions gets yes twice and must settle it by
// context.
bool isNameParticle(std::string_view word) {
  static const WordList particles = {"van", "von", "der", "den", "de", "del", "della", "degli",
                                     "di", "da", "dos", "das", "du", "la", "le", "ten", "ter",
                                     "zu", "zur", "af", "al", "el", "bin", "ibn", "op", "het",
                                     "d", "l", "dei", "delle", "lo", "vom", "ten", "y"};
  return particles.contains(word);
}

// Since case is ignored, the initials "E" and "I" answer yes too; a caller has to tell them from
// "e" and "i" by other means.
bool isNameJoiner(std::string_view word) {
  static const WordList joiners = {"and", "und", "et", "y", "e", "og", "och", "en", "i"};
  return joiners.contains(word);
}

// Abbreviations stand without their period, which the token split makes a mark of its own. The
// verb "may" matches as well as the month.
bool isMonthName(std::string_view word) {
  static const WordList months = {
      // English
      "January", "February", "March", "April", "May", "June", "July", "August", "September",
      "October", "November", "December", "Jan", "Feb", "Mar", "Apr", "Jun", "Jul", "Aug", "Sep",
      "Sept", "Oct", "Nov", "Dec",
      // German, Dutch
      "Januar", "Februar", "März", "Juni", "Juli", "Oktober", "Dezember", "Mai", "Okt", "Dez",
      "januari", "februari", "maart", "mei", "augustus", "oktober",
      // French
      "janvier", "février", "mars", "avril", "juin", "juillet", "août", "septembre", "octobre",
      "novembre", "décembre", "janv", "févr", "avr", "juil",
      // Spanish, Italian, Portuguese
      "enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
      "octubre", "noviembre", "diciembre", "gennaio", "febbraio", "aprile", "maggio", "giugno",
      "luglio", "settembre", "ottobre", "dicembre", "janeiro", "fevereiro", "março", "maio",
      "junho", "julho", "setembro", "outubro", "novembro", "dezembro"};
  return months.contains(word);
}

bool isSeason(std::string_view word) {
  static const WordList seasons = {"Spring", "Summer", "Autumn", "Fall", "Winter", "Frühjahr",
                                   "Sommer", "Herbst", "printemps", "été", "automne", "hiver"};
  return seasons.contains(word);
}

// The forms are exact: "Service" is found and "Services" is not. A word given twice, as "Ltd" is,
// is held once.
bool isOrganisationWord(std::string_view word) {
  static const WordList words = {
      "Organization", "Organisation", "Association", "Institute", "Institut", "Institution",
      "Ministry", "Ministère", "Ministerio", "Ministério", "Ministerium", "Department",
      "Council", "Society", "Agency", "Commission", "University", "Université", "Universität",
      "Bureau", "Office", "Centre", "Center", "Foundation", "Committee", "Board", "Service",
      "Government", "Nations", "Bank", "Fund", "Programme", "Program", "Network", "Group",
      "Statistics", "Union", "Authority", "Corporation", "Inc", "Ltd", "Company", "Federation",
      "Academy", "Museum", "Library", "Trust", "Team", "Consortium", "Collaboration", "Project",
      "Ltd", "GmbH", "Census", "Survey", "Parliament", "Senate", "Court", "Secretariat"};
  return words.contains(word);
}

bool isJournalWord(std::string_view word) {
  static const WordList words = {
      "Journal", "Review", "Quarterly", "Bulletin", "Annals", "Letters", "Magazine", "Zeitschrift",
      "Revue", "Revista", "Rivista", "Tijdschrift", "Archives", "Archiv", "Transactions",
      "Newsletter", "Gazette", "Times", "Herald", "Post", "Tribune", "Chronicle", "Monthly",
      "Weekly", "Daily", "Annual", "Yearbook", "Jahrbuch", "Cahiers", "Acta", "Studies", "Forum",
      "Bulletin", "Reports", "Research", "Science", "Sciences", "Nature", "Psychology"};
  return words.contains(word);
}

// A title can answer yes here and to isJournalWord: in "Annual Conference" the first word is in
// that list, the second in this one.
bool isProceedingsWord(std::string_view word) {
  static const WordList words = {"Proceedings", "Proc", "Actes", "Tagungsband", "Atti", "Actas",
                                 "Anais", "Conference", "Symposium", "Workshop", "Congress"};
  return words.contains(word);
}

// `plural` may be null. Otherwise it is written on every call, also when the answer is no: "Eds"
// gives true and sets it true, "Hrsg" gives true and sets it false, "page" gives false and sets it
// false.
bool isEditorWord(std::string_view word, bool* plural) {
  static const WordList one = {"ed", "editor", "Hrsg", "Hg", "dir", "coord", "comp", "org"};
  static const WordList many = {"eds", "edd", "editors", "Hrsgg", "Hgg", "dirs", "coords",
                                "comps", "orgs"};
  const bool isMany = many.contains(word);
  if (plural) *plural = isMany;
  return isMany || one.contains(word);
}

}  // namespace bib::modern
