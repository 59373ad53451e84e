/*
 * Checks how a failed file operation becomes a DOS error number, and how that number is put into
 * the fatal message. The number depends on errno together with the operation and, for a missing
 * file, on the path.
 */
#include "common/dos_error.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace bib {
namespace {

struct ErrnoCase {
  int err;
  Operation operation;
  const char* path;
  int dos;
};

class ErrnoTable : public ::testing::TestWithParam<ErrnoCase> {};

TEST_P(ErrnoTable, MapsToTheDosNumber) {
  const ErrnoCase& c = GetParam();
  EXPECT_EQ(dosErrorFromErrno(c.err, c.operation, c.path), c.dos);
}

// ENOENT alone does not settle the number: "/tmp/no-such-file.bib" gives 2 because its folder
// exists, "/no/such/dir/file.bib" gives 3. These cases therefore rely on the folders of the
// machine that runs them. EIO is split by the operation, 100 for a read and 101 for a write.
INSTANTIATE_TEST_SUITE_P(
    Linux, ErrnoTable,
    ::testing::Values(
        // A missing file in a folder that exists, and a missing folder.
        ErrnoCase{ENOENT, Operation::open, "no-such-file.bib", 2},
        ErrnoCase{ENOENT, Operation::open, "/tmp/no-such-file.bib", 2},
        ErrnoCase{ENOENT, Operation::open, "/no/such/dir/file.bib", 3},
        ErrnoCase{ENOENT, Operation::create, "/no/such/dir/out.ibd", 3},
        ErrnoCase{ENOTDIR, Operation::open, "file.bib/x", 3},
        ErrnoCase{EMFILE, Operation::open, "", 4}, ErrnoCase{ENFILE, Operation::create, "", 4},
        ErrnoCase{EACCES, Operation::open, "", 5}, ErrnoCase{EPERM, Operation::create, "", 5},
        ErrnoCase{EISDIR, Operation::read, "", 5}, ErrnoCase{EROFS, Operation::create, "", 5},
        ErrnoCase{ENOSPC, Operation::write, "", 101}, ErrnoCase{EDQUOT, Operation::write, "", 101},
        ErrnoCase{EFBIG, Operation::write, "", 101}, ErrnoCase{EPIPE, Operation::write, "", 101},
        ErrnoCase{EIO, Operation::write, "", 101}, ErrnoCase{EIO, Operation::read, "", 100}));

TEST(FatalMessage, HasThreeDigitsAndTheLocation) {
  // The operation picks the last digits of the location, 0001 for open and 0004 for write.
  EXPECT_EQ(fatalMessage({2, Operation::open}), "Runtime error 002 at 0000:0001.");
  EXPECT_EQ(fatalMessage({101, Operation::write}), "Runtime error 101 at 0000:0004.");
}

}  // namespace
}  // namespace bib
