/*
 * Tests reading and writing the text data files. ParseDataFile turns text into a DataFile, or into
 * a reason for refusing it. Session::LoadData builds the problem and the table on screen from that
 * DataFile, and DataFileText writes the problem back in the same CRLF layout. The refusal cases
 * pin down each line's expected form and the limits on n and on row counts.
 */
#include "rovelin/core/data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/files/file_writer.h"
#include "platform/files/text_file.h"
#include "rovelin/core/tables.h"
#include "tests/rovelin/run_fixture.h"
#include "tests/support/temporary_folder.h"

namespace rovelin::testing {
namespace {

namespace fs = std::filesystem;

struct DataFiles : ::testing::Test {
  // RunFixture supplies the session that each test loads data into.
  RunFixture st;
  Session& session = st.session;
  testing_support::TemporaryFolder folder;
  // The reference is bound only after folder is built, because folder is declared first.
  const fs::path& directory = folder.path();

  // Each row of the table as the text that RowText gives for it.
  std::vector<std::string> RowTexts(const Table& t) const {
    std::vector<std::string> w;
    for (int a = 0; a < static_cast<int>(t.size()); ++a) w.push_back(RowText(t, a));
    return w;
  }
  // A refusal is recorded as a test failure, and an empty DataFile is returned so the test can
  // continue and report the rest.
  static DataFile Parsed(const std::string& text) {
    auto parsed = ParseDataFile(text);
    if (auto* reason = std::get_if<std::string>(&parsed)) ADD_FAILURE() << *reason;
    auto* file = std::get_if<DataFile>(&parsed);
    return file ? *file : DataFile{};
  }
  static std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

TEST_F(DataFiles, TheExampleReadsBackAsItsTable) {
  // LoadData returns the table's dimensions: 4 columns, 2 ones rows and 1 zeros row.
  const Dimensions w = session.LoadData(Parsed("n-4\r\n1-2\r\n0-1\r\n1:5\r\n1:12\r\n0:15\r\n"));
  EXPECT_EQ((std::vector<int>{w.columns, w.onesRows, w.zerosRows}), (std::vector<int>{4, 2, 1}));
  // Each value becomes an n-digit binary row, highest column first: 5 gives "0101" and 12 gives
  // "1100".
  EXPECT_EQ(RowTexts(session.problem.onesRows), (std::vector<std::string>{"0101", "1100"}));
  EXPECT_EQ(RowTexts(session.problem.zerosRows), (std::vector<std::string>{"1111"}));
  // The value field shows the value as it was in the file, and 15 ("1111") checks every cell,
  // column 3 included.
  EXPECT_EQ(session.table->onesFields[1].text, "12");
  EXPECT_TRUE(session.table->ZerosCell(0, 3).checked);
  // Writing the loaded problem back gives the same bytes as the input.
  EXPECT_EQ(DataFileText(session.problem), "n-4\r\n1-2\r\n0-1\r\n1:5\r\n1:12\r\n0:15\r\n");
}

TEST_F(DataFiles, AByteOrderMarkAndBlankLinesAtTheEndAreAccepted) {
  const Dimensions w = session.LoadData(
      Parsed("\xEF\xBB\xBFn-2\r\n1-3\r\n0-1\r\n1:0\r\n1:1\r\n1:2\r\n0:3\r\n\r\n \n"));
  EXPECT_EQ((std::vector<int>{w.columns, w.onesRows, w.zerosRows}), (std::vector<int>{2, 3, 1}));
  EXPECT_EQ(RowTexts(session.problem.onesRows), (std::vector<std::string>{"00", "01", "10"}));
  EXPECT_EQ(RowTexts(session.problem.zerosRows), (std::vector<std::string>{"11"}));
}

TEST_F(DataFiles, WhatTheProgramWritesAndReadsStaysReadable) {
  struct Case {
    const char* text;
    int n, m1, m0;
    std::vector<std::string> ones, zeros;
  };
  // The accepted forms: no line ending on the last line, a space after the colon, a "+" sign,
  // "-0", and n = 20 with the largest value, 2^20 - 1 = 1048575.
  const Case cases[] = {
      {"n-4\n1-1\n0-1\n1:15\n0:0", 4, 1, 1, {"1111"}, {"0000"}},  // no last line ending
      {"n-3\r\n1-1\r\n0-2\r\n1: 5\r\n0:+3\r\n0:-0\r\n", 3, 1, 2, {"101"}, {"011", "000"}},
      {"n-20\n1-1\n0-1\n1:1048575\n0:0\n",
       20,
       1,
       1,
       {std::string(20, '1')},
       {std::string(20, '0')}},
  };
  for (const auto& p : cases) {
    SCOPED_TRACE(p.text);
    const Dimensions w = session.LoadData(Parsed(p.text));
    EXPECT_EQ((std::vector<int>{w.columns, w.onesRows, w.zerosRows}),
              (std::vector<int>{p.n, p.m1, p.m0}));
    EXPECT_EQ(RowTexts(session.problem.onesRows), p.ones);
    EXPECT_EQ(RowTexts(session.problem.zerosRows), p.zeros);
  }
}

TEST_F(DataFiles, AFileThatIsNoDataFileSaysWhichLineAndWhatItShouldHold) {
  // Every refusal except the empty file starts with this sentence, then the line number and what
  // that line should hold.
  const std::string head = "Plik nie jest plikiem danych programu Rovelin.\r\nW linii ";
  // The ones-row limit is the smaller of 50 and 2^n - 1, and the zeros-row limit the smaller of 50
  // and 2^n minus the ones rows. For n = 2 with 3 ones rows, that gives 3, then 4 - 3 = 1.
  // Unprintable and non-ASCII bytes appear as "?". A quoted line is cut after 24 characters,
  // ending with "…".
  const std::pair<std::string, std::string> cases[] = {
      {"", "Plik jest pusty, więc nie zawiera danych tabeli."},
      {"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR",
       head + "1 oczekiwano „n-” i liczby elementów wejściowych od 2 do 20, a znaleziono „?PNG”."},
      {"n=4\n1-1\n0-1\n1:1\n0:2\n",
       head + "1 oczekiwano „n-” i liczby elementów wejściowych od 2 do 20, a znaleziono „n=4”."},
      {"n-21\n1-1\n0-1\n",
       head + "1 oczekiwano „n-” i liczby elementów wejściowych od 2 do 20, a znaleziono „n-21”."},
      {"n-7\n1-1\n0-51\n",
       head + "3 oczekiwano „0-” i liczby wierszy zerowych od 1 do 50, a znaleziono „0-51”."},
      {"n-4\n1-0\n0-1\n",
       head + "2 oczekiwano „1-” i liczby wierszy jedynkowych od 1 do 15, a znaleziono „1-0”."},
      {"n-4\n1-1\n",
       head + "3 oczekiwano „0-” i liczby wierszy zerowych od 1 do 15, a plik się kończy."},
      {"n-4\n1-2\n0-1\n1:3\n1:abc\n0:1\n",
       head + "5 oczekiwano „1:” i wartości wiersza jedynkowego od 0 do 15, a znaleziono „1:abc”."},
      {"n-4\n1-1\n0-1\n1:99\n0:3\n",
       head + "4 oczekiwano „1:” i wartości wiersza jedynkowego od 0 do 15, a znaleziono „1:99”."},
      {"n-4\n1-1\n0-1\n1:2\n0:-1\n",
       head + "5 oczekiwano „0:” i wartości wiersza zerowego od 0 do 15, a znaleziono „0:-1”."},
      {"n-4\n1-2\n0-1\n1:9\n0:1\n",
       head + "5 oczekiwano „1:” i wartości wiersza jedynkowego od 0 do 15, a znaleziono „0:1”."},
      {"n-4\n1-1\n0-2\n1:9\n0:1\n",
       head + "6 oczekiwano „0:” i wartości wiersza zerowego od 0 do 15, a plik się kończy."},
      // More rows than n elements can tell apart: 2^2 = 4 rows at most.
      {"n-2\n1-4\n0-1\n1:0\n1:1\n1:2\n1:3\n0:0\n",
       head + "2 oczekiwano „1-” i liczby wierszy jedynkowych od 1 do 3, a znaleziono „1-4”."},
      {"n-2\n1-3\n0-2\n1:0\n1:1\n1:2\n0:3\n0:3\n",
       head + "3 oczekiwano „0-” i liczby wierszy zerowych od 1 do 1, a znaleziono „0-2”."},
      {"n-4\n1-1\n0-1\n1:9\n0:6\nwhatever follows\n",
       head + "6 oczekiwano końca danych, a znaleziono „whatever follows”."},
      {"n-4\n1-1\n0-1\n1:9\n0:6\n\n0:7\n", head + "7 oczekiwano końca danych, a znaleziono „0:7”."},
      {"\xEF\xBB\xBF\xEF\xBB\xBFn-4\n",
       head + "1 oczekiwano „n-” i liczby elementów wejściowych od 2 do 20, a znaleziono "
              "„???n-4”."},
      {"n-4\n1-1\n0-1\n1:1\n0:" + std::string(40, '7') + "\n",
       head + "5 oczekiwano „0:” i wartości wiersza zerowego od 0 do 15, a znaleziono „0:" +
           std::string(22, '7') + "…”."},
  };
  for (const auto& [text, message] : cases) {
    SCOPED_TRACE(text);
    auto parsed = ParseDataFile(text);
    // Each case must be refused, with this exact reason.
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_EQ(std::get<std::string>(parsed), message);
  }
}

TEST_F(DataFiles, SavingWritesTheTableOnScreenWithCrlfAndReplacesTheFile) {
  // A table of 3 columns with 2 ones rows and 1 zeros row, filled in by typing into its value
  // fields.
  session.CreateTable(3, 2, 1);
  // false selects the ones rows and true the zeros rows, as the saved "1:6" and "0:1" show.
  session.table->TypeFieldText(false, 0, "6");
  session.table->TypeFieldText(false, 1, "12");  // typed past the range, not yet limited: cells 111
  session.table->TypeFieldText(true, 0, "1");
  const fs::path file = directory / "dane.txt";
  { std::ofstream(file) << "old"; }
  // The file already holds "old" and must be replaced by the table.
  EXPECT_TRUE(platform::files::SaveToFile(file.string(), DataFileText(session.problem)));
  // The value typed as 12 is saved as 7, the value of its cells "111", not the text in the field.
  EXPECT_EQ(ReadAll(file), "n-3\r\n1-2\r\n0-1\r\n1:6\r\n1:7\r\n0:1\r\n");
  // The data file is the only entry left in the folder, so saving leaves no other file beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(directory), fs::directory_iterator{}), 1);

  // A second session loaded from the saved file must hold the same rows as the first.
  const std::optional<DataFile> read = ReadDataFile(file.string());
  ASSERT_TRUE(read.has_value());
  RunFixture second;
  second.session.LoadData(*read);
  EXPECT_EQ(second.session.problem.onesRows, session.problem.onesRows);
  EXPECT_EQ(second.session.problem.zerosRows, session.problem.zerosRows);
}

TEST_F(DataFiles, AMissingFileReadsAsNothing) {
  // A file that cannot be opened reads as no value.
  EXPECT_FALSE(ReadDataFile((directory / "brak.txt").string()).has_value());
}

}  // namespace
}  // namespace rovelin::testing
