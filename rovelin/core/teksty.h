/*
 * Holds the commentary and error texts of a run as UTF-8 constants: the missing or repeated data
 * messages, the pieces of each implicant check and record, the reduction's steps and the heading
 * of the final function. Most are fragments whose leading or trailing blanks show where a term, an
 * implicant number or a list of numbers goes between them.
 */
#pragma once

// The program's own texts (Polish, UTF-8), used exactly as they stand.
namespace rovelin::teksty {

// Caption of the error messages; the next two texts are their bodies.
inline constexpr const char* Blad = "Błąd";
inline constexpr const char* BrakTabeli =
    "Brak Tabeli! Zatwierdź wymiary tabeli lub wczytaj dane z pliku.";
// The "\r\n" breaks the message into two lines.
inline constexpr const char* Powtorzony =
    "Wiersz jest powtórzony!\r\nZmodyfikuj dane tak, aby nie było żadnych jednakowych wierszy.";

// Sprawdzam, a term, JestImplikantemProstym and AbyTakBylo read as one check. The term then takes
// WchodziWSklad, or JestImplikantem followed by NiePochlania, which that text's trailing blank
// separates.
inline constexpr const char* Sprawdzam = "Sprawdzam, czy ";
inline constexpr const char* JestImplikantemProstym = " jest implikantem prostym.";
inline constexpr const char* AbyTakBylo =
    " Aby tak było nie może on pochłaniać żadnego wrażenia ze zbioru czynników zera.";
inline constexpr const char* WchodziWSklad =
    " wchodzi w skład wyrażenia ze zbioru czynników zera, więc nie jest implikantem.";
inline constexpr const char* JestImplikantem = " jest implikantem prostym. ";
inline constexpr const char* NiePochlania = "Nie pochłania żadnego czynnika zera.";
// Dopisuje, the term, PodNumerem, the implicant's number and IZaznaczam form one sentence.
inline constexpr const char* Dopisuje = "Dopisuję implikant ";
inline constexpr const char* PodNumerem = " do tabeli pod numerem ";
inline constexpr const char* IZaznaczam =
    " i zaznaczam wszystkie pochłaniane przez niego wyrażenia.";
inline constexpr const char* KoniecSzukania =
    "Znalezione implikanty pochłoneły wszystkie skladniki jedynki (wiersze jedynkowe). "
    "Przystępuję do sprawdzenia, czy można zredukować zbiór implikantów.";

// The row list goes between these two; the leading full stop of ZasadniczeMusza ends it.
inline constexpr const char* ZaznaczamPojedyncze =
    "Zaznaczam wiersze pochłaniane tylko przez pojedyncze implikanty: ";
inline constexpr const char* ZasadniczeMusza =
    ". Implikanty zasadnicze muszą się znaleść w rozwiązaniu.";
// Starts with "\r\n", so the set-aside implicants, listed before OdlozoneKoniec, go on a new line
// of the same commentary entry.
inline constexpr const char* OdlozonePoczatek = "\r\nImplikanty: ";
inline constexpr const char* OdlozoneKoniec =
    " nie wejdą do rozwiązania, bo pokrywają tylko składniki już pokryte przez któryś z "
    "implikantów zasadniczych";
inline constexpr const char* ZaznaczamZasadnicze =
    "Zaznaczam wszystkie wiersze pochłaniane przez implikanty zasadnicze: ";
// Each prefix here takes a list of implicant numbers before its closing text.
inline constexpr const char* ZredukowanyZbior = "Zredukowany zbiór implikantów ";
inline constexpr const char* WystarczaJedynkowych =
    " wystarcza do pokrycia wszystkich wierszy jedynkowych. To koniec algorytmu.";
inline constexpr const char* Implikanty = "Implikanty ";
inline constexpr const char* NieMoznaZredukowac =
    " pochłaniają wszystkie wiersze jedynkowe. Nie można zredukować zbioru implikantów. To koniec "
    "algorytmu.";
inline constexpr const char* SprawdzamCzyImplikanty = "Sprawdzam, czy implikanty ";
inline constexpr const char* Wystarcza = " wystarczą do pokrycia wszystkich wierszy jedynkowych.";
inline constexpr const char* ZredukowanyBezZnakow = "Zredukowany zbior implikantow ";
inline constexpr const char* WystarczaWierszy =
    " wystarcza do pokrycia wszystkich wierszy. To koniec algorytmu.";
// Heading written above the function itself.
inline constexpr const char* FunkcjaMaPostac = "Funkcja ma postać:";

}  // namespace rovelin::teksty
