#pragma once
// The words the rules read by, each list with the role its words play:
// particles of names, the words that join names, the months, the editor
// words, abbreviations, the words of publishers, bodies and periodicals, the
// labels of pages and volumes, the words of editions, theses and reports.
// Every list is data, here and nowhere else; a word may play several roles.
// Tokens::split looks each word up once, so a rule asks its token.

#include <cstdint>
#include <string_view>

namespace bib::modern {

enum Role : std::uint64_t {
  kParticle = 1ull << 0,          // "van", "de", "d'"
  kJoiner = 1ull << 1,            // "and", "und", "et"
  kMonth = 1ull << 2,             // "August", "Aug", "Mai", "juillet"
  kSeason = 1ull << 3,            // "Spring", "Herbst"
  kEditorOne = 1ull << 4,         // "ed", "Hrsg", "dir"
  kEditorMany = 1ull << 5,        // "eds", "editors"
  kAbbreviation = 1ull << 6,      // "Vol", "pp", "Dr", "Inc"
  kJournalCut = 1ull << 7,        // "J", "Int", "Psychol", "Res"
  kPublisher = 1ull << 8,         // "Press", "University", "Routledge"
  kStrongPublisher = 1ull << 9,   // "Press", "Verlag", "Éditions"
  kOrganisation = 1ull << 10,     // "Association", "Ministry"
  kPeriodical = 1ull << 11,       // "Journal", "Review", "Zeitschrift"
  kProceedings = 1ull << 12,      // "Proceedings", "Actes"
  kEditionWord = 1ull << 13,      // "ed", "edition", "Aufl"
  kEditionKind = 1ull << 14,      // "Second", "Revised", "überarb"
  kThesis = 1ull << 15,           // "dissertation", "thesis"
  kReport = 1ull << 16,           // "Report", "Bericht"
  kPageLabel = 1ull << 17,        // "pp", "S", "pages"
  kVolumeLabel = 1ull << 18,      // "Vol", "Bd", "Jg"
  kIssueLabel = 1ull << 19,       // "No", "Heft", "n"
  kTranslator = 1ull << 20,       // "Trans", "Übers"
  kFirstPublished = 1ull << 21,   // "Original", "Erstveröffentlichung"
  kNameOfBodyWord = 1ull << 22,   // "of", "for", "on", "für"
  kWithEditorWord = 1ull << 23,   // "trans", "and" in "(ed. & trans.)"
  kTalk = 1ull << 24,             // "session", "presentation", "Poster"
  kPaperKind = 1ull << 25,        // "Working", "Discussion" before "Paper"
  kPaper = 1ull << 26,            // "Paper", "Papers", "Brief"
  kMedium = 1ull << 27,           // "Internet", "Online"
  kPreprint = 1ull << 28,         // "Preprint"
};

// The lists in one table, made at its first use.
struct Lexicon;
const Lexicon& lexicon();

// The roles of a word in lower case (Tokens::folded); 0 for a word in no
// list. The split of a line asks the lexicon once and then each word of it.
std::uint64_t rolesOf(std::string_view folded);
std::uint64_t rolesOf(const Lexicon& lexicon, std::string_view folded);

}  // namespace bib::modern
