#include "modern/lexicon.h"

#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "modern/characters.h"
#include "modern/word_list.h"

namespace bib::modern {
namespace {

struct List {
  Role role;
  std::initializer_list<std::string_view> words;
};

// The lists, written in UTF-8 and compared in the code page form, case-blind.
const List kLists[] = {
    // Lower-case words inside a name: "van der Berg", "de Vries", "da Silva",
    // "d’Werski".
    {kParticle, {"van", "von", "der", "den", "de",  "del", "della", "degli", "di", "da",  "dos",
                 "das", "du",  "la",  "le",  "ten", "ter", "zu",    "zur",   "af", "al",  "el",
                 "bin", "ibn", "op",  "het", "d",   "l",   "dei",   "delle", "lo", "vom", "y"}},
    {kJoiner, {"and", "und", "et", "y", "e", "og", "och", "en", "i", "with"}},
    {kMonth,
     {"January", "February", "March", "April", "May", "June", "July", "August", "September",
      "October", "November", "December", "Jan", "Feb", "Mar", "Apr", "Jun", "Jul", "Aug", "Sep",
      "Sept", "Oct", "Nov", "Dec",
      // German, Dutch
      "Januar", "Februar", "März", "Juni", "Juli", "Oktober", "Dezember", "Mai", "Okt", "Dez",
      "januari", "februari", "maart", "mei", "augustus",
      // French
      "janvier", "février", "mars", "avril", "juin", "juillet", "août", "septembre", "octobre",
      "novembre", "décembre", "janv", "févr", "avr", "juil", "fevrier", "aout", "decembre",
      // Spanish, Italian, Portuguese
      "enero", "febrero", "marzo", "abril", "mayo", "junio", "julio", "agosto", "septiembre",
      "octubre", "noviembre", "diciembre", "gennaio", "febbraio", "aprile", "maggio", "giugno",
      "luglio", "settembre", "ottobre", "dicembre", "janeiro", "fevereiro", "março", "maio",
      "junho", "julho", "setembro", "outubro", "novembro", "dezembro"}},
    {kSeason,
     {"Spring", "Summer", "Autumn", "Fall", "Winter", "Frühjahr", "Sommer", "Herbst", "printemps",
      "été", "automne", "hiver"}},
    {kEditorOne, {"ed", "editor", "Hrsg", "Hg", "dir", "coord", "comp", "org", "éd"}},
    {kEditorMany, {"eds", "edd", "editors", "Hrsgg", "Hgg", "dirs", "coords", "comps", "orgs"}},
    // Words a period follows without ending a sentence.
    {kAbbreviation,
     {"ed",    "eds",  "edn",  "vol",  "vols", "no",     "nos",   "nr",   "pp",     "p",    "Jr",
      "Sr",    "Dr",   "St",   "Mr",   "Mrs",  "Ms",     "Prof",  "vs",   "cf",     "eg",   "ie",
      "etc",   "al",   "Inc",  "Ltd",  "Co",   "Corp",   "Bros",  "Univ", "Dept",   "Rev",  "Bd",
      "Jg",    "Hrsg", "Hg",   "Aufl", "ca",   "approx", "trans", "Trad", "transl", "repr", "suppl",
      "Pt",    "ch",   "chap", "sec",  "fig",  "Ph",     "Diss",  "Mass", "Calif",  "Fla",  "Ill",
      "Penn",  "Conn", "Wash", "Va",   "Md",   "Mich",   "Minn",  "Wis",  "Tex",    "Ariz", "Colo",
      "Ore",   "Ky",   "Tenn", "Ala",  "Ga",   "Heft",   "H",     "op",   "cit",    "ibid", "dir",
      "coord", "comp", "éd",   "coll", "t",    "vyd",    "S",     "Publ", "Publs"}},
    // Cut words of journals' names, and none that a title could end with
    // ("Health", "Brain"): "J. Exp. Psychol.", "Int. J. Dev. Biol.".
    {kJournalCut,
     {"J",          "Am",          "Int",          "Intl",       "Dev",       "Biol",
      "Res",        "Rev",         "Sci",          "Soc",        "Psychol",   "Med",
      "Chem",       "Phys",        "Eng",          "Lett",       "Proc",      "Natl",
      "Nat",        "Acad",        "Ann",          "Appl",       "Clin",      "Exp",
      "Gen",        "Mol",         "Neurosci",     "Physiol",    "Ecol",      "Evol",
      "Comput",     "Educ",        "Econ",         "Stud",       "Q",         "Bull",
      "Trans",      "Curr",        "Opin",         "Adv",        "Environ",   "Geogr",
      "Hist",       "Philos",      "Polit",        "Sociol",     "Anthropol", "Linguist",
      "Lang",       "Cogn",        "Behav",        "Neurol",     "Genet",     "Immunol",
      "Microbiol",  "Pharmacol",   "Toxicol",      "Nutr",       "Agric",     "Ind",
      "Technol",    "Syst",        "Inf",          "Manag",      "Manage",    "Bus",
      "Financ",     "Stat",        "Math",         "Anal",       "Commun",    "Ser",
      "Z",          "Zool",        "Bot",          "Entomol",    "Geol",      "Geophys",
      "Astron",     "Astrophys",   "Biochem",      "Biophys",    "Cardiol",   "Oncol",
      "Pediatr",    "Psychiatr",   "Surg",         "Vet",        "Dis",       "Infect",
      "Comp",       "Pers",        "Abnorm",       "Couns",      "Fam",       "Percept",
      "Perform",    "Monogr",      "Jpn",          "Br",         "Brit",      "Eur",
      "Aust",       "Afr",         "Ger",          "Fr",         "Ital",      "Span",
      "Hum",        "Anim",        "Cellul",       "Arch",       "Freshw",    "Hortic",
      "Ornithol",   "Mamm",        "Paleontol",    "Microsc",    "Opt",       "Electron",
      "Mech",       "Struct",      "Mater",        "Nucl",       "Theor",     "Comb",
      "Geom",       "Probab",      "Optim",        "Netw",       "Softw",     "Secur",
      "Artif",      "Intell",      "Robot",        "Autom",      "Transp",    "Crim",
      "Criminol",   "Relig",       "Theol",        "Ling",       "Philol",    "Archaeol",
      "Mediev",     "Contemp",     "Gend",         "Ethn",       "Migr",      "Popul",
      "Demogr",     "Gerontol",    "Exerc",        "Rehabil",    "Nurs",      "Dent",
      "Ophthalmol", "Otolaryngol", "Dermatol",     "Endocrinol", "Metab",     "Gastroenterol",
      "Hepatol",    "Nephrol",     "Urol",         "Obstet",     "Gynecol",   "Reprod",
      "Fertil",     "Hematol",     "Radiol",       "Anesth",     "Emerg",     "Crit",
      "Pathol",     "Epidemiol",   "Prev",         "Ther",       "Pharm",     "Neuropsychol",
      "Cereb",      "Neurobiol",   "Neurophysiol", "Sch",        "Instr",     "Mus",
      "Des",        "Archit",      "Conf",         "Symp",       "Annu",      "Forsch",
      "Wiss",       "Zeitschr",    "Ztschr",       "Jahrb",      "Mitt",      "Ber",
      "Abh",        "Dtsch",       "Schweiz",      "Österr",     "Rech",      "Étud",
      "Franç",      "Méd",         "Univ",         "Reg",        "Rep",       "Cult",
      "Mem",        "Addict",      "Fem"}},
    // Words of publishers' names.
    {kPublisher,
     {"Press",
      "Presses",
      "Verlag",
      "Books",
      "Publishing",
      "Publishers",
      "Publisher",
      "Publications",
      "Éditions",
      "Editions",
      "Edições",
      "Editora",
      "Editorial",
      "Ediciones",
      "Edizioni",
      "Editore",
      "Editori",
      "Ltd",
      "Inc",
      "GmbH",
      "Company",
      "Media",
      "Wiley",
      "Springer",
      "Routledge",
      "Sage",
      "Elsevier",
      "Pergamon",
      "Blackwell",
      "Macmillan",
      "Penguin",
      "Norton",
      "Harper",
      "Academic",
      "University",
      "Université",
      "Universität",
      "Universidad",
      "Università",
      "UP",
      "Verlagsgesellschaft",
      "Gallimard",
      "Seuil",
      "Minuit",
      "Flammarion",
      "Harmattan",
      "PUF",
      "Suhrkamp",
      "Klett",
      "Beltz",
      "Kohlhammer",
      "Hogrefe",
      "Erlbaum",
      "Guilford",
      "Jossey-Bass",
      "Knopf",
      "Vintage",
      "Beacon",
      "Polity",
      "Verso",
      "Continuum",
      "Kluwer",
      "Benjamins",
      "Mouton",
      "Gruyter",
      "Brill",
      "Nijhoff",
      "Reidel",
      "Dekker",
      "Francis",
      "Bloomsbury",
      "Palgrave",
      "Ashgate",
      "Longman",
      "Pearson",
      "Prentice",
      "McGraw-Hill",
      "Addison-Wesley",
      "Doubleday",
      "Heinemann",
      "Methuen",
      "Duckworth",
      "Hutchinson",
      "Praeger",
      "Greenwood",
      "Viking",
      "Bantam",
      "Dover",
      "Harcourt",
      "Phaidon",
      "Rizzoli",
      "Taschen",
      "Dunod",
      "Hachette",
      "Larousse",
      "Belin",
      "Karthala",
      "Fayard",
      "Plon",
      "Payot",
      "Laterza",
      "Einaudi",
      "Feltrinelli",
      "Mondadori",
      "Carocci",
      "Akal",
      "Paidós",
      "Anagrama",
      "Cátedra",
      "Alianza",
      "Tecnos",
      "Gedisa",
      "Vozes",
      "Saraiva",
      "Lannoo",
      "Waxmann",
      "Schöningh",
      "LIT",
      "Niemeyer",
      "Reclam",
      "Rowohlt",
      "Luchterhand",
      "Cornelsen",
      "Schroedel",
      "Westermann",
      "Oldenbourg",
      "Pedersen",
      "Bertelsmann",
      "transcript",
      "Publ",
      "Pub",
      "Corporation",
      "Printing",
      "Stationery",
      "HMSO",
      "Libreria",
      "Livros",
      "Buchgesellschaft",
      "Verlags",
      "Forlag",
      "Förlag",
      "Uitgeverij",
      "Wydawnictwo",
      "Nakladatelství",
      "Kiadó",
      "MIT",
      "Thieme",
      "Karger",
      "Saunders",
      "Mosby",
      "Blackwell",
      "Lippincott",
      "Wiley-Blackwell",
      "Hogarth",
      "Clarendon"}},
    // Words only publishers' names hold; where a place and a body both have
    // words of the long list ("University Park, The Pennsylvania State
    // University Press") these decide.
    {kStrongPublisher,
     {"Press",     "Presses",      "Verlag",    "Publishing", "Publishers",
      "Publisher", "Publications", "Books",     "Éditions",   "Editions",
      "Editora",   "Editorial",    "Ediciones", "Edizioni",   "Editore",
      "UP",        "Ltd",          "Inc",       "GmbH",       "Verlagsgesellschaft"}},
    // A word that makes a name the name of a body, not of a person: "World
    // Health Organization", "Statistics Canada", "Ministère des transports".
    {kOrganisation,
     {"Organization", "Organisation",  "Association", "Institute",  "Institut",    "Institution",
      "Ministry",     "Ministère",     "Ministerio",  "Ministério", "Ministerium", "Department",
      "Council",      "Society",       "Agency",      "Commission", "University",  "Université",
      "Universität",  "Bureau",        "Office",      "Centre",     "Center",      "Foundation",
      "Committee",    "Board",         "Service",     "Government", "Nations",     "Bank",
      "Fund",         "Programme",     "Program",     "Network",    "Group",       "Statistics",
      "Union",        "Authority",     "Corporation", "Inc",        "Ltd",         "Company",
      "Federation",   "Academy",       "Museum",      "Library",    "Trust",       "Team",
      "Consortium",   "Collaboration", "Project",     "GmbH",       "Census",      "Survey",
      "Parliament",   "Senate",        "Court",       "Secretariat"}},
    // A word that names a periodical.
    {kPeriodical,
     {"Journal",      "Review",     "Quarterly", "Bulletin", "Annals",      "Letters",  "Magazine",
      "Zeitschrift",  "Revue",      "Revista",   "Rivista",  "Tijdschrift", "Archives", "Archiv",
      "Transactions", "Newsletter", "Gazette",   "Times",    "Herald",      "Post",     "Tribune",
      "Chronicle",    "Monthly",    "Weekly",    "Daily",    "Annual",      "Yearbook", "Jahrbuch",
      "Cahiers",      "Acta",       "Studies",   "Forum",    "Reports",     "Research", "Science",
      "Sciences",     "Nature",     "Psychology"}},
    // A word that opens the name of a conference's papers.
    {kProceedings,
     {"Proceedings", "Proc", "Actes", "Tagungsband", "Atti", "Actas", "Anais", "Conference",
      "Symposium", "Workshop", "Congress"}},
    {kEditionWord,
     {"ed", "edn", "edition", "Aufl", "Auflage", "éd", "édition", "edición", "edizione", "edição",
      "uitgave", "druk", "wyd"}},
    // Words of an edition besides its number: "Revised", "2., überarb. Aufl."
    {kEditionKind,
     {"First",    "Second",   "Third",     "Fourth",        "Fifth",    "Sixth",    "Seventh",
      "Eighth",   "Ninth",    "Tenth",     "Revised",       "Rev",      "New",      "Expanded",
      "Enlarged", "Updated",  "Reprint",   "International", "Student",  "Abridged", "Special",
      "Limited",  "überarb",  "erw",       "aktual",        "neubearb", "durchges", "veränd",
      "revue",    "corrigée", "augmentée", "nouvelle"}},
    {kThesis,
     {"dissertation", "thesis", "thèse", "tesis", "tese", "Diplomarbeit", "Magisterarbeit",
      "Masterarbeit", "Habilitationsschrift", "Doktorarbeit", "PhD", "doctorat",
      "Staatsexamensarbeit", "Bachelorarbeit", "mémoire", "tesi", "proefschrift", "dissertação",
      "Inauguraldissertation"}},
    {kReport,
     {"Report", "Rapport", "Bericht", "Forschungsbericht", "Arbeitspapier", "Diskussionspapier",
      "Informe", "Relatório"}},
    {kPageLabel,
     {"pp", "p", "S", "pages", "page", "Seiten", "Seite", "pág", "págs", "pgs", "pg", "art",
      "article"}},
    {kVolumeLabel,
     {"vol", "volume", "Bd", "Band", "Jg", "Jahrgang", "t", "tome", "v", "anno", "année"}},
    {kIssueLabel,
     {"no", "nos", "nr", "issue", "Heft", "H", "n", "núm", "num", "fasc", "Hft", "number", "nº",
      "Nº"}},
    {kTranslator,
     {"Trans", "Transl", "Übers", "trad", "Translator", "Translators", "traduction", "Translated",
      "Übersetzt", "Traduit"}},
    {kFirstPublished,
     {"Original", "Orig", "Erstveröffentlichung", "Erstausgabe", "First", "Reprinted",
      "Originally"}},
    // The small words of a body's name: "Council on Medieval Trade",
    // "Institut für Arbeitsmarkt- und Berufsforschung".
    {kNameOfBodyWord,
     {"of", "and", "for", "the", "on", "in", "für", "des", "et", "und", "y", "e", "zur", "der"}},
    // The other words a mark after names may hold: "(ed. & trans.)".
    {kWithEditorWord, {"trans", "and", "und", "Übers", "et", "trad"}},
    {kTalk, {"session", "presentation", "Poster", "talk", "Keynote", "lecture", "Vortrag"}},
    // A report named by two words: "Working Paper", "Policy Brief".
    {kPaperKind, {"Working", "Discussion", "Occasional", "Research", "Policy", "White"}},
    {kPaper, {"Paper", "Papers", "Brief"}},
    // "[Internet]", "[Preprint]": a medium, the state of an article.
    {kMedium, {"Internet", "Online"}},
    {kPreprint, {"Preprint"}},
};

// The key the table holds a word under: its length and its first and last
// four bytes, which is the whole of a word of up to eight. It takes the
// same few steps for a word of any length, and most words are looked up
// only to find they are in no list.
std::uint64_t keyOf(std::string_view folded) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(folded.data());
  const std::size_t size = folded.size();
  std::uint32_t head = 0, tail = 0;
  if (size >= 4) {
    std::memcpy(&head, bytes, 4);
    std::memcpy(&tail, bytes + size - 4, 4);
  } else {
    head = bytes[0] | bytes[size / 2] << 8 | bytes[size - 1] << 16;
  }
  return ((static_cast<std::uint64_t>(head) << 32 | tail) ^ size) * 0x9E3779B97F4A7C15ull;
}

// Whether two words of the same key and length have the same bytes
// between their first and last four.
bool sameMiddle(std::string_view a, std::string_view b) {
  for (std::size_t k = 4; k + 4 < a.size(); ++k) {
    if (a[k] != b[k]) return false;
  }
  return true;
}

}  // namespace

