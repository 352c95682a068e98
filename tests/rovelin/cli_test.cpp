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

// The exit status of one run with what it wrote to standard output and to standard error.
struct Result {
  int status;
  std::string output, errors;
};

// Each test gets its own folder, which holds the data files the test writes and the captured
// output of each run.
struct RovelinCli : ::testing::Test {
  testing_support::TemporaryFolder folder;
  // The reference is bound only after folder is built, because folder is declared first.
  const fs::path& directory = folder.path();

  // Writes the text in binary mode so that "\r\n" endings stay as given, and returns the full path
  // for the command line.
  std::string WriteFile(const std::string& name, const std::string& text) {
    const fs::path p = directory / name;
    std::ofstream(p, std::ios::binary) << text;
    return p.string();
  }
  // Reads the whole file as bytes, so line endings and non-ASCII text compare exactly.
  static std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  // Runs rovelin-cli with its standard output in a file of the test's folder, or sent to
  // `device` (and not read back).
  Result Run(const std::string& arguments, const char* device = nullptr) {
    // With a device given, standard output goes to that device. Standard error always goes to
    // "err" in the folder.
    const fs::path out = device ? fs::path(device) : directory / "out", err = directory / "err";
    const std::string command =
        std::string(ROVELIN_CLI) + " " + arguments + " >" + out.string() + " 2>" + err.string();
    const int s = std::system(command.c_str());
    // WEXITSTATUS yields the program's own exit code. A run that did not exit normally is reported
    // as -1. Output sent to a device is not read back.
    return {WIFEXITED(s) ? WEXITSTATUS(s) : -1, device ? "" : ReadAll(out), ReadAll(err)};
  }
};

TEST_F(RovelinCli, SolvePrintsTheImplicantsTheChoiceAndTheFunction) {
  // Three ones rows (0, 7 and 1) and two zeros rows (4 and 6) for n = 3, written with CRLF line
  // endings.
  const std::string file =
      WriteFile("a.txt", "n-3\r\n1-3\r\n0-2\r\n1:0\r\n1:7\r\n1:1\r\n0:4\r\n0:6\r\n");
  const Result w = Run("solve " + file);
  EXPECT_EQ(w.status, 0) << w.errors;
  // The text output gives one line per implicant with its number, the numbers of the chosen
  // implicants, the function, and then a closing remark.
  EXPECT_EQ(w.output,
            "1   ~X2\n2    X0\n1 2 \nF = ~X2 +  X0 \n\nTo jedyny minimalny zbiór implikantów.\n");

  // "--json" may come before or after the file, as the next test also shows.
  const Result j = Run("solve " + file + " --json");
  ASSERT_EQ(j.status, 0) << j.errors;
  const auto json = nlohmann::json::parse(j.output);
  EXPECT_EQ(json["n"], 3);
  ASSERT_EQ(json["implicants"].size(), 2U);
  EXPECT_EQ(json["implicants"][1]["number"], 2);
  EXPECT_EQ(json["implicants"][1]["row"], 1);
  // Read left to right over X2 X1 X0, "001" is the single literal X0 shown in "text".
  EXPECT_EQ(json["implicants"][1]["selection"], "001");
  EXPECT_EQ(json["implicants"][1]["text"], " X0");
  EXPECT_EQ(json["implicants"][1]["status"], -1);
  EXPECT_EQ(json["implicants"][1]["selected"], true);
  EXPECT_EQ(json["solution"], nlohmann::json::array({1, 2}));
  EXPECT_EQ(json["minimal"], 2);
  EXPECT_EQ(json["function"], "F = ~X2 +  X0 ");
  // Every minimal set is listed by implicant numbers, and here there is just one. "smaller" is
  // null because choosing from all prime implicants gives nothing shorter.
  EXPECT_EQ(json["covers"], nlohmann::json::array({{1, 2}}));
  EXPECT_EQ(json["coversComplete"], true);
  EXPECT_EQ(json["smaller"], nullptr);
}

