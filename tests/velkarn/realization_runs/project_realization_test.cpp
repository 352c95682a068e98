/*
 * Opening a project file is driven end to end through the windows fixture: each test writes a
 * temporary project holding a header, the function text and the structure lines, queues its path
 * as the answer to the open dialog and calls OpenProject. A well-formed project must end in a
 * named structure whose circuit simulates to the function. Every corrupt or constant text, in
 * every structure, must end in exactly one message with no diagram shown. A multiplexer and
 * demultiplexer pair whose sizes do not add up to the variable count is refused.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/velkarn/realization_runs/realization_fixture.h"
#include "tests/velkarn/realization_runs/run_fixture.h"
#include "velkarn/engine/circuit_simulator.h"
#include "velkarn/windows/file_commands.h"

namespace velkarn {
namespace {

// Opening a project realizes its function at once: whatever the file carries must end
// in a circuit or in a message.
class ProjectRealizationTest : public ::testing::Test, public testing::RealizationWindows {
 protected:
  // The process id in the name keeps test processes that run at once from sharing one project
  // file.
  ProjectRealizationTest() {
    path = std::filesystem::temp_directory_path() /
           ("velkarn-project-" + std::to_string(::getpid()) + ".vkp");
  }
  // Removing a path that no longer exists is not an error, so a test that never opened the file
  // still cleans up.
  ~ProjectRealizationTest() override { std::filesystem::remove(path); }

  // The stream truncates the file on each call, and binary mode keeps the "\r\n" line ends as
  // written. Messages are cleared first, so only this opening's messages are counted.
  void Open(const std::string& functionText, const std::string& structureLines) {
    std::ofstream(path, std::ios::binary) << "VELKARN\r\nLITERAL\r\n"
                                          << functionText << "\r\n"
                                          << structureLines;
    ui.messages.clear();
    ui.dialogAnswers.push_back(path.string());
    files.OpenProject();
  }

  FileCommands& files = parts.files;
  std::filesystem::path path;
};

TEST_F(ProjectRealizationTest, AProjectIsRealizedInItsStructure) {
  Open("x3x1+~x3x0+x3~x1x0", "MUXTREE\r\n2\r\n");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(Realized());
  EXPECT_EQ(mainWindow.StructureName, "Multiplexer Tree");
  EXPECT_EQ(engine::VerifyCircuit(diagram.Circuit, engine::CircuitKind::ElementList,
                                  testing::Sum(function.FunctionText)),
            std::nullopt);
}

TEST_F(ProjectRealizationTest, CorruptOrConstantFunctionTextsEndInAMessage) {
  // Seven texts in five structures give 35 openings, and each must end in exactly one message.
  for (const char* text : {"x12", "x1x", "abc", "x1+", "~x", "1", "0"}) {
    for (const char* structure : {"MUX\r\n4\r\n", "MUX+GATES\r\n2\r\nNOR\r\n", "DMUX\r\n16\r\n",
                                  "MUXTREE\r\n2\r\n", "MUX+DMUX\r\n2\r\n2\r\n"}) {
      SCOPED_TRACE(std::string(text) + " " + structure);
      Open(text, structure);
      ASSERT_EQ(ui.messages.size(), 1u);
      EXPECT_FALSE(view.DiagramShown);
    }
  }
}

TEST_F(ProjectRealizationTest, AMultiplexerAndDemultiplexerPairThatDoesNotAddUpIsRefused) {
  // "x2x1+x0" has 3 variables, while 4 + 4 = 8, so the pair cannot share them.
  Open("x2x1+x0", "MUX+DMUX\r\n4\r\n4\r\n");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(
      ui.messages[0].text,
      "Realization impossible! \n\rThe multiplexer and the demultiplexer must together have 3 "
      "address inputs, one for each variable of the function.   ");
  EXPECT_TRUE(Refused());
}

}  // namespace
}  // namespace velkarn