// The words in a table of open addressing by their key: a slot holds the
// index of a word plus one, 0 when empty; a probe goes on to the next slot
// until it finds the word or an empty slot. The table is kept under half
// full, so a word in no list is told at its first or second slot.
struct Lexicon {
  struct Entry {
    std::uint64_t key = 0;
    std::uint64_t roles = 0;
    std::string word;
  };
  static constexpr int kSlotBits = 12;
  static constexpr std::size_t kSlots = std::size_t{1} << kSlotBits;
  std::vector<Entry> words;
  std::array<std::uint16_t, kSlots> slots{};

  // The key's high bits, where the multiplication mixed in all of it.
  static std::size_t slotOf(std::uint64_t key) { return key >> (64 - kSlotBits); }

  std::uint64_t find(std::string_view folded) const {
    const std::uint64_t key = keyOf(folded);
    for (std::size_t slot = slotOf(key);; slot = (slot + 1) & (kSlots - 1)) {
      const std::uint16_t entry = slots[slot];
      if (entry == 0) return 0;
      const Entry& e = words[entry - 1];
      // The key of a word of up to eight bytes is all of it; of a longer one
      // the bytes between its first and last four are compared here, byte
      // by byte, so that the look-up calls nothing.
      if (e.key == key && e.word.size() == folded.size() && sameMiddle(e.word, folded)) {
        return e.roles;
      }
    }
  }

