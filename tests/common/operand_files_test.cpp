/*
 * Checks how operand names reach the files layer, over a map of files in memory: a dash becomes
 * the empty name, other names pass unchanged, and an empty operand is refused before it can be
 * mistaken for a standard stream.
 */
#include "common/operand_files.h"

#include <gtest/gtest.h>

#include <cerrno>

#include "common/dos_error.h"
#include "tests/support/fake_platform.h"

namespace bib {
namespace {

// The files layer below knows the standard streams by the empty name.
TEST(OperandFiles, DashIsTheStandardStreamAndOtherNamesPassWhole) {
  testing::MemoryFiles memory;
  memory.files = {{"", "from the standard input"}, {"./-", "a file named -"}};
  OperandFiles files(memory);
  EXPECT_NE(files.openInput("-"), nullptr);
  EXPECT_NE(files.openInput("./-"), nullptr);
  files.createOutput("-");
  files.createOutput("a name of more than thirty bytes, with blanks");
  EXPECT_TRUE(memory.files.contains(""));
  EXPECT_TRUE(memory.files.contains("a name of more than thirty bytes, with blanks"));
}

TEST(OperandFiles, AnEmptyOperandIsNoFile) {
  testing::MemoryFiles memory;
  memory.files = {{"", "from the standard input"}};
  OperandFiles files(memory);
  // Input and output must both refuse the empty name, with the same error.
  for (const bool input : {true, false}) {
    try {
      if (input) {
        files.openInput("");
      } else {
        files.createOutput("");
      }
      // Reached only when nothing was thrown; it records the failure and lets the loop go on.
      ADD_FAILURE() << "an empty operand was taken as a file";
    } catch (const DosError& error) {
      EXPECT_EQ(error.code, dos::kFileNotFound);
      EXPECT_EQ(error.systemError, ENOENT);
      EXPECT_EQ(batchMessage("quendral", error), "quendral: '': No such file or directory");
    }
  }
  // The refused output left no new entry behind.
  EXPECT_EQ(memory.files.size(), 1u);
}

}  // namespace
}  // namespace bib
