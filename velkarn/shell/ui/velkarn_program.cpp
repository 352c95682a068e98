#include "velkarn/shell/ui/velkarn_program.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "platform/qt/help_viewer.h"
#include "velkarn/diagram/form5d.h"
#include "velkarn/realization/form2d.h"
#include "velkarn/realization/form4d.h"
#include "velkarn/shell/form1d.h"
#include "velkarn/shell/form6d.h"
#include "velkarn/shell/ui/main_window.h"

static void InitHelpResources() { Q_INIT_RESOURCE(velkarn_help); }

namespace velkarn::ui {

VelkarnProgram::VelkarnProgram() {
  InitHelpResources();
  forms_.ui = &ui_;
  forms_.clock = &clock_;

  form1_ = std::make_unique<TForm1>(forms_);
  form2_ = std::make_unique<TForm2>(forms_);
  form4_ = std::make_unique<TForm4>(forms_);
  form5_ = std::make_unique<TForm5>(forms_);
  form6_ = std::make_unique<TForm6>(forms_);

  // The help file is named beside the program, as "help.hlp"; the pages themselves
  // travel inside the program.
  ui_.SetHelpHandler([](const std::string&) {
    platform::qt::ShowHelpPage(QStringLiteral("qrc:/help/velkarn/index.html"), QStringLiteral("Velkarn Help"));
  });
  ui_.SetStatusHandler([this](const std::string& text) {
    form1_->ShowStatus(text);
    mainView_->Sync();
  });

  mainView_ = std::make_unique<MainWindowView>(*form1_);
  std::string directory =
      QDir::toNativeSeparators(QCoreApplication::applicationDirPath() + QDir::separator()).toStdString();
  form1_->FormCreate(directory);
  mainView_->Sync();
}

VelkarnProgram::~VelkarnProgram() = default;

void VelkarnProgram::Show() {
  form1_->FormShow();
  mainView_->Sync();
  mainView_->show();
}

}  // namespace velkarn::ui
