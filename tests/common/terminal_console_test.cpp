/*
 * Checks how the console turns bytes into names and screen text, depending on which ends are
 * terminals and whether the locale is UTF-8. A typed name comes back in two forms, the path for
 * the file system and the shown text in code page 850. The screen test goes the other way, from
 * code page bytes to what the terminal receives. Sources and sinks in memory stand in for the real
 * streams.
 */
#include "common/terminal_console.h"

#include <gtest/gtest.h>

#include <ostream>

#include "common/code_page.h"

namespace bib {
namespace {

// Where the console stands: which ends are a terminal, and whether the
// locale is UTF-8.
struct Setting {
  bool inputIsTerminal;
  bool outputIsTerminal;
  bool utf8;
};

constexpr Setting kUtf8Terminal{true, true, true};
constexpr Setting kPipes{false, false, true};
constexpr Setting kPipedIntoUtf8Screen{false, true, true};
constexpr Setting kTypedIntoLog{true, false, true};
constexpr Setting kLatinTerminal{true, true, false};

// One line of input and the two forms of the name it must give. How maxChars counts depends on the
// setting: characters when typed at a UTF-8 terminal, bytes through a pipe into a pipe.
struct NameCase {
  const char* name;
  Setting setting;
  std::string typed;
  std::size_t maxChars;
  std::string path;
  std::string shown;
  friend void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }
};

class TypedName : public ::testing::TestWithParam<NameCase> {};

TEST_P(TypedName, KeepsItsCharactersAndShowsThemInCodePage850) {
  const NameCase& c = GetParam();
  // The second line shows that readName uses up the whole first one, even when the name is cut
  // short.
  MemorySource source(c.typed + "\nnext\n");
  BufferedInput input(source);
  StringSink sink;
  TextWriter output(sink);
  TerminalConsole console(input, output, c.setting.outputIsTerminal, c.setting.inputIsTerminal,
                          c.setting.utf8);
  const FileName name = console.readName(c.maxChars);
  EXPECT_EQ(name.path, c.path);
  EXPECT_EQ(name.shown, c.shown);
  EXPECT_EQ(console.readLine(), "next");
}

// "Łódź" is shown as "?", \xA2, "d" and "?": a letter missing from the code page costs one query,
// not one for each of its bytes, while the path keeps it. That literal is split because d would be
// read as another hex digit of the escape. Piped names shown on a UTF-8 screen are converted only
// if they look like UTF-8, so \x81 stays as it is.
INSTANTIATE_TEST_SUITE_P(
    Cases, TypedName,
    ::testing::Values(
        NameCase{"AsciiAtTerminal", kUtf8Terminal, "refs.bib", 20, "refs.bib", "refs.bib"},
        NameCase{"UmlautAtTerminal", kUtf8Terminal, "Müller.bib", 20, "Müller.bib",
                 "M\x81ller.bib"},
        NameCase{"CharactersNotBytes", kUtf8Terminal, "ÄÖÜäöüÄÖÜäöü", 4, "ÄÖÜä",
                 "\x8E\x99\x9A\x84"},
        NameCase{"OneQueryPerMissingLetter", kUtf8Terminal, "Łódź", 20, "Łódź",
                 "?\xA2"
                 "d?"},
        NameCase{"CarriageReturnDropped", kUtf8Terminal, "refs.bib\r", 20, "refs.bib", "refs.bib"},
        NameCase{"PipedBytesAreBytes", kPipes, "M\xC3\xBCller.bib", 20, "M\xC3\xBCller.bib",
                 "M\xC3\xBCller.bib"},
        NameCase{"PipedCutAtBytes", kPipes, "abcdefghijklmnopqrstuvwxy", 20, "abcdefghijklmnopqrst",
                 "abcdefghijklmnopqrst"},
        NameCase{"PipedUtf8ShownOnUtf8Screen", kPipedIntoUtf8Screen, "Müller.bib", 20, "Müller.bib",
                 "M\x81ller.bib"},
        NameCase{"PipedCodePageShownAsIs", kPipedIntoUtf8Screen, "M\x81ller.bib", 20,
                 "M\x81ller.bib", "M\x81ller.bib"},
        NameCase{"TypedIntoALog", kTypedIntoLog, "Müller.bib", 20, "Müller.bib", "M\x81ller.bib"},
        NameCase{"OtherLocale", kLatinTerminal, "M\xFCller.bib", 20, "M\xFCller.bib",
                 "M\xFCller.bib"},
        NameCase{"Empty", kUtf8Terminal, "", 20, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

struct ScreenCase {
  const char* name;
  Setting setting;
  std::string written;
  std::string seen;
  friend void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }
};

class ScreenText : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(ScreenText, IsUtf8OnlyAtAUtf8Terminal) {
  const ScreenCase& c = GetParam();
  MemorySource source("");
  BufferedInput input(source);
  StringSink sink;
  TextWriter output(sink);
  TerminalConsole console(input, output, c.setting.outputIsTerminal, c.setting.inputIsTerminal,
                          c.setting.utf8);
  console.clearScreen();
  console.writeLine(c.written);
  // The writer may still hold the text, so the sink is read only after this.
  console.flush();
  EXPECT_EQ(sink.text(), c.seen);
}

// The two effects have different conditions. Clearing the screen needs only a terminal at the
// output, so kLatinTerminal gets the escape sequence but its bytes unchanged; turning them into
// UTF-8 needs the locale too. A pipe gets neither.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenText,
    ::testing::Values(ScreenCase{"BoxAtTerminal", kUtf8Terminal, "\xC9\xCD\xBB\xBA\xC8\xBC",
                                 "\x1b[H\x1b[2J╔═╗║╚╝\r\n"},
                      ScreenCase{"AccentsAtTerminal", kUtf8Terminal, "M\x81ller \xA0\x87\xE1",
                                 "\x1b[H\x1b[2JMüller áçß\r\n"},
                      ScreenCase{"BytesThroughAPipe", kPipes, "\xC9\xCD\xBB M\x81ller",
                                 "\xC9\xCD\xBB M\x81ller\r\n"},
                      ScreenCase{"BytesAtOtherTerminal", kLatinTerminal, "\xC9\xCD",
                                 "\x1b[H\x1b[2J\xC9\xCD\r\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// The flag is what looksLikeUtf8 must say, which is looser than strict UTF-8 at the end of the
// text.
struct Utf8Case {
  std::string text;
  bool wellFormed;
};

// A sequence cut off by the end still passes, as "M\xC3" and "\xE1\x80" do. A wrong byte inside
// one fails, as in "\xC3\x28", and so do a stray continuation byte, the overlong "\xC0\x80" and
// \xFF.
TEST(CodePage, TellsUtf8FromCodePageBytes) {
  const std::vector<Utf8Case> cases = {
      {"", true},          {"refs.bib", true},   {"Müller", true},     {"Mü", true},
      {"M\xC3", true},     {"M\x81ller", false}, {"\xC3\x28", false},  {"\xE1\x80", true},
      {"\xC0\x80", false}, {"\xFF", false},      {"日本語.bib", true},
  };
  for (const Utf8Case& c : cases) EXPECT_EQ(looksLikeUtf8(c.text), c.wellFormed) << c.text;
}

}  // namespace
}  // namespace bib
