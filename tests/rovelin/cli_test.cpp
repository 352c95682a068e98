// rovelin-cli as a separate process: its output, its JSON and its exit status.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "tests/support/temporary_folder.h"

namespace {

namespace fs = std::filesystem;

struct Result {
  int status;
  std::string output, errors;
};

struct RovelinCli : ::testing::Test {
  testing_support::TemporaryFolder folder;
  const fs::path& directory = folder.path();

  std::string WriteFile(const std::string& name, const std::string& text) {
    const fs::path p = directory / name;
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  static std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Runs rovelin-cli with its standard output in a file of the test's folder, or sent to
  // `device` (and not read back).
  Result Run(const std::string& arguments, const char* device = nullptr) {
    const fs::path out = device ? fs::path(device) : directory / "out", err = directory / "err";
    const std::string command =
        std::string(ROVELIN_CLI) + " " + arguments + " >" + out.string() + " 2>" + err.string();
    const int s = std::system(command.c_str());
    return {WIFEXITED(s) ? WEXITSTATUS(s) : -1, device ? "" : ReadAll(out), ReadAll(err)};
  }
};

TEST_F(RovelinCli, SolvePrintsTheImplicantsTheChoiceAndTheFunction) {
  const std::string file =
      WriteFile("a.txt", "n-3\r\n1-3\r\n0-2\r\n1:0\r\n1:7\r\n1:1\r\n0:4\r\n0:6\r\n");
  const Result w = Run("solve " + file);
  EXPECT_EQ(w.status, 0) << w.errors;
  EXPECT_EQ(w.output, "1   ~X2\n2    X0\n1 2 \nF = ~X2 +  X0 \n");

  const Result j = Run("solve " + file + " --json");
  ASSERT_EQ(j.status, 0) << j.errors;
  const auto json = nlohmann::json::parse(j.output);
  EXPECT_EQ(json["n"], 3);
  ASSERT_EQ(json["implicants"].size(), 2U);
  EXPECT_EQ(json["implicants"][1]["number"], 2);
  EXPECT_EQ(json["implicants"][1]["row"], 1);
  EXPECT_EQ(json["implicants"][1]["selection"], "001");
  EXPECT_EQ(json["implicants"][1]["text"], " X0");
  EXPECT_EQ(json["implicants"][1]["status"], -1);
  EXPECT_EQ(json["implicants"][1]["selected"], true);
  EXPECT_EQ(json["solution"], nlohmann::json::array({1, 2}));
  EXPECT_EQ(json["minimal"], 2);
  EXPECT_EQ(json["function"], "F = ~X2 +  X0 ");
}

TEST_F(RovelinCli, ARepeatedRowIsRefusedWithTheCommentary) {
  const Result w = Run("solve " + WriteFile("r.txt", "n-2\n1-1\n0-1\n1:1\n0:1\n"));
  EXPECT_EQ(w.status, 2);
  EXPECT_EQ(w.output, "");
  EXPECT_EQ(
      w.errors,
      "Wiersz jest powtórzony!\nZmodyfikuj dane tak, aby nie było żadnych jednakowych wierszy.\n");
  EXPECT_EQ(Run("solve " + (directory / "brak.txt").string()).status, 2);
}

TEST_F(RovelinCli, AFileThatIsNoDataFileIsRefusedOnOneLine) {
  const Result bad = Run("solve " + WriteFile("zly.txt", "n-4\r\n1-1\r\n0-1\r\n1:99\r\n0:1\r\n"));
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.output, "");
  EXPECT_EQ(bad.errors,
            "Plik nie jest plikiem danych programu Rovelin. W linii 4 oczekiwano „1:” i wartości "
            "wiersza jedynkowego od 0 do 15, a znaleziono „1:99”.\n");
  EXPECT_EQ(Run("solve " + (directory / "brak.txt").string()).errors, "Niewłaściwa nazwa pliku\n");
}

// An endless or huge file is refused after reading no more than a data file can hold.
TEST_F(RovelinCli, EndlessAndHugeFilesAreRefusedAtOnce) {
  const Result zeros = Run("solve /dev/zero");
  EXPECT_EQ(zeros.status, 2);
  EXPECT_EQ(zeros.errors,
            "Plik nie jest plikiem danych programu Rovelin. W linii 1 oczekiwano „n-” i liczby "
            "elementów wejściowych od 2 do 20, a znaleziono „????????????????????????…”.\n");
  std::string huge = "n-3\r\n1-1\r\n0-1\r\n1:0\r\n0:4\r\n";
  huge += std::string(70000, '\n');
  const Result large = Run("solve " + WriteFile("duzy.txt", huge));
  EXPECT_EQ(large.status, 2);
  EXPECT_EQ(large.errors,
            "Plik nie jest plikiem danych programu Rovelin. Plik jest o wiele większy, niż może "
            "być plik danych.\n");
}

TEST_F(RovelinCli, OutputThatCannotBeWrittenIsAnError) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const std::string file = WriteFile("a.txt", "n-3\r\n1-1\r\n0-1\r\n1:0\r\n0:4\r\n");
  for (const std::string& arguments : std::vector<std::string>{
           "random 4 3 3 --seed 1", "solve " + file, "solve " + file + " --json", "--help",
           "--version", "solve --help"}) {
    SCOPED_TRACE(arguments);
    const Result run = Run(arguments, "/dev/full");
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.errors, "Błąd zapisu na standardowe wyjście: No space left on device\n");
  }
}

TEST_F(RovelinCli, RandomWritesTheSameFileForTheSameSeed) {
  const Result a = Run("random 2 50 50 --seed 5");
  ASSERT_EQ(a.status, 0) << a.errors;
  EXPECT_EQ(a.output.substr(0, 15), "n-2\r\n1-3\r\n0-1\r\n");
  std::set<std::string> values;
  std::istringstream lines(a.output.substr(15));
  for (std::string l; std::getline(lines, l);) values.insert(l.substr(2));
  EXPECT_EQ(values, (std::set<std::string>{"0\r", "1\r", "2\r", "3\r"}));
  EXPECT_EQ(Run("random 2 50 50 --seed 5").output, a.output);
  EXPECT_EQ(Run("random 21 5 5").status, 2);

  // What it writes, solve reads.
  const Result b = Run("random 12 30 30 --seed 9");
  EXPECT_EQ(Run("solve " + WriteFile("b.txt", b.output)).status, 0);
}

}  // namespace
