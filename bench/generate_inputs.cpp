// Large, realistic, reproducible inputs for the benchmarks.
//
//   generate_inputs --size-mb N [--seed S] --out DIR
//
// writes into DIR:
//   refs.bib   a bibliography of about N MB: a heading line, then references
//              of every kind (books, edited books, chapters, articles and
//              unclassified ones, with descriptions, keywords and code page 850
//              accents), CR LF, an empty line after each;
//   main.bib   about N MB of references in ascending order of their sort keys;
//   new.bib    another N MB, also in order, to be merged into main.bib;
//   refs.ris   the references of refs.bib as RIS records (UTF-8), for
//              converters of other formats on the same references.
// The IBID record file of the same references is made by converting refs.bib.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

const std::vector<std::string> kWords = {
    "memory", "text", "discourse", "narrative", "comprehension", "schema", "reading",
    "story", "context", "language", "knowledge", "recall", "structure", "processing",
    "inference", "meaning", "analysis", "model", "cognition", "attention"};
const std::vector<std::string> kPlaces = {"London", "Cambridge", "Hillsdale, NJ", "New York",
                                          "Amsterdam", "Tübingen", "Paris", "Oxford"};
const std::vector<std::string> kPublishers = {"Academic Press", "Longman", "Erlbaum", "Narr",
                                              "Cambridge University Press", "Benjamins", "Wiley"};
const std::vector<std::string> kJournals = {"Journal of Memory and Language", "Discourse Processes",
                                            "Cognitive Science", "Psychological Review", "Text"};

// Letters in code page 850 whose key folds back to the plain letter, so an
// accented surname keeps its place in the order.
char accented(char plain) {
  switch (plain) {
    case 'u': return '\x81';
    case 'e': return '\x82';
    case 'a': return '\x84';
    case 'o': return '\x94';
    default: return plain;
  }
}

struct Reference {
  std::string line;  // code page 850 apart from the UTF-8 of the word lists
  std::string ris;   // the RIS record, in UTF-8
};

// UTF-8 for the code page 850 letters that surnames take.
std::string toUtf8(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '\x81': out += "ü"; break;
      case '\x82': out += "é"; break;
      case '\x84': out += "ä"; break;
      case '\x94': out += "ö"; break;
      default: out += c;
    }
  }
  return out;
}

class Generator {
 public:
  explicit Generator(unsigned seed) : random_(seed) {}

  // The surname for rank k: increasing k gives increasing sort keys.
  std::string surname(unsigned long k) {
    std::string name(1, static_cast<char>('A' + (k / (26UL * 26 * 26 * 26)) % 26));
    for (unsigned long div = 26UL * 26 * 26; div > 0; div /= 26) {
      name += static_cast<char>('a' + (k / div) % 26);
    }
    name += "son";
    for (std::size_t i = 1; i < name.size(); ++i) {
      if (pick(8) == 0) name[i] = accented(name[i]);
    }
    return name;
  }

  // One reference of a random kind: its bibliography line and the same
  // reference as a RIS record. Every random piece is drawn in a statement of
  // its own, so a seed gives the same files whatever the compiler.
  Reference reference(const std::string& firstAuthor) {
    Reference ref;
    const std::string firstInitial = initial();
    std::string authors = firstAuthor + ", " + firstInitial + ".";
    ris(ref, "AU", firstAuthor + ", " + firstInitial + ".");
    if (pick(3) == 0) {
      const std::string second = surname(pick(400000));
      const std::string secondInitial = initial();
      authors += ", & " + second + ", " + secondInitial + ".";
      ris(ref, "AU", second + ", " + secondInitial + ".");
    }
    const int year = pick(4) == 0 ? 2000 + pick(25) : 1950 + pick(50);
    const std::string when = " (" + std::to_string(year) + "). ";
    const std::string mainTitle = title();
    switch (pick(10)) {
      case 0: case 1: case 2: case 3: {
        const bool edited = pick(4) == 0;
        const std::string where = place();
        const std::string by = publisher();
        ref.line = authors + (edited ? " (Eds.)" : "") + when + mainTitle + ". " + where + ": " +
                   by + ".";
        // RIS has no type of its own for an edited book that RIS readers share.
        ref.ris = "TY  - BOOK\r\n" + ref.ris;
        ris(ref, "TI", mainTitle);
        ris(ref, "CY", where);
        ris(ref, "PB", by);
        break;
      }
      case 4: case 5: {
        const std::string editorInitial = initial();
        const std::string editor = surname(pick(400000));
        const std::string collection = title();
        const std::string range = pages();
        const std::string where = place();
        const std::string by = publisher();
        ref.line = authors + when + mainTitle + ". In " + editorInitial + ". " + editor +
                   " (Ed.). " + collection + ". (pp. " + range + "). " + where + ": " + by + ".";
        ref.ris = "TY  - CHAP\r\n" + ref.ris;
        ris(ref, "TI", mainTitle);
        ris(ref, "A2", editor + ", " + editorInitial + ".");
        ris(ref, "T2", collection);
        ris(ref, "SP", range.substr(0, range.find('-')));
        ris(ref, "EP", range.substr(range.find('-') + 1));
        ris(ref, "CY", where);
        ris(ref, "PB", by);
        break;
      }
      case 6: case 7: case 8: {
        const std::string journal = kJournals[pick(kJournals.size())];
        const std::string volume = std::to_string(1 + pick(60));
        const std::string range = pages();
        ref.line = authors + when + mainTitle + ". " + journal + ", " + volume + ", " + range + ".";
        ref.ris = "TY  - JOUR\r\n" + ref.ris;
        ris(ref, "TI", mainTitle);
        ris(ref, "JO", journal);
        ris(ref, "VL", volume);
        ris(ref, "SP", range.substr(0, range.find('-')));
        ris(ref, "EP", range.substr(range.find('-') + 1));
        break;
      }
      default:
        ref.line = authors + when + mainTitle + ". Unpublished manuscript.";
        ref.ris = "TY  - UNPB\r\n" + ref.ris;
        ris(ref, "TI", mainTitle);
        break;
    }
    ris(ref, "PY", std::to_string(year));
    if (pick(4) == 0) {
      const std::string note = title();
      ref.line += " <" + note + ".>";
      ris(ref, "N2", note + ".");
    }
    if (pick(3) == 0) {
      const std::string first = word();
      const std::string second = word();
      ref.line += " [" + first + ", " + second + "]";
      ris(ref, "KW", first);
      ris(ref, "KW", second);
    }
    ref.ris += "ER  - \r\n\r\n";
    return ref;
  }

