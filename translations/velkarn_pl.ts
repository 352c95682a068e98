<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>platform::qt::QtUi</name>
    <message>
        <source>Diagrams larger than the page</source>
        <translation>Schematy większe niż strona</translation>
    </message>
    <message>
        <source>&amp;Scaled down to fit the page</source>
        <translation>&amp;Pomniejszone do rozmiaru strony</translation>
    </message>
    <message>
        <source>&amp;Tiled at full size over several pages</source>
        <translation>&amp;W pełnym rozmiarze na kilku stronach</translation>
    </message>
</context>
<context>
    <name>velkarn::AboutBox</name>
    <message>
        <source>Interactive educational program 
<byte value="xd"/>for computer assisted design 
<byte value="xd"/>of switching circuits with 
<byte value="xd"/>Multiplexers and Demultiplexers</source>
        <translation>Interaktywny program dydaktyczny 
<byte value="xd"/>do komputerowo wspomaganego 
<byte value="xd"/>projektowania układów przełączających 
<byte value="xd"/>z multiplekserami i demultiplekserami</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>About Velkarn program</source>
        <translation>O programie Velkarn</translation>
    </message>
</context>
<context>
    <name>velkarn::CompareColumn</name>
    <message>
        <source>Structure</source>
        <translation>Struktura</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Multiplexers</source>
        <translation>Multipleksery</translation>
    </message>
    <message>
        <source>Demultiplexers</source>
        <translation>Demultipleksery</translation>
    </message>
    <message>
        <source>Gates</source>
        <translation>Bramki</translation>
    </message>
    <message>
        <source>Inverters</source>
        <translation>Inwertery</translation>
    </message>
    <message>
        <source>Inputs</source>
        <translation>Wejścia</translation>
    </message>
    <message>
        <source>Depth</source>
        <translation>Głębokość</translation>
    </message>
    <message>
        <source>Packages</source>
        <translation>Obudowy</translation>
    </message>
</context>
<context>
    <name>velkarn::CompareDialog</name>
    <message>
        <source>Function: %1</source>
        <translation>Funkcja: %1</translation>
    </message>
    <message>
        <source>Compare structures</source>
        <translation>Porównanie struktur</translation>
    </message>
</context>
<context>
    <name>velkarn::DesignDialog</name>
    <message>
        <source>Information!</source>
        <translation>Informacja!</translation>
    </message>
    <message>
        <source>Select the size of multiplexer and demultiplexer.   </source>
        <translation>Wybierz rozmiar multipleksera i demultipleksera.   </translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Ostrzeżenie!</translation>
    </message>
    <message>
        <source>Design structure</source>
        <translation>Struktura układu</translation>
    </message>
</context>
<context>
    <name>velkarn::DiagramSimulation</name>
    <message>
        <source>There is no circuit to simulate.</source>
        <translation>Nie ma układu do symulacji.</translation>
    </message>
    <message>
        <source>The circuit cannot be simulated: %1.</source>
        <translation>Nie można zasymulować układu: %1.</translation>
    </message>
    <message>
        <source>Stopped: the circuit gives F = %1 where the function is %2 (%3).</source>
        <translation>Zatrzymano: układ daje F = %1, a funkcja ma wartość %2 (%3).</translation>
    </message>
</context>
<context>
    <name>velkarn::DiagramViewLogic</name>
    <message>
        <source>Export diagram to BMP, JPEG or WMF</source>
        <translation>Eksport schematu do BMP, JPEG lub WMF</translation>
    </message>
    <message>
        <source>Export project to BMP, JPEG or WMF</source>
        <translation>Eksport projektu do BMP, JPEG lub WMF</translation>
    </message>
</context>
<context>
    <name>velkarn::FileCommands</name>
    <message>
        <source>Project files ( *.vkp)</source>
        <translation>Pliki projektów ( *.vkp)</translation>
    </message>
    <message>
        <source>File cannot be saved. 
<byte value="xd"/>File is read-only!</source>
        <translation>Nie można zapisać pliku. 
<byte value="xd"/>Plik jest tylko do odczytu!</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>File &quot;%1&quot; already exists. 
<byte value="xd"/>Do you want to replace it?</source>
        <translation>Plik „%1” już istnieje. 
<byte value="xd"/>Czy chcesz go zastąpić?</translation>
    </message>
    <message>
        <source>Cannot open the file!      </source>
        <translation>Nie można otworzyć pliku!      </translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Ostrzeżenie!</translation>
    </message>
    <message>
        <source>The file is too large to hold a function: %1 KB, where a function takes at most %2 KB.</source>
        <translation>Plik jest za duży, by zawierać funkcję: ma %1 KB, a funkcja zajmuje najwyżej %2 KB.</translation>
    </message>
    <message>
        <source>Open function</source>
        <translation>Otwórz funkcję</translation>
    </message>
    <message>
        <source>Velkarn File (*.vkf)</source>
        <translation>Plik programu Velkarn (*.vkf)</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message>
        <source>File saved!</source>
        <translation>Plik zapisany!</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Zapisz projekt jako</translation>
    </message>
    <message>
        <source>Save Function As</source>
        <translation>Zapisz funkcję jako</translation>
    </message>
    <message>
        <source>Velkarn Function Definition File (*.vkf)</source>
        <translation>Plik definicji funkcji programu Velkarn (*.vkf)</translation>
    </message>
