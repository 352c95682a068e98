// velkarn in Polish: the main window, a message box and a file dialog, as a Polish student
// sees them, Qt's own buttons included. Its own program: the translation is installed for
// every test of it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/file_writer.h"
#include "platform/ports/translation.h"
#include "platform/qt/language_menu.h"
#include "platform/qt/program_language.h"
#include "tests/support/modal_probes.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/unnamed_controls.h"
#include "velkarn/document/canonical_entry.h"
#include "velkarn/document/function_document.h"
#include "velkarn/document/literal_parser.h"
#include "velkarn/document/term_lookup.h"
#include "velkarn/engine/realization_messages.h"
#include "velkarn/engine/realization_records.h"
#include "velkarn/files/function_file.h"
#include "velkarn/windows/diagram_view_logic.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/notice_display.h"
#include "velkarn/windows/program_parts.h"
#include "velkarn/windows/ui/compare_dialog_view.h"
#include "velkarn/windows/ui/input_dialog_view.h"
#include "velkarn/windows/ui/main_window_view.h"
#include "velkarn/windows/ui/program_settings.h"
#include "velkarn/windows/ui/progress_dialog_view.h"
#include "velkarn/windows/ui/velkarn_program.h"

namespace velkarn::ui {
namespace {

// Each test gets a fresh fixture and program, but the Polish translation is installed once for the
// whole suite.
class PolishVelkarnTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(platform::qt::InstallLanguage(*QCoreApplication::instance(), QLocale::Polish,
                                              VelkarnTexts()))
        << "the Polish translation of velkarn or of Qt (qt6-translations-l10n) is missing";
  }

  // Shows the notice as the window does and checks the message box it raises.
  void ExpectMessageBox(const engine::Notice& notice, const std::string& text,
                        const std::string& caption) {
    // The reader is set up before the notice is shown: the box is modal, and ShowNotice returns
    // only after the callback accepts it.
    auto seen = test_support::ReadNextMessageBox(&program.MainView(),
                                                 [](QMessageBox* box) { box->accept(); });
    ShowNotice(program.Ui(), notice);
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->text, text);
    EXPECT_EQ(seen->caption, caption);
  }

  VelkarnProgram program;
};

TEST_F(PolishVelkarnTest, TheMainWindowSpeaksPolish) {
  program.Show();
  MainWindowView& view = program.MainView();
  EXPECT_EQ(view.windowTitle().toStdString(), "Velkarn (Bez nazwy)");
  std::vector<std::string> menus;
  for (QAction* menu : view.menuBar()->actions()) menus.push_back(menu->text().toStdString());
  // An ampersand marks the accelerator letter of each menu title.
  EXPECT_EQ(menus, (std::vector<std::string>{"&Plik", "&Realizacja", "&Język", "Pomo&c"}));
  EXPECT_EQ(view.Action("newProject")->text().toStdString(), "Nowy projekt");
  EXPECT_EQ(view.Action("saveFunctionAs")->text().toStdString(), "Zapisz funkcję jako...");
  EXPECT_EQ(view.Action("realizeButton")->toolTip().toStdString(), "Realizacja układu (Ctrl+R)");
  EXPECT_EQ(view.Languages()->Entry(platform::qt::LanguageChoice::System)->text().toStdString(),
            "Systemowy");
  EXPECT_EQ(view.ViewTabs()->tabText(1).toStdString(), "Mapa");
}

