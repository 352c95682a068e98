// velkarn in Polish: the main window, a message box and a file dialog, as a Polish student
// sees them, Qt's own buttons included. Its own program: the translation is installed for
// every test of it.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <string>
#include <vector>

#include "platform/qt/language_menu.h"
#include "platform/qt/program_language.h"
#include "tests/support/modal_probes.h"
#include "tests/support/unnamed_controls.h"
#include "velkarn/document/function_document.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/program_parts.h"
#include "velkarn/windows/ui/main_window_view.h"
#include "velkarn/windows/ui/program_settings.h"
#include "velkarn/windows/ui/velkarn_program.h"

namespace velkarn::ui {
namespace {

class PolishVelkarnTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(platform::qt::InstallLanguage(*QCoreApplication::instance(), QLocale::Polish,
                                              VelkarnTexts()))
        << "the Polish translation of velkarn or of Qt (qt6-translations-l10n) is missing";
  }

  VelkarnProgram program;
};

TEST_F(PolishVelkarnTest, TheMainWindowSpeaksPolish) {
  program.Show();
  MainWindowView& view = program.MainView();
  EXPECT_EQ(view.windowTitle().toStdString(), "Velkarn (Bez nazwy)");
  std::vector<std::string> menus;
  for (QAction* menu : view.menuBar()->actions()) menus.push_back(menu->text().toStdString());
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
  program.Parts().document.FunctionModified = 1;
  auto seen = test_support::ReadNextMessageBox(
      &program.MainView(), [](QMessageBox* box) { box->button(QMessageBox::Cancel)->click(); });
  EXPECT_FALSE(program.mainWindow().StartNewProject());
  ASSERT_TRUE(seen->shown);
  EXPECT_EQ(seen->text, "Zapisać zmiany w definicji funkcji „Bez nazwy” przed zamknięciem?");
  EXPECT_EQ(seen->caption, "Zamknij");
  EXPECT_EQ(seen->buttons, (std::vector<std::string>{"&Tak", "&Nie", "Anuluj"}));
}

TEST_F(PolishVelkarnTest, TheFileDialogShowsItsTitleTypesAndButtonsInPolish) {
  program.Show();
  auto seen = test_support::ReadNextFileDialog(&program.MainView());
  program.mainWindow().OpenFunctionFile();
  ASSERT_TRUE(seen->shown);
  EXPECT_EQ(seen->caption, "Otwórz funkcję");
  EXPECT_EQ(seen->fileTypes, "Plik programu Velkarn (*.vkf)");
  EXPECT_EQ(seen->buttons, (std::vector<std::string>{"&Otwórz", "Anuluj"}));
}

TEST_F(PolishVelkarnTest, EveryControlOfEveryWindowHasAName) {
  program.Show();
  EXPECT_EQ(test_support::UnnamedControls(&program.MainView()), std::vector<std::string>{});
  EXPECT_EQ(program.MainView()
                .findChild<QSlider*>(QStringLiteral("zoomSlider"))
                ->accessibleName()
                .toStdString(),
            "Powiększenie");
}

}  // namespace
}  // namespace velkarn::ui
