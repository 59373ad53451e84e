/*
 * Checks when a file counts as a Linux text file, judged by the line ends in its first
 * kLineEndSample bytes, and the warning that names the program and the file.
 */
#include "common/line_end_warning.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace bib {
namespace {

struct StartCase {
  const char* name;
  std::string start;
  bool linux;
  friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class LineEnds : public ::testing::TestWithParam<StartCase> {};

TEST_P(LineEnds, TellALinuxTextFile) {
  EXPECT_EQ(hasLinuxLineEnds(GetParam().start), GetParam().linux);
}

// One CR LF among bare LFs is enough for false, and so is having no LF at all. The last two rows
// stand on either side of the sample's edge: with kLineEndSample - 1 letters the LF is the last
// byte looked at and the CR LF after it goes unseen; with one letter more the LF itself is
// outside. Bytes after a Ctrl-Z are not counted.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineEnds,
    ::testing::Values(StartCase{"LfOnly", "References\n\nM\x81ller\n", true},
                      StartCase{"CrLf", "References\r\n\r\n", false},
                      StartCase{"OneCrLfAmongLfs", "a\nb\nc\r\nd\n", false},
                      StartCase{"NoLineEndAtAll", "one line", false},
                      StartCase{"CrOnly", "a\rb\r", false},
                      StartCase{"Empty", "", false},
                      StartCase{"LfAfterCtrlZIsNotText", "one line\x1A\n\n", false},
                      StartCase{"CrLfPastTheSample", std::string(kLineEndSample - 1, 'a') +
                                                         "\n" + "\r\n", true},
                      StartCase{"LfPastTheSample", std::string(kLineEndSample, 'a') + "\n",
                                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineEndWarning, NamesProgramAndFile) {
  EXPECT_EQ(linuxLineEndWarning("quendral", "u.bib"),
            "quendral: warning: u.bib has LF line ends; as a DOS text file it is one line (use "
            "--utf8 for Linux text files)");
}

}  // namespace
}  // namespace bib
