/*
 * Opens and saves the table's data file through the platform's file dialogs. Opening parses the
 * file, sets the spin fields, loads the data into g and names the window after the file. Saving
 * writes the text of g's data under the chosen name. Both take their dialog options from
 * OpcjePliku.
 */
#include <filesystem>

#include "rovelin/core/data_file.h"
#include "rovelin/core/okno.h"
#include "rovelin/core/teksty.h"
#include "rovelin/core/teksty_okna.h"

namespace rovelin {

platform::FileDialogOptions TOkno::OpcjePliku(const std::string& tytul) const {
  platform::FileDialogOptions opcje;
  opcje.title = tytul;
  opcje.filter = teksty::FiltrPlikow;
  opcje.defaultExt = teksty::RozszerzeniePliku;
  opcje.initialDir = ".";
  return opcje;
}

void TOkno::OpenButtonClick() {
  const std::optional<std::string> wybrany = ui_.OpenDialog(OpcjePliku(teksty::TytulOtwierania));
  if (!wybrany) return;
  const std::optional<PlikDanych> plik = CzytajPlikDanych(*wybrany);
  // An unreadable or unparsable file leaves the table and caption unchanged.
  if (!plik) {
    ui_.MessageBox(teksty::NiewlasciwaNazwa, teksty::Blad, platform::Icon::Error,
                   platform::Buttons::Ok);
    return;
  }
  Spink.Ustaw(plik->n);
  Spin1.Ustaw(plik->m1);
  Spin0.Ustaw(plik->m0);
  // The spin fields are set first to the file's sizes, then to the sizes WczytajDane returns.
  const Glowny::Wymiary w = WczytajDane(g, *plik);
  Spin1.Ustaw(w.m1);
  Spin0.Ustaw(w.m0);
  ++WersjaTabeli;
  std::error_code blad;
  // If no absolute path can be formed, the name as chosen goes into the caption.
  const std::filesystem::path pelna = std::filesystem::absolute(*wybrany, blad);
  Caption = teksty::PrzedrostekTytulu + (blad ? *wybrany : pelna.string());
}

void TOkno::SaveButtonClick() {
  if (!g.Kratka) {
    ui_.MessageBox(teksty::BrakDanychDoZapisu, teksty::Blad, platform::Icon::Error,
                   platform::Buttons::Ok);
    return;
  }
  platform::FileDialogOptions opcje = OpcjePliku(teksty::TytulZapisu);
  const std::string przedrostek = teksty::PrzedrostekTytulu;
  // The caption without its prefix suggests the file name.
  opcje.fileName = Caption.size() > przedrostek.size() ? Caption.substr(przedrostek.size()) : "";
  const std::optional<std::string> wybrany = ui_.SaveDialog(opcje);
  if (!wybrany) return;
  // The caption changes before writing, so it shows the new name even when writing fails.
  Caption = przedrostek + *wybrany;
  const std::string blad = ZapiszPlik(*wybrany, TekstDanych(g));
  // An empty string from ZapiszPlik means the write succeeded.
  if (!blad.empty())
    ui_.MessageBox(blad, teksty::Blad, platform::Icon::Error, platform::Buttons::Ok);
}

}  // namespace rovelin