</context>
<context>
    <name>velkarn::FunctionRuns</name>
    <message numerus="yes">
        <source>%n product</source>
        <translation>
            <numerusform>%n iloczyn</numerusform>
            <numerusform>%n iloczyny</numerusform>
            <numerusform>%n iloczynów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n products</source>
        <translation>
            <numerusform>%n iloczyn</numerusform>
            <numerusform>%n iloczyny</numerusform>
            <numerusform>%n iloczynów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n literal</source>
        <translation>
            <numerusform>%n literał</numerusform>
            <numerusform>%n literały</numerusform>
            <numerusform>%n literałów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n literals</source>
        <translation>
            <numerusform>%n literał</numerusform>
            <numerusform>%n literały</numerusform>
            <numerusform>%n literałów</numerusform>
        </translation>
    </message>
    <message>
        <source>Exact minimum: %1</source>
        <translation>Dokładne minimum: %1</translation>
    </message>
    <message>
        <source>Best cover found, minimum not proven: %1 (at least %2 needed)</source>
        <translation>Najlepsze znalezione pokrycie, minimum nieudowodnione: %1 (potrzeba co najmniej %2)</translation>
    </message>
    <message>
        <source>Fewest products, literals not proven minimal: %1</source>
        <translation>Najmniej iloczynów, minimalność liczby literałów nieudowodniona: %1</translation>
    </message>
    <message>
        <source>%1, %2; the usual cover has %3</source>
        <translation>%1, %2; zwykłe pokrycie ma %3</translation>
    </message>
    <message>
        <source>Found: %1 (the fewest)</source>
        <translation>Znaleziono: %1 (najmniej)</translation>
    </message>
    <message>
        <source>Found: %1 (at least %2)</source>
        <translation>Znaleziono: %1 (co najmniej %2)</translation>
    </message>
</context>
<context>
    <name>velkarn::Heading</name>
    <message>
        <source>Function after minimization:</source>
        <translation>Funkcja po minimalizacji:</translation>
    </message>
    <message>
        <source>Function:</source>
        <translation>Funkcja:</translation>
    </message>
    <message>
        <source>Realized in the structure:</source>
        <translation>Zrealizowana w strukturze:</translation>
    </message>
</context>
<context>
    <name>velkarn::InputDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Input data</source>
        <translation>Dane wejściowe</translation>
    </message>
    <message>
        <source>Exact minimum</source>
        <translation>Dokładne minimum</translation>
    </message>
    <message>
        <source>Discard the terms entered?</source>
        <translation>Odrzucić wprowadzone termy?</translation>
    </message>
</context>
<context>
    <name>velkarn::InterchangeCommands</name>
    <message>
        <source>The file cannot be opened.</source>
        <translation>Nie można otworzyć pliku.</translation>
    </message>
    <message>
        <source>Import PLA</source>
        <translation>Importuj PLA</translation>
    </message>
    <message>
        <source>PLA files (*.pla);;All files (*)</source>
        <translation>Pliki PLA (*.pla);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>File saved!</source>
        <translation>Plik zapisany!</translation>
    </message>
    <message>
        <source>There is no minimized function to export.</source>
        <translation>Nie ma zminimalizowanej funkcji do eksportu.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Export function as PLA</source>
        <translation>Eksportuj funkcję jako PLA</translation>
    </message>
    <message>
        <source>PLA files (*.pla)</source>
        <translation>Pliki PLA (*.pla)</translation>
    </message>
    <message>
        <source>Export circuit as BLIF</source>
        <translation>Eksportuj układ jako BLIF</translation>
    </message>
    <message>
        <source>BLIF files (*.blif)</source>
        <translation>Pliki BLIF (*.blif)</translation>
    </message>
    <message>
        <source>Export circuit as Verilog</source>
        <translation>Eksportuj układ jako Verilog</translation>
    </message>
    <message>
        <source>Verilog files (*.v)</source>
        <translation>Pliki Verilog (*.v)</translation>
    </message>
    <message>
        <source>The circuit cannot be written: %1.</source>
        <translation>Nie można zapisać układu: %1.</translation>
    </message>
    <message numerus="yes">
        <source>The file has %n outputs. Choose the one to import:</source>
        <translation>
            <numerusform>Plik ma %n wyjście. Wybierz to, które chcesz zaimportować:</numerusform>
            <numerusform>Plik ma %n wyjścia. Wybierz to, które chcesz zaimportować:</numerusform>
            <numerusform>Plik ma %n wyjść. Wybierz to, które chcesz zaimportować:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>velkarn::LiteralEntry</name>
    <message>
        <source>Enter the function in literal form:</source>
        <translation>Wpisz funkcję w postaci literałowej:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>ex. x9~x7x3~x0 + x4~x7</source>
        <translation>np. x9~x7x3~x0 + x4~x7</translation>
    </message>
