#include "velkarn/windows/ui/velkarn_program.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>

#include "platform/qt/help_viewer.h"
#include "velkarn/diagram/diagram_engine.h"
#include "velkarn/diagram/ui/main_window_diagram.h"
#include "velkarn/windows/about_box.h"
#include "velkarn/windows/design_dialog.h"
#include "velkarn/windows/file_commands.h"
#include "velkarn/windows/input_dialog.h"
#include "velkarn/windows/main_window.h"
#include "velkarn/windows/progress_dialog.h"
#include "velkarn/windows/ui/about_box_view.h"
#include "velkarn/windows/ui/design_dialog_view.h"
#include "velkarn/windows/ui/input_dialog_view.h"
#include "velkarn/windows/ui/literal_panel_view.h"
#include "velkarn/windows/ui/main_window_view.h"
#include "velkarn/windows/ui/progress_dialog_view.h"

static void InitHelpResources() { Q_INIT_RESOURCE(velkarn_help); }

namespace velkarn::ui {

VelkarnProgram::VelkarnProgram() {
  InitHelpResources();
  forms_.ui = &ui_;
  forms_.clock = &clock_;

  form1_ = std::make_unique<MainWindow>(forms_);
  form1_->Printer1 = &qtPrinter_;
  form2_ = std::make_unique<DesignDialog>(forms_);
  form3_ = std::make_unique<InputDialog>(forms_);
  forms_.document = &form3_->Document;
  form5_ = std::make_unique<DiagramEngine>(forms_);
  form6_ = std::make_unique<AboutBox>(forms_);
  form6_->FormCreate();
  form7_ = std::make_unique<ProgressDialog>(forms_);
  files_ = std::make_unique<FileCommands>(forms_);
  files_->RunRealization = [this] { form1_->RunRealization(); };

  ui_.SetPrinter(&printer_);
  // The help file is named beside the program, as "help.hlp"; the pages themselves
  // travel inside the program.
  ui_.SetHelpHandler([](const std::string&) {
    platform::qt::ShowHelpPage(QStringLiteral("qrc:/help/velkarn/index.html"),
                               QStringLiteral("Velkarn Help"));
  });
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
  aboutBox_ = std::make_unique<AboutBoxView>(*form6_, mainView_.get());
  ui_.RegisterModal(
      AboutBox::kWindowName,
      [this] {
        aboutBox_->move(mainView_->geometry().center() - aboutBox_->rect().center());
        aboutBox_->exec();
        return platform::ModalResult::Ok;
      },
      [this](platform::ModalResult) { aboutBox_->accept(); });

  ConnectCommands();
  std::string directory =
      QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QDir::separator())
          .toStdString();
  form1_->FormCreate(directory);
  mainView_->Sync();
}

VelkarnProgram::~VelkarnProgram() = default;

void VelkarnProgram::ConnectCommands() {
  MainWindow& form = *form1_;
  MainWindowView& view = *mainView_;
  auto on = [&view](const char* name, std::function<void()> handler) {
    QObject::connect(view.Action(name), &QAction::triggered, &view,
                     [&view, handler] { view.Run(handler); });
  };
  on("NewProject", [&form] { form.StartNewProject(); });
  on("ButtonNew", [&form] { form.StartNewProject(); });
  on("OpenProject", [&form] { form.OpenProjectFile(); });
  on("ButtonOpen", [&form] { form.OpenProjectFile(); });
  on("SaveProject", [&form] { form.SaveProjectFile(); });
  on("SaveProjectAs", [&form] { form.SaveProjectFileAs(); });
  on("ButtonSave", [&form] { form.SaveProjectWithoutNotice(); });
  on("NewCanonicalRepresentation", [&form] { form.StartCanonicalFunction(); });
  on("NewLiteralRepresentation", [&form] { form.StartLiteralFunction(); });
  on("OpenFunction", [&form] { form.OpenFunctionFile(); });
  on("ChangeFunction", [&form] { form.ReopenFunctionEntry(); });
  on("SaveFunction", [&form] { form.SaveFunctionFile(); });
  on("SaveFunctionAs", [&form] { form.SaveFunctionFileAs(); });
  on("ButtonLB", [&form] { form.OpenCanonicalEntry(); });
  on("ButtonEdit", [&form] { form.OpenLiteralEntry(); });
  on("Realization", [&form] { form.ChooseDesignAndRealize(); });
  on("ButtonRealize", [&form] { form.ChooseDesignAndRealize(); });
  on("About1", [&form] { form.ShowAboutBox(); });
  on("Print", [&form] { form.PrintDiagram(); });
  on("ButtonPrint", [&form] { form.PrintDiagram(); });
  view.closeQuery = [&form] { return form.FormCloseQuery(); };
}

void VelkarnProgram::Show() {
  form1_->FormShow();
  mainView_->Sync();
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    mainView_->move(screen->availableGeometry().center() - mainView_->rect().center());
  }
  mainView_->show();
}

}  // namespace velkarn::ui
