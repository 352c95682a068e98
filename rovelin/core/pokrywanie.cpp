/*
 * Answers the queries on the per-row lists: whether a row lists a number, and whether every row
 * lists at least one.
 */
#include "rovelin/core/pokrywanie.h"

#include <algorithm>

namespace rovelin {

bool TPokrywanie::Zawiera(int wiersz, int numer) const {
  const auto& lista = listy_[wiersz];
  return std::find(lista.begin(), lista.end(), numer) != lista.end();
}

bool TPokrywanie::WszystkiePokryte() const {
  return std::all_of(listy_.begin(), listy_.end(),
                     [](const auto& lista) { return !lista.empty(); });
}

}  // namespace rovelin
