#pragma once

// The texts of rovelin-cli, in Polish like the window program's, so that one run speaks
// one language: its help, its refusals of a command line and its messages (the data
// file's messages are the window's, from rovelin/core/texts.h). Scripts read its
// output, which has no words.
namespace rovelin::cli_texts {

inline constexpr const char* Description =
    "rovelin-cli: implikanty proste metodą tablicy wierszy jedynkowych i zerowych, bez okna";
inline constexpr const char* SolveDescription =
    "Czyta plik danych, znajduje implikanty proste i redukuje je do minimalnego pokrycia; "
    "wypisuje listę implikantów, numery wybranych implikantów i postać funkcji";
inline constexpr const char* FileArgument =
    "plik danych (wiersze nagłówka n-, 1-, 0-, potem wartości wierszy 1: i 0:); "
    "- czyta standardowe wejście";
inline constexpr const char* JsonFlag =
    "wypisuje jeden obiekt JSON zamiast tekstu, także gdy dane zostaną odrzucone: "
    "{\"error\": komunikat}";
inline constexpr const char* RandomDescription =
    "Wypisuje na standardowe wyjście losowy plik danych (liczby wierszy maleją tak, aby "
    "wszystkie wiersze mogły się różnić)";
inline constexpr const char* ColumnsArgument = "liczba elementów wejściowych, od 2 do 20";
inline constexpr const char* OnesRowsArgument = "liczba wierszy jedynkowych, od 1 do 50";
inline constexpr const char* ZerosRowsArgument = "liczba wierszy zerowych, od 1 do 50";
inline constexpr const char* SeedOption =
    "ziarno generatora liczb losowych, od 0 do 4294967295 (to samo ziarno, ten sam plik)";
inline constexpr const char* HelpFlag = "wypisuje tę pomoc i kończy działanie";
inline constexpr const char* VersionFlag = "wypisuje wersję programu i kończy działanie";
inline constexpr const char* ExitStatuses =
    "Kod wyjścia: 0 - wykonano; 1 - nieoczekiwany błąd; 2 - dane odrzucone (pliku nie można "
    "przeczytać, nie jest plikiem danych, wiersz się powtarza, liczby poza zakresem); 3 - nie "
    "można pisać na standardowe wyjście; 64 - niewłaściwe wywołanie.";

// The labels of the help's layout.
inline constexpr const char* Usage = "Użycie";
inline constexpr const char* OptionsBadge = "OPCJE";
inline constexpr const char* CommandBadge = "POLECENIE";
inline constexpr const char* Positionals = "Argumenty";
inline constexpr const char* Options = "Opcje";
inline constexpr const char* Commands = "Polecenia";
inline constexpr const char* Required = "WYMAGANY";
inline constexpr const char* TextType = "TEKST";
inline constexpr const char* FileType = "PLIK";
inline constexpr const char* NumberType = "LICZBA";

// A command line that cannot be run: the message, then where the help is.
inline constexpr const char* UnknownCommandPrefix = "Nieznane polecenie „";
inline constexpr const char* UnknownCommandSuffix = "”. Polecenia to solve i random.";
inline constexpr const char* NoCommand = "Nie podano polecenia. Polecenia to solve i random.";
inline constexpr const char* UnexpectedPrefix = "Nieoczekiwany argument: „";
inline constexpr const char* UnexpectedSuffix = "”.";
inline constexpr const char* SolveNeedsFile =
    "Polecenie solve wymaga pliku danych (albo -, aby czytać standardowe wejście).";
inline constexpr const char* RandomNeedsNumbers =
    "Polecenie random wymaga trzech liczb: N, M1 i M0.";
inline constexpr const char* OptionNeedsValuePrefix = "Opcja ";
inline constexpr const char* OptionNeedsValueSuffix = " wymaga wartości.";
inline constexpr const char* WrongCommandLine = "Niewłaściwe wywołanie programu.";
inline constexpr const char* SeeHelp = " Opis wywołania: rovelin-cli --help";

// Refused values and what happened meanwhile.
inline constexpr const char* DimensionsOutOfRange =
    "N musi leżeć w zakresie 2..20, M1 i M0 w zakresie 1..50.";
inline constexpr const char* SeedOutOfRange =
    "Ziarno (--seed) musi być liczbą całkowitą od 0 do 4294967295.";
// "Wiersz zerowy 2 jest taki sam jak wiersz jedynkowy 1." between the two sentences of
// the window's commentary.
inline constexpr const char* OnesRow = "wiersz jedynkowy ";
inline constexpr const char* ZerosRow = "wiersz zerowy ";
inline constexpr const char* SameAs = " jest taki sam jak ";
inline constexpr const char* OutputLost = "Błąd zapisu na standardowe wyjście";
// The system's reasons why output was lost, the rare ones by their number.
inline constexpr const char* NoSpaceLeft = "brak miejsca na urządzeniu";
inline constexpr const char* BrokenPipe = "odbiorca zamknął potok";
inline constexpr const char* InputOutputError = "błąd wejścia-wyjścia";
inline constexpr const char* FileTooLarge = "plik jest za duży";
inline constexpr const char* QuotaExceeded = "przekroczono przydział miejsca na dysku";
inline constexpr const char* SystemErrorNumber = "błąd systemowy nr ";

}  // namespace rovelin::cli_texts