// The method takes one implicant per uncovered row; all prime implicants give fewer.
TEST_F(RovelinCli, SolveAddsTheSmallerFunctionOverAllPrimeImplicants) {
  // n = 4 with six ones rows and three zeros rows, this time with LF line endings only.
  const std::string file =
      WriteFile("s.txt", "n-4\n1-6\n0-3\n1:8\n1:11\n1:4\n1:6\n1:0\n1:15\n0:3\n0:10\n0:13\n");
  const Result text = Run("solve " + file);
  ASSERT_EQ(text.status, 0) << text.errors;
  // The method picks four implicants. After the remark about minimal sets comes a shorter function
  // over all prime implicants and a note on why the method missed it.
  EXPECT_EQ(text.output,
            "1   ~X2~X1\n2    X3~X2 X0\n3   ~X3 X2\n4    X2 X1\n1 2 3 4 \n"
            "F = ~X2~X1 +  X3~X2 X0 + ~X3 X2 +  X2 X1 \n\n"
            "To jedyny minimalny zbiór implikantów.\n"
            "Wybierając spośród wszystkich implikantów prostych funkcji, można ją zapisać "
            "krócej:\nF = ~X1~X0 +  X3 X1 X0 + ~X3~X0 \n"
            "Metoda wybiera tylko spośród implikantów znalezionych wiersz po wierszu, po jednym "
            "dla każdego niepokrytego wiersza jedynkowego.\n");
  const Result json = Run("solve --json " + file);
  const auto object = nlohmann::json::parse(json.output);
  EXPECT_EQ(object["covers"], nlohmann::json::array({{1, 2, 3, 4}}));
  // The shorter function has 3 products and 7 literals: 2 in ~X1~X0, 3 in X3 X1 X0 and 2 in
  // ~X3~X0.
  EXPECT_EQ(object["smaller"], nlohmann::json({{"function", "F = ~X1~X0 +  X3 X1 X0 + ~X3~X0 "},
                                               {"products", 3},
                                               {"literals", 7}}));
}

