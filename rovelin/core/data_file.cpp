#include "rovelin/core/data_file.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "rovelin/core/Tablice.h"

namespace rovelin {

namespace {

// The number after a line's two-character prefix.
std::int32_t WartoscLinii(const std::vector<std::string>& linie, std::size_t i) {
  if (i >= linie.size() || linie[i].size() < 2) return 0;
  return LiczbaCalkowita(linie[i].substr(2));
}

}  // namespace

PlikDanych CzytajTekstDanych(const std::string& tekst) {
  std::vector<std::string> linie;
  std::size_t poczatek = 0;
  while (poczatek < tekst.size()) {
    std::size_t koniec = tekst.find('\n', poczatek);
    if (koniec == std::string::npos) koniec = tekst.size();
    std::string linia = tekst.substr(poczatek, koniec - poczatek);
    if (!linia.empty() && linia.back() == '\r') linia.pop_back();
    linie.push_back(std::move(linia));
    poczatek = koniec + 1;
  }
  PlikDanych plik;
  plik.n = std::clamp(WartoscLinii(linie, 0), 2, 20);
  plik.m1 = std::clamp(WartoscLinii(linie, 1), 1, 50);
  plik.m0 = std::clamp(WartoscLinii(linie, 2), 1, 50);
  if (linie.size() > 3) plik.wiersze.assign(linie.begin() + 3, linie.end());
  return plik;
}

std::optional<PlikDanych> CzytajPlikDanych(const std::string& sciezka) {
  std::ifstream wejscie(sciezka, std::ios::binary);
  if (!wejscie) return std::nullopt;
  std::ostringstream tekst;
  tekst << wejscie.rdbuf();
  return CzytajTekstDanych(tekst.str());
}

Glowny::Wymiary WczytajDane(Glowny& g, const PlikDanych& plik) {
  const Glowny::Wymiary w = g.UtworzTabele(plik.n, plik.m1, plik.m0);
  const std::int64_t najwieksza = (std::int64_t{1} << w.n) - 1;
  std::size_t linia = 0;
  auto wpisz = [&](bool zerowy, int wiersz) {
    std::int64_t v = WartoscLinii(plik.wiersze, linia++);
    if (v < 0 || v > najwieksza) v = 0;
    (zerowy ? g.Kratka->PolaZer : g.Kratka->PolaJedynek)[wiersz].Text = std::to_string(v);
    g.Kratka->ZmienWartosc(zerowy, wiersz);
  };
  for (int a = 0; a < w.m1; ++a) wpisz(false, a);
  for (int a = 0; a < w.m0; ++a) wpisz(true, a);
  return w;
}

std::string TekstDanych(const Zmienne& z) {
  std::string tekst = "n-" + std::to_string(z.n()) + "\r\n";
  tekst += "1-" + std::to_string(z.m1()) + "\r\n";
  tekst += "0-" + std::to_string(z.m0()) + "\r\n";
  for (int a = 0; a < z.m1(); ++a)
    tekst += "1:" + std::to_string(WartoscWiersza(z.WierszeJedynkowe, a)) + "\r\n";
  for (int a = 0; a < z.m0(); ++a)
    tekst += "0:" + std::to_string(WartoscWiersza(z.WierszeZerowe, a)) + "\r\n";
  return tekst;
}

std::string ZapiszPlik(const std::string& sciezka, const std::string& tekst) {
  const std::string tymczasowy = sciezka + ".tmp" + std::to_string(::getpid());
  {
    std::ofstream wyjscie(tymczasowy, std::ios::binary | std::ios::trunc);
    if (!wyjscie) return "Nie można utworzyć pliku " + sciezka + ": " + std::strerror(errno);
    wyjscie << tekst;
    wyjscie.flush();
    if (!wyjscie) {
      wyjscie.close();
      std::remove(tymczasowy.c_str());
      return "Błąd zapisu pliku " + sciezka;
    }
  }
  if (std::rename(tymczasowy.c_str(), sciezka.c_str()) != 0) {
    const std::string blad = std::strerror(errno);
    std::remove(tymczasowy.c_str());
    return "Nie można zapisać pliku " + sciezka + ": " + blad;
  }
  return "";
}

}  // namespace rovelin
