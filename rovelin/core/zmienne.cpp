/*
 * Resizes a table to rows by columns, dropping its old contents and filling zeros.
 */
#include "rovelin/core/zmienne.h"

namespace rovelin {

void Wymiaruj(Tablica& t, int wiersze, int kolumny) {
  t.assign(static_cast<std::size_t>(wiersze),
           std::vector<std::int32_t>(static_cast<std::size_t>(kolumny), 0));
}

}  // namespace rovelin