</context>
<context>
    <name>velkarn::MainWindow</name>
    <message>
        <source>Velkarn (Untitled)</source>
        <translation>Velkarn (Bez nazwy)</translation>
    </message>
    <message>
        <source>No printer installed!   </source>
        <translation>Nie zainstalowano drukarki!   </translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Ostrzeżenie!</translation>
    </message>
    <message>
        <source>Critical error occured! Application may behave unstable.<byte value="xd"/>
Save the project and restart the application</source>
        <translation>Wystąpił błąd krytyczny! Program może działać niestabilnie.<byte value="xd"/>
Zapisz projekt i uruchom program ponownie</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Błąd!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?   </source>
        <translation>Zapisać zmiany w „%1” przed zamknięciem?   </translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Save changes to the function definition &quot;%1&quot; before closing?</source>
        <translation>Zapisać zmiany w definicji funkcji „%1” przed zamknięciem?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Save changes to &quot;%1&quot; before closing?</source>
        <translation>Zapisać zmiany w „%1” przed zamknięciem?</translation>
    </message>
    <message>
        <source>Save changes to the project &quot;%1&quot; before closing?</source>
        <translation>Zapisać zmiany w projekcie „%1” przed zamknięciem?</translation>
    </message>
    <message>
        <source>Save project?</source>
        <translation>Zapisać projekt?</translation>
    </message>
    <message>
        <source>Selected option enables you to save function and design structure definitions only.<byte value="xd"/>
If you want to obtain file in WMF format use the &quot;Export diagram&quot; option!</source>
        <translation>Wybrana opcja pozwala zapisać tylko definicje funkcji i struktury układu.<byte value="xd"/>
Aby otrzymać plik w formacie WMF, użyj opcji „Eksportuj schemat”!</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; no longer exists.
It has been removed from the recent files.</source>
        <translation>Plik „%1” już nie istnieje.
Usunięto go z listy ostatnich plików.</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Ostatnie pliki</translation>
    </message>
</context>
<context>
    <name>velkarn::MapViewLogic</name>
    <message>
        <source>A map is drawn for functions of up to six variables.</source>
        <translation>Mapa jest rysowana dla funkcji co najwyżej sześciu zmiennych.</translation>
    </message>
    <message>
        <source>Minimize a function to see its map.</source>
        <translation>Zminimalizuj funkcję, aby zobaczyć jej mapę.</translation>
    </message>
    <message>
        <source> (essential)</source>
        <translation> (zasadniczy)</translation>
    </message>
    <message>
        <source>Minimal covers: %1</source>
        <translation>Pokrycia minimalne: %1</translation>
    </message>
    <message>
        <source> (there are more)</source>
        <translation> (jest ich więcej)</translation>
    </message>
    <message>
        <source> (may be incomplete)</source>
        <translation> (lista może być niepełna)</translation>
    </message>
    <message>
        <source>Term %1: in no product</source>
        <translation>Term %1: w żadnym iloczynie</translation>
    </message>
    <message>
        <source>Term %1: in %2</source>
        <translation>Term %1: w %2</translation>
    </message>
    <message>
        <source>Export map</source>
        <translation>Eksportuj mapę</translation>
    </message>
</context>
<context>
    <name>velkarn::Notice</name>
    <message>
        <source>No printer installed in the system!   </source>
        <translation>W systemie nie zainstalowano drukarki!   </translation>
    </message>
    <message>
        <source>Printing too big structures due to scaling may lead to illegible printout.<byte value="xd"/>
If you want to obtain clear printout use other graphical editor.</source>
        <translation>Drukowanie zbyt dużych struktur może przez skalowanie dać nieczytelny wydruk.<byte value="xd"/>
Aby otrzymać wyraźny wydruk, użyj innego edytora graficznego.</translation>
    </message>
    <message>
        <source>Only digits are allowed!</source>
        <translation>Dozwolone są tylko cyfry!</translation>
    </message>
    <message>
        <source>The number you have entered is too long!</source>
        <translation>Wpisana liczba jest za długa!</translation>
    </message>
    <message>
        <source>Number entered exceeds the range of allowed values! </source>
        <translation>Wpisana liczba wykracza poza zakres dozwolonych wartości! </translation>
    </message>
    <message>
        <source>Remove zero preciding the number! </source>
        <translation>Usuń zero poprzedzające liczbę! </translation>
    </message>
    <message>
        <source>Too many terms entered! Delete one if you want to add another</source>
        <translation>Wprowadzono za dużo termów! Usuń jeden, jeśli chcesz dodać inny</translation>
    </message>
    <message>
        <source>Ones</source>
        <translation>Jedynki</translation>
    </message>
    <message>
        <source>Zeros</source>
        <translation>Zera</translation>
    </message>
    <message>
        <source>Don&apos;t cares</source>
        <translation>Obojętne</translation>
    </message>
    <message>
        <source>Process stopped!</source>
        <translation>Proces zatrzymany!</translation>
    </message>
    <message>
        <source>Not enought memory!</source>
        <translation>Za mało pamięci!</translation>
    </message>
    <message>
        <source>Error occured while changing the string into number!</source>
        <translation>Wystąpił błąd podczas zamiany tekstu na liczbę!</translation>
    </message>
    <message>
        <source>Error occured while checking the function.</source>
        <translation>Wystąpił błąd podczas sprawdzania funkcji.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>Warning!</source>
        <translation>Ostrzeżenie!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Error!</source>
        <translation>Błąd!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Information!</source>
        <translation>Informacja!</translation>
    </message>
    <message>
        <source>No terms entered!   </source>
        <translation>Nie wprowadzono termów!   </translation>
    </message>
    <message>
        <source>Realization impossible! 
