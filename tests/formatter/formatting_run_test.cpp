/*
 * Runs the whole formatting program against a fake platform that supplies the typed names, the
 * files, a console and a speaker, and compares what the run leaves behind. Each test fills the
 * fake's file table, calls run, and then checks the exit status together with files, screen or
 * tones. The expected screen is rebuilt by screenUntilWorking, so the successful and the failing
 * run share one description of what comes before the result.
 */
#include "formatter/formatting_run.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/banner.h"
#include "common/run_guard.h"
#include "tests/formatter/ibid_text.h"
#include "tests/support/fake_platform.h"

namespace bib::formatter {
namespace {

using bib::testing::FakePlatform;
using testing::record;

const std::string kPromptIn = "Name of IBID-format file you want to translate: ";
const std::string kPromptOut = "Name of new (Nota-Bene) file you want to create: ";

// The screen up to and including "Working...", with the fake's echo of the
// two typed names.
std::string screenUntilWorking(const std::string& typedIn, const std::string& typedOut) {
  std::string screen = "<clear>\r\n";
  for (const std::string& line :
       bannerLines(60, {"DRALQUEN (Version 2.0. July 1990)",
                        "Translates IBID-format file into normal NB-bibliography.",
                        "Rebuilt as free software for Linux.", "",
                        "See DRALQUEN.DOC for instructions."})) {
    screen += line + "\r\n";
  }
  // The echoed name ends in a bare LF, while the line ends before each prompt are CR LF.
  screen += "\r\n\r\n" + kPromptIn + typedIn + "\n";
  screen += "\r\n\r\n" + kPromptOut + typedOut + "\n";
  screen += "\r\n\r\nWorking...";
  return screen;
}

int run(FakePlatform& fake) {
  const Platform platform = fake.platform();
  // A failed run comes back as a status and a console message: a missing input gives 2 and the
  // runtime error text.
  return runGuarded(platform.console, "dralquen", [&] { return runFormatting(platform); });
}

TEST(FormattingRun, FormatsEveryRecordAndEndsWithMessageAndTone) {
  FakePlatform fake({"in.ibd", "out.bib"});
  fake.files.files["in.ibd"] =
      record({"ST:One"}) + record({"ST:Two"}) + record({"AU:Aa, X.", "YR:1990", "ST:Three"});

  EXPECT_EQ(run(fake), 0);
  EXPECT_EQ(fake.files.files["out.bib"],
            "One. \r\n\r\nTwo. \r\n\r\nAa, X. (1990). Three. \r\n\r\n");
  EXPECT_EQ(fake.console.screen(),
            screenUntilWorking("in.ibd", "out.bib") +
                "\r\n\r\n\r\nReady! Results are written in file: out.bib\r\n\r\n\r\n");
  EXPECT_EQ(fake.speaker.events(), (std::vector<std::pair<int, int>>{{500, 300}, {0, 0}}));
}

TEST(FormattingRun, KeepsTwentyCharactersOfATypedName) {
  FakePlatform fake({"records-of-the-year.ibd", "bibliography-of-the-year.bib"});
  // The typed name cut to 20 characters is "records-of-the-year.", and the input is stored under
  // that, so it is found only if the cut comes before the opening.
  fake.files.files["records-of-the-year."] = record({"ST:Kept"});

  EXPECT_EQ(run(fake), 0);
  EXPECT_EQ(fake.files.files["bibliography-of-the-"], "Kept. \r\n\r\n");
  EXPECT_TRUE(fake.console.screen().ends_with(
      "Ready! Results are written in file: bibliography-of-the-\r\n\r\n\r\n"));
}

TEST(FormattingRun, MissingInputEndsRightAfterWorkingAndCreatesNothing) {
  FakePlatform fake({"missing.ibd", "out.bib"});
  fake.files.files["other.bib"] = "kept";

  EXPECT_EQ(run(fake), 2);
  EXPECT_EQ(fake.console.screen(), screenUntilWorking("missing.ibd", "out.bib") +
                                       "Runtime error 002 at 0000:0001.\r\n");
  // count looks without adding; indexing a standard map here would create the very name that must
  // be absent.
  EXPECT_EQ(fake.files.files.count("out.bib"), 0u);
  EXPECT_EQ(fake.files.files["other.bib"], "kept");
  EXPECT_TRUE(fake.speaker.events().empty());
}

}  // namespace
}  // namespace bib::formatter
