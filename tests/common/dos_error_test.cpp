/*
 * Checks the step from a Linux errno to the DOS error number, and the text of the fatal message
 * made from such a number. The number depends on more than errno: the operation and the path take
 * part, so each case carries all three.
 */
#include "common/dos_error.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>
#include <string>

namespace bib {
namespace {

// One failed call as the system tells it, and the DOS number it must become.
struct ErrnoCase {
  const char* name;
  int err;
  Operation operation;
  // Matters for ENOENT, where it tells a missing file from a missing folder; the rows for other
  // errors mostly leave it empty.
  const char* path;
  int dos;
  friend void PrintTo(const ErrnoCase& c, std::ostream* os) { *os << c.name; }
};

class ErrnoTable : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(ErrnoTable, MapsToTheDosNumber) {
  const ErrnoCase& c = GetParam();
  EXPECT_EQ(dosErrorFromErrno(c.err, c.operation, c.path), c.dos);
}

// ENOENT gives 2 when the folder of the path exists and 3 when it does not, so the rows rely on
// /tmp being there and /no/such/dir not. EIO is split by the operation: 100 for a read, 101 for a
// write.
INSTANTIATE_TEST_SUITE_P(
    Linux, ErrnoTable,
    ::testing::Values(
        // A missing file in a folder that exists, and a missing folder.
        ErrnoCase{"MissingFile", ENOENT, Operation::open, "no-such-file.bib", 2},
        ErrnoCase{"MissingFileOfAFolder", ENOENT, Operation::open, "/tmp/no-such-file.bib", 2},
        ErrnoCase{"MissingFolder", ENOENT, Operation::open, "/no/such/dir/file.bib", 3},
        ErrnoCase{"MissingFolderOfAnOutput", ENOENT, Operation::create, "/no/such/dir/out.ibd", 3},
        ErrnoCase{"FileAsAFolder", ENOTDIR, Operation::open, "file.bib/x", 3},
        ErrnoCase{"TooManyOpenFiles", EMFILE, Operation::open, "", 4},
        ErrnoCase{"TooManyOpenFilesInTheSystem", ENFILE, Operation::create, "", 4},
        ErrnoCase{"AccessDenied", EACCES, Operation::open, "", 5},
        ErrnoCase{"NotPermitted", EPERM, Operation::create, "", 5},
        ErrnoCase{"ReadOfAFolder", EISDIR, Operation::read, "", 5},
        ErrnoCase{"ReadOnlyFileSystem", EROFS, Operation::create, "", 5},
        ErrnoCase{"DiskFull", ENOSPC, Operation::write, "", 101},
        ErrnoCase{"QuotaExceeded", EDQUOT, Operation::write, "", 101},
        ErrnoCase{"FileTooLarge", EFBIG, Operation::write, "", 101},
        ErrnoCase{"ClosedPipe", EPIPE, Operation::write, "", 101},
        ErrnoCase{"FailedWrite", EIO, Operation::write, "", 101},
        ErrnoCase{"FailedRead", EIO, Operation::read, "", 100}),
    [](const auto& info) { return std::string(info.param.name); });

// The number is padded to three digits, 2 becoming 002. The location follows the operation: 0001
// for open, 0004 for write.
TEST(FatalMessage, HasThreeDigitsAndTheLocation) {
  EXPECT_EQ(fatalMessage({2, Operation::open}), "Runtime error 002 at 0000:0001.");
  EXPECT_EQ(fatalMessage({101, Operation::write}), "Runtime error 101 at 0000:0004.");
}

}  // namespace
}  // namespace bib