<byte value="xd"/>The number of supplied address inputs is not sufficient!   </source>
        <translation>Realizacja niemożliwa! 
<byte value="xd"/>Liczba dostępnych wejść adresowych jest niewystarczająca!   </translation>
    </message>
    <message>
        <source>Realization impossible in the multiplexer and demultiplexer structure.   </source>
        <translation>Realizacja w strukturze multipleksera i demultipleksera jest niemożliwa.   </translation>
    </message>
    <message>
        <source>Realization impossible! 
<byte value="xd"/>The function is constant: it needs no circuit.   </source>
        <translation>Realizacja niemożliwa! 
<byte value="xd"/>Funkcja jest stała: nie potrzebuje układu.   </translation>
    </message>
    <message>
        <source>The PLA file &quot;%1&quot; cannot be read. %2</source>
        <translation>Nie można odczytać pliku PLA „%1”. %2</translation>
    </message>
    <message>
        <source>File saving error! 
<byte value="xd"/>The file has not been saved!  </source>
        <translation>Błąd zapisu pliku! 
<byte value="xd"/>Plik nie został zapisany!  </translation>
    </message>
    <message>
        <source>Unknown picture format! 
<byte value="xd"/>Use a file name ending in .jpg, .bmp, .wmf, .png, .svg or .pdf.</source>
        <translation>Nieznany format rysunku! 
<byte value="xd"/>Podaj nazwę pliku zakończoną na .jpg, .bmp, .wmf, .png, .svg lub .pdf.</translation>
    </message>
    <message>
        <source>File saving error! 
<byte value="xd"/>The file cannot been saved!  
<byte value="xd"/>%1</source>
        <translation>Błąd zapisu pliku! 
<byte value="xd"/>Nie można zapisać pliku!  
<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Entered value exists in the group of: %1!   </source>
        <translation>Wpisana wartość jest już w grupie: %1!   </translation>
    </message>
    <message>
        <source>There is too much of terms written!
Maximal number of terms is %1</source>
        <translation>Wpisano za dużo termów!
Największa liczba termów to %1</translation>
    </message>
    <message>
        <source>Variable &quot;%1&quot; is not correct.
Variable must fit in the range from x0 to x9!</source>
        <translation>Zmienna „%1” jest niepoprawna.
Zmienna musi należeć do zakresu od x0 do x9!</translation>
    </message>
    <message>
        <source>Forbidden character &quot;%1&quot; has been used!!</source>
        <translation>Użyto niedozwolonego znaku „%1”!!</translation>
    </message>
    <message>
        <source>Variable &quot;~x&quot; is not correct!
Variable must fit in the range from x0 to x9!</source>
        <translation>Zmienna „~x” jest niepoprawna!
Zmienna musi należeć do zakresu od x0 do x9!</translation>
    </message>
    <message>
        <source>The number &quot;x%1&quot; exceeds the number of variables!
Variable must fit in the range from x0 to x9!</source>
        <translation>Numer „x%1” przekracza liczbę zmiennych!
Zmienna musi należeć do zakresu od x0 do x9!</translation>
    </message>
    <message>
        <source>An empty product term has been used!
Every product term must contain a variable from x0 to x9!</source>
        <translation>Użyto pustego iloczynu!
Każdy iloczyn musi zawierać zmienną od x0 do x9!</translation>
    </message>
    <message>
        <source>Realization impossible! 
<byte value="xd"/>The function text is not a sum of products: the text is empty.   </source>
        <translation>Realizacja niemożliwa! 
<byte value="xd"/>Tekst funkcji nie jest sumą iloczynów: tekst jest pusty.   </translation>
    </message>
    <message>
        <source>Realization impossible! 
<byte value="xd"/>The function text is not a sum of products: an empty term at position %1.   </source>
        <translation>Realizacja niemożliwa! 
<byte value="xd"/>Tekst funkcji nie jest sumą iloczynów: pusty iloczyn na pozycji %1.   </translation>
    </message>
    <message>
        <source>Realization impossible! 
<byte value="xd"/>The function text is not a sum of products: unexpected &quot;%1&quot; at position %2.   </source>
        <translation>Realizacja niemożliwa! 
<byte value="xd"/>Tekst funkcji nie jest sumą iloczynów: nieoczekiwany znak „%1” na pozycji %2.   </translation>
    </message>
    <message>
        <source>Realization impossible! 
<byte value="xd"/>The function text is not a sum of products: &quot;x&quot; without a variable number at position %1.   </source>
        <translation>Realizacja niemożliwa! 
<byte value="xd"/>Tekst funkcji nie jest sumą iloczynów: „x” bez numeru zmiennej na pozycji %1.   </translation>
    </message>
    <message>
        <source>Realization impossible! 
