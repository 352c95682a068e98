// rovelin-cli as a separate process: its output, its JSON and its exit status.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

struct Wynik {
  int status;
  std::string wyjscie, bledy;
};

struct RovelinCli : ::testing::Test {
  fs::path katalog = fs::temp_directory_path() /
                     ("rovelin_cli_" +
                      std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  void SetUp() override { fs::create_directories(katalog); }
  void TearDown() override { fs::remove_all(katalog); }

  std::string Plik(const std::string& nazwa, const std::string& tekst) {
    const fs::path p = katalog / nazwa;
    std::ofstream(p, std::ios::binary) << tekst;
    return p.string();
  }
  static std::string Czytaj(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  Wynik Uruchom(const std::string& argumenty) {
    const fs::path out = katalog / "out", err = katalog / "err";
    const std::string polecenie =
        std::string(ROVELIN_CLI) + " " + argumenty + " >" + out.string() + " 2>" + err.string();
    const int s = std::system(polecenie.c_str());
    return {WIFEXITED(s) ? WEXITSTATUS(s) : -1, Czytaj(out), Czytaj(err)};
  }
};

TEST_F(RovelinCli, SolvePrintsTheImplicantsTheChoiceAndTheFunction) {
  const std::string plik =
      Plik("a.txt", "n-3\r\n1-3\r\n0-2\r\n1:0\r\n1:7\r\n1:1\r\n0:4\r\n0:6\r\n");
  const Wynik w = Uruchom("solve " + plik);
  EXPECT_EQ(w.status, 0) << w.bledy;
  EXPECT_EQ(w.wyjscie, "1   ~X2\n2    X0\n1 2 \nF = ~X2 +  X0 \n");

  const Wynik j = Uruchom("solve " + plik + " --json");
  ASSERT_EQ(j.status, 0) << j.bledy;
  const auto json = nlohmann::json::parse(j.wyjscie);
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
  const Wynik w = Uruchom("solve " + Plik("r.txt", "n-2\n1-1\n0-1\n1:1\n0:1\n"));
  EXPECT_EQ(w.status, 2);
  EXPECT_EQ(w.wyjscie, "");
  EXPECT_EQ(
      w.bledy,
      "Wiersz jest powtórzony!\nZmodyfikuj dane tak, aby nie było żadnych jednakowych wierszy.\n");
  EXPECT_EQ(Uruchom("solve " + (katalog / "brak.txt").string()).status, 2);
}

TEST_F(RovelinCli, RandomWritesTheSameFileForTheSameSeed) {
  const Wynik a = Uruchom("random 2 50 50 --seed 5");
  ASSERT_EQ(a.status, 0) << a.bledy;
  EXPECT_EQ(a.wyjscie.substr(0, 15), "n-2\r\n1-3\r\n0-1\r\n");
  std::set<std::string> wartosci;
  std::istringstream linie(a.wyjscie.substr(15));
  for (std::string l; std::getline(linie, l);) wartosci.insert(l.substr(2));
  EXPECT_EQ(wartosci, (std::set<std::string>{"0\r", "1\r", "2\r", "3\r"}));
  EXPECT_EQ(Uruchom("random 2 50 50 --seed 5").wyjscie, a.wyjscie);
  EXPECT_EQ(Uruchom("random 21 5 5").status, 2);

  // What it writes, solve reads.
  const Wynik b = Uruchom("random 12 30 30 --seed 9");
  EXPECT_EQ(Uruchom("solve " + Plik("b.txt", b.wyjscie)).status, 0);
}

}  // namespace