TEST_F(RovelinCli, ARepeatedRowIsRefusedNamingBothRows) {
  struct Case {
    const char* file;
    const char* rows;
  } cases[] = {
      {"n-2\n1-1\n0-1\n1:1\n0:1\n", "Wiersz zerowy 1 jest taki sam jak wiersz jedynkowy 1."},
      {"n-3\n1-3\n0-1\n1:1\n1:5\n1:5\n0:0\n",
       "Wiersz jedynkowy 3 jest taki sam jak wiersz jedynkowy 2."},
      {"n-3\n1-1\n0-3\n1:1\n0:2\n0:4\n0:2\n", "Wiersz zerowy 3 jest taki sam jak wiersz zerowy 1."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const Result w = Run("solve " + WriteFile("r.txt", c.file));
    // Refused data gives status 2 and nothing on standard output.
    EXPECT_EQ(w.status, 2);
    EXPECT_EQ(w.output, "");
    EXPECT_EQ(w.errors, std::string("Wiersz jest powtórzony! ") + c.rows +
                            " Zmodyfikuj dane tak, aby nie było żadnych jednakowych wierszy.\n");
  }
}

TEST_F(RovelinCli, SolveReadsStandardInputAndNamesAFileItCannotRead) {
  const std::string file = WriteFile("a.txt", "n-3\r\n1-1\r\n0-1\r\n1:0\r\n0:4\r\n");
  // "-" reads standard input. An empty input gets the same empty-file message as an empty file.
  const Result piped = Run("solve - <" + file);
  EXPECT_EQ(piped.status, 0) << piped.errors;
  EXPECT_EQ(piped.output, "1   ~X2\n1 \nF = ~X2 \n\nTo jedyny minimalny zbiór implikantów.\n");
  EXPECT_EQ(Run("solve - </dev/null").errors, "Plik jest pusty, więc nie zawiera danych tabeli.\n");

  const std::string missing = (directory / "brak.txt").string();
  const Result absent = Run("solve " + missing);
  EXPECT_EQ(absent.status, 2);
  // A missing path and a path that is a folder get different reasons, both after the path in
  // Polish quotes.
  EXPECT_EQ(absent.errors, "Nie można otworzyć pliku „" + missing + "”: nie ma takiego pliku.\n");
  const Result folder = Run("solve " + directory.string());
  EXPECT_EQ(folder.status, 2);
  EXPECT_EQ(folder.errors,
            "Nie można otworzyć pliku „" + directory.string() + "”: to nie jest plik.\n");
}

// With --json a script reads every outcome from standard output as JSON.
TEST_F(RovelinCli, JsonRefusalsAreJsonObjectsWithTheMessage) {
  // Every case that is refused in text mode is also refused here with --json.
  const std::string repeated = WriteFile("r.txt", "n-2\n1-1\n0-1\n1:1\n0:1\n");
  const std::string missing = (directory / "brak.txt").string();
  struct Case {
    std::string arguments;
    int status;
    std::string message;
  } cases[] = {
      {"solve --json " + repeated, 2,
       "Wiersz jest powtórzony! Wiersz zerowy 1 jest taki sam jak wiersz jedynkowy 1. Zmodyfikuj "
       "dane tak, aby nie było żadnych jednakowych wierszy."},
      {"solve " + missing + " --json", 2,
       "Nie można otworzyć pliku „" + missing + "”: nie ma takiego pliku."},
      {"solve --json - </dev/null", 2, "Plik jest pusty, więc nie zawiera danych tabeli."},
      {"solve --json a.txt b.txt", 64,
       "Nieoczekiwany argument: „b.txt”. Opis wywołania: rovelin-cli --help"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Result run = Run(c.arguments);
    EXPECT_EQ(run.status, c.status);
    // With --json nothing goes to standard error. The message comes without its final newline as
    // the only field of an object on standard output.
    EXPECT_EQ(run.errors, "");
    const auto json = nlohmann::json::parse(run.output);
    EXPECT_EQ(json, nlohmann::json({{"error", c.message}}));
  }
  // An argument that is no UTF-8 is quoted with a replacement character instead of ending
  // the program.
  const Result bytes = Run("\"$(printf '\\366')\" --json");
  // The byte is no command, so the run ends with status 64. It still writes a JSON object with an
  // error field rather than crashing.
  EXPECT_EQ(bytes.status, 64);
  EXPECT_TRUE(nlohmann::json::parse(bytes.output).contains("error"));
}

// Every mistake on the command line ends with status 64, prints nothing on standard output and
// ends with a pointer to --help.
TEST_F(RovelinCli, AWrongCommandLineIsNamedInPolishWithStatus64) {
  const std::string help = " Opis wywołania: rovelin-cli --help\n";
  struct Case {
    const char* arguments;
    std::string errors;
  } cases[] = {
      {"solv a.txt", "Nieznane polecenie „solv”. Polecenia to solve i random." + help},
      {"", "Nie podano polecenia. Polecenia to solve i random." + help},
      {"--nonsense", "Nie podano polecenia. Polecenia to solve i random." + help},
      {"solve",
       "Polecenie solve wymaga pliku danych (albo -, aby czytać standardowe wejście)." + help},
      {"solve a.txt --yaml", "Nieoczekiwany argument: „--yaml”." + help},
      {"random 4 3", "Polecenie random wymaga trzech liczb: N, M1 i M0." + help},
      {"random 4 3 3 --seed", "Opcja --seed wymaga wartości." + help},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments);
    const Result run = Run(c.arguments);
    EXPECT_EQ(run.status, 64);
    EXPECT_EQ(run.output, "");
    EXPECT_EQ(run.errors, c.errors);
  }
}

TEST_F(RovelinCli, TheHelpIsPolishAndListsTheExitStatuses) {
  // The main help and the help of each command must all be in Polish.
  for (const char* arguments : {"--help", "solve --help", "random --help"}) {
    SCOPED_TRACE(arguments);
    const Result run = Run(arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("Użycie: "), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("wypisuje tę pomoc i kończy działanie"), std::string::npos);
    EXPECT_NE(run.output.find("Kod wyjścia: 0 - wykonano; 1 - nieoczekiwany błąd; 2 - dane "
                              "odrzucone"),
              std::string::npos);
    // None of these English words may appear anywhere in the help text, whichever help is shown.
    for (const char* english : {"Usage", "Options", "OPTIONS", "Subcommands", "SUBCOMMAND",
                                "Positionals", "REQUIRED", "TEXT", "INT", "Print", "help message"})
      EXPECT_EQ(run.output.find(english), std::string::npos) << english << "\n" << run.output;
  }
  // The main help lists the commands, and the solve help marks the file as required.
  EXPECT_NE(Run("--help").output.find("Polecenia:\n  solve"), std::string::npos);
  EXPECT_NE(Run("solve --help").output.find("PLIK WYMAGANY"), std::string::npos);
}

TEST_F(RovelinCli, AFileThatIsNoDataFileIsRefusedOnOneLine) {
  // A ones value of 99 for n = 4 is out of range, since the values run from 0 to 15.
  const Result bad = Run("solve " + WriteFile("zly.txt", "n-4\r\n1-1\r\n0-1\r\n1:99\r\n0:1\r\n"));
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.output, "");
  // The parser's message has a line break between its two sentences. The command line prints it as
  // one line, joined by a space.
  EXPECT_EQ(bad.errors,
            "Plik nie jest plikiem danych programu Rovelin. W linii 4 oczekiwano „1:” i wartości "
            "wiersza jedynkowego od 0 do 15, a znaleziono „1:99”.\n");
}

