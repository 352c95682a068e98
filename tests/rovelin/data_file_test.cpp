#include "rovelin/core/data_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "rovelin/core/Tablice.h"
#include "tests/rovelin/stanowisko.h"

namespace rovelin::testing {
namespace {

namespace fs = std::filesystem;

struct PlikiDanych : ::testing::Test {
  Stanowisko st;
  Glowny& g = st.g;
  fs::path katalog;

  void SetUp() override {
    katalog =
        fs::temp_directory_path() /
        ("rovelin_pliki_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(katalog);
  }
  void TearDown() override { fs::remove_all(katalog); }

  std::vector<std::string> Wiersze(const Tablica& t) const {
    std::vector<std::string> w;
    for (int a = 0; a < static_cast<int>(t.size()); ++a) w.push_back(WierszJakoTekst(t, a));
    return w;
  }
  static std::string Czytaj(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
};

TEST_F(PlikiDanych, TheExampleReadsBackAsItsTable) {
  const Glowny::Wymiary w =
      WczytajDane(g, CzytajTekstDanych("n-4\r\n1-2\r\n0-1\r\n1:5\r\n1:12\r\n0:15\r\n"));
  EXPECT_EQ((std::vector<int>{w.n, w.m1, w.m0}), (std::vector<int>{4, 2, 1}));
  EXPECT_EQ(Wiersze(g.WierszeJedynkowe), (std::vector<std::string>{"0101", "1100"}));
  EXPECT_EQ(Wiersze(g.WierszeZerowe), (std::vector<std::string>{"1111"}));
  EXPECT_EQ(g.Kratka->PolaJedynek[1].Text, "12");
  EXPECT_TRUE(g.Kratka->Zero(0, 3).Checked);
  EXPECT_EQ(TekstDanych(g), "n-4\r\n1-2\r\n0-1\r\n1:5\r\n1:12\r\n0:15\r\n");
}

TEST_F(PlikiDanych, RowsAreTakenByPositionInTheTableThatWasCreated) {
  // Two elements hold three ones rows and one zeros row; the fourth "1:" line fills the
  // zeros row.
  const Glowny::Wymiary w =
      WczytajDane(g, CzytajTekstDanych("n-2\n1-4\n0-1\n1:0\n1:1\n1:2\n1:3\n0:0\n"));
  EXPECT_EQ((std::vector<int>{w.m1, w.m0}), (std::vector<int>{3, 1}));
  EXPECT_EQ(Wiersze(g.WierszeJedynkowe), (std::vector<std::string>{"00", "01", "10"}));
  EXPECT_EQ(Wiersze(g.WierszeZerowe), (std::vector<std::string>{"11"}));
}

TEST_F(PlikiDanych, BadNumbersAndOutOfRangeValuesReadAsZero) {
  struct Przypadek {
    const char* tekst;
    int n, m1, m0;
    std::vector<std::string> jedynki, zera;
  };
  const Przypadek przypadki[] = {
      {"n-4\n1-1\n0-1\n1:99\n0:3\n", 4, 1, 1, {"0000"}, {"0011"}},
      {"n-4\n1-2\n0-1\n1:-1\n1:abc\n0:7x\n", 4, 2, 1, {"0000", "0000"}, {"0000"}},
      {"n-4\n1-2\n0-2\n1:9\n", 4, 2, 2, {"1001", "0000"}, {"0000", "0000"}},  // missing lines
      {"n-99\n1-0\n0-\n", 20, 1, 1, {std::string(20, '0')}, {std::string(20, '0')}},  // held to
                                                                                      // ranges
      {"", 2, 1, 1, {"00"}, {"00"}},
      {"x\ny\nz\n1", 2, 1, 1, {"00"}, {"00"}},
  };
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.tekst);
    const Glowny::Wymiary w = WczytajDane(g, CzytajTekstDanych(p.tekst));
    EXPECT_EQ((std::vector<int>{w.n, w.m1, w.m0}), (std::vector<int>{p.n, p.m1, p.m0}));
    EXPECT_EQ(Wiersze(g.WierszeJedynkowe), p.jedynki);
    EXPECT_EQ(Wiersze(g.WierszeZerowe), p.zera);
  }
}

TEST_F(PlikiDanych, SavingWritesTheTableOnScreenWithCrlfAndReplacesTheFile) {
  g.UtworzTabele(3, 2, 1);
  g.Kratka->UstawTekstPola(false, 0, "6");
  g.Kratka->UstawTekstPola(false, 1, "12");  // typed past the range, not yet limited: cells 111
  g.Kratka->UstawTekstPola(true, 0, "1");
  const fs::path plik = katalog / "dane.txt";
  { std::ofstream(plik) << "old"; }
  EXPECT_EQ(ZapiszPlik(plik.string(), TekstDanych(g)), "");
  EXPECT_EQ(Czytaj(plik), "n-3\r\n1-2\r\n0-1\r\n1:6\r\n1:7\r\n0:1\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(katalog), fs::directory_iterator{}), 1);

  std::optional<PlikDanych> wczytany = CzytajPlikDanych(plik.string());
  ASSERT_TRUE(wczytany.has_value());
  Stanowisko drugie;
  WczytajDane(drugie.g, *wczytany);
  EXPECT_EQ(drugie.g.WierszeJedynkowe, g.WierszeJedynkowe);
  EXPECT_EQ(drugie.g.WierszeZerowe, g.WierszeZerowe);
}

TEST_F(PlikiDanych, AFailedSaveReportsAndAMissingFileReadsAsNothing) {
  EXPECT_NE(ZapiszPlik((katalog / "brak" / "dane.txt").string(), "n-2\r\n"), "");
  EXPECT_FALSE(CzytajPlikDanych((katalog / "brak.txt").string()).has_value());
}

}  // namespace
}  // namespace rovelin::testing
