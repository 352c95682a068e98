#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/files/text_file.h"
#include "tests/support/velkarn_program_fixture.h"

namespace velkarn::testing {

// The main window, the function and the file commands over a scripted Ui, with a
// fresh folder for the files of one test.
class FilesFixture : public ::testing::Test, public ProgramFixture {
 protected:
  FilesFixture() {
    folder = std::filesystem::temp_directory_path() /
             ("velkarn-files-" + std::to_string(::getpid()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  ~FilesFixture() override {
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    std::filesystem::remove_all(folder);
  }

  std::string PathOf(const std::string& name) const { return (folder / name).string(); }

  void WriteRaw(const std::string& name, const std::string& content) const {
    std::ofstream(PathOf(name), std::ios::binary) << content;
  }
  std::string ReadRaw(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::filesystem::path folder;
};

}  // namespace velkarn::testing