<byte value="xd"/>The function text is not a sum of products: an unfinished literal at position %1.   </source>
        <translation>Realizacja niemożliwa! 
<byte value="xd"/>Tekst funkcji nie jest sumą iloczynów: niedokończony literał na pozycji %1.   </translation>
    </message>
    <message>
        <source>Realization impossible! 
<byte value="xd"/>The function text is not a sum of products: the term &quot;%1&quot; names a variable both ways.   </source>
        <translation>Realizacja niemożliwa! 
<byte value="xd"/>Tekst funkcji nie jest sumą iloczynów: iloczyn „%1” zawiera zmienną zarazem zwykłą i zanegowaną.   </translation>
    </message>
    <message>
        <source>Realization impossible! 
<byte value="xd"/>The multiplexer and the demultiplexer must together have %1 address inputs, one for each variable of the function.   </source>
        <translation>Realizacja niemożliwa! 
<byte value="xd"/>Multiplekser i demultiplekser muszą mieć razem tyle wejść adresowych, ile funkcja ma zmiennych (%1): po jednym na każdą zmienną.   </translation>
    </message>
    <message>
        <source>The circuit needs more than 1024 elements!<byte value="xd"/>
The diagram shows only a part of it.</source>
        <translation>Układ wymaga więcej niż 1024 elementów!<byte value="xd"/>
Schemat pokazuje tylko jego część.</translation>
    </message>
    <message>
        <source>The circuit needs more than 16 groups of demultiplexer outputs!<byte value="xd"/>
The diagram shows only a part of it.</source>
        <translation>Układ wymaga więcej niż 16 grup wyjść demultiplekserów!<byte value="xd"/>
Schemat pokazuje tylko jego część.</translation>
    </message>
    <message>
        <source>Realization impossible! 
<byte value="xd"/>The circuit needs more than 1024 elements.   </source>
        <translation>Realizacja niemożliwa! 
<byte value="xd"/>Układ wymaga więcej niż 1024 elementów.   </translation>
    </message>
    <message>
        <source>Realization impossible! 
<byte value="xd"/>The circuit needs more than 16 groups of demultiplexer outputs.   </source>
        <translation>Realizacja niemożliwa! 
