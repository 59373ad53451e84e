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
//   new.bib    another N MB, also in order, to be merged into main.bib.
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

  std::string reference(const std::string& firstAuthor) {
    std::string authors = firstAuthor + ", " + initial() + ".";
    if (pick(3) == 0) authors += ", & " + surname(pick(400000)) + ", " + initial() + ".";
    const int year = pick(4) == 0 ? 2000 + pick(25) : 1950 + pick(50);
    const std::string when = " (" + std::to_string(year) + "). ";
    std::string line;
    switch (pick(10)) {
      case 0: case 1: case 2:
        line = authors + when + title() + ". " + place() + ": " + publisher() + ".";
        break;
      case 3:
        line = authors + " (Eds.)" + when + title() + ". " + place() + ": " + publisher() + ".";
        break;
      case 4: case 5:
        line = authors + when + title() + ". In " + initial() + ". " + surname(pick(400000)) +
               " (Ed.). " + title() + ". (pp. " + pages() + "). " + place() + ": " + publisher() + ".";
        break;
      case 6: case 7: case 8:
        line = authors + when + title() + ". " + kJournals[pick(kJournals.size())] + ", " +
               std::to_string(1 + pick(60)) + ", " + pages() + ".";
        break;
      default:
        line = authors + when + title() + ". Unpublished manuscript.";
        break;
    }
    if (pick(4) == 0) line += " <" + title() + ".>";
    if (pick(3) == 0) line += " [" + word() + ", " + word() + "]";
    return line;
  }

  int pick(std::size_t n) { return static_cast<int>(random_() % n); }

 private:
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

void writeBibliography(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::ofstream file(path, std::ios::binary | std::ios::app);
  for (const std::string& line : lines) file << toCp850(line) << "\r\n\r\n";
  if (!file) {
    std::perror(path.c_str());
    std::exit(1);
  }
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
  // References in ascending surname order; each goes to main.bib or new.bib,
  // and refs.bib takes the main ones, so all three grow to about N MB.
  unsigned long long written[2] = {0, 0};
  std::vector<std::string> batch[2];
  unsigned long rank = 0;
  while (written[0] < target || written[1] < target) {
    rank += 1 + static_cast<unsigned long>(generator.pick(3));
    const int side = written[0] >= target ? 1 : written[1] >= target ? 0 : generator.pick(2);
    batch[side].push_back(generator.reference(generator.surname(rank)));
    written[side] += batch[side].back().size() + 4;
    for (int s = 0; s < 2; ++s) {
      if (batch[s].size() >= 4096 || (written[0] >= target && written[1] >= target)) {
        writeBibliography(out / (s == 0 ? "main.bib" : "new.bib"), batch[s]);
        if (s == 0) writeBibliography(out / "refs.bib", batch[s]);
        batch[s].clear();
      }
    }
  }
  return 0;
}
