/*
 * Gathers the window's UTF-8 texts as constants: the title and the untitled name, the help file,
 * the learning mode's feedback on each answer, the closing summary of a session, and the file
 * dialogs' texts. Texts with a blank or colon at an edge take a file name, an implicant list or a
 * count beside them; the rest stand alone.
 */
#pragma once

// The window's own texts (Polish, UTF-8): the learning mode, the report and the files.
namespace rovelin::teksty {

inline constexpr const char* TytulOkna = "Rovelin";
// Goes before the table's name in the title; Beznazwy is the name a table without a file gets.
inline constexpr const char* PrzedrostekTytulu = "Rovelin - ";
inline constexpr const char* Beznazwy = "beznazwy";
// Name of the help file, with no path.
inline constexpr const char* PlikPomocy = "POMOC.HLP";

// Replies to a marked implicant: nothing chosen, a row already covered, not the first uncovered
// row, a term covering a zeros row, too many literals, the right one (two wordings), or one found
// out of the search order.
inline constexpr const char* ZaznaczImplikant = "Zaznacz implikant prosty.";
inline constexpr const char* NieWybrano = "Nie wybrano żadnego implikanta.";
inline constexpr const char* JuzPokryty =
    "Wiersz jest już pokryty przez inny implikant. Szukaj implikanta w pierwszym niepokrytym "
    "wierszu.";
inline constexpr const char* NiePierwszy = "To nie jest pierwszy niepokryty wiersz.";
inline constexpr const char* PochlaniaZero =
    "To nie jest implikant, bo pochłania rownież wiersz zerowy.";
inline constexpr const char* ZaDuzoLiteralow =
    "To nie jest implikant prosty, bo zawiera za dużą liczbę literałów.";
inline constexpr const char* WlasciwyPochlaniane =
    "Znaleziono właściwy implikant. Zostaje dopisany do tablicy implikantów. Zaznacz wiersze "
    "pochłaniane przez ten implikant.";
inline constexpr const char* WlasciwyPokrywane =
    "Znaleziono właściwy implikant. Zostaje dopisany do tablicy implikantów. Zaznacz wiersze "
    "pokrywane przez ten implikant.";
inline constexpr const char* InnaKolejnosc =
    "Ten implikant nie został znaleziony według przyjętego algorytmu poszukiwania. Zachowaj "
    "kolejność sprawdzania kolejnych implikantów.";
inline constexpr const char* ZaznaczWiersze =
    "Zaznacz wszystkie wiersze pochłaniane przez znaleziony implikant.";
inline constexpr const char* SzukajKolejnego = "Szukaj kolejnego implikanta.";
inline constexpr const char* ZaznaczMinimalny =
    "Zaznacz minimalny zbiór implikantów, mogący pokryć wszystkie wiersze jedynkowe.";
inline constexpr const char* NieWlasciweWiersze = "Nie zaznaczono właściwych wierszy.";
// Ends with "niż ", so a count or set of implicants follows it.
inline constexpr const char* MniejszaLiczba =
    "Wiersze można pokryć mniejszą liczbą implikantów niż ";
inline constexpr const char* NieWszystkiePokryte = "Nie wszystkie wiersze zostały pokryte.";

// The leading blank follows the numbers of the learner's set.
inline constexpr const char* ToMinimalnyZbior =
    " to minimalny zbiór implikantów stanowiący rozwiązanie.";
// Both take their count after the colon and blank.
inline constexpr const char* PopelnionychBledow = "Popełnionych błędów: ";
inline constexpr const char* UdzielonychPodpowiedzi = "Udzielonych podpowiedzi: ";

// Description and pattern pairs, all separated by "|": text files first, then every file.
inline constexpr const char* FiltrPlikow = "Tekstowe (*.txt)|*.txt|Wszystkie pliki (*.*)|*.*";
// Written without the dot.
inline constexpr const char* RozszerzeniePliku = "txt";
inline constexpr const char* TytulOtwierania = "Otwórz";
inline constexpr const char* TytulZapisu = "Zapisz jako";
inline constexpr const char* BrakDanychDoZapisu = "Brak danych do zapisu.";
inline constexpr const char* NiewlasciwaNazwa = "Niewłaściwa nazwa pliku";

}  // namespace rovelin::teksty