  void add(std::string folded, Role role) {
    const std::uint64_t key = keyOf(folded);
    std::size_t slot = slotOf(key);
    for (; slots[slot] != 0; slot = (slot + 1) & (kSlots - 1)) {
      if (words[slots[slot] - 1].word == folded) {
        words[slots[slot] - 1].roles |= role;
        return;
      }
    }
    words.push_back({key, role, std::move(folded)});
    slots[slot] = static_cast<std::uint16_t>(words.size());
  }
};

namespace {

// Out of line, so that lexicon(), asked once a line, stays small.
[[gnu::noinline]] Lexicon makeLexicon() {
  Lexicon lexicon;
  for (const List& list : kLists) {
    for (const std::string_view word : list.words) {
      std::string folded = codePageForm(word);
      for (char& c : folded) c = static_cast<char>(lowerOf(static_cast<unsigned char>(c)));
      lexicon.add(std::move(folded), list.role);
    }
  }
  return lexicon;
}

}  // namespace

const Lexicon& lexicon() {
  static const Lexicon lists = makeLexicon();
  return lists;
}

std::uint64_t rolesOf(const Lexicon& lexicon, std::string_view folded) {
  if (folded.empty()) return 0;
  return lexicon.find(folded);
}

std::uint64_t rolesOf(std::string_view folded) { return rolesOf(lexicon(), folded); }

}  // namespace bib::modern