TEST_F(PolishVelkarnTest, AQuestionHasItsTextCaptionAndQtsButtonsInPolish) {
  program.Show();
  // A modified function makes a new project ask about saving first.
  program.Parts().document.FunctionModified = 1;
  auto seen = test_support::ReadNextMessageBox(
      &program.MainView(), [](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
  EXPECT_FALSE(program.mainWindow().StartNewProject());
  ASSERT_TRUE(seen->shown);
  EXPECT_EQ(seen->text, "Zapisać zmiany w definicji funkcji „Bez nazwy” przed zamknięciem?");
  EXPECT_EQ(seen->caption, "Zamknij");
  // These buttons come from Qt's own Polish translation, not velkarn's.
  EXPECT_EQ(seen->buttons, (std::vector<std::string>{"&Tak", "&Nie", "Anuluj"}));
}

TEST_F(PolishVelkarnTest, TheFileDialogShowsItsTitleTypesAndButtonsInPolish) {
  program.Show();
  // The reader has to be waiting before the dialog opens, because opening blocks until the dialog
  // closes.
  auto seen = test_support::ReadNextFileDialog(&program.MainView());
  program.mainWindow().OpenFunctionFile();
  ASSERT_TRUE(seen->shown);
  EXPECT_EQ(seen->caption, "Otwórz funkcję");
  EXPECT_EQ(seen->fileTypes, "Plik programu Velkarn (*.vkf)");
  EXPECT_EQ(seen->buttons, (std::vector<std::string>{"&Otwórz", "Anuluj"}));
}

TEST_F(PolishVelkarnTest, EveryControlOfEveryWindowHasAName) {
  program.Show();
  // An empty list means each control in the main window has a name.
  EXPECT_EQ(test_support::UnnamedControls(&program.MainView()), std::vector<std::string>{});
  EXPECT_EQ(program.MainView()
                .findChild<QSlider*>(QStringLiteral("zoomSlider"))
                ->accessibleName()
                .toStdString(),
            "Powiększenie");
}

// The import and export dialogs: each title and every file type offered.
TEST_F(PolishVelkarnTest, TheImportAndExportDialogsNameTheirFilesInPolish) {
  program.Show();
  // Set by hand because no function is entered; the map export's dialog is expected to open with
  // this flag on.
  program.MapLogic().MapShown = true;
  InterchangeCommands& interchange = program.Parts().interchange;
  // The dialog shows one blank where the filter has two.
  const std::vector<std::string> pictures{"Pliki JPEG ( *.jpg )", "Pliki BMP ( *.BMP )",
                                          "Pliki WMF ( *.wmf)",   "Pliki PNG ( *.png )",
                                          "Pliki SVG ( *.svg )",  "Pliki PDF ( *.pdf)"};
  // Each case pairs a command that opens a file dialog with the title and file types it must show.
  const struct {
    std::function<void()> open;
    std::string caption;
    std::vector<std::string> fileTypes;
  } cases[] = {
      {[&] { interchange.ImportPla(); },
       "Importuj PLA",
       {"Pliki PLA (*.pla)", "Wszystkie pliki (*)"}},
      {[&] { interchange.ExportCircuitVerilog(); },
       "Eksportuj układ jako Verilog",
       {"Pliki Verilog (*.v)"}},
      {[&] { interchange.ExportCircuitBlif(); },
       "Eksportuj układ jako BLIF",
       {"Pliki BLIF (*.blif)"}},
      {[&] { program.mainWindow().DiagramView->ExportDiagramPicture(); },
       "Eksport schematu do BMP, JPEG lub WMF", pictures},
      {[&] { program.MapLogic().ExportMap(); }, "Eksportuj mapę", pictures},
  };
  // A fresh reader is set up for each case, since each reads only the next dialog.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    auto seen = test_support::ReadNextFileDialog(&program.MainView());
    c.open();
    ASSERT_TRUE(seen->shown);
    EXPECT_EQ(seen->caption, c.caption);
    EXPECT_EQ(seen->allFileTypes, c.fileTypes);
  }
}

// Imports the PLA file at `path` through the file dialog; `modal` hears every modal window
// that opens after it until it returns true, having closed that window.
void ImportPla(VelkarnProgram& program, const std::string& path,
               const std::function<bool(QWidget*)>& modal) {
  // A zero-delay timer runs inside the file dialog's own event loop, after the dialog has opened,
  // and submits the path there.
  QTimer::singleShot(0, &program.MainView(), [path] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    dialog->selectFile(QString::fromStdString(path));
    dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Open)->click();
    if (dialog->isVisible()) dialog->reject();  // the file was not taken: the test fails
  });
  // The next window opens once the file dialog has closed: looked for at every turn of the
  // loop.
  QTimer poll;
  // A zero interval checks again at every pass of the event loop, so the window after the file
  // dialog is caught as soon as it opens.
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, &program.MainView(), [&] {
    QWidget* shown = QApplication::activeModalWidget();
    // The file dialog itself is skipped; polling stops only once the caller's handler has
    // recognised and closed its window.
    if (shown != nullptr && qobject_cast<QFileDialog*>(shown) == nullptr && modal(shown))
      poll.stop();
  });
  // Started before the import, because the import blocks in nested event loops, and both timers
  // work only while it runs.
  poll.start();
  program.Parts().interchange.ImportPla();
}

TEST_F(PolishVelkarnTest, ThePlaImportAsksForItsOutputInPolish) {
  program.Show();
  testing_support::TemporaryFolder folder;
  const std::string path = folder.PathOf("two_outputs.pla");
  // Two outputs named f and g make the import ask which one to take.
  std::ofstream(path) << ".i 2\n.o 2\n.ob f g\n11 10\n01 01\n.e\n";
  std::string title;
  std::string label;
  ImportPla(program, path, [&](QWidget* shown) {
    auto* list = qobject_cast<QInputDialog*>(shown);
    if (list == nullptr) return false;
    title = list->windowTitle().toStdString();
    label = list->labelText().toStdString();
    // Rejecting the choice ends the import without taking an output.
    list->reject();
    return true;
  });
  EXPECT_EQ(title, "Importuj PLA");
  EXPECT_EQ(label, "Plik ma 2 wyjścia. Wybierz to, które chcesz zaimportować:");
}

