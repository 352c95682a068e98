#pragma once

#include <QIcon>

namespace rovelin::ui {

// The pictures of the tool bar's buttons, drawn rather than loaded.
enum class Ikona {
  Otworz,
  Zapisz,
  Wymiary,
  Losuj,
  Dzialaj,
  Krok,
  CzyImplikant,
  Nastepny,
  Redukcja,
  Spowolnienie,
  Tryb,
  Pomoc
};
QIcon RysujIkone(Ikona ikona);

}  // namespace rovelin::ui
