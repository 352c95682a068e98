#pragma once

// Every text that rovelin shows to its user, in Polish (UTF-8), kept in this one place. The
// texts are used exactly as they stand, including their blanks and their "\r\n" line breaks.
// The window shows them in the user's language through platform::Translate("rovelin::texts",
// text); Qt's translation tools find them by ROVELIN_TEXT, read as QT_TR_NOOP in this
// namespace. The command line and the data files keep the Polish texts.
#define ROVELIN_TEXT(text) text

namespace rovelin::texts {

// Window, files and help.
inline constexpr const char* WindowTitle = ROVELIN_TEXT("Rovelin");
inline constexpr const char* TitlePrefix = ROVELIN_TEXT("Rovelin - ");
inline constexpr const char* Untitled = ROVELIN_TEXT("beznazwy");
inline constexpr const char* HelpFile = "POMOC.HLP";
// "rovelin --help": the window program's command line.
inline constexpr const char* Usage = ROVELIN_TEXT(
    "Użycie: rovelin [PLIK]\n"
    "Uczy wyznaczania implikantów prostych metodą tablicy wierszy jedynkowych i zerowych.\n"
    "PLIK, jeśli jest podany, to plik danych (.txt) do otwarcia.\n"
    "\n"
    "  --help     wypisuje tę pomoc i kończy działanie\n"
    "  --version  wypisuje wersję programu i kończy działanie");
inline constexpr const char* HelpWindowTitle = ROVELIN_TEXT("Rovelin - Pomoc");
inline constexpr const char* ErrorCaption = ROVELIN_TEXT("Błąd");
inline constexpr const char* UnexpectedError =
    ROVELIN_TEXT("Wystąpił nieoczekiwany błąd. Program działa dalej.");
inline constexpr const char* NoTable =
    ROVELIN_TEXT("Brak tabeli! Zatwierdź wymiary tabeli lub wczytaj dane z pliku.");
inline constexpr const char* FileFilter = ROVELIN_TEXT("Tekstowe (*.txt);;Wszystkie pliki (*)");
inline constexpr const char* FileExtension = "txt";
inline constexpr const char* OpenDialogTitle = ROVELIN_TEXT("Otwórz");
inline constexpr const char* SaveDialogTitle = ROVELIN_TEXT("Zapisz jako");
inline constexpr const char* NothingToSave = ROVELIN_TEXT("Brak danych do zapisu.");
inline constexpr const char* BadFileName = ROVELIN_TEXT("Niewłaściwa nazwa pliku");
inline constexpr const char* CannotSaveFile = ROVELIN_TEXT("Nie można zapisać pliku ");
inline constexpr const char* CannotOpenPrefix = ROVELIN_TEXT("Nie można otworzyć pliku „");
inline constexpr const char* NoSuchFile = ROVELIN_TEXT("”: nie ma takiego pliku.");
inline constexpr const char* NotAFile = ROVELIN_TEXT("”: to nie jest plik.");
inline constexpr const char* SaveChangesQuestion =
    ROVELIN_TEXT("Tabela została zmieniona. Czy zapisać zmiany?");
// Why a file is no data file: "Plik nie jest plikiem danych programu Rovelin.", a line
// break, then "W linii 4 oczekiwano „1:” i wartości wiersza jedynkowego od 0 do 15, a
// znaleziono „1:99”." or "..., a plik się kończy."
inline constexpr const char* NotADataFile =
    ROVELIN_TEXT("Plik nie jest plikiem danych programu Rovelin.");
inline constexpr const char* EmptyDataFile =
    ROVELIN_TEXT("Plik jest pusty, więc nie zawiera danych tabeli.");
inline constexpr const char* DataFileTooLarge =
    ROVELIN_TEXT("Plik jest o wiele większy, niż może być plik danych.");
inline constexpr const char* InLine = ROVELIN_TEXT("W linii ");
inline constexpr const char* Expected = ROVELIN_TEXT(" oczekiwano ");
inline constexpr const char* ButFound = ROVELIN_TEXT(", a znaleziono „");
inline constexpr const char* QuoteEnd = ROVELIN_TEXT("”.");
inline constexpr const char* FileEnds = ROVELIN_TEXT(", a plik się kończy.");
// The counts end with their largest value: 20, or what 2^n different rows leave.
inline constexpr const char* ExpectColumns =
    ROVELIN_TEXT("„n-” i liczby elementów wejściowych od 2 do ");
inline constexpr const char* ExpectOnesRows =
    ROVELIN_TEXT("„1-” i liczby wierszy jedynkowych od 1 do ");
inline constexpr const char* ExpectZerosRows =
    ROVELIN_TEXT("„0-” i liczby wierszy zerowych od 1 do ");
inline constexpr const char* ExpectEnd = ROVELIN_TEXT("końca danych");
inline constexpr const char* ExpectOnesValue =
    ROVELIN_TEXT("„1:” i wartości wiersza jedynkowego od 0 do ");
inline constexpr const char* ExpectZerosValue =
    ROVELIN_TEXT("„0:” i wartości wiersza zerowego od 0 do ");
inline constexpr const char* TableUnchanged =
    ROVELIN_TEXT("Tabela na ekranie pozostaje bez zmian.");
inline constexpr const char* RecentFileGonePrefix = ROVELIN_TEXT("Plik „");
inline constexpr const char* RecentFileGoneSuffix =
    ROVELIN_TEXT("” już nie istnieje. Usunięto go z listy ostatnio otwieranych plików.");
inline constexpr const char* RecentFilesHint = ROVELIN_TEXT("Ostatnio otwierane pliki");
inline constexpr const char* NoRecentFiles = ROVELIN_TEXT("(brak)");

// Tool bar hints and captions.
inline constexpr const char* HintOpen = ROVELIN_TEXT("Otwórz plik");
inline constexpr const char* HintSave = ROVELIN_TEXT("Zapisz plik");
inline constexpr const char* HintSaveAs = ROVELIN_TEXT("Zapisz jako");
inline constexpr const char* HintVariables = ROVELIN_TEXT("Liczba elementów wejściowych");
inline constexpr const char* HintOnesRows = ROVELIN_TEXT("Liczba wierszy jedynkowych");
inline constexpr const char* HintZerosRows = ROVELIN_TEXT("Liczba wierszy zerowych");
inline constexpr const char* HintCreateTable = ROVELIN_TEXT("Tworzenie tabeli");
inline constexpr const char* HintRandomData = ROVELIN_TEXT("Losowanie danych");
inline constexpr const char* HintRunAll = ROVELIN_TEXT("Wykonaj algorytm");
inline constexpr const char* HintStepByStep = ROVELIN_TEXT("Krok po kroku");
inline constexpr const char* HintCheckImplicant = ROVELIN_TEXT("Sprawdzanie, czy jest implikantem");
inline constexpr const char* HintNextImplicant = ROVELIN_TEXT("Następny implikant");
inline constexpr const char* HintReduction = ROVELIN_TEXT("Redukcja implikantów");
inline constexpr const char* HintSlowDown = ROVELIN_TEXT("Spowolnienie");
inline constexpr const char* HintTempo = ROVELIN_TEXT("Tempo");
// Under the tempo slider: "szybciej" at its left end and the pause between steps,
// "0,75 s", at its right end; the hint says the rest.
inline constexpr const char* TempoDirections =
    ROVELIN_TEXT("przerwa między krokami. W lewo szybciej, w prawo wolniej.");
inline constexpr const char* TempoFaster = ROVELIN_TEXT("szybciej");
// The pause: whole seconds, then hundredths after the decimal comma ("0,75 s").
inline constexpr const char* TempoPause = ROVELIN_TEXT("%1,%2 s");
// The state of a run, under the table.
inline constexpr const char* RunInProgress = ROVELIN_TEXT("Trwa wykonywanie algorytmu.");
inline constexpr const char* RunPaused =
    ROVELIN_TEXT("Przebieg wstrzymany. Naciśnij jeden z przycisków przebiegu, aby kontynuować.");
inline constexpr const char* HintMode = ROVELIN_TEXT("Wizualizacja/Test");
inline constexpr const char* HintHelp = ROVELIN_TEXT("Pomoc");
inline constexpr const char* ConfirmAnswer = ROVELIN_TEXT("Zatwierdzenie odpowiedzi");
inline constexpr const char* DontKnowAnswer = ROVELIN_TEXT("Nie znam odpowiedzi");

// What the user does next, in the status bar; with no table also in the commentary.
inline constexpr const char* FirstSteps = ROVELIN_TEXT(
    "Aby zacząć, utwórz tabelę: ustaw na pasku narzędzi liczbę elementów wejściowych, wierszy "
    "jedynkowych i wierszy zerowych, a potem naciśnij „Tworzenie tabeli” (Ctrl+N). Możesz też "
    "otworzyć plik z danymi (Ctrl+O).");
inline constexpr const char* NoTableStatus =
    ROVELIN_TEXT("Utwórz tabelę (Ctrl+N) albo otwórz plik z danymi (Ctrl+O).");
inline constexpr const char* IdleStatus = ROVELIN_TEXT(
    "Kliknij komórki albo wpisz wartości wierszy, potem uruchom algorytm albo przejdź do nauki "
    "(„Wizualizacja/Test”).");
inline constexpr const char* ReportStatus =
    ROVELIN_TEXT("Raport z nauki można zapisać albo wydrukować przyciskami pod komentarzem.");

// The run's commentary: the data check and the implicant search.
inline constexpr const char* RepeatedRow = ROVELIN_TEXT(
    "Wiersz jest powtórzony!\r\nZmodyfikuj dane tak, aby nie było żadnych jednakowych wierszy.");
inline constexpr const char* CheckingPrefix = ROVELIN_TEXT("Sprawdzam, czy ");
inline constexpr const char* CheckingIsPrime = ROVELIN_TEXT(" jest implikantem prostym.");
inline constexpr const char* CheckingCondition = ROVELIN_TEXT(
    " Aby tak było, nie może on pochłaniać żadnego wyrażenia ze zbioru czynników zera.");
inline constexpr const char* CoversZerosRow =
    ROVELIN_TEXT(" wchodzi w skład wyrażenia ze zbioru czynników zera, więc nie jest implikantem.");
inline constexpr const char* IsPrimeImplicant = ROVELIN_TEXT(" jest implikantem prostym. ");
inline constexpr const char* CoversNoZerosRow =
    ROVELIN_TEXT("Nie pochłania żadnego czynnika zera.");
inline constexpr const char* RecordingPrefix = ROVELIN_TEXT("Dopisuję implikant ");
inline constexpr const char* RecordingNumber = ROVELIN_TEXT(" do tabeli pod numerem ");
inline constexpr const char* RecordingRows =
    ROVELIN_TEXT(" i zaznaczam wszystkie pochłaniane przez niego wyrażenia.");
inline constexpr const char* SearchDone = ROVELIN_TEXT(
    "Znalezione implikanty pochłonęły wszystkie składniki jedynki (wiersze jedynkowe). "
    "Przystępuję do sprawdzenia, czy można zredukować zbiór implikantów.");

// The reduction's commentary.
inline constexpr const char* EssentialRowsPrefix =
    ROVELIN_TEXT("Zaznaczam wiersze pochłaniane tylko przez pojedyncze implikanty: ");
inline constexpr const char* EssentialRowsSuffix =
    ROVELIN_TEXT(". Implikanty zasadnicze muszą się znaleźć w rozwiązaniu.");
// The two steps above when no implicant is essential.
inline constexpr const char* NoEssentialRows = ROVELIN_TEXT(
    "Żaden wiersz nie jest pochłaniany tylko przez jeden implikant, więc nie ma implikantów "
    "zasadniczych.");
inline constexpr const char* NoEssentialCover =
    ROVELIN_TEXT("Nie ma implikantów zasadniczych, więc żaden wiersz nie jest jeszcze pokryty.");
inline constexpr const char* SetAsidePrefix = ROVELIN_TEXT("\r\nImplikanty: ");
inline constexpr const char* SetAsideSuffix = ROVELIN_TEXT(
    " nie wejdą do rozwiązania, bo pokrywają tylko składniki już pokryte przez któryś z "
    "implikantów zasadniczych.");
inline constexpr const char* SetAsideOnePrefix = ROVELIN_TEXT("\r\nImplikant ");
inline constexpr const char* SetAsideOneSuffix = ROVELIN_TEXT(
    " nie wejdzie do rozwiązania, bo pokrywa tylko składniki już pokryte przez któryś z "
    "implikantów zasadniczych.");
inline constexpr const char* EssentialCoverPrefix =
    ROVELIN_TEXT("Zaznaczam wszystkie wiersze pochłaniane przez implikanty zasadnicze: ");
inline constexpr const char* EssentialSufficePrefix =
    ROVELIN_TEXT("Zredukowany zbiór implikantów ");
inline constexpr const char* EssentialSufficeSuffix =
    ROVELIN_TEXT(" wystarcza do pokrycia wszystkich wierszy jedynkowych. To koniec algorytmu.");
inline constexpr const char* AllEssentialPrefix = ROVELIN_TEXT("Implikanty ");
inline constexpr const char* AllEssentialSuffix = ROVELIN_TEXT(
    " pochłaniają wszystkie wiersze jedynkowe. Nie można zredukować zbioru implikantów. To koniec "
    "algorytmu.");
inline constexpr const char* SubsetTriedPrefix = ROVELIN_TEXT("Sprawdzam, czy implikanty ");
inline constexpr const char* SubsetTriedSuffix =
    ROVELIN_TEXT(" wystarczą do pokrycia wszystkich wierszy jedynkowych.");
inline constexpr const char* SubsetFoundPrefix = ROVELIN_TEXT("Zredukowany zbiór implikantów ");
inline constexpr const char* SubsetFoundSuffix =
    ROVELIN_TEXT(" wystarcza do pokrycia wszystkich wierszy. To koniec algorytmu.");
inline constexpr const char* FunctionIs = ROVELIN_TEXT("Funkcja ma postać:");
// After the function: every minimal set of the implicants found, "1 2; 1 3." (with
// "; …" before the full stop when not all are listed), or that the solution is the only
// one; then, when all prime implicants give a smaller function, that function and why
// the method did not find it.
inline constexpr const char* EveryMinimalSet = ROVELIN_TEXT("Minimalne zbiory implikantów: ");
inline constexpr const char* MoreMinimalSets = ROVELIN_TEXT("; …");
inline constexpr const char* OnlyMinimalSet =
    ROVELIN_TEXT("To jedyny minimalny zbiór implikantów.");
inline constexpr const char* SmallerFunctionIs = ROVELIN_TEXT(
    "Wybierając spośród wszystkich implikantów prostych funkcji, można ją zapisać krócej:");
inline constexpr const char* WhyMethodMissedIt = ROVELIN_TEXT(
    "Metoda wybiera tylko spośród implikantów znalezionych wiersz po wierszu, po jednym dla "
    "każdego niepokrytego wiersza jedynkowego.");

// The learning mode.
// The next step of each phase, in the commentary below the answer's message (%1 is a ones
// row's number, as the table shows it, or an implicant's number) and in the status bar.
inline constexpr const char* NextStepImplicant = ROVELIN_TEXT(
    "Teraz: w wierszu jedynkowym nr %1, pierwszym niepokrytym, kliknij komórki literałów "
    "implikanta (kliknięta komórka staje się niebieska), a potem naciśnij „Zatwierdzenie "
    "odpowiedzi”.");
inline constexpr const char* NextStepRows = ROVELIN_TEXT(
    "Teraz: kliknij każdy wiersz jedynkowy pochłaniany przez implikant %1 (zaznaczony wiersz "
    "staje się żółty, ponowne kliknięcie go odznacza), a potem naciśnij „Zatwierdzenie "
    "odpowiedzi”.");
inline constexpr const char* NextStepCover = ROVELIN_TEXT(
    "Teraz: klikaj implikanty na liście po prawej, aby je wybrać albo odrzucić (wybrane są "
    "fioletowe i oznaczone „✔”), a potem naciśnij „Zatwierdzenie odpowiedzi”.");
inline constexpr const char* StatusImplicant = ROVELIN_TEXT(
    "Wiersz jedynkowy nr %1: kliknij komórki implikanta i zatwierdź odpowiedź. „Nie znam "
    "odpowiedzi” pokazuje ją i liczy podpowiedź.");
inline constexpr const char* StatusRows = ROVELIN_TEXT(
    "Kliknij wiersze pochłaniane przez implikant %1 i zatwierdź odpowiedź. „Nie znam "
    "odpowiedzi” pokazuje ją i liczy podpowiedź.");
inline constexpr const char* StatusCover = ROVELIN_TEXT(
    "Wybierz implikanty na liście po prawej i zatwierdź odpowiedź. „Nie znam odpowiedzi” "
    "pokazuje ją i liczy podpowiedź.");
inline constexpr const char* MarkImplicant = ROVELIN_TEXT("Zaznacz implikant prosty.");
inline constexpr const char* NothingChosen = ROVELIN_TEXT("Nie wybrano żadnego implikanta.");
inline constexpr const char* RowAlreadyCovered = ROVELIN_TEXT(
    "Wiersz jest już pokryty przez inny implikant. Szukaj implikanta w pierwszym niepokrytym "
    "wierszu.");
inline constexpr const char* NotFirstUncoveredRow =
    ROVELIN_TEXT("To nie jest pierwszy niepokryty wiersz.");
inline constexpr const char* TermCoversZerosRow =
    ROVELIN_TEXT("To nie jest implikant, bo pochłania również wiersz zerowy.");
inline constexpr const char* TooManyLiterals =
    ROVELIN_TEXT("To nie jest implikant prosty, bo zawiera za dużą liczbę literałów.");
inline constexpr const char* RightImplicantMarkAbsorbed = ROVELIN_TEXT(
    "Znaleziono właściwy implikant. Zostaje dopisany do tablicy implikantów. Zaznacz wiersze "
    "pochłaniane przez ten implikant.");
inline constexpr const char* RightImplicantMarkCovered = ROVELIN_TEXT(
    "Znaleziono właściwy implikant. Zostaje dopisany do tablicy implikantów. Zaznacz wiersze "
    "pokrywane przez ten implikant.");
inline constexpr const char* KeepSearchOrder = ROVELIN_TEXT(
    "Ten implikant nie został znaleziony według przyjętego algorytmu poszukiwania. Zachowaj "
    "kolejność sprawdzania kolejnych implikantów.");
inline constexpr const char* MarkCoveredRows =
    ROVELIN_TEXT("Zaznacz wszystkie wiersze pochłaniane przez znaleziony implikant.");
inline constexpr const char* FindNextImplicant = ROVELIN_TEXT("Szukaj kolejnego implikanta.");
inline constexpr const char* ChooseMinimalSet =
    ROVELIN_TEXT("Zaznacz minimalny zbiór implikantów, mogący pokryć wszystkie wiersze jedynkowe.");
inline constexpr const char* WrongRows = ROVELIN_TEXT("Nie zaznaczono właściwych wierszy.");
inline constexpr const char* FewerSuffice =
    ROVELIN_TEXT("Wiersze można pokryć mniejszą liczbą implikantów niż ");
inline constexpr const char* NotAllCovered = ROVELIN_TEXT("Nie wszystkie wiersze zostały pokryte.");
inline constexpr const char* IsMinimalSet =
    ROVELIN_TEXT(" to minimalny zbiór implikantów stanowiący rozwiązanie.");
// After the learner's set when other sets are as small: "Inne minimalne zbiory: 1 3; 2 4."
inline constexpr const char* OtherMinimalSets = ROVELIN_TEXT("Inne minimalne zbiory: ");
inline constexpr const char* MistakesMade = ROVELIN_TEXT("Popełnionych błędów: ");
inline constexpr const char* HintsGiven = ROVELIN_TEXT("Udzielonych podpowiedzi: ");
// The report of a finished learning session, saved or printed: a heading, the table's
// name, its dimensions and rows, then the report's lines as the commentary shows them.
inline constexpr const char* ReportHeading = ROVELIN_TEXT("Rovelin – raport z nauki");
inline constexpr const char* ReportTable = ROVELIN_TEXT("Tabela: ");
inline constexpr const char* ReportDimensions =
    ROVELIN_TEXT("Elementy wejściowe: %1, wiersze jedynkowe: %2, wiersze zerowe: %3.");
inline constexpr const char* ReportOnesRows = ROVELIN_TEXT("Wartości wierszy jedynkowych: ");
inline constexpr const char* ReportZerosRows = ROVELIN_TEXT("Wartości wierszy zerowych: ");
inline constexpr const char* SaveReport = ROVELIN_TEXT("Zapisz raport…");
inline constexpr const char* PrintReport = ROVELIN_TEXT("Drukuj raport…");
inline constexpr const char* SaveReportTitle = ROVELIN_TEXT("Zapisz raport");
inline constexpr const char* ReportFileName = ROVELIN_TEXT("raport");
inline constexpr const char* SolutionShownMeanwhile =
    ROVELIN_TEXT("Podczas przerwy w nauce wyświetlono rozwiązanie tej tabeli.");

}  // namespace rovelin::texts