<byte value="xd"/>Układ wymaga więcej niż 16 grup wyjść demultiplekserów.   </translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Brak dostępu</translation>
    </message>
    <message>
        <source>Operation not permitted</source>
        <translation>Operacja niedozwolona</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Nie ma takiego pliku ani katalogu</translation>
    </message>
    <message>
        <source>Not a directory</source>
        <translation>To nie jest katalog</translation>
    </message>
    <message>
        <source>Is a directory</source>
        <translation>To jest katalog</translation>
    </message>
    <message>
        <source>Read-only file system</source>
        <translation>System plików tylko do odczytu</translation>
    </message>
    <message>
        <source>No space left on device</source>
        <translation>Brak miejsca na urządzeniu</translation>
    </message>
    <message>
        <source>Disk quota exceeded</source>
        <translation>Przekroczony limit dyskowy</translation>
    </message>
    <message>
        <source>Input/output error</source>
        <translation>Błąd wejścia/wyjścia</translation>
    </message>
    <message>
        <source>File name too long</source>
        <translation>Za długa nazwa pliku</translation>
    </message>
    <message>
        <source>Too many levels of symbolic links</source>
        <translation>Zbyt wiele poziomów dowiązań symbolicznych</translation>
    </message>
    <message>
        <source>File too large</source>
        <translation>Plik jest za duży</translation>
    </message>
    <message>
        <source>Too many open files</source>
        <translation>Zbyt wiele otwartych plików</translation>
    </message>
    <message>
        <source>Too many open files in system</source>
        <translation>Zbyt wiele otwartych plików w systemie</translation>
    </message>
    <message>
        <source>Text file busy</source>
        <translation>Plik wykonywalny jest zajęty</translation>
    </message>
    <message>
        <source>No such device or address</source>
        <translation>Nie ma takiego urządzenia ani adresu</translation>
    </message>
    <message>
        <source>Broken pipe</source>
        <translation>Przerwany potok</translation>
    </message>
    <message>
        <source>Device or resource busy</source>
        <translation>Urządzenie lub zasób jest zajęty</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Niepoprawny argument</translation>
    </message>
    <message>
        <source>The content could not be made</source>
        <translation>Nie udało się przygotować zawartości</translation>
    </message>
    <message>
        <source>Not a file, a character device or a FIFO</source>
        <translation>To nie jest plik, urządzenie znakowe ani kolejka FIFO</translation>
    </message>
    <message>
        <source>the file is longer than 2 MB.</source>
        <translation>plik jest dłuższy niż 2 MB.</translation>
    </message>
    <message>
        <source>the line is longer than 64 kB.</source>
        <translation>wiersz jest dłuższy niż 64 kB.</translation>
    </message>
    <message>
        <source>a control character; this is not a text file.</source>
        <translation>znak sterujący; to nie jest plik tekstowy.</translation>
    </message>
    <message>
        <source>expected %1 before the end of the data.</source>
        <translation>oczekiwano %1 przed końcem danych.</translation>
    </message>
    <message>
        <source>.i is given twice.</source>
        <translation>.i podano dwukrotnie.</translation>
    </message>
    <message>
        <source>expected the number of inputs after .i.</source>
        <translation>po .i oczekiwano liczby wejść.</translation>
    </message>
    <message>
        <source>the file has %1 inputs; velkarn takes at most 10.</source>
        <translation>liczba wejść w pliku: %1; velkarn przyjmuje najwyżej 10.</translation>
    </message>
    <message>
        <source>.o is given twice.</source>
        <translation>.o podano dwukrotnie.</translation>
    </message>
    <message>
        <source>expected the number of outputs (1 to 1024) after .o.</source>
        <translation>po .o oczekiwano liczby wyjść (od 1 do 1024).</translation>
    </message>
    <message>
        <source>.ilb names %1 inputs; .i gives %2.</source>
        <translation>liczba nazw wejść w .ilb: %1; .i podaje %2.</translation>
    </message>
    <message>
        <source>.ob names %1 outputs; .o gives %2.</source>
        <translation>liczba nazw wyjść w .ob: %1; .o podaje %2.</translation>
    </message>
    <message>
        <source>.type after the first cube.</source>
        <translation>.type po pierwszej kostce.</translation>
    </message>
    <message>
        <source>expected f, fd, fr or fdr after .type.</source>
        <translation>po .type oczekiwano f, fd, fr lub fdr.</translation>
    </message>
    <message>
        <source>the keyword %1 is not supported; expected .i, .o, .ilb, .ob, .p, .type or .e.</source>
        <translation>słowo kluczowe %1 nie jest obsługiwane; oczekiwano .i, .o, .ilb, .ob, .p, .type lub .e.</translation>
    </message>
    <message>
        <source>expected %1 before %2.</source>
        <translation>oczekiwano %1 przed %2.</translation>
    </message>
    <message>
        <source>%1 after the first cube.</source>
        <translation>%1 po pierwszej kostce.</translation>
    </message>
    <message>
        <source>expected %1 before the cubes.</source>
        <translation>oczekiwano %1 przed kostkami.</translation>
    </message>
    <message>
        <source>the cube has %1 columns; expected %2 inputs and %3 outputs.</source>
        <translation>liczba kolumn kostki: %1; oczekiwano wejść: %2 i wyjść: %3.</translation>
    </message>
    <message>
        <source>the character &apos;%1&apos; in input column %2; expected 0, 1 or -.</source>
        <translation>znak „%1” w kolumnie wejścia nr %2; oczekiwano 0, 1 lub -.</translation>
    </message>
    <message>
        <source>the character &apos;%1&apos; in output column %2; expected 0, 1, - or ~.</source>
        <translation>znak „%1” w kolumnie wyjścia nr %2; oczekiwano 0, 1, - lub ~.</translation>
    </message>
    <message>
        <source>term %1 of output %2 is both on and off (on line %3 as well).</source>
        <translation>term %1 wyjścia %2 jest zarazem jedynką i zerem (także w wierszu %3).</translation>
    </message>
    <message>
        <source>Line %1: %2</source>
        <translation>Wiersz %1: %2</translation>
    </message>
    <message>
        <source>The file has %1 outputs; choose one of: %2.</source>
        <translation>Liczba wyjść w pliku: %1; wybierz jedno z: %2.</translation>
    </message>
    <message>
        <source>The file has no output &quot;%1&quot;; choose one of: %2.</source>
        <translation>Plik nie ma wyjścia „%1”; wybierz jedno z: %2.</translation>
    </message>
</context>
<context>
    <name>velkarn::PictureExport</name>
    <message>
        <source>JPEG files ( *.jpg  );;BMP files ( *.BMP  );;WMF files ( *.wmf);;PNG files ( *.png  );;SVG files ( *.svg  );;PDF files ( *.pdf)</source>
        <translation>Pliki JPEG ( *.jpg  );;Pliki BMP ( *.BMP  );;Pliki WMF ( *.wmf);;Pliki PNG ( *.png  );;Pliki SVG ( *.svg  );;Pliki PDF ( *.pdf)</translation>
    </message>
</context>
<context>
    <name>velkarn::Printing</name>
    <message>
        <source>Page %1 - diagram row %2 of %3, column %4 of %5</source>
        <translation>Strona %1 - schemat, wiersz %2 z %3, kolumna %4 z %5</translation>
    </message>
    <message>
        <source>Page %1</source>
        <translation>Strona %1</translation>
    </message>
</context>
<context>
    <name>velkarn::ProgressDialog</name>
    <message>
        <source>Progress of minimization:</source>
        <translation>Postęp minimalizacji:</translation>
    </message>
    <message>
        <source>Minimization time:</source>
        <translation>Czas minimalizacji:</translation>
    </message>
    <message>
        <source>Searching for the exact minimum:</source>
        <translation>Szukanie dokładnego minimum:</translation>
    </message>
    <message>
        <source>Stopped: the best cover found is kept.</source>
        <translation>Zatrzymano: zachowano najlepsze znalezione pokrycie.</translation>
    </message>
    <message>
        <source>Progress of minimization: FINISHED!</source>
        <translation>Postęp minimalizacji: ZAKOŃCZONO!</translation>
    </message>
    <message>
        <source>Minimization time: %1s</source>
        <translation>Czas minimalizacji: %1 s</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Postęp</translation>
    </message>
    <message>
        <source>Stop process</source>
        <translation>Zatrzymaj proces</translation>
    </message>
    <message>
        <source>Close window</source>
        <translation>Zamknij okno</translation>
    </message>
    <message>
        <source>Generating zeros. Please wait...</source>
        <translation>Generowanie zer. Proszę czekać...</translation>
    </message>
