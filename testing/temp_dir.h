#pragma once
// A fresh folder of the test's own under the system's temporary folder,
// removed with everything in it when the object goes. Its name is drawn by
// mkdtemp, so a folder that a killed test left behind under a reused
// process id is never taken for this test's.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace testkit {

class TempDir {
 public:
  explicit TempDir(const std::string& prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempDir() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Empty when no folder could be made.
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace testkit
