// An output that names an existing file, one its user may write, in a
// folder its user may not write to: no new file can be made beside it, so
// the run ends where the output is created, with access denied, before any
// work is done, and the file stays as it was. Writing it in place instead
// would lose it to any failure on the way.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "tests/e2e/program_runs.h"
#include "tests/support/process.h"
#include "tests/support/temp_folder.h"

namespace bib::testing {
namespace {
namespace fs = std::filesystem;

const std::string kOlderFile = "an older file\r\n";

struct FolderCase {
  const char* name;
  const ProgramRun* program;
  Form form;
  std::string given;      // the answers, or the operands
  std::string screenEnd;  // the dialogue's last text and its fatal message
  friend void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }
};

class ReadOnlyFolder : public ::testing::TestWithParam<FolderCase> {
 protected:
  void SetUp() override {
    if (!permissionsBind(programPath(GetParam().program->name))) {
      GTEST_SKIP() << "permissions do not bind";
    }
    writeInputs(*GetParam().program, dir, "main");
    fs::create_directory(dir / "ro");
    writeFile(dir / "ro" / "out", kOlderFile);
    const auto all = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all;
    fs::permissions(dir, all);
    fs::permissions(dir / "ro" / "out", all);
    for (const char* input : {"main", "new.txt"}) {
      if (fs::exists(dir / input)) fs::permissions(dir / input, all);
    }
    fs::permissions(dir / "ro", kReadOnlyFolder);
    before = namesIn(dir);
  }
  TempFolder dir;
  std::set<std::string> before;
};

TEST_P(ReadOnlyFolder, IsAccessDeniedAndTheFileStaysAsItWas) {
  const FolderCase& c = GetParam();
  const bool batch = c.form == Form::batch;
  const ProcessResult run = runBoundByPermissions(programPath(c.program->name),
                                                  batch ? "" : c.given, dir, batch ? c.given : "");
  EXPECT_EQ(run.status, 5);
  if (batch) {
    EXPECT_EQ(run.err, batchLine(*c.program, "ro/out", EACCES));
  } else {
    EXPECT_TRUE(run.out.ends_with(c.screenEnd)) << run.out;
  }
  EXPECT_EQ(readFile(dir / "ro" / "out"), kOlderFile);
  EXPECT_EQ(namesIn(dir / "ro"), std::set<std::string>{"out"});
  EXPECT_EQ(namesIn(dir), before);
}

const std::string kDenied = "Runtime error 005 at 0000:0002.\r\n";

// The merger creates its output before its question, which is therefore
// never asked: the answer N changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Programs, ReadOnlyFolder,
    ::testing::Values(
        FolderCase{"ConverterDialogue", &kConverter, Form::dialogue, "main\nro/out\n",
                   "Name of new IBID-file you want to create: " + kDenied},
        FolderCase{"ConverterBatch", &kConverter, Form::batch, "main ro/out", ""},
        FolderCase{"ConverterBatchExport", &kConverter, Form::batch, "--to=ris main ro/out", ""},
        FolderCase{"FormatterDialogue", &kFormatter, Form::dialogue, "main\nro/out\n",
                   "Working..." + kDenied},
        FolderCase{"FormatterBatch", &kFormatter, Form::batch, "main ro/out", ""},
        FolderCase{"MergerDialogueYes", &kMerger, Form::dialogue, "main\nnew.txt\nro/out\nY\n",
                   "Filename of new (merged) bibliography: " + kDenied},
        FolderCase{"MergerDialogueNo", &kMerger, Form::dialogue, "main\nnew.txt\nro/out\nN\n",
                   "Filename of new (merged) bibliography: " + kDenied},
        FolderCase{"MergerBatch", &kMerger, Form::batch, "main new.txt ro/out", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Without the shell's help, a file size limit is a failed write too, not an
// end by signal, and no new file is left beside an input.
TEST(FileSizeLimit, IsAFailedWriteWithoutAnySignalSetUp) {
  const TempFolder dir;
  writeInputs(kConverter, dir, "refs", 6000);
  const std::string before = readFile(dir / "refs");
  const ProcessResult run = runProgram(programPath("quendral"), "refs\nrefs\n", dir, "ulimit -f 128");
  EXPECT_EQ(run.status, 101);
  EXPECT_EQ(readFile(dir / "refs"), before);
  EXPECT_EQ(namesIn(dir), (std::set<std::string>{"refs"}));
}

}  // namespace
}  // namespace bib::testing
