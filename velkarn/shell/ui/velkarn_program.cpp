/*
 * Builds and starts the Qt program. The constructor fills the shared Forms registry with the
 * platform adapters and creates the seven windows' logic in order, each registering itself. It
 * then builds the Qt views over them, registers the modal windows with the Qt adapter and binds
 * the main window's actions to Form1's commands. The views hold references to the forms, so the
 * forms must exist first.
 */
#include "velkarn/shell/ui/velkarn_program.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/help_viewer.h"
#include "velkarn/diagram/form5d.h"
#include "velkarn/diagram/ui/main_window_diagram.h"
#include "velkarn/files/function_file.h"
#include "velkarn/function/form3d.h"
#include "velkarn/function/form7d.h"
#include "velkarn/function/ui/input_dialog.h"
#include "velkarn/function/ui/literal_panel.h"
#include "velkarn/function/ui/progress_dialog.h"
#include "velkarn/realization/form2d.h"
#include "velkarn/realization/form4d.h"
#include "velkarn/realization/ui/design_dialog.h"
#include "velkarn/shell/form1d.h"
#include "velkarn/shell/form6d.h"
#include "velkarn/shell/ui/about_box.h"
#include "velkarn/shell/ui/main_window.h"

// Q_INIT_RESOURCE may not be used inside a namespace, so the help pages' resource is loaded
// through this free function.
static void InitHelpResources() { Q_INIT_RESOURCE(velkarn_help); }

namespace velkarn::ui {

VelkarnProgram::VelkarnProgram() {
  InitHelpResources();
  forms_.ui = &ui_;
  forms_.clock = &clock_;

  form1_ = std::make_unique<TForm1>(forms_);
  form1_->Printer1 = &qtPrinter_;
  form2_ = std::make_unique<TForm2>(forms_);
  form3_ = std::make_unique<TForm3>(forms_);
  // Form3 owns the function. From here on forms_.FunctionDef is set, so Form1 and Form2, built
  // earlier, see it null during construction.
  forms_.FunctionDef = &form3_->FunctionDef;
  form4_ = std::make_unique<TForm4>(forms_);
  form5_ = std::make_unique<TForm5>(forms_);
  form6_ = std::make_unique<TForm6>(forms_);
  // Fills the About box texts before its Qt dialog is built below.
  form6_->FormCreate();
  form7_ = std::make_unique<TForm7>(forms_);
  files_ = std::make_unique<FileCommands>(forms_);
  // Lets the file commands start a realization through the main window.
  files_->RunRealization = [this] { form1_->RunRealization(); };

  ui_.SetPrinter(&printer_);
  // The help file is named beside the program, as "help.hlp"; the pages themselves
  // travel inside the program.
  ui_.SetHelpHandler([](const std::string&) {
    platform::qt::ShowHelpPage(QStringLiteral("qrc:/help/velkarn/index.html"),
                               QStringLiteral("Velkarn Help"));
  });
  // The status shows at once because the view is synced after ShowStatus. mainView_ is only set
  // below, so no status may be reported before then.
  ui_.SetStatusHandler([this](const std::string& text) {
    form1_->ShowStatus(text);
    mainView_->Sync();
  });

  mainView_ = std::make_unique<MainWindowView>(*form1_);
  diagram_ = std::make_unique<diagram::ui::MainWindowDiagram>(forms_, *mainView_);
  inputView_ = std::make_unique<InputDialogView>(*form3_, mainView_.get());
  inputView_->Register(ui_);
  inputView_->SetLiteralPanel(new LiteralPanelView(forms_));
  designView_ = std::make_unique<DesignDialogView>(*form2_, mainView_.get());
  designView_->Register(ui_);
  progressView_ = std::make_unique<ProgressDialogView>(*form7_, mainView_.get());
  aboutBox_ = std::make_unique<AboutBox>(*form6_, mainView_.get());
  // Showing centers the About box over the main window and blocks in exec. The result is always
  // Ok, and closing accepts the dialog.
  ui_.RegisterModal(
      TForm6::kWindowName,
      [this] {
        aboutBox_->move(mainView_->geometry().center() - aboutBox_->rect().center());
        aboutBox_->exec();
        return platform::ModalResult::Ok;
      },
      [this](platform::ModalResult) { aboutBox_->accept(); });

  ConnectCommands();
  // The directory ends in a native separator, so FormCreate can append "help.hlp" straight to it.
  std::string directory =
      QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QDir::separator())
          .toStdString();
  form1_->FormCreate(directory);
  mainView_->Sync();
}

VelkarnProgram::~VelkarnProgram() = default;

void VelkarnProgram::ConnectCommands() {
  TForm1& form = *form1_;
  MainWindowView& view = *mainView_;
  // Connects a named action of the view to a handler that the view runs; menu items and toolbar
  // buttons share handlers by name.
  auto on = [&view](const char* name, std::function<void()> handler) {
    QObject::connect(view.Action(name), &QAction::triggered, &view,
                     [&view, handler] { view.Run(handler); });
  };
  on("NewProject", [&form] { form.NewProjectClick(); });
  on("ButtonNew", [&form] { form.NewProjectClick(); });
  on("OpenProject", [&form] { form.OpenProjectClick(); });
  on("ButtonOpen", [&form] { form.OpenProjectClick(); });
  on("SaveProject", [&form] { form.SaveProjectClick(); });
  on("SaveProjectAs", [&form] { form.SaveProjectAsClick(); });
  on("ButtonSave", [&form] { form.ButtonSaveClick(); });
  on("NewCanonicalRepresentation", [&form] { form.NewCanonicalRepresentationClick(); });
  on("NewLiteralRepresentation", [&form] { form.NewLiteralRepresentationClick(); });
  on("OpenFunction", [&form] { form.OpenFunctionClick(); });
  on("ChangeFunction", [&form] { form.ChangeFunctionClick(); });
  on("SaveFunction", [&form] { form.SaveFunctionClick(); });
  on("SaveFunctionAs", [&form] { form.SaveFunctionAsClick(); });
  on("ButtonLB", [&form] { form.DecimalRepClick(); });
  on("ButtonEdit", [&form] { form.LiteralRepClick(); });
  on("Realization", [&form] { form.RealizationClick(); });
  on("ButtonRealize", [&form] { form.RealizationClick(); });
  on("About1", [&form] { form.About1Click(); });
  on("Print", [&form] { form.PrintClick(); });
  on("ButtonPrint", [&form] { form.PrintClick(); });
  // Closing the main window asks FormCloseQuery, which may save first or refuse the close.
  view.closeQuery = [&form] { return form.FormCloseQuery(); };
}

// FormShow clears the function's file names before the first sync; the window is centered on the
// primary screen only when one is reported.
void VelkarnProgram::Show() {
  form1_->FormShow();
  mainView_->Sync();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    mainView_->move(screen->availableGeometry().center() - mainView_->rect().center());
  }
  mainView_->show();
}

}  // namespace velkarn::ui