</context>
<context>
    <name>velkarn::Structure</name>
    <message>
        <source>Multiplexer and Gates</source>
        <translation>Multiplekser i bramki</translation>
    </message>
    <message>
        <source>Multiplexer</source>
        <translation>Multiplekser</translation>
    </message>
    <message>
        <source>Demultiplexer</source>
        <translation>Demultiplekser</translation>
    </message>
    <message>
        <source>Multiplexer Tree</source>
        <translation>Drzewo multiplekserów</translation>
    </message>
    <message>
        <source>Multiplexer and Demultiplexer</source>
        <translation>Multiplekser i demultiplekser</translation>
    </message>
    <message>
        <source>NANDs only</source>
        <translation>tylko NAND</translation>
    </message>
    <message>
        <source>NORs only</source>
        <translation>tylko NOR</translation>
    </message>
    <message>
        <source>ANDs + ORs + NOTs</source>
        <translation>AND + OR + NOT</translation>
    </message>
</context>
<context>
    <name>velkarn::ui::AboutBoxView</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>velkarn::ui::CompareDialogView</name>
    <message>
        <source>&amp;Cheapest by:</source>
        <translation>&amp;Najtańsza według:</translation>
    </message>
    <message>
        <source>%1 marks the cheapest; click a heading to sort</source>
        <translation>%1 oznacza najtańszą; kliknij nagłówek, aby posortować</translation>
    </message>
    <message>
        <source>&amp;Realize</source>
        <translation>&amp;Realizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>refused: %1</source>
        <translation>odrzucono: %1</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>Funkcja</translation>
    </message>
    <message>
        <source>Structures</source>
        <translation>Struktury</translation>
    </message>
</context>
<context>
    <name>velkarn::ui::DesignDialogView</name>
    <message>
        <source>NANDs only</source>
        <translation>tylko NAND</translation>
    </message>
    <message>
        <source>NORs only</source>
        <translation>tylko NOR</translation>
    </message>
    <message>
        <source>ANDs + ORs + NOTs</source>
        <translation>AND + OR + NOT</translation>
    </message>
    <message>
        <source>Select design structure:</source>
        <translation>Wybierz strukturę układu:</translation>
    </message>
    <message>
        <source>Multiplexer</source>
        <translation>Multiplekser</translation>
    </message>
    <message>
        <source>Demultiplexer&apos;s size</source>
        <translation>Rozmiar demultipleksera</translation>
    </message>
    <message>
        <source>Demultiplexer</source>
        <translation>Demultiplekser</translation>
    </message>
    <message>
        <source>Multiplexer&apos;s size</source>
        <translation>Rozmiar multipleksera</translation>
    </message>
    <message>
        <source>Multiplexer Tree</source>
        <translation>Drzewo multiplekserów</translation>
    </message>
    <message>
        <source>Multiplexer and Demultiplexer</source>
        <translation>Multiplekser i demultiplekser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Gates</source>
        <translation>Bramki</translation>
    </message>
    <message>
        <source>use gates</source>
        <translation>użyj bramek</translation>
    </message>
</context>
<context>
    <name>velkarn::ui::InputDialogView</name>
    <message>
        <source>Write function definition:</source>
        <translation>Wpisz definicję funkcji:</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Term</translation>
    </message>
    <message>
        <source>The decimal number of an input combination</source>
        <translation>Dziesiętny numer kombinacji wejść</translation>
    </message>
