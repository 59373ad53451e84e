#pragma once
// A folder of one test's own in the temporary folder (TMPDIR, or /tmp),
// removed with everything in it when the object goes, however the test
// ends: a failed ASSERT_ returns from the test, and the folder still goes.

#include <filesystem>
#include <string>

namespace bib::testing {

class TempFolder {
 public:
  // A new empty folder named for the running test ("bib-test-", its suite
  // and name, and a unique end); `part`, when given, follows the name. A
  // "/" of a parameterised test's name becomes "-", so the folder never
  // lies inside another.
  explicit TempFolder(const std::string& part = {});
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  operator const std::filesystem::path&() const { return path_; }
  std::filesystem::path operator/(const std::filesystem::path& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace bib::testing
