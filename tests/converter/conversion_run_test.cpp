/*
 * Runs the whole conversion against a fake platform, which is given the answers to the two
 * file-name prompts in the order they are asked. Input files are put into the fake's file map
 * before the run. Afterwards the tests read the screen text, the recorded tones and the same map
 * to see what was shown, sounded and created.
 */
#include "converter/conversion_run.h"

#include <gtest/gtest.h>

#include "common/banner.h"
#include "common/dos_error.h"
#include "tests/support/fake_platform.h"

namespace bib::converter {
namespace {

using bib::testing::FakePlatform;

std::string expectedBanner() {
  std::string screen;
  for (const std::string& line :
       bannerLines(67, {"QUENDRAL (Version 2.0, July 1990)",
                        "This program translates bibliographical items into IBID format.",
                        "Bibliography to IBID records, rebuilt as free software for Linux.", "",
                        "See QUENDRAL.DOC for instructions to use this program."})) {
    // Banner lines end in CR LF, whereas a typed answer is echoed with LF alone, so the expected
    // screen mixes both endings.
    screen += line + "\r\n";
  }
  return screen;
}

TEST(ConversionRun, ShowsTheDialogueAndEndsWithTonesAndMessage) {
  FakePlatform fake({"refs.bib", "refs.ibd"});
  fake.files.files["refs.bib"] = "heading\r\n";
  EXPECT_EQ(runConversion(fake.platform()), 0);
  EXPECT_EQ(fake.console.screen(),
            "<clear>" + expectedBanner() +
                "\r\n\r\nName of file you want to translate into IBID-file: refs.bib\n"
                "\r\n\r\nName of new IBID-file you want to create: refs.ibd\n"
                "\r\n\r\nWorking...\r\n\r\n\r\n"
                "READY! Results are written in file: refs.ibd\r\n\r\n\r\n");
  const std::vector<std::pair<int, int>> tones{{1000, 200}, {1200, 300}, {0, 0}};
  EXPECT_EQ(fake.speaker.events(), tones);
  EXPECT_EQ(fake.files.files["refs.ibd"], "");
}

TEST(ConversionRun, KeepsTwentyCharactersOfAName) {
  // Twenty-five letters are typed, a to y; the file is created under the first twenty, a to t, and
  // the closing message shows that shortened name.
  FakePlatform fake({"in.bib", "abcdefghijklmnopqrstuvwxy"});
  fake.files.files["in.bib"] = "";
  EXPECT_EQ(runConversion(fake.platform()), 0);
  EXPECT_TRUE(fake.files.files.count("abcdefghijklmnopqrst"));
  EXPECT_NE(fake.console.screen().find("file: abcdefghijklmnopqrst\r\n"), std::string::npos);
}

TEST(ConversionRun, MissingInputFailsBeforeAnythingIsCreated) {
  FakePlatform fake({"missing.bib", "out.ibd"});
  try {
    runConversion(fake.platform());
    FAIL() << "no failure";
  } catch (const DosError& error) {
    // Code 2 is the DOS error "file not found".
    EXPECT_EQ(error.code, 2);
  }
  EXPECT_FALSE(fake.files.files.count("out.ibd"));
  EXPECT_EQ(fake.console.screen().find("Working..."), std::string::npos);
  EXPECT_TRUE(fake.speaker.events().empty());
}

}  // namespace
}  // namespace bib::converter