  int pick(std::size_t n) { return static_cast<int>(random_() % n); }

 private:
  static void ris(Reference& ref, const char* tag, const std::string& value) {
    ref.ris += std::string(tag) + "  - " + toUtf8(value) + "\r\n";
  }

  std::string initial() { return std::string(1, static_cast<char>('A' + pick(26))); }
  const std::string& word() { return kWords[pick(kWords.size())]; }
  std::string title() {
    std::string t = word();
    t[0] = static_cast<char>(t[0] - 32);
    for (int n = 2 + pick(5); n > 0; --n) t += " " + word();
    return t;
  }
  std::string place() { return kPlaces[pick(kPlaces.size())]; }
  std::string publisher() { return kPublishers[pick(kPublishers.size())]; }
  std::string pages() {
    const int first = 1 + pick(400);
    return std::to_string(first) + "-" + std::to_string(first + 5 + pick(30));
  }

  std::mt19937 random_;
};

// Code page 850 for the few UTF-8 letters of the word lists.
std::string toCp850(std::string text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text.compare(i, 2, "ü") == 0) {
      out += '\x81';
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

void check(const std::ofstream& file, const std::filesystem::path& path) {
  if (!file) {
    std::perror(path.c_str());
    std::exit(1);
  }
}

void writeBibliography(const std::filesystem::path& path, const std::vector<Reference>& refs) {
  std::ofstream file(path, std::ios::binary | std::ios::app);
  for (const Reference& ref : refs) file << toCp850(ref.line) << "\r\n\r\n";
  check(file, path);
}

void writeRis(const std::filesystem::path& path, const std::vector<Reference>& refs) {
  std::ofstream file(path, std::ios::binary | std::ios::app);
  for (const Reference& ref : refs) file << ref.ris;
  check(file, path);
}

}  // namespace

int main(int argc, char** argv) {
  long sizeMb = 0;
  unsigned seed = 1990;
  std::filesystem::path out;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--size-mb") == 0) sizeMb = std::atol(argv[i + 1]);
    if (std::strcmp(argv[i], "--seed") == 0) seed = static_cast<unsigned>(std::atol(argv[i + 1]));
    if (std::strcmp(argv[i], "--out") == 0) out = argv[i + 1];
  }
  if (sizeMb <= 0 || out.empty()) {
    std::fprintf(stderr, "usage: generate_inputs --size-mb N [--seed S] --out DIR\n");
    return 64;
  }
  std::filesystem::create_directories(out);
  const unsigned long long target = static_cast<unsigned long long>(sizeMb) * 1000 * 1000;
  Generator generator(seed);
  for (const char* name : {"refs.bib", "main.bib", "new.bib"}) {
    std::ofstream(out / name, std::ios::binary | std::ios::trunc) << "Bibliography\r\n";
  }
  std::ofstream(out / "refs.ris", std::ios::binary | std::ios::trunc);
  // References in ascending surname order; each goes to main.bib or new.bib,
  // and refs.bib takes the main ones, so all three grow to about N MB.
  unsigned long long written[2] = {0, 0};
  std::vector<Reference> batch[2];
  unsigned long rank = 0;
  while (written[0] < target || written[1] < target) {
    rank += 1 + static_cast<unsigned long>(generator.pick(3));
    const int side = written[0] >= target ? 1 : written[1] >= target ? 0 : generator.pick(2);
    batch[side].push_back(generator.reference(generator.surname(rank)));
    written[side] += batch[side].back().line.size() + 4;
    for (int s = 0; s < 2; ++s) {
      if (batch[s].size() >= 4096 || (written[0] >= target && written[1] >= target)) {
        writeBibliography(out / (s == 0 ? "main.bib" : "new.bib"), batch[s]);
        if (s == 0) {
          writeBibliography(out / "refs.bib", batch[s]);
          writeRis(out / "refs.ris", batch[s]);
        }
        batch[s].clear();
      }
    }
  }
  return 0;
}
