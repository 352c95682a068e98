<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="pl_PL">
<context>
    <name>rovelin::texts</name>
    <message>
        <source>Rovelin</source>
        <translation>Rovelin</translation>
    </message>
    <message>
        <source>Rovelin - </source>
        <translation>Rovelin - </translation>
    </message>
    <message>
        <source>beznazwy</source>
        <translation>untitled</translation>
    </message>
    <message>
        <source>Rovelin - Pomoc</source>
        <translation>Rovelin - Help</translation>
    </message>
    <message>
        <source>Błąd</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Wystąpił nieoczekiwany błąd. Program działa dalej.</source>
        <translation>An unexpected error occurred. The program goes on.</translation>
    </message>
    <message>
        <source>Brak tabeli! Zatwierdź wymiary tabeli lub wczytaj dane z pliku.</source>
        <translation>No table! Confirm the dimensions of the table or read the data from a file.</translation>
    </message>
    <message>
        <source>Tekstowe (*.txt);;Wszystkie pliki (*)</source>
        <translation>Text files (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>Otwórz</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Zapisz jako</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Brak danych do zapisu.</source>
        <translation>There is no data to save.</translation>
    </message>
    <message>
        <source>Niewłaściwa nazwa pliku</source>
        <translation>Invalid file name</translation>
    </message>
    <message>
        <source>Nie można zapisać pliku </source>
        <translation>Cannot save the file </translation>
    </message>
    <message>
        <source>Nie można otworzyć pliku „</source>
        <translation>Cannot open the file “</translation>
    </message>
    <message>
        <source>”: nie ma takiego pliku.</source>
        <translation>”: there is no such file.</translation>
    </message>
    <message>
        <source>”: to nie jest plik.</source>
        <translation>”: it is not a file.</translation>
    </message>
    <message>
        <source>Tabela została zmieniona. Czy zapisać zmiany?</source>
        <translation>The table has changed. Save the changes?</translation>
    </message>
    <message>
        <source>Plik nie jest plikiem danych programu Rovelin.</source>
        <translation>The file is not a data file of Rovelin.</translation>
    </message>
    <message>
        <source>Plik jest pusty, więc nie zawiera danych tabeli.</source>
        <translation>The file is empty, so it holds no table data.</translation>
    </message>
    <message>
        <source>Plik jest o wiele większy, niż może być plik danych.</source>
        <translation>The file is far larger than a data file can be.</translation>
    </message>
    <message>
        <source>W linii </source>
        <translation>Line </translation>
    </message>
    <message>
        <source> oczekiwano </source>
        <translation> should hold </translation>
    </message>
    <message>
        <source>, a znaleziono „</source>
        <translation>, but holds “</translation>
    </message>
    <message>
        <source>”.</source>
        <translation>”.</translation>
    </message>
    <message>
        <source>, a plik się kończy.</source>
        <translation>, but the file ends.</translation>
    </message>
    <message>
        <source>„n-” i liczby elementów wejściowych od 2 do </source>
        <translation>“n-” and the number of input elements from 2 to </translation>
    </message>
    <message>
        <source>„1-” i liczby wierszy jedynkowych od 1 do </source>
        <translation>“1-” and the number of ones rows from 1 to </translation>
    </message>
    <message>
        <source>„0-” i liczby wierszy zerowych od 1 do </source>
        <translation>“0-” and the number of zeros rows from 1 to </translation>
    </message>
    <message>
        <source>końca danych</source>
        <translation>the end of the data</translation>
    </message>
    <message>
        <source>„1:” i wartości wiersza jedynkowego od 0 do </source>
        <translation>“1:” and the value of a ones row from 0 to </translation>
    </message>
    <message>
        <source>„0:” i wartości wiersza zerowego od 0 do </source>
        <translation>“0:” and the value of a zeros row from 0 to </translation>
    </message>
    <message>
        <source>Tabela na ekranie pozostaje bez zmian.</source>
        <translation>The table on the screen stays as it was.</translation>
    </message>
    <message>
        <source>Plik „</source>
        <translation>The file “</translation>
    </message>
    <message>
        <source>” już nie istnieje. Usunięto go z listy ostatnio otwieranych plików.</source>
        <translation>” no longer exists. It has been removed from the recently opened files.</translation>
    </message>
    <message>
        <source>Ostatnio otwierane pliki</source>
        <translation>Recently opened files</translation>
    </message>
    <message>
        <source>(brak)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Otwórz plik</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Zapisz plik</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Liczba elementów wejściowych</source>
        <translation>Number of input elements</translation>
    </message>
    <message>
        <source>Liczba wierszy jedynkowych</source>
        <translation>Number of ones rows</translation>
    </message>
    <message>
        <source>Liczba wierszy zerowych</source>
        <translation>Number of zeros rows</translation>
    </message>
    <message>
        <source>Tworzenie tabeli</source>
        <translation>Create the table</translation>
    </message>
    <message>
        <source>Losowanie danych</source>
        <translation>Random data</translation>
    </message>
    <message>
        <source>Wykonaj algorytm</source>
        <translation>Run the algorithm</translation>
    </message>
    <message>
        <source>Krok po kroku</source>
        <translation>Step by step</translation>
    </message>
    <message>
        <source>Sprawdzanie, czy jest implikantem</source>
        <translation>Check whether it is an implicant</translation>
    </message>
    <message>
        <source>Następny implikant</source>
        <translation>Next implicant</translation>
    </message>
    <message>
        <source>Redukcja implikantów</source>
        <translation>Reduction of the implicants</translation>
    </message>
    <message>
        <source>Spowolnienie</source>
        <translation>Slow down</translation>
    </message>
    <message>
        <source>Tempo</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>przerwa między krokami. W lewo szybciej, w prawo wolniej.</source>
        <translation>the pause between steps. Left is faster, right is slower.</translation>
    </message>
    <message>
        <source>szybciej</source>
        <translation>faster</translation>
    </message>
    <message>
        <source>Trwa wykonywanie algorytmu.</source>
        <translation>The algorithm is running.</translation>
    </message>
    <message>
        <source>Przebieg wstrzymany. Naciśnij jeden z przycisków przebiegu, aby kontynuować.</source>
        <translation>The run is paused. Press one of the run buttons to go on.</translation>
    </message>
    <message>
        <source>Wizualizacja/Test</source>
        <translation>Visualization/Test</translation>
    </message>
    <message>
        <source>Pomoc</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Zatwierdzenie odpowiedzi</source>
        <translation>Confirm the answer</translation>
    </message>
    <message>
        <source>Nie znam odpowiedzi</source>
        <translation>I don&apos;t know the answer</translation>
    </message>
    <message>
        <source>Wiersz jest powtórzony!<byte value="xd"/>
Zmodyfikuj dane tak, aby nie było żadnych jednakowych wierszy.</source>
        <translation>The row is repeated!<byte value="xd"/>
Change the data so that no two rows are the same.</translation>
    </message>
    <message>
        <source>Sprawdzam, czy </source>
        <translation>Checking whether </translation>
    </message>
    <message>
        <source> jest implikantem prostym.</source>
        <translation> is a prime implicant.</translation>
    </message>
    <message>
        <source> Aby tak było, nie może on pochłaniać żadnego wyrażenia ze zbioru czynników zera.</source>
        <translation> For that it must not absorb any term of the zeros set.</translation>
    </message>
    <message>
        <source> wchodzi w skład wyrażenia ze zbioru czynników zera, więc nie jest implikantem.</source>
        <translation> is part of a term of the zeros set, so it is not an implicant.</translation>
    </message>
    <message>
        <source> jest implikantem prostym. </source>
        <translation> is a prime implicant. </translation>
    </message>
    <message>
        <source>Nie pochłania żadnego czynnika zera.</source>
        <translation>It absorbs no term of the zeros set.</translation>
    </message>
    <message>
        <source>Dopisuję implikant </source>
        <translation>Adding the implicant </translation>
    </message>
    <message>
        <source> do tabeli pod numerem </source>
        <translation> to the table as number </translation>
    </message>
    <message>
        <source> i zaznaczam wszystkie pochłaniane przez niego wyrażenia.</source>
        <translation> and marking every term it absorbs.</translation>
    </message>
    <message>
        <source>Znalezione implikanty pochłonęły wszystkie składniki jedynki (wiersze jedynkowe). Przystępuję do sprawdzenia, czy można zredukować zbiór implikantów.</source>
        <translation>The implicants found have absorbed every term of the ones (the ones rows). Now checking whether the set of implicants can be reduced.</translation>
    </message>
    <message>
        <source>Zaznaczam wiersze pochłaniane tylko przez pojedyncze implikanty: </source>
        <translation>Marking the rows absorbed by a single implicant only: </translation>
    </message>
    <message>
        <source>. Implikanty zasadnicze muszą się znaleźć w rozwiązaniu.</source>
        <translation>. The essential implicants must be in the solution.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Implikanty: </source>
        <translation><byte value="xd"/>
The implicants </translation>
    </message>
    <message>
        <source> nie wejdą do rozwiązania, bo pokrywają tylko składniki już pokryte przez któryś z implikantów zasadniczych.</source>
        <translation> will not be in the solution: they cover only terms that an essential implicant already covers.</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Implikant </source>
        <translation><byte value="xd"/>
The implicant </translation>
    </message>
    <message>
        <source> nie wejdzie do rozwiązania, bo pokrywa tylko składniki już pokryte przez któryś z implikantów zasadniczych.</source>
        <translation> will not be in the solution: it covers only terms that an essential implicant already covers.</translation>
    </message>
    <message>
        <source>Zaznaczam wszystkie wiersze pochłaniane przez implikanty zasadnicze: </source>
        <translation>Marking every row absorbed by the essential implicants: </translation>
    </message>
    <message>
        <source>Zredukowany zbiór implikantów </source>
        <translation>The reduced set of implicants </translation>
    </message>
    <message>
        <source> wystarcza do pokrycia wszystkich wierszy jedynkowych. To koniec algorytmu.</source>
        <translation> covers all the ones rows. This is the end of the algorithm.</translation>
    </message>
    <message>
        <source>Implikanty </source>
        <translation>The implicants </translation>
    </message>
    <message>
        <source> pochłaniają wszystkie wiersze jedynkowe. Nie można zredukować zbioru implikantów. To koniec algorytmu.</source>
        <translation> absorb all the ones rows. The set of implicants cannot be reduced. This is the end of the algorithm.</translation>
    </message>
    <message>
        <source>Sprawdzam, czy implikanty </source>
        <translation>Checking whether the implicants </translation>
    </message>
    <message>
        <source> wystarczą do pokrycia wszystkich wierszy jedynkowych.</source>
        <translation> suffice to cover all the ones rows.</translation>
    </message>
    <message>
        <source> wystarcza do pokrycia wszystkich wierszy. To koniec algorytmu.</source>
        <translation> covers all the rows. This is the end of the algorithm.</translation>
    </message>
    <message>
        <source>Funkcja ma postać:</source>
        <translation>The function is:</translation>
    </message>
    <message>
        <source>Zaznacz implikant prosty.</source>
        <translation>Mark a prime implicant.</translation>
    </message>
    <message>
        <source>Nie wybrano żadnego implikanta.</source>
        <translation>No implicant has been chosen.</translation>
    </message>
    <message>
        <source>Wiersz jest już pokryty przez inny implikant. Szukaj implikanta w pierwszym niepokrytym wierszu.</source>
        <translation>The row is already covered by another implicant. Look for an implicant in the first row not covered yet.</translation>
    </message>
    <message>
        <source>To nie jest pierwszy niepokryty wiersz.</source>
        <translation>This is not the first row not covered yet.</translation>
    </message>
    <message>
        <source>To nie jest implikant, bo pochłania również wiersz zerowy.</source>
        <translation>This is not an implicant: it also absorbs a zeros row.</translation>
    </message>
    <message>
        <source>To nie jest implikant prosty, bo zawiera za dużą liczbę literałów.</source>
        <translation>This is not a prime implicant: it has too many literals.</translation>
    </message>
    <message>
        <source>Znaleziono właściwy implikant. Zostaje dopisany do tablicy implikantów. Zaznacz wiersze pochłaniane przez ten implikant.</source>
        <translation>The right implicant has been found and is added to the table of implicants. Mark the rows this implicant absorbs.</translation>
    </message>
    <message>
        <source>Znaleziono właściwy implikant. Zostaje dopisany do tablicy implikantów. Zaznacz wiersze pokrywane przez ten implikant.</source>
        <translation>The right implicant has been found and is added to the table of implicants. Mark the rows this implicant covers.</translation>
    </message>
    <message>
        <source>Ten implikant nie został znaleziony według przyjętego algorytmu poszukiwania. Zachowaj kolejność sprawdzania kolejnych implikantów.</source>
        <translation>This implicant is not the one the search algorithm finds. Keep the order in which the implicants are checked.</translation>
    </message>
    <message>
        <source>Zaznacz wszystkie wiersze pochłaniane przez znaleziony implikant.</source>
        <translation>Mark every row the implicant found absorbs.</translation>
    </message>
    <message>
        <source>Szukaj kolejnego implikanta.</source>
        <translation>Look for the next implicant.</translation>
    </message>
    <message>
        <source>Zaznacz minimalny zbiór implikantów, mogący pokryć wszystkie wiersze jedynkowe.</source>
        <translation>Mark a minimal set of implicants that covers all the ones rows.</translation>
    </message>
    <message>
        <source>Nie zaznaczono właściwych wierszy.</source>
        <translation>The rows marked are not the right ones.</translation>
    </message>
    <message>
        <source>Wiersze można pokryć mniejszą liczbą implikantów niż </source>
        <translation>The rows can be covered by fewer implicants than </translation>
    </message>
    <message>
        <source>Nie wszystkie wiersze zostały pokryte.</source>
        <translation>Not every row is covered.</translation>
    </message>
    <message>
        <source> to minimalny zbiór implikantów stanowiący rozwiązanie.</source>
        <translation> is a minimal set of implicants and the solution.</translation>
    </message>
    <message>
        <source>Popełnionych błędów: </source>
        <translation>Mistakes made: </translation>
    </message>
    <message>
        <source>Udzielonych podpowiedzi: </source>
        <translation>Hints given: </translation>
    </message>
    <message>
        <source>Podczas przerwy w nauce wyświetlono rozwiązanie tej tabeli.</source>
        <translation>The solution of this table was shown during a break in the learning.</translation>
    </message>
    <message>
        <source>Żaden wiersz nie jest pochłaniany tylko przez jeden implikant, więc nie ma implikantów zasadniczych.</source>
        <translation>No row is absorbed by one implicant alone, so there are no essential implicants.</translation>
    </message>
    <message>
        <source>Nie ma implikantów zasadniczych, więc żaden wiersz nie jest jeszcze pokryty.</source>
        <translation>There are no essential implicants, so no row is covered yet.</translation>
    </message>
    <message>
        <source>Minimalne zbiory implikantów: </source>
        <translation>Minimal sets of implicants: </translation>
    </message>
    <message>
        <source>; …</source>
        <translation>; …</translation>
    </message>
    <message>
        <source>To jedyny minimalny zbiór implikantów.</source>
        <translation>It is the only minimal set of implicants.</translation>
    </message>
    <message>
        <source>Wybierając spośród wszystkich implikantów prostych funkcji, można ją zapisać krócej:</source>
        <translation>Choosing among all the prime implicants of the function, it can be written shorter:</translation>
    </message>
    <message>
        <source>Metoda wybiera tylko spośród implikantów znalezionych wiersz po wierszu, po jednym dla każdego niepokrytego wiersza jedynkowego.</source>
        <translation>The method chooses only among the implicants found row by row, one for each ones row not yet covered.</translation>
    </message>
    <message>
        <source>Inne minimalne zbiory: </source>
        <translation>Other minimal sets: </translation>
    </message>
    <message>
        <source>Aby zacząć, utwórz tabelę: ustaw na pasku narzędzi liczbę elementów wejściowych, wierszy jedynkowych i wierszy zerowych, a potem naciśnij „Tworzenie tabeli” (Ctrl+N). Możesz też otworzyć plik z danymi (Ctrl+O).</source>
        <translation>To begin, create a table: set the numbers of input elements, ones rows and zeros rows on the tool bar, then press “Create the table” (Ctrl+N). You can also open a data file (Ctrl+O).</translation>
    </message>
    <message>
        <source>Utwórz tabelę (Ctrl+N) albo otwórz plik z danymi (Ctrl+O).</source>
        <translation>Create a table (Ctrl+N) or open a data file (Ctrl+O).</translation>
    </message>
    <message>
        <source>Kliknij komórki albo wpisz wartości wierszy, potem uruchom algorytm albo przejdź do nauki („Wizualizacja/Test”).</source>
        <translation>Click the cells or type the rows’ values, then run the algorithm or start learning (“Visualization/Test”).</translation>
    </message>
    <message>
        <source>Raport z nauki można zapisać albo wydrukować przyciskami pod komentarzem.</source>
        <translation>The learning report can be saved or printed with the buttons below the commentary.</translation>
    </message>
    <message>
        <source>Teraz: w wierszu jedynkowym nr %1, pierwszym niepokrytym, kliknij komórki literałów implikanta (kliknięta komórka staje się niebieska), a potem naciśnij „Zatwierdzenie odpowiedzi”.</source>
        <translation>Now: in ones row %1, the first one not covered, click the cells of the implicant’s literals (a clicked cell turns blue), then press “Confirm the answer”.</translation>
    </message>
    <message>
        <source>Teraz: kliknij każdy wiersz jedynkowy pochłaniany przez implikant %1 (zaznaczony wiersz staje się żółty, ponowne kliknięcie go odznacza), a potem naciśnij „Zatwierdzenie odpowiedzi”.</source>
        <translation>Now: click every ones row that implicant %1 absorbs (a marked row turns yellow, a second click unmarks it), then press “Confirm the answer”.</translation>
    </message>
    <message>
        <source>Wiersz jedynkowy nr %1: kliknij komórki implikanta i zatwierdź odpowiedź. „Nie znam odpowiedzi” pokazuje ją i liczy podpowiedź.</source>
        <translation>Ones row %1: click the implicant’s cells and confirm the answer. “I don&apos;t know the answer” shows it and counts a hint.</translation>
    </message>
    <message>
        <source>Kliknij wiersze pochłaniane przez implikant %1 i zatwierdź odpowiedź. „Nie znam odpowiedzi” pokazuje ją i liczy podpowiedź.</source>
        <translation>Click the rows that implicant %1 absorbs and confirm the answer. “I don&apos;t know the answer” shows it and counts a hint.</translation>
    </message>
    <message>
        <source>Wybierz implikanty na liście po prawej i zatwierdź odpowiedź. „Nie znam odpowiedzi” pokazuje ją i liczy podpowiedź.</source>
        <translation>Choose implicants in the list on the right and confirm the answer. “I don&apos;t know the answer” shows it and counts a hint.</translation>
    </message>
    <message>
        <source>Rovelin – raport z nauki</source>
        <translation>Rovelin – learning report</translation>
    </message>
    <message>
        <source>Tabela: </source>
        <translation>Table: </translation>
    </message>
    <message>
        <source>Elementy wejściowe: %1, wiersze jedynkowe: %2, wiersze zerowe: %3.</source>
        <translation>Input elements: %1, ones rows: %2, zeros rows: %3.</translation>
    </message>
    <message>
        <source>Wartości wierszy jedynkowych: </source>
        <translation>Values of the ones rows: </translation>
    </message>
    <message>
        <source>Wartości wierszy zerowych: </source>
        <translation>Values of the zeros rows: </translation>
    </message>
    <message>
        <source>Zapisz raport…</source>
        <translation>Save report…</translation>
    </message>
    <message>
        <source>Drukuj raport…</source>
        <translation>Print report…</translation>
    </message>
    <message>
        <source>Zapisz raport</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>raport</source>
        <translation>report</translation>
    </message>
    <message>
        <source>Użycie: rovelin [PLIK]
Uczy wyznaczania implikantów prostych metodą tablicy wierszy jedynkowych i zerowych.
PLIK, jeśli jest podany, to plik danych (.txt) do otwarcia.

  --help     wypisuje tę pomoc i kończy działanie
  --version  wypisuje wersję programu i kończy działanie</source>
        <translation>Usage: rovelin [FILE]
Teaches the ones-and-zeros table method of prime implicants.
FILE, when given, is a data file (.txt) to open.

  --help     show this help and exit
  --version  show the version and exit</translation>
    </message>
    <message>
        <source>%1,%2 s</source>
        <translation>%1.%2 s</translation>
    </message>
    <message>
        <source>Teraz: klikaj implikanty na liście po prawej, aby je wybrać albo odrzucić (wybrane są fioletowe i oznaczone „✔”), a potem naciśnij „Zatwierdzenie odpowiedzi”.</source>
        <translation>Now: click the implicants in the list on the right to choose or drop them (chosen ones are violet and marked “✔”), then press “Confirm the answer”.</translation>
    </message>
</context>
<context>
    <name>rovelin::ui::MainWindowView</name>
    <message>
        <source>Język</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Język programu</source>
        <translation>Language of the program</translation>
    </message>
    <message>
        <source>Systemowy</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Język zmieni się po ponownym uruchomieniu programu Rovelin.</source>
        <translation>The language changes when Rovelin is started again.</translation>
    </message>
    <message>
        <source>Komentarz</source>
        <translation>Commentary</translation>
    </message>
    <message>
        <source>Implikant %1: %2, wybrany</source>
        <translation>Implicant %1: %2, chosen</translation>
    </message>
    <message>
        <source>Implikant %1: %2</source>
        <translation>Implicant %1: %2</translation>
    </message>
</context>
<context>
    <name>rovelin::ui::TableView</name>
    <message>
        <source>Wiersz zerowy %1, kolumna %2: %3</source>
        <translation>Zeros row %1, column %2: %3</translation>
    </message>
    <message>
        <source>Wiersz jedynkowy %1, kolumna %2: %3</source>
        <translation>Ones row %1, column %2: %3</translation>
    </message>
    <message>
        <source>Wartość wiersza zerowego %1</source>
        <translation>Value of zeros row %1</translation>
    </message>
    <message>
        <source>Wartość wiersza jedynkowego %1</source>
        <translation>Value of ones row %1</translation>
    </message>
</context>
</TS>
