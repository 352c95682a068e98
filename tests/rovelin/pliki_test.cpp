/*
 * Tests saving and opening table files through the window's Save and Open handlers. The fixture's
 * `ui` answers file dialogs from `dialogAnswers` and records each dialog's kind and options. Each
 * test works in its own temporary directory. The format is a header of "n-", "1-" and "0-" lines,
 * then one value line per row, ones rows first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/rovelin/okno_stanowisko.h"

namespace rovelin::testing {
namespace {

namespace fs = std::filesystem;

struct Pliki : ::testing::Test, OknoStanowisko {
  fs::path katalog;

  // Named after the running test so tests never share files. remove_all first clears anything left
  // by an aborted earlier run.
  void SetUp() override {
    katalog = fs::temp_directory_path() /
              ("rovelin_pliki_" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(katalog);
    fs::create_directories(katalog);
  }
  void TearDown() override { fs::remove_all(katalog); }

  // Binary mode writes "\r\n" or "\n" exactly as given, so tests control the line endings.
  std::string Zapisz(const std::string& nazwa, const std::string& tekst) {
    const fs::path sciezka = katalog / nazwa;
    std::ofstream(sciezka, std::ios::binary) << tekst;
    return sciezka.string();
  }
  // Reads the whole file in binary mode, so expected text can compare the "\r\n" endings byte for
  // byte.
  static std::string Czytaj(const std::string& sciezka) {
    std::ifstream wejscie(sciezka, std::ios::binary);
    std::ostringstream tekst;
    tekst << wejscie.rdbuf();
    return tekst.str();
  }
  // The path is queued as the dialog's answer before the click that opens the dialog.
  std::string Otworz(const std::string& sciezka) {
    ui.dialogAnswers.push_back(sciezka);
    okno.OpenButtonClick();
    return sciezka;
  }
};

TEST_F(Pliki, SavingWithoutATableIsRefused) {
  okno.SaveButtonClick();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Brak danych do zapisu.");
  EXPECT_EQ(ui.messages[0].caption, "Błąd");
  EXPECT_EQ(ui.messages[0].icon, platform::Icon::Error);
  EXPECT_TRUE(ui.dialogs.empty());
}

TEST_F(Pliki, SavingANewTableProposesBeznazwyAndWritesItsRows) {
  Tabela({"0101", "1100"}, {"1111"});
  const std::string sciezka = (katalog / "dane.txt").string();
  ui.dialogAnswers.push_back(sciezka);
  okno.SaveButtonClick();
  ASSERT_EQ(ui.dialogs.size(), 1u);
  const platform::FileDialogOptions& opcje = ui.dialogs[0].options;
  EXPECT_EQ(ui.dialogs[0].kind, platform::testing::ShownDialog::Save);
  EXPECT_EQ(opcje.fileName, "beznazwy");
  EXPECT_EQ(opcje.filter, "Tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*");
  EXPECT_EQ(opcje.defaultExt, "txt");
  EXPECT_EQ(opcje.initialDir, ".");
  EXPECT_EQ(okno.Caption, "Rovelin - " + sciezka);
  // Header n-4, 1-2, 0-1, then rows 0101 = 5, 1100 = 12 and 1111 = 15, each line ending in "\r\n".
  EXPECT_EQ(Czytaj(sciezka), "n-4\r\n1-2\r\n0-1\r\n1:5\r\n1:12\r\n0:15\r\n");

  // The next save proposes the path; cancelling changes nothing.
  okno.SaveButtonClick();
  // No answer is queued, so this dialog is cancelled.
  EXPECT_EQ(ui.dialogs[1].options.fileName, sciezka);
  EXPECT_EQ(okno.Caption, "Rovelin - " + sciezka);
}

TEST_F(Pliki, OpeningReadsRowsByPositionAndShowsThePath) {
  Tabela({"01"}, {"10"});
  // n = 2 holds three ones rows and one zeros row: the fourth row line fills the
  // zeros row although it begins with "1:".
  const std::string sciezka =
      Otworz(Zapisz("male.txt", "n-2\r\n1-4\r\n0-1\r\n1:0\r\n1:1\r\n1:2\r\n1:3\r\n0:0\r\n"));
  EXPECT_EQ(ui.dialogs.at(0).kind, platform::testing::ShownDialog::Open);
  EXPECT_EQ(ui.dialogs[0].options.fileName, "");
  EXPECT_EQ(ui.dialogs[0].options.defaultExt, "txt");
  EXPECT_EQ(g.m1(), 3);
  EXPECT_EQ(g.m0(), 1);
  EXPECT_EQ(okno.Spin1.Value, 3);
  EXPECT_EQ(okno.Spin0.Value, 1);
  EXPECT_EQ(okno.Spink.Value, 2);
  EXPECT_EQ(g.Kratka->PolaZer[0].Text, "3");
  // Value 3 with n = 2 becomes the bits {1, 1}.
  EXPECT_EQ(g.WierszeZerowe[0], (std::vector<std::int32_t>{1, 1}));
  EXPECT_EQ(okno.Caption, "Rovelin - " + sciezka);

  okno.SaveButtonClick();
  EXPECT_EQ(ui.dialogs.at(1).options.fileName, sciezka);
}

TEST_F(Pliki, OutOfRangeAndUnreadableValuesReadAsZero) {
  // For n = 4, 99 exceeds 15, and -1 and "abc" cannot be used, so all three rows read 0. The
  // unreadable "0-x" count becomes 1, the smallest allowed.
  Otworz(Zapisz("zle.txt", "n-4\n1-3\n0-x\n1:99\n1:-1\n1:abc\n0:15\n"));
  EXPECT_EQ(okno.Spin0.Value, 1);
  EXPECT_EQ(g.Kratka->PolaJedynek[0].Text, "0");
  EXPECT_EQ(g.Kratka->PolaJedynek[1].Text, "0");
  EXPECT_EQ(g.Kratka->PolaJedynek[2].Text, "0");
  EXPECT_EQ(g.Kratka->PolaZer[0].Text, "15");
  EXPECT_EQ(g.WierszeJedynkowe[0], (std::vector<std::int32_t>{0, 0, 0, 0}));

  // A header beyond the fields' ranges is held to them; missing rows read as 0.
  Otworz(Zapisz("duzy.txt", "n-99\n1-0\n0-77\n"));
  // 99 is held to 20, 0 ones rows to 1, and 77 zeros rows to 50. The last of the 50 zeros fields
  // reads 0.
  EXPECT_EQ(okno.Spink.Value, 20);
  EXPECT_EQ(okno.Spin1.Value, 1);
  EXPECT_EQ(okno.Spin0.Value, 50);
  EXPECT_EQ(g.Kratka->PolaZer[49].Text, "0");
}

// An unopenable path changes nothing: version, caption and values stay as they were.
TEST_F(Pliki, AFileThatCannotBeOpenedKeepsTheTable) {
  Tabela({"01"}, {"10"});
  const int wersja = okno.WersjaTabeli;
  Otworz((katalog / "brak.txt").string());
  EXPECT_EQ(ui.LastMessage().text, "Niewłaściwa nazwa pliku");
  EXPECT_EQ(ui.LastMessage().caption, "Błąd");
  EXPECT_EQ(ui.LastMessage().icon, platform::Icon::Error);
  EXPECT_EQ(okno.WersjaTabeli, wersja);
  EXPECT_EQ(okno.Caption, "Rovelin - beznazwy");
  EXPECT_EQ(g.Kratka->PolaJedynek[0].Text, "1");
}

TEST_F(Pliki, AFailedSaveShowsAMessageAndLeavesNoFile) {
  Tabela({"01"}, {"10"});
  // The "brak" directory is never created, so writing into it fails.
  const std::string sciezka = (katalog / "brak" / "dane.txt").string();
  ui.dialogAnswers.push_back(sciezka);
  okno.SaveButtonClick();
  EXPECT_EQ(ui.LastMessage().caption, "Błąd");
  EXPECT_FALSE(fs::exists(sciezka));
}

}  // namespace
}  // namespace rovelin::testing
