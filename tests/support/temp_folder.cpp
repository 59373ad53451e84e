#include "tests/support/temp_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <stdexcept>
#include <system_error>
#include <vector>

namespace bib::testing {
namespace {
namespace fs = std::filesystem;

// Room for the unique end within a file name's 255 bytes.
constexpr std::size_t kNameLength = 160;

std::string folderName(const std::string& part) {
  std::string name = "bib-test";
  if (const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
    name += std::string("-") + test->test_suite_name() + "." + test->name();
  }
  if (!part.empty()) name += "-" + part;
  for (char& c : name) {
    if (c == '/') c = '-';
  }
  return name.substr(0, kNameLength);
}

// A test may leave a folder its user cannot read or write, as the fault
// tests do: each is opened up before the whole goes.
void openUp(const fs::path& folder) {
  std::error_code error;
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, error);
  fs::directory_iterator entry(folder, error);
  for (; !error && entry != fs::directory_iterator(); entry.increment(error)) {
    if (entry->is_directory(error) && !entry->is_symlink(error)) openUp(entry->path());
  }
}

}  // namespace

TempFolder::TempFolder(const std::string& part) {
  std::string pattern = (fs::temp_directory_path() / (folderName(part) + "-XXXXXX")).string();
  std::vector<char> bytes(pattern.begin(), pattern.end());
  bytes.push_back('\0');
  if (::mkdtemp(bytes.data()) == nullptr) throw std::runtime_error("cannot make " + pattern);
  path_ = bytes.data();
  // Readable by all, as a folder made the usual way: some tests run the
  // programs as another user.
  fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
}

TempFolder::~TempFolder() {
  openUp(path_);
  std::error_code error;
  fs::remove_all(path_, error);
}

}  // namespace bib::testing
