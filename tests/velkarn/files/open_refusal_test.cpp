// A file that holds no usable function is refused when it is opened, with the reason,
// rather than shown and refused later (or read for seconds first).

#include <string>

#include "tests/velkarn/files/files_fixture.h"

namespace velkarn::testing {
namespace {

class OpenRefusalTest : public FilesFixture {
 protected:
  OpenRefusalTest() {
    files.RunRealization = [this] { ++realizations; };
  }
  // Opens the file by its path; the one message it gave.
  std::string Refusal(const std::string& name) {
    ui.messages.clear();
    mainWindow.OpenFileByPath(PathOf(name));
    EXPECT_EQ(ui.messages.size(), 1u) << name;
    EXPECT_FALSE(mainWindow.Control(MainControl::Realization).Enabled) << name;
    EXPECT_EQ(mainWindow.Caption, "") << name;
    EXPECT_TRUE(mainWindow.RecentFiles.Paths().empty()) << name;
    return ui.messages.empty() ? std::string() : ui.messages.back().text;
  }
  int realizations = 0;
};

TEST_F(OpenRefusalTest, AFileWithoutAUsableFunctionIsRefusedWithTheReason) {
  WriteRaw("literal.vkf", "VELKARN\r\nLITERAL\r\nx1*x99+(((abc\r\n");
  EXPECT_EQ(Refusal("literal.vkf"), "Forbidden character \"*\" has been used!!");
  WriteRaw("literal.vkp", "VELKARN\r\nLITERAL\r\nx1*x99+(((abc\r\nMUX\r\n4\r\n");
  EXPECT_EQ(Refusal("literal.vkp"), "Forbidden character \"*\" has been used!!");
  EXPECT_EQ(realizations, 0);

  // 600 Ones and 500 Don't cares: more terms than the entry takes.
  std::string many = "VELKARN\r\nDECIMAL\r\n600\r\n";
  for (int value = 0; value < 600; ++value) many += std::to_string(value) + "\r\n";
  many += "0\r\n500\r\n";
  for (int value = 600; value < 1100; ++value) many += std::to_string(value % 1024) + "\r\n";
  many += "MINIMIZED\r\nx0\r\n-\r\n";
  WriteRaw("many.vkf", many);
  EXPECT_EQ(Refusal("many.vkf"),
            "There is too much of terms written!\nMaximal number of terms is 1024");

  // Three million lines are refused by their size, before a line is read.
  std::string huge = "VELKARN\r\nDECIMAL\r\n3000000\r\n";
  for (int line = 0; line < 3000000; ++line) huge += "1\r\n";
  WriteRaw("huge.vkf", huge);
  EXPECT_EQ(Refusal("huge.vkf"),
            "The file is too large to hold a function: 8789 KB, where a function takes at most "
            "1024 KB.");
}

TEST_F(OpenRefusalTest, AUsableLiteralFileStillOpens) {
  WriteRaw("good.vkf", "VELKARN\r\nLITERAL\r\nx3~x1+x2\r\n");
  mainWindow.OpenFileByPath(PathOf("good.vkf"));
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(function.FunctionText, "x3~x1+x2");
  EXPECT_EQ(mainWindow.Caption, "Velkarn (good.vkf)");
}

}  // namespace
}  // namespace velkarn::testing