</context>
<context>
    <name>velkarn::ui::MainWindowView</name>
    <message>
        <source>Grid unit of the diagram in pixels, 10 to 30</source>
        <translation>Jednostka siatki schematu w pikselach, od 10 do 30</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>New project</source>
        <translation>Nowy projekt</translation>
    </message>
    <message>
        <source>Open project</source>
        <translation>Otwórz projekt</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Zapisz projekt</translation>
    </message>
    <message>
        <source>Save project as...</source>
        <translation>Zapisz projekt jako...</translation>
    </message>
    <message>
        <source>New function</source>
        <translation>Nowa funkcja</translation>
    </message>
    <message>
        <source>Canonical representation</source>
        <translation>Postać kanoniczna</translation>
    </message>
    <message>
        <source>Literal representation</source>
        <translation>Postać literałowa</translation>
    </message>
    <message>
        <source>Open function</source>
        <translation>Otwórz funkcję</translation>
    </message>
    <message>
        <source>Change function</source>
        <translation>Zmień funkcję</translation>
    </message>
    <message>
        <source>Save function</source>
        <translation>Zapisz funkcję</translation>
    </message>
    <message>
        <source>Save function as...</source>
        <translation>Zapisz funkcję jako...</translation>
    </message>
    <message>
        <source>Export diagram</source>
        <translation>Eksportuj schemat</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>Eksportuj projekt</translation>
    </message>
    <message>
        <source>Print project</source>
        <translation>Drukuj projekt</translation>
    </message>
    <message>
        <source>Print setup</source>
        <translation>Ustawienia wydruku</translation>
    </message>
    <message>
        <source>Recent files</source>
        <translation>Ostatnie pliki</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Zamknij program</translation>
    </message>
    <message>
        <source>&amp;Realization</source>
        <translation>&amp;Realizacja</translation>
    </message>
    <message>
        <source>Design realization...</source>
        <translation>Realizacja układu...</translation>
    </message>
    <message>
        <source>Compare structures…</source>
        <translation>Porównaj struktury…</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Program Help</source>
        <translation>Pomoc programu</translation>
    </message>
    <message>
        <source>About...</source>
        <translation>O programie...</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>The language changes when Velkarn is started again.</source>
        <translation>Język zmieni się po ponownym uruchomieniu programu Velkarn.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Narzędzia</translation>
    </message>
    <message>
        <source>Start new project</source>
        <translation>Rozpocznij nowy projekt</translation>
    </message>
    <message>
        <source>Design realization</source>
        <translation>Realizacja układu</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Powiększ</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Pomniejsz</translation>
    </message>
    <message>
        <source>Simulate</source>
        <translation>Symuluj</translation>
    </message>
    <message>
        <source>Simulate the circuit: set the inputs and see the value on every wire</source>
        <translation>Symulacja układu: ustaw wejścia i zobacz wartość na każdym przewodzie</translation>
    </message>
    <message>
        <source>Diagram</source>
        <translation>Schemat</translation>
    </message>
    <message>
        <source>Velkarn Help</source>
        <translation>Velkarn – pomoc</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Mapa</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Powiększenie</translation>
    </message>
    <message>
        <source>Import PLA…</source>
        <translation>Importuj PLA…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Function as PLA…</source>
        <translation>Funkcję jako PLA…</translation>
    </message>
    <message>
        <source>Circuit as Verilog…</source>
        <translation>Układ jako Verilog…</translation>
    </message>
    <message>
        <source>Circuit as BLIF…</source>
        <translation>Układ jako BLIF…</translation>
    </message>
</context>
<context>
    <name>velkarn::ui::MapView</name>
    <message>
        <source>Term numbers</source>
        <translation>Numery termów</translation>
    </message>
    <message>
        <source>All prime implicants</source>
        <translation>Wszystkie implikanty proste</translation>
    </message>
    <message>
        <source>All minimal covers</source>
        <translation>Wszystkie pokrycia minimalne</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Poprzednie</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Następne</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Iloczyny</translation>
    </message>
    <message>
        <source>Export map…</source>
        <translation>Eksportuj mapę…</translation>
    </message>
    <message>
        <source>Write the map to a picture file (PNG, SVG, PDF, JPEG, BMP, WMF)</source>
        <translation>Zapisz mapę do pliku graficznego (PNG, SVG, PDF, JPEG, BMP, WMF)</translation>
    </message>
    <message>
        <source>Print map…</source>
        <translation>Drukuj mapę…</translation>
    </message>
    <message>
        <source>Choose a product to see its cells</source>
        <translation>Wybierz iloczyn, aby zobaczyć jego pola</translation>
    </message>
    <message>
        <source>Function text</source>
        <translation>Tekst funkcji</translation>
    </message>
</context>
<context>
    <name>velkarn::ui::SimulationBar</name>
    <message>
        <source>Inputs:</source>
        <translation>Wejścia:</translation>
    </message>
    <message>
        <source>Toggle x%1 (or type %1)</source>
        <translation>Przełącz x%1 (lub naciśnij %1)</translation>
    </message>
    <message>
        <source>F of the circuit against the function, around the current inputs</source>
        <translation>F układu wobec funkcji, w pobliżu bieżących wejść</translation>
    </message>
    <message>
        <source>Walk all inputs</source>
        <translation>Przejdź wszystkie wejścia</translation>
    </message>
    <message>
        <source>Step through every input combination; stops where the circuit and the function disagree</source>
        <translation>Przechodzi kolejno przez wszystkie kombinacje wejść; zatrzymuje się tam, gdzie układ i funkcja się różnią</translation>
    </message>
    <message>
        <source>Step:</source>
        <translation>Krok:</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> ms</translation>
    </message>
    <message>
        <source>Time per step, %1 to %2 ms</source>
        <translation>Czas kroku, od %1 do %2 ms</translation>
    </message>
    <message>
        <source>inputs</source>
        <translation>wejścia</translation>
    </message>
    <message>
        <source>circuit</source>
        <translation>układ</translation>
    </message>
    <message>
        <source>function</source>
        <translation>funkcja</translation>
    </message>
    <message>
        <source>Stop walking</source>
        <translation>Zatrzymaj przejście</translation>
    </message>
    <message>
        <source>Input x%1</source>
        <translation>Wejście x%1</translation>
    </message>
    <message>
        <source>Step time</source>
        <translation>Czas kroku</translation>
    </message>
</context>
</TS>