// An endless or huge file is refused after reading no more than a data file can hold.
TEST_F(RovelinCli, EndlessAndHugeFilesAreRefusedAtOnce) {
  // The input never ends and holds only zero bytes. Reading stops after the first line, which is
  // shown as 24 "?" characters and an ellipsis.
  const Result zeros = Run("solve /dev/zero");
  EXPECT_EQ(zeros.status, 2);
  EXPECT_EQ(zeros.errors,
            "Plik nie jest plikiem danych programu Rovelin. W linii 1 oczekiwano „n-” i liczby "
            "elementów wejściowych od 2 do 20, a znaleziono „????????????????????????…”.\n");
  std::string huge = "n-3\r\n1-1\r\n0-1\r\n1:0\r\n0:4\r\n";
  // The data is valid and trailing blank lines are allowed. Even so, the file as a whole is 70,025
  // bytes, so it is refused for its size alone.
  huge += std::string(70000, '\n');
  const Result large = Run("solve " + WriteFile("duzy.txt", huge));
  EXPECT_EQ(large.status, 2);
  EXPECT_EQ(large.errors,
            "Plik nie jest plikiem danych programu Rovelin. Plik jest o wiele większy, niż może "
            "być plik danych.\n");
}

TEST_F(RovelinCli, OutputThatCannotBeWrittenIsAnError) {
  // /dev/full fails every write with "no space", which is how a failed write to standard output is
  // tested.
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const std::string file = WriteFile("a.txt", "n-3\r\n1-1\r\n0-1\r\n1:0\r\n0:4\r\n");
  for (const std::string& arguments : std::vector<std::string>{
           "random 4 3 3 --seed 1", "solve " + file, "solve " + file + " --json", "--help",
           "--version", "solve --help"}) {
    SCOPED_TRACE(arguments);
    const Result run = Run(arguments, "/dev/full");
    // A failed write to standard output gives status 3 for every command, the help and the version
    // included.
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.errors, "Błąd zapisu na standardowe wyjście: brak miejsca na urządzeniu\n");
  }
}

TEST_F(RovelinCli, RandomWritesTheSameFileForTheSameSeed) {
  const Result a = Run("random 2 50 50 --seed 5");
  ASSERT_EQ(a.status, 0) << a.errors;
  // With n = 2 only four rows exist, so the requested 50 and 50 shrink to 3 ones rows and 1 zeros
  // row. The header's three CRLF lines take 15 bytes.
  EXPECT_EQ(a.output.substr(0, 15), "n-2\r\n1-3\r\n0-1\r\n");
  std::set<std::string> values;
  std::istringstream lines(a.output.substr(15));
  // std::getline splits on "\n" only, so each value keeps its "\r". Dropping the first two
  // characters removes "1:" or "0:".
  for (std::string l; std::getline(lines, l);) values.insert(l.substr(2));
  // The four rows take the four values 0 to 3, one each, so no row repeats.
  EXPECT_EQ(values, (std::set<std::string>{"0\r", "1\r", "2\r", "3\r"}));
  // The same seed gives the same output, byte for byte.
  EXPECT_EQ(Run("random 2 50 50 --seed 5").output, a.output);
  // Each case is refused with status 2: N above 20, a count that is not a number, and M0 of 0 or
  // of 51.
  for (const char* refused : {"random 21 5 5", "random 4 x 5", "random 4 5 0", "random 4 5 51"}) {
    const Result run = Run(refused);
    EXPECT_EQ(run.status, 2) << refused;
    EXPECT_EQ(run.errors, "N musi leżeć w zakresie 2..20, M1 i M0 w zakresie 1..50.\n") << refused;
  }
  for (const char* refused :
       {"random 4 3 3 --seed -1", "random 4 3 3 --seed 4294967296", "random 4 3 3 --seed 7x"}) {
    const Result run = Run(refused);
    EXPECT_EQ(run.status, 2) << refused;
    EXPECT_EQ(run.errors, "Ziarno (--seed) musi być liczbą całkowitą od 0 do 4294967295.\n")
        << refused;
  }

  // What it writes, solve reads.
  const Result b = Run("random 12 30 30 --seed 9");
  // The largest file in this test, n = 12 with 30 and 30 rows, must pass solve's checks.
  EXPECT_EQ(Run("solve " + WriteFile("b.txt", b.output)).status, 0);
}

}  // namespace