// The reader's reasons: of a line, with values, and of the whole file.
TEST_F(PolishVelkarnTest, APlaFileWithAnErrorIsRefusedInPolish) {
  program.Show();
  testing_support::TemporaryFolder folder;
  const std::string path = folder.PathOf("wrong.pla");
  const struct {
    std::string content;
    std::string reason;
  } cases[] = {
      {".i 2\n.o 1\n.i 2\n", "Wiersz 3: .i podano dwukrotnie."},
      {".i 2\n.o 1\n1-0 1\n", "Wiersz 3: liczba kolumn kostki: 4; oczekiwano wejść: 2 i wyjść: 1."},
      {".i 2\n.o 1\n1x 1\n", "Wiersz 3: znak „x” w kolumnie wejścia nr 2; oczekiwano 0, 1 lub -."},
      {".i 2\n.o 1\n.q\n",
       "Wiersz 3: słowo kluczowe .q nie jest obsługiwane; oczekiwano .i, .o, .ilb, .ob, .p, "
       ".type lub .e."},
      {"", "Oczekiwano .i przed końcem danych."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    // Each case overwrites the same file, so no earlier content remains.
    std::ofstream(path, std::ios::trunc) << c.content;
    std::string text;
    std::string caption;
    ImportPla(program, path, [&](QWidget* shown) {
      auto* box = qobject_cast<QMessageBox*>(shown);
      if (box == nullptr) return false;
      text = box->text().toStdString();
      caption = box->windowTitle().toStdString();
      box->accept();
      return true;
    });
    // Each line reason comes wrapped in the file's path inside Polish quotation marks.
    EXPECT_EQ(text, "Nie można odczytać pliku PLA „" + path + "”. " + c.reason);
    EXPECT_EQ(caption, "Ostrzeżenie");
  }
}

// A failed save names the system's reason in Polish.
TEST_F(PolishVelkarnTest, AFailedSaveGivesItsReasonInPolish) {
  program.Show();
  testing_support::TemporaryFolder folder;
  const struct {
    std::string path;
    std::string reason;
  } cases[] = {
      {folder.PathOf("missing/function.vkf"), "Nie ma takiego pliku ani katalogu"},
      {folder.PathOf(""), "To jest katalog"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    // The first path lies in a folder that does not exist; the second names the folder itself.
    const platform::files::SaveResult saved = platform::files::SaveToFile(c.path, "VELKARN");
    ASSERT_FALSE(saved);
    // The reason the system gave for the failure is appended to the translated text on its own
    // line.
    ExpectMessageBox(SaveFailedNotice(saved.failure),
                     "Błąd zapisu pliku! \nNie można zapisać pliku!  \n" + c.reason,
                     "Ostrzeżenie!");
  }
}

TEST_F(PolishVelkarnTest, ThePlaExportRefusesInPolish) {
  program.Show();
  auto seen = test_support::ReadNextMessageBox(&program.MainView(),
                                               [](QMessageBox* box) { box->accept(); });
  // With nothing minimized, the export is refused before any file dialog.
  program.Parts().interchange.ExportFunctionPla();
  ASSERT_TRUE(seen->shown);
  EXPECT_EQ(seen->text, "Nie ma zminimalizowanej funkcji do eksportu.");
  EXPECT_EQ(seen->caption, "Ostrzeżenie");
}

TEST_F(PolishVelkarnTest, TheComparisonNamesItsColumnsInPolish) {
  program.Show();
  // The comparison dialog already exists as a child of the main window, so its table is read
  // without opening it.
  auto* table = program.MainView().findChild<CompareDialogView*>()->findChild<QTableWidget*>();
  ASSERT_NE(table, nullptr);
  std::vector<std::string> titles;
  // Column 0 is skipped; only the titles after it are checked.
  for (int column = 1; column < table->columnCount(); ++column)
    titles.push_back(table->horizontalHeaderItem(column)->text().toStdString());
  EXPECT_EQ(titles,
            (std::vector<std::string>{"Struktura", "Rozmiar", "Multipleksery", "Demultipleksery",
                                      "Bramki", "Inwertery", "Wejścia", "Głębokość", "Obudowy"}));
}

// A refused row gives its reason translated, on one line, in the cell and its tooltip.
TEST_F(PolishVelkarnTest, TheComparisonRefusesRowsInPolish) {
  program.Show();
  // A function text and a ready state are set, and the view synced, before comparing structures.
  program.Parts().document.FunctionText = "x2x1+x0";
  program.mainWindow().SetMainState(MainState::FunctionReady);
  program.MainView().Sync();
  std::vector<std::string> refusals;
  std::vector<std::string> tips;
  // The timer fires inside the comparison dialog's modal loop, once the action has opened it.
  QTimer::singleShot(0, &program.MainView(), [&] {
    auto* view = qobject_cast<CompareDialogView*>(QApplication::activeModalWidget());
    if (view == nullptr) return;
    const QTableWidget* table = view->Table();
    // The cost columns start one after the first, so the multiplexers' column is offset by one.
    const int costs = 1 + static_cast<int>(engine::CompareColumn::Multiplexers);
    for (int row = 0; row < table->rowCount(); ++row) {
      // A refused row's reason spans its cost cells; a row whose cell spans one column was
      // realized and is skipped.
      if (table->columnSpan(row, costs) == 1) continue;
      refusals.push_back(table->item(row, costs)->text().toStdString());
      tips.push_back(table->item(row, costs)->toolTip().toStdString());
    }
    // Closing the dialog ends its loop, so the trigger returns and the checks run.
    view->close();
  });
  program.MainView().Action("compareStructures")->trigger();
  // The 2-input multiplexer and the demultiplexers of 1 and 2 address inputs.
  const std::string reason =
      "Realizacja niemożliwa! Liczba dostępnych wejść adresowych jest niewystarczająca!";
  EXPECT_EQ(refusals, std::vector<std::string>(3, "odrzucono: " + reason));
  EXPECT_EQ(tips, std::vector<std::string>(3, reason));
}

TEST_F(PolishVelkarnTest, TheLabelsAboveTheDiagramSpeakPolish) {
  program.Show();
  DiagramViewLogic& diagram = *program.mainWindow().DiagramView;
  // The structure's name is set in English and is expected shown in Polish.
  program.mainWindow().StructureName = "Multiplexer and Gates";
  const struct {
    bool minimized;
    std::string functionCaption;
  } cases[] = {{true, "Funkcja po minimalizacji:"}, {false, "Funkcja:"}};
  for (const auto& c : cases) {
    // The function caption depends on whether minimization is enabled; the structure captions do
    // not.
    program.Parts().document.CheckBoxEnableMin = c.minimized;
    diagram.DiagramShown = true;
    diagram.ShowFunctionLabels();
    EXPECT_EQ(diagram.FunctionCaption.Caption, c.functionCaption);
    EXPECT_EQ(diagram.StructureCaption.Caption, "Zrealizowana w strukturze:");
    EXPECT_EQ(diagram.StructureLabel.Caption, "Multiplekser i bramki");
  }
}

// The document's messages built with a value: shown from the Polish template, a group's name
// (a fixed text given as the value) in Polish too.
TEST_F(PolishVelkarnTest, MessagesBuiltWithAValueSpeakPolish) {
  program.Show();
  // Returns a default notice when the text passes the check, so that case would show an empty box.
  auto literalNotice = [](const std::string& text) {
    FunctionDocument function;
    function.FunctionText = text;
    engine::Notices notices;
    CheckLiteralFunction(function, notices);
    return notices.empty() ? engine::Notice{} : notices.front();
  };
  FunctionDocument ones;
  ones.Ones = {"3"};
  // The lookup already holds term 3, so entering "3" again is refused as a duplicate.
  TermLookup lookup = GroupLookup(ones);
  FunctionDocument full;
  // One more entry than kMaxTerms triggers the refusal for too many terms.
  full.Ones.assign(kMaxTerms + 1, "1");
  const struct {
    engine::Notice notice;
    std::string text;
    std::string caption;
  } cases[] = {
      {literalNotice("x1+x2#"), "Użyto niedozwolonego znaku „#”!!", "Velkarn"},
      {literalNotice("x12"),
       "Numer „x12” przekracza liczbę zmiennych!\nZmienna musi należeć do zakresu od x0 do x9!",
       "Velkarn"},
      {literalNotice("x1x"),
       "Zmienna „x” jest niepoprawna.\nZmienna musi należeć do zakresu od x0 do x9!", "Velkarn"},
      {literalNotice("+x1"),
       "Użyto pustego iloczynu!\nKażdy iloczyn musi zawierać zmienną od x0 do x9!", "Velkarn"},
      {AddTerm(ones, lookup, 1, "3").notices.front(),
       "Wpisana wartość jest już w grupie: Jedynki!   ", "Ostrzeżenie!"},
      {*TermCountRefusal(full), "Wpisano za dużo termów!\nNajwiększa liczba termów to 1024",
       "Velkarn"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ExpectMessageBox(c.notice, c.text, c.caption);
  }
}

// The realization's refusals: those built with a value (a damaged function text names its
// fault, a multiplexer-and-demultiplexer pair the variables it must share) and the limits.
TEST_F(PolishVelkarnTest, RealizationRefusalsSpeakPolish) {
  program.Show();
  const std::string notSum = "Realizacja niemożliwa! \nTekst funkcji nie jest sumą iloczynów: ";
  // Positions in the expected texts count from 1: in "x1+~y2", the y is character 5.
  auto corrupt = [](const char* text) {
    return engine::CorruptFunctionNotice(engine::ParseSumOfProducts(text));
  };
  const struct {
    engine::Notice notice;
    std::string text;
    std::string caption;
  } cases[] = {
      {corrupt("x1+~y2"), notSum + "nieoczekiwany znak „y” na pozycji 5.   ", "Błąd!"},
      {corrupt("x1++x2"), notSum + "pusty iloczyn na pozycji 4.   ", "Błąd!"},
      {corrupt("x2+x"), notSum + "„x” bez numeru zmiennej na pozycji 4.   ", "Błąd!"},
      {corrupt("x1~"), notSum + "niedokończony literał na pozycji 3.   ", "Błąd!"},
      {corrupt("x2~x2x1"),
       notSum + "iloczyn „x2~x2x1” zawiera zmienną zarazem zwykłą i zanegowaną.   ", "Błąd!"},
      {engine::MdSizesNotice(5),
       "Realizacja niemożliwa! \nMultiplekser i demultiplekser muszą mieć razem tyle wejść "
       "adresowych, ile funkcja ma zmiennych (5): po jednym na każdą zmienną.   ",
       "Ostrzeżenie!"},
      {{engine::kElementLimitMessage, "Warning!", engine::NoticeIcon::Warning},
       "Realizacja niemożliwa! \nUkład wymaga więcej niż 1024 elementów.   ",
       "Ostrzeżenie!"},
      {{engine::kTooManyGroupsMessage, "Warning!", engine::NoticeIcon::Warning},
       "Układ wymaga więcej niż 16 grup wyjść demultiplekserów!\nSchemat pokazuje tylko jego "
       "część.",
       "Ostrzeżenie!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    ExpectMessageBox(c.notice, c.text, c.caption);
  }
}

// The function entry dialog widens where its Polish texts need it, and no wider.
TEST_F(PolishVelkarnTest, TheFunctionEntryShowsItsCheckBoxWhole) {
  program.Show();
  InputDialogView& dialog = program.InputView();
  // The canonical entry is turned on and synced before showing, so the check box is laid out.
  program.inputDialog().CanonicalEntryVisible = true;
  dialog.Sync();
  dialog.show();
  auto* exact = dialog.findChild<QCheckBox*>(QStringLiteral("exactMinimum"));
  ASSERT_NE(exact, nullptr);
  EXPECT_EQ(exact->text().toStdString(), "Dokładne minimum");
  // The box gets at least its preferred width and ends inside the dialog, so its text is not cut
  // off.
  EXPECT_GE(exact->width(), exact->sizeHint().width());
  EXPECT_LE(exact->mapTo(&dialog, QPoint(exact->width(), 0)).x(), dialog.width());
  dialog.hide();
}

// The progress window is sized for the English texts and widens for a longer Polish one.
TEST_F(PolishVelkarnTest, TheProgressWindowShowsItsStoppedTextWhole) {
  program.Show();
  auto* view = program.MainView().findChild<ProgressDialogView*>();
  ASSERT_NE(view, nullptr);
  // The first text goes through the translation, so it appears in Polish; the second is given
  // already in Polish.
  program.Parts().progressDialog.SetLabels(
      platform::Translate("velkarn::ProgressDialog", "Stopped: the best cover found is kept."),
      "Czas minimalizacji: 12 s");
  view->show();
  // The layout is activated so that widths reflect the new texts before they are measured.
  view->layout()->activate();
  EXPECT_GT(view->width(), 270);
  // Each label must be at least as wide as its text needs.
  for (const QLabel* label : view->findChildren<QLabel*>()) {
    EXPECT_GE(label->width(), label->sizeHint().width()) << label->text().toStdString();
  }
  view->hide();
}

}  // namespace
}  // namespace velkarn::ui
