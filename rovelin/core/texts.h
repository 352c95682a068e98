#pragma once

// Every text that rovelin shows to its user, in Polish (UTF-8), kept in this one place so
// that a translation can be added here. The texts are used exactly as they stand,
// including their blanks and their "\r\n" line breaks.
namespace rovelin::texts {

// Window, files and help.
inline constexpr const char* WindowTitle = "Rovelin";
inline constexpr const char* TitlePrefix = "Rovelin - ";
inline constexpr const char* Untitled = "beznazwy";
inline constexpr const char* HelpFile = "POMOC.HLP";
inline constexpr const char* HelpWindowTitle = "Rovelin - Pomoc";
inline constexpr const char* ErrorCaption = "Błąd";
inline constexpr const char* UnexpectedError = "Wystąpił nieoczekiwany błąd. Program działa dalej.";
inline constexpr const char* NoTable =
    "Brak tabeli! Zatwierdź wymiary tabeli lub wczytaj dane z pliku.";
inline constexpr const char* FileFilter = "Tekstowe (*.txt);;Wszystkie pliki (*)";
inline constexpr const char* FileExtension = "txt";
inline constexpr const char* OpenDialogTitle = "Otwórz";
inline constexpr const char* SaveDialogTitle = "Zapisz jako";
inline constexpr const char* NothingToSave = "Brak danych do zapisu.";
inline constexpr const char* BadFileName = "Niewłaściwa nazwa pliku";
inline constexpr const char* CannotSaveFile = "Nie można zapisać pliku ";
inline constexpr const char* CannotOpenPrefix = "Nie można otworzyć pliku „";
inline constexpr const char* NoSuchFile = "”: nie ma takiego pliku.";
inline constexpr const char* NotAFile = "”: to nie jest plik.";
inline constexpr const char* SaveChangesQuestion = "Tabela została zmieniona. Czy zapisać zmiany?";
// Why a file is no data file: "Plik nie jest plikiem danych programu Rovelin.", a line
// break, then "W linii 4 oczekiwano „1:” i wartości wiersza jedynkowego od 0 do 15, a
// znaleziono „1:99”." or "..., a plik się kończy."
inline constexpr const char* NotADataFile = "Plik nie jest plikiem danych programu Rovelin.";
inline constexpr const char* EmptyDataFile = "Plik jest pusty, więc nie zawiera danych tabeli.";
inline constexpr const char* DataFileTooLarge =
    "Plik jest o wiele większy, niż może być plik danych.";
inline constexpr const char* InLine = "W linii ";
inline constexpr const char* Expected = " oczekiwano ";
inline constexpr const char* ButFound = ", a znaleziono „";
inline constexpr const char* QuoteEnd = "”.";
inline constexpr const char* FileEnds = ", a plik się kończy.";
// The counts end with their largest value: 20, or what 2^n different rows leave.
inline constexpr const char* ExpectColumns = "„n-” i liczby elementów wejściowych od 2 do ";
inline constexpr const char* ExpectOnesRows = "„1-” i liczby wierszy jedynkowych od 1 do ";
inline constexpr const char* ExpectZerosRows = "„0-” i liczby wierszy zerowych od 1 do ";
inline constexpr const char* ExpectEnd = "końca danych";
inline constexpr const char* ExpectOnesValue = "„1:” i wartości wiersza jedynkowego od 0 do ";
inline constexpr const char* ExpectZerosValue = "„0:” i wartości wiersza zerowego od 0 do ";
inline constexpr const char* TableUnchanged = "Tabela na ekranie pozostaje bez zmian.";
inline constexpr const char* RecentFileGonePrefix = "Plik „";
inline constexpr const char* RecentFileGoneSuffix =
    "” już nie istnieje. Usunięto go z listy ostatnio otwieranych plików.";
inline constexpr const char* RecentFilesHint = "Ostatnio otwierane pliki";
inline constexpr const char* NoRecentFiles = "(brak)";

// Tool bar hints and captions.
inline constexpr const char* HintOpen = "Otwórz plik";
inline constexpr const char* HintSave = "Zapisz plik";
inline constexpr const char* HintSaveAs = "Zapisz jako";
inline constexpr const char* HintVariables = "Liczba elementów wejściowych";
inline constexpr const char* HintOnesRows = "Liczba wierszy jedynkowych";
inline constexpr const char* HintZerosRows = "Liczba wierszy zerowych";
inline constexpr const char* HintCreateTable = "Tworzenie tabeli";
inline constexpr const char* HintRandomData = "Losowanie danych";
inline constexpr const char* HintRunAll = "Wykonaj algorytm";
inline constexpr const char* HintStepByStep = "Krok po kroku";
inline constexpr const char* HintCheckImplicant = "Sprawdzanie, czy jest implikantem";
inline constexpr const char* HintNextImplicant = "Następny implikant";
inline constexpr const char* HintReduction = "Redukcja implikantów";
inline constexpr const char* HintSlowDown = "Spowolnienie";
inline constexpr const char* HintTempo = "Tempo";
// Under the tempo slider: "szybciej" at its left end and the pause between steps,
// "0,75 s", at its right end; the hint says the rest.
inline constexpr const char* TempoDirections =
    "przerwa między krokami. W lewo szybciej, w prawo wolniej.";
inline constexpr const char* TempoFaster = "szybciej";
// The state of a run, under the table.
inline constexpr const char* RunInProgress = "Trwa wykonywanie algorytmu.";
inline constexpr const char* RunPaused =
    "Przebieg wstrzymany. Naciśnij jeden z przycisków przebiegu, aby kontynuować.";
inline constexpr const char* HintMode = "Wizualizacja/Test";
inline constexpr const char* HintHelp = "Pomoc";
inline constexpr const char* ConfirmAnswer = "Zatwierdzenie odpowiedzi";
inline constexpr const char* DontKnowAnswer = "Nie znam odpowiedzi";

// The run's commentary: the data check and the implicant search.
inline constexpr const char* RepeatedRow =
    "Wiersz jest powtórzony!\r\nZmodyfikuj dane tak, aby nie było żadnych jednakowych wierszy.";
inline constexpr const char* CheckingPrefix = "Sprawdzam, czy ";
inline constexpr const char* CheckingIsPrime = " jest implikantem prostym.";
inline constexpr const char* CheckingCondition =
    " Aby tak było, nie może on pochłaniać żadnego wyrażenia ze zbioru czynników zera.";
inline constexpr const char* CoversZerosRow =
    " wchodzi w skład wyrażenia ze zbioru czynników zera, więc nie jest implikantem.";
inline constexpr const char* IsPrimeImplicant = " jest implikantem prostym. ";
inline constexpr const char* CoversNoZerosRow = "Nie pochłania żadnego czynnika zera.";
inline constexpr const char* RecordingPrefix = "Dopisuję implikant ";
inline constexpr const char* RecordingNumber = " do tabeli pod numerem ";
inline constexpr const char* RecordingRows =
    " i zaznaczam wszystkie pochłaniane przez niego wyrażenia.";
inline constexpr const char* SearchDone =
    "Znalezione implikanty pochłonęły wszystkie składniki jedynki (wiersze jedynkowe). "
    "Przystępuję do sprawdzenia, czy można zredukować zbiór implikantów.";

// The reduction's commentary.
inline constexpr const char* EssentialRowsPrefix =
    "Zaznaczam wiersze pochłaniane tylko przez pojedyncze implikanty: ";
inline constexpr const char* EssentialRowsSuffix =
    ". Implikanty zasadnicze muszą się znaleźć w rozwiązaniu.";
// The two steps above when no implicant is essential.
inline constexpr const char* NoEssentialRows =
    "Żaden wiersz nie jest pochłaniany tylko przez jeden implikant, więc nie ma implikantów "
    "zasadniczych.";
inline constexpr const char* NoEssentialCover =
    "Nie ma implikantów zasadniczych, więc żaden wiersz nie jest jeszcze pokryty.";
inline constexpr const char* SetAsidePrefix = "\r\nImplikanty: ";
inline constexpr const char* SetAsideSuffix =
    " nie wejdą do rozwiązania, bo pokrywają tylko składniki już pokryte przez któryś z "
    "implikantów zasadniczych.";
inline constexpr const char* SetAsideOnePrefix = "\r\nImplikant ";
inline constexpr const char* SetAsideOneSuffix =
    " nie wejdzie do rozwiązania, bo pokrywa tylko składniki już pokryte przez któryś z "
    "implikantów zasadniczych.";
inline constexpr const char* EssentialCoverPrefix =
    "Zaznaczam wszystkie wiersze pochłaniane przez implikanty zasadnicze: ";
inline constexpr const char* EssentialSufficePrefix = "Zredukowany zbiór implikantów ";
inline constexpr const char* EssentialSufficeSuffix =
    " wystarcza do pokrycia wszystkich wierszy jedynkowych. To koniec algorytmu.";
inline constexpr const char* AllEssentialPrefix = "Implikanty ";
inline constexpr const char* AllEssentialSuffix =
    " pochłaniają wszystkie wiersze jedynkowe. Nie można zredukować zbioru implikantów. To koniec "
    "algorytmu.";
inline constexpr const char* SubsetTriedPrefix = "Sprawdzam, czy implikanty ";
inline constexpr const char* SubsetTriedSuffix =
    " wystarczą do pokrycia wszystkich wierszy jedynkowych.";
inline constexpr const char* SubsetFoundPrefix = "Zredukowany zbiór implikantów ";
inline constexpr const char* SubsetFoundSuffix =
    " wystarcza do pokrycia wszystkich wierszy. To koniec algorytmu.";
inline constexpr const char* FunctionIs = "Funkcja ma postać:";
// After the function: every minimal set of the implicants found, "1 2; 1 3." (with
// "; …" before the full stop when not all are listed), or that the solution is the only
// one; then, when all prime implicants give a smaller function, that function and why
// the method did not find it.
inline constexpr const char* EveryMinimalSet = "Minimalne zbiory implikantów: ";
inline constexpr const char* MoreMinimalSets = "; …";
inline constexpr const char* OnlyMinimalSet = "To jedyny minimalny zbiór implikantów.";
inline constexpr const char* SmallerFunctionIs =
    "Wybierając spośród wszystkich implikantów prostych funkcji, można ją zapisać krócej:";
inline constexpr const char* WhyMethodMissedIt =
    "Metoda wybiera tylko spośród implikantów znalezionych wiersz po wierszu, po jednym dla "
    "każdego niepokrytego wiersza jedynkowego.";

// The learning mode.
inline constexpr const char* MarkImplicant = "Zaznacz implikant prosty.";
inline constexpr const char* NothingChosen = "Nie wybrano żadnego implikanta.";
inline constexpr const char* RowAlreadyCovered =
    "Wiersz jest już pokryty przez inny implikant. Szukaj implikanta w pierwszym niepokrytym "
    "wierszu.";
inline constexpr const char* NotFirstUncoveredRow = "To nie jest pierwszy niepokryty wiersz.";
inline constexpr const char* TermCoversZerosRow =
    "To nie jest implikant, bo pochłania również wiersz zerowy.";
inline constexpr const char* TooManyLiterals =
    "To nie jest implikant prosty, bo zawiera za dużą liczbę literałów.";
inline constexpr const char* RightImplicantMarkAbsorbed =
    "Znaleziono właściwy implikant. Zostaje dopisany do tablicy implikantów. Zaznacz wiersze "
    "pochłaniane przez ten implikant.";
inline constexpr const char* RightImplicantMarkCovered =
    "Znaleziono właściwy implikant. Zostaje dopisany do tablicy implikantów. Zaznacz wiersze "
    "pokrywane przez ten implikant.";
inline constexpr const char* KeepSearchOrder =
    "Ten implikant nie został znaleziony według przyjętego algorytmu poszukiwania. Zachowaj "
    "kolejność sprawdzania kolejnych implikantów.";
inline constexpr const char* MarkCoveredRows =
    "Zaznacz wszystkie wiersze pochłaniane przez znaleziony implikant.";
inline constexpr const char* FindNextImplicant = "Szukaj kolejnego implikanta.";
inline constexpr const char* ChooseMinimalSet =
    "Zaznacz minimalny zbiór implikantów, mogący pokryć wszystkie wiersze jedynkowe.";
inline constexpr const char* WrongRows = "Nie zaznaczono właściwych wierszy.";
inline constexpr const char* FewerSuffice = "Wiersze można pokryć mniejszą liczbą implikantów niż ";
inline constexpr const char* NotAllCovered = "Nie wszystkie wiersze zostały pokryte.";
inline constexpr const char* IsMinimalSet =
    " to minimalny zbiór implikantów stanowiący rozwiązanie.";
// After the learner's set when other sets are as small: "Inne minimalne zbiory: 1 3; 2 4."
inline constexpr const char* OtherMinimalSets = "Inne minimalne zbiory: ";
inline constexpr const char* MistakesMade = "Popełnionych błędów: ";
inline constexpr const char* HintsGiven = "Udzielonych podpowiedzi: ";
inline constexpr const char* SolutionShownMeanwhile =
    "Podczas przerwy w nauce wyświetlono rozwiązanie tej tabeli.";

}  // namespace rovelin::texts
