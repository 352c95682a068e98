#include "rovelin/core/data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "rovelin/core/tables.h"
#include "tests/rovelin/run_fixture.h"

namespace rovelin::testing {
namespace {

namespace fs = std::filesystem;

struct DataFiles : ::testing::Test {
  RunFixture st;
  Session& session = st.session;
  fs::path directory;

  void SetUp() override {
    directory =
        fs::temp_directory_path() /
        ("rovelin_pliki_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(directory);
  }
  void TearDown() override { fs::remove_all(directory); }

  std::vector<std::string> RowTexts(const Table& t) const {
    std::vector<std::string> w;
    for (int a = 0; a < static_cast<int>(t.size()); ++a) w.push_back(RowText(t, a));
    return w;
  }
  static std::string ReadAll(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

TEST_F(DataFiles, TheExampleReadsBackAsItsTable) {
  const Dimensions w =
      session.LoadData(ParseDataFile("n-4\r\n1-2\r\n0-1\r\n1:5\r\n1:12\r\n0:15\r\n"));
  EXPECT_EQ((std::vector<int>{w.columns, w.onesRows, w.zerosRows}), (std::vector<int>{4, 2, 1}));
  EXPECT_EQ(RowTexts(session.problem.onesRows), (std::vector<std::string>{"0101", "1100"}));
  EXPECT_EQ(RowTexts(session.problem.zerosRows), (std::vector<std::string>{"1111"}));
  EXPECT_EQ(session.table->onesFields[1].text, "12");
  EXPECT_TRUE(session.table->ZerosCell(0, 3).checked);
  EXPECT_EQ(DataFileText(session.problem), "n-4\r\n1-2\r\n0-1\r\n1:5\r\n1:12\r\n0:15\r\n");
}

TEST_F(DataFiles, RowsAreTakenByPositionInTheTableThatWasCreated) {
  // Two elements hold three ones rows and one zeros row; the fourth "1:" line fills the
  // zeros row.
  const Dimensions w = session.LoadData(ParseDataFile("n-2\n1-4\n0-1\n1:0\n1:1\n1:2\n1:3\n0:0\n"));
  EXPECT_EQ((std::vector<int>{w.onesRows, w.zerosRows}), (std::vector<int>{3, 1}));
  EXPECT_EQ(RowTexts(session.problem.onesRows), (std::vector<std::string>{"00", "01", "10"}));
  EXPECT_EQ(RowTexts(session.problem.zerosRows), (std::vector<std::string>{"11"}));
}

TEST_F(DataFiles, BadNumbersAndOutOfRangeValuesReadAsZero) {
  struct Case {
    const char* text;
    int n, m1, m0;
    std::vector<std::string> ones, zeros;
  };
  const Case cases[] = {
      {"n-4\n1-1\n0-1\n1:99\n0:3\n", 4, 1, 1, {"0000"}, {"0011"}},
      {"n-4\n1-2\n0-1\n1:-1\n1:abc\n0:7x\n", 4, 2, 1, {"0000", "0000"}, {"0000"}},
      {"n-4\n1-2\n0-2\n1:9\n", 4, 2, 2, {"1001", "0000"}, {"0000", "0000"}},  // missing lines
      {"n-99\n1-0\n0-\n", 20, 1, 1, {std::string(20, '0')}, {std::string(20, '0')}},  // held to
                                                                                      // ranges
      {"", 2, 1, 1, {"00"}, {"00"}},
      {"x\ny\nz\n1", 2, 1, 1, {"00"}, {"00"}},
  };
  for (const auto& p : cases) {
    SCOPED_TRACE(p.text);
    const Dimensions w = session.LoadData(ParseDataFile(p.text));
    EXPECT_EQ((std::vector<int>{w.columns, w.onesRows, w.zerosRows}),
              (std::vector<int>{p.n, p.m1, p.m0}));
    EXPECT_EQ(RowTexts(session.problem.onesRows), p.ones);
    EXPECT_EQ(RowTexts(session.problem.zerosRows), p.zeros);
  }
}

TEST_F(DataFiles, SavingWritesTheTableOnScreenWithCrlfAndReplacesTheFile) {
  session.CreateTable(3, 2, 1);
  session.table->TypeFieldText(false, 0, "6");
  session.table->TypeFieldText(false, 1, "12");  // typed past the range, not yet limited: cells 111
  session.table->TypeFieldText(true, 0, "1");
  const fs::path file = directory / "dane.txt";
  { std::ofstream(file) << "old"; }
  EXPECT_EQ(SaveFileAtomically(file.string(), DataFileText(session.problem)), "");
  EXPECT_EQ(ReadAll(file), "n-3\r\n1-2\r\n0-1\r\n1:6\r\n1:7\r\n0:1\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(directory), fs::directory_iterator{}), 1);

  std::optional<DataFile> read = ReadDataFile(file.string());
  ASSERT_TRUE(read.has_value());
  RunFixture second;
  second.session.LoadData(*read);
  EXPECT_EQ(second.session.problem.onesRows, session.problem.onesRows);
  EXPECT_EQ(second.session.problem.zerosRows, session.problem.zerosRows);
}

TEST_F(DataFiles, AFailedSaveReportsAndAMissingFileReadsAsNothing) {
  EXPECT_NE(SaveFileAtomically((directory / "brak" / "dane.txt").string(), "n-2\r\n"), "");
  EXPECT_FALSE(ReadDataFile((directory / "brak.txt").string()).has_value());
}

}  // namespace
}  // namespace rovelin::testing
