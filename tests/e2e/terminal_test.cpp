// The programs at a pseudo-terminal with a UTF-8 locale: the screen as a
// person sees it, the names as they type them.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "tests/e2e/terminal_session.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

namespace bib::testing {
namespace {
namespace fs = std::filesystem;

const std::string kClear = "\x1b[H\x1b[2J";
const std::string kBibliography =
    "References\r\n"
    "Smith, J. (1985). Text and context. London: Longman.\r\n";

// The screen without the CR of each line end, so that the program's CR LF
// (seen as CR CR LF through the terminal) and the echo of Enter both read
// "\n", and without the bells that stand for the tones.
std::string withoutCarriageReturns(std::string screen) {
  std::erase(screen, '\r');
  std::erase(screen, '\a');
  return screen;
}

long bells(const std::string& screen) { return std::count(screen.begin(), screen.end(), '\a'); }

std::string repeated(const std::string& piece, int count) {
  std::string out;
  for (int k = 0; k < count; ++k) out += piece;
  return out;
}

// The banner box in UTF-8: `inner` characters between the borders.
std::string boxTop(int inner) { return "╔" + repeated("═", inner) + "╗\n"; }
std::string boxBottom(int inner) { return "╚" + repeated("═", inner) + "╝\n"; }
std::string boxLine(const std::string& text, int inner) {
  return "║" + text + std::string(static_cast<std::size_t>(inner) - text.size(), ' ') + "║\n";
}

// Without a speaker device the tones reach a terminal as its bell.
bool tonesRingTheBell() {
  std::error_code error;
  for (const auto& entry : fs::directory_iterator("/dev/input/by-path", error)) {
    if (entry.path().string().ends_with("-spkr")) return false;
  }
  return true;
}

class Terminal : public ::testing::Test {
 protected:
  TempFolder dir;
};

TEST_F(Terminal, ConverterDialogueAsAPersonSeesIt) {
  writeFile(dir / "refs.bib", kBibliography);
  TerminalSession session(programPath("quendral"), dir);
  ASSERT_TRUE(session.waitFor("Name of file you want to translate into IBID-file: "))
      << session.screen();
  session.type("refs.bib\r");
  ASSERT_TRUE(session.waitFor("Name of new IBID-file you want to create: ")) << session.screen();
  session.type("refs.ibd\r");
  ASSERT_TRUE(session.waitFor("READY! Results are written in file: refs.ibd")) << session.screen();
  EXPECT_EQ(session.finish(), 0);

  const std::string screen = withoutCarriageReturns(session.screen());
  EXPECT_TRUE(screen.starts_with(kClear + boxTop(65))) << screen;
  EXPECT_NE(screen.find(boxLine("QUENDRAL (Version 2.0, July 1990)", 65)), std::string::npos);
  EXPECT_NE(screen.find(boxLine("See QUENDRAL.DOC for instructions to use this program.", 65) +
                        boxBottom(65) + "\n\n"),
            std::string::npos);
  // Each typed name is echoed right after its prompt.
  EXPECT_NE(screen.find("Name of file you want to translate into IBID-file: refs.bib\n\n\n"
                        "Name of new IBID-file you want to create: refs.ibd\n\n\nWorking..."),
            std::string::npos)
      << screen;
  EXPECT_TRUE(screen.ends_with("READY! Results are written in file: refs.ibd\n\n\n")) << screen;
  if (tonesRingTheBell()) {
    EXPECT_EQ(bells(session.screen()), 2);
  }
  EXPECT_GT(fs::file_size(dir / "refs.ibd"), 0u);
}

TEST_F(Terminal, ConverterFatalMessageFollowsTheSecondName) {
  TerminalSession session(programPath("quendral"), dir);
  ASSERT_TRUE(session.waitFor("IBID-file: "));
  session.type("missing.bib\r");
  ASSERT_TRUE(session.waitFor("create: "));
  session.type("out.ibd\r");
  EXPECT_EQ(session.finish(), 2);
  EXPECT_TRUE(withoutCarriageReturns(session.screen())
                  .ends_with("create: out.ibd\nRuntime error 002 at 0000:0001.\n"))
      << session.screen();
  EXPECT_FALSE(fs::exists(dir / "out.ibd"));
}

TEST_F(Terminal, FormatterDialogueAsAPersonSeesIt) {
  writeFile(dir / "Müller.ibd",
            "AU:M\x81ller, Karl\xFA\r\nST:Notes\xFA\r\nYR:1987\xFA\r\n\xAEPG\xAF\r\n");
  TerminalSession session(programPath("dralquen"), dir);
  ASSERT_TRUE(session.waitFor("Name of IBID-format file you want to translate: "))
      << session.screen();
  session.type("Müller.ibd\r");
  ASSERT_TRUE(session.waitFor("Name of new (Nota-Bene) file you want to create: "));
  session.type("Müller.bib\r");
  ASSERT_TRUE(session.waitFor("Ready! Results are written in file: Müller.bib"))
      << session.screen();
  EXPECT_EQ(session.finish(), 0);

  const std::string screen = withoutCarriageReturns(session.screen());
  EXPECT_TRUE(screen.starts_with(kClear + "\n" + boxTop(58))) << screen;
  EXPECT_NE(screen.find(boxLine("DRALQUEN (Version 2.0. July 1990)", 58)), std::string::npos);
  EXPECT_NE(screen.find(boxLine("See DRALQUEN.DOC for instructions.", 58) + boxBottom(58) + "\n\n"),
            std::string::npos);
  EXPECT_NE(screen.find("Name of IBID-format file you want to translate: Müller.ibd\n\n\n"
                        "Name of new (Nota-Bene) file you want to create: Müller.bib\n\n\n"
                        "Working..."),
            std::string::npos)
      << screen;
  EXPECT_TRUE(screen.ends_with("Ready! Results are written in file: Müller.bib\n\n\n")) << screen;
  if (tonesRingTheBell()) {
    EXPECT_EQ(bells(session.screen()), 1);
  }
  EXPECT_EQ(readFile(dir / "Müller.bib"), "M\x81ller, K. (1987). Notes. \r\n\r\n");
}

TEST_F(Terminal, MergerDialogueAsAPersonSeesIt) {
  writeFile(dir / "main.bib", "\r\nAdams, A. (1980). First book. London: Longman.\r\n");
  writeFile(dir / "Nachträge.bib", "Brown, B. (1981). Second book. London: Longman.\r\n");
  TerminalSession session(programPath("quenjoin"), dir);
  ASSERT_TRUE(session.waitFor("Filename of your MAIN bibliography: ")) << session.screen();
  session.type("main.bib\r");
  ASSERT_TRUE(session.waitFor("File with NEW bibliographical references: "));
  session.type("Nachträge.bib\r");
  ASSERT_TRUE(session.waitFor("Filename of new (merged) bibliography: "));
  session.type("merged.bib\r");
  ASSERT_TRUE(session.waitFor("OK? Add new references now? Y/N "));
  session.type("y\r");
  ASSERT_TRUE(session.waitFor("READY ADDING REFERENCES!")) << session.screen();
  EXPECT_EQ(session.finish(), 0);

  const std::string screen = withoutCarriageReturns(session.screen());
  EXPECT_TRUE(screen.starts_with(kClear + "\n" + boxTop(63))) << screen;
  EXPECT_NE(screen.find(
                boxLine(" QUENJOIN. Adds file of new references to Main Bibliography.", 63) + "║ "),
            std::string::npos);
  EXPECT_NE(
      screen.find(boxBottom(63) + "\n\nFilename of your MAIN bibliography: main.bib\n\n\n"
                                  "File with NEW bibliographical references: Nachträge.bib\n\n\n"
                                  "Filename of new (merged) bibliography: merged.bib\n\n\n"
                                  "OK? Add new references now? Y/N y\n"),
      std::string::npos)
      << screen;
  // The screen is cleared once more for the end.
  EXPECT_TRUE(screen.ends_with(kClear + "\nREADY ADDING REFERENCES!\n")) << screen;
  if (tonesRingTheBell()) {
    EXPECT_EQ(bells(session.screen()), 1);
  }
  EXPECT_EQ(readFile(dir / "merged.bib"),
            "\r\nAdams, A. (1980). First book. London: Longman.\r\n\r\n"
            "Brown, B. (1981). Second book. London: Longman.\r\n\r\n");
}

TEST_F(Terminal, MergerAbortShowsTheMissingNameAsTyped) {
  writeFile(dir / "main.bib", "Adams, A. (1980). First book. London: Longman.\r\n");
  TerminalSession session(programPath("quenjoin"), dir);
  ASSERT_TRUE(session.waitFor("MAIN bibliography: "));
  session.type("main.bib\r");
  ASSERT_TRUE(session.waitFor("references: "));
  // 43 characters typed, 30 kept, and shown as the person typed them.
  session.type("Ergänzungen-für-Müller-und-Søn.bibliography\r");
  EXPECT_EQ(session.finish(), 2);
  EXPECT_TRUE(withoutCarriageReturns(session.screen())
                  .ends_with(kClear + "\n\nPROGRAM ABORTED. File not found. "
                                      "Ergänzungen-für-Müller-und-Søn. Check files or retype.\n\n"))
      << session.screen();
  EXPECT_EQ(session.screen().find("merged"), std::string::npos);
}

// A name with accents typed at a UTF-8 terminal names the file as typed (in
// UTF-8 on disk) and comes back on the screen as typed; twenty characters
// are kept, however many bytes they take.
struct TypedName {
  const char* name;
  std::string typed;
  std::string kept;   // the file's name on disk
  std::string shown;  // as the completion message shows it
  friend void PrintTo(const TypedName& c, std::ostream* os) { *os << c.typed; }
};

class TypedNames : public Terminal, public ::testing::WithParamInterface<TypedName> {};

TEST_P(TypedNames, ReachTheFileSystemAndTheScreenAsTyped) {
  const TypedName& c = GetParam();
  writeFile(dir / "Müller.bib", kBibliography);
  TerminalSession session(programPath("quendral"), dir);
  ASSERT_TRUE(session.waitFor("IBID-file: "));
  session.type("Müller.bib\r");
  ASSERT_TRUE(session.waitFor("create: "));
  session.type(c.typed + "\r");
  EXPECT_EQ(session.finish(), 0) << session.screen();
  EXPECT_TRUE(fs::exists(dir / c.kept)) << session.screen();
  EXPECT_NE(readFile(dir / c.kept).find("AU:Smith, J.\xFA\r\n"), std::string::npos);
  EXPECT_TRUE(withoutCarriageReturns(session.screen())
                  .ends_with("READY! Results are written in file: " + c.shown + "\n\n\n"))
      << session.screen();
}

INSTANTIATE_TEST_SUITE_P(
    Names, TypedNames,
    ::testing::Values(TypedName{"Umlaut", "Müller.ibd", "Müller.ibd", "Müller.ibd"},
                      TypedName{"TwentyCharacters", "Ærøskøbing-Åbenrå-Überlingen.ibd",
                                "Ærøskøbing-Åbenrå-Üb", "Ærøskøbing-Åbenrå-Üb"},
                      TypedName{"TwentyAsciiCharacters", "abcdefghijklmnopqrstuvwxy",
                                "abcdefghijklmnopqrst", "abcdefghijklmnopqrst"},
                      // Letters that code page 850 lacks still name the file; the screen
                      // shows one "?" for each.
                      TypedName{"OutsideTheCodePage", "Łódź.ibd", "Łódź.ibd", "?ód?.ibd"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Terminal, PipedNamesWithAccentsAreShownAsWritten) {
  writeFile(dir / "Müller.bib", kBibliography);
  TerminalSession session(programPath("quendral"), dir, std::string("Müller.bib\nGöße.ibd\n"));
  EXPECT_EQ(session.finish(), 0) << session.screen();
  EXPECT_TRUE(fs::exists(dir / "Göße.ibd"));
  const std::string screen = withoutCarriageReturns(session.screen());
  // Piped answers are not echoed; the message still shows the name rightly.
  EXPECT_EQ(screen.find("Müller.bib"), std::string::npos);
  EXPECT_TRUE(screen.ends_with("READY! Results are written in file: Göße.ibd\n\n\n")) << screen;
}

TEST_F(Terminal, PipedCodePageNamesAreShownInUtf8) {
  // A script that writes its names in code page 850, as the files are
  // written: the bytes name the file, the screen shows the letters.
  writeFile(dir / "refs.bib", kBibliography);
  TerminalSession session(programPath("quendral"), dir, std::string("refs.bib\nM\x81ller.ibd\n"));
  EXPECT_EQ(session.finish(), 0) << session.screen();
  EXPECT_TRUE(fs::exists(dir / "M\x81ller.ibd"));
  EXPECT_TRUE(withoutCarriageReturns(session.screen())
                  .ends_with("READY! Results are written in file: Müller.ibd\n\n\n"))
      << session.screen();
}

}  // namespace
}  // namespace bib::testing
