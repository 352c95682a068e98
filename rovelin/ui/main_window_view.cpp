/*
 * The main window builds two tool bars and the client area. The presentation bar holds the files,
 * the table's dimensions, the run buttons and the tempo. The learning bar holds the answer
 * buttons. The client area is the table's scroll box, beside a panel with the commentary, the
 * report buttons and the implicant list. Most user actions wrap a call on window_ in Handle.
 * Refresh then mirrors window_ onto the widgets, setting each only where it differs. It replaces
 * the table view when tableVersion moves and restarts the resume timer when the resume serial
 * moves. Settings are restored once the bars and splitters exist, and saved only when a close is
 * accepted.
 */
#include "rovelin/ui/main_window_view.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSlider>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "platform/qt/help_viewer.h"
#include "platform/qt/language_menu.h"
#include "rovelin/core/texts.h"
#include "rovelin/ui/colours.h"
#include "rovelin/ui/commentary_lines.h"
#include "rovelin/ui/held_spin_box.h"
#include "rovelin/ui/icons.h"
#include "rovelin/ui/rovelin_language.h"

// Outside any namespace, as the resource macro requires.
static void LoadHelpResources() { Q_INIT_RESOURCE(rovelin_help); }

namespace rovelin::ui {

namespace {

// A text of the texts table in the user's language.
QString Text(const char* text) { return QCoreApplication::translate("rovelin::texts", text); }

// The palette is left alone when the role already has the colour. Refresh calls this on every
// pass, and this way it does not reassign an identical palette each time.
void SetColour(QWidget* w, QPalette::ColorRole role, const QColor& colour) {
  if (w->palette().color(role) == colour) return;
  QPalette colours = w->palette();
  colours.setColor(role, colour);
  w->setPalette(colours);
}

// A hint with its shortcut, as the user reads it: "Otwórz plik (Ctrl+O)".
QString HintWithKeys(const QString& hint, const QKeySequence& keys) {
  // A button with no shortcut shows the bare hint.
  if (keys.isEmpty()) return hint;
  return hint + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText) + QLatin1Char(')');
}

// A copy of base with its size in pixels and bold set. The spin boxes use 19 pixels and the
// learning bar's captions use 16.
QFont BoldFont(const QFont& base, int pixels) {
  QFont font = base;
  font.setPixelSize(pixels);
  font.setBold(true);
  return font;
}

}  // namespace

// number_ is the entry's 1-based number, sent back on a click; the object name carries it too, as
// "ImplicantEntry3".
ImplicantLabel::ImplicantLabel(int number, QWidget* parent) : QLabel(parent), number_(number) {
  setObjectName(QStringLiteral("ImplicantEntry%1").arg(number));
  // Fixed-width, so that "~X1" and " X1" take the same room and the entries align.
  QFont entryFont = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  entryFont.setPixelSize(13);
  entryFont.setBold(true);
  setFont(entryFont);
  setAutoFillBackground(true);
}

// Any mouse button's release emits Clicked; the event itself is not looked at.
void ImplicantLabel::mouseReleaseEvent(QMouseEvent*) { emit Clicked(number_); }

// window_ gets ui_ and a clock: the one passed in, or the view's own clock_ when clock is null.
MainWindowView::MainWindowView(const QString& settingsFile, platform::Clock* clock)
    : ui_(texts::WindowTitle), window_(ui_, clock ? *clock : clock_), settingsFile_(settingsFile) {
  setObjectName(QStringLiteral("MainWindow"));
  setWindowTitle(Text(texts::WindowTitle));
  QFont windowFont(QStringLiteral("MS Sans Serif"));
  windowFont.setPixelSize(11);
  setFont(windowFont);
  // The width 750 is also the minimum, and it matches the table splitter's split of 521 and 229.
  resize(750, 484);
  setMinimumWidth(750);
  SetColour(this, QPalette::Window, kSilver);
  setAutoFillBackground(true);

  // Single shot: RefreshResumeTimer starts it with the model's delay, and its timeout tells
  // window_ once.
  resumeTimer_.setSingleShot(true);
  connect(&resumeTimer_, &QTimer::timeout, this,
          [this] { Handle([this] { window_.ResumeTimerElapsed(); }); });
  // The help resources are registered before any qrc help page can be asked for.
  LoadHelpResources();
  // The handler ignores its argument. It picks the English index only when the default locale's
  // language is English, and the other index for every other language.
  ui_.SetHelpHandler([](const std::string&) {
    // The help in the language of the texts, whose locale is the default one.
    platform::qt::ShowHelpPage(QLocale().language() == QLocale::English
                                   ? QStringLiteral("qrc:/help/rovelin/en/index.html")
                                   : QStringLiteral("qrc:/help/rovelin/index.html"),
                               Text(texts::HelpWindowTitle));
  });

  // The order matters. The break puts the learning bar on a row of its own. RestoreSettings needs
  // the splitters made by BuildClientArea, which also adds the language button.
  BuildPresentationBar();
  addToolBarBreak();
  BuildLearningBar();
  BuildClientArea();
  // The action belongs to the window rather than a bar, so Ctrl+Q works in both modes. close()
  // still goes through closeEvent and its question.
  auto* quit = new QAction(this);
  quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
  connect(quit, &QAction::triggered, this, &QWidget::close);
  addAction(quit);
  const bool placed = RestoreSettings();
  // The widgets were built with the defaults. Refresh pushes the restored model values into them,
  // with the spin boxes' signals blocked.
  Refresh();
  // A window placed by the settings stays where the user left it.
  if (QScreen* screen = QGuiApplication::primaryScreen(); screen && !placed)
    move(screen->availableGeometry().center() - rect().center());
}

MainWindowView::~MainWindowView() = default;

// Builds one icon button on bar: it sets the tooltip, the accessible texts, the shortcut and a
// fixed size of 36, and adds the button to the bar.
QToolButton* MainWindowView::AddButton(QToolBar* bar, const char* name, const QString& hint,
                                       const QIcon& icon, const QKeySequence& keys) {
  auto* button = new QToolButton(bar);
  button->setObjectName(QString::fromLatin1(name));
  button->setToolTip(HintWithKeys(hint, keys));
  // Most buttons show only an icon: a screen reader says the hint.
  button->setAccessibleName(hint);
  button->setAccessibleDescription(button->toolTip());
  // A button's shortcut works only while the button is shown and enabled, as a click does.
  if (!keys.isEmpty()) button->setShortcut(keys);
  button->setIcon(icon);
  button->setIconSize(QSize(28, 28));
  button->setFixedSize(36, 36);
  button->setAutoRaise(true);
  bar->addWidget(button);
  return button;
}

// field is captured by reference, so it must outlive the spin box; here it is one of window_'s
// SpinField members. Every value change calls field.Set inside Handle.
QSpinBox* MainWindowView::AddSpin(QToolBar* bar, const char* name, const QString& hint,
                                  SpinField& field) {
  auto* spin = new HeldSpinBox(bar);
  spin->setObjectName(QString::fromLatin1(name));
  spin->setToolTip(hint);
  spin->setAccessibleName(hint);
  spin->setRange(field.minValue, field.maxValue);
  spin->setValue(field.value);
  spin->setFixedSize(48, 36);
  spin->setFont(BoldFont(font(), 19));
  spin->setAutoFillBackground(true);
  KeepReadableWhenDisabled(spin);
  // Refresh blocks this signal while it copies the model's value in, so that value does not come
  // back through field.Set.
  connect(spin, &QSpinBox::valueChanged, this,
          [this, &field](int v) { Handle([&] { field.Set(v); }); });
  bar->addWidget(spin);
  return spin;
}

void MainWindowView::BuildPresentationBar() {
  presentationBar_ = new QToolBar(QStringLiteral("ToolBarPrezentacja"), this);
  presentationBar_->setObjectName(QStringLiteral("PresentationBar"));
  presentationBar_->setMovable(false);
  presentationBar_->setFloatable(false);
  addToolBar(Qt::TopToolBarArea, presentationBar_);
  QToolBar* bar = presentationBar_;

  QToolButton* open = AddButton(bar, "OpenButton", Text(texts::HintOpen), DrawIcon(ToolIcon::Open),
                                QKeySequence(Qt::CTRL | Qt::Key_O));
  connect(open, &QToolButton::clicked, this,
          [this] { Handle([this] { window_.ChooseFileToOpen(); }); });
  // The recent files drop down beside the open button.
  recentButton_ = new QToolButton(bar);
  recentButton_->setObjectName(QStringLiteral("RecentFilesButton"));
  recentButton_->setToolTip(Text(texts::RecentFilesHint));
  recentButton_->setAccessibleName(Text(texts::RecentFilesHint));
  recentButton_->setArrowType(Qt::DownArrow);
  recentButton_->setAutoRaise(true);
  recentButton_->setFixedSize(16, 36);
  recentButton_->setPopupMode(QToolButton::InstantPopup);
  // The arrow is the button's own face, so the style's menu indicator is hidden.
  recentButton_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; }"));
  recentMenu_ = new QMenu(recentButton_);
  recentMenu_->setObjectName(QStringLiteral("RecentFilesMenu"));
  recentButton_->setMenu(recentMenu_);
  // The menu is rebuilt every time it opens, so it lists the recent files as they are at that
  // moment.
  connect(recentMenu_, &QMenu::aboutToShow, this, &MainWindowView::FillRecentMenu);
  bar->addWidget(recentButton_);
  QToolButton* save = AddButton(bar, "SaveButton", Text(texts::HintSave), DrawIcon(ToolIcon::Save),
                                QKeySequence(Qt::CTRL | Qt::Key_S));
  connect(save, &QToolButton::clicked, this, [this] { Handle([this] { window_.Save(); }); });
  // Save As has only this shortcut, which is parented to the save button; it has no button of its
  // own.
  auto* saveAs = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), save);
  connect(saveAs, &QShortcut::activated, this, [this] { Handle([this] { window_.SaveAs(); }); });
  bar->addSeparator();
  variablesSpin_ =
      AddSpin(bar, "InputElementsSpin", Text(texts::HintVariables), window_.variablesField);
  onesRowsSpin_ = AddSpin(bar, "OnesRowsSpin", Text(texts::HintOnesRows), window_.onesRowsField);
  zerosRowsSpin_ =
      AddSpin(bar, "ZerosRowsSpin", Text(texts::HintZerosRows), window_.zerosRowsField);
  QToolButton* createTable =
      AddButton(bar, "CreateTableButton", Text(texts::HintCreateTable),
                DrawIcon(ToolIcon::CreateTable), QKeySequence(Qt::CTRL | Qt::Key_N));
  connect(createTable, &QToolButton::clicked, this,
          [this] { Handle([this] { window_.CreateTable(); }); });
  QToolButton* randomData = AddButton(bar, "RandomDataButton", Text(texts::HintRandomData),
                                      DrawIcon(ToolIcon::RandomData));
  connect(randomData, &QToolButton::clicked, this,
          [this] { Handle([this] { window_.FillRandomData(); }); });
  bar->addSeparator();

  // One row per run button. The loop below builds the buttons from these rows and files each one
  // under its RunButton value.
  struct RunButtonLook {
    RunButton button;
    const char* name;
    const char* hint;
    ToolIcon icon;
  };
  const RunButtonLook looks[] = {
      {RunButton::RunAll, "RunAllButton", texts::HintRunAll, ToolIcon::RunAll},
      {RunButton::StepByStep, "StepByStepButton", texts::HintStepByStep, ToolIcon::StepByStep},
      {RunButton::CheckImplicant, "CheckImplicantButton", texts::HintCheckImplicant,
       ToolIcon::CheckImplicant},
      {RunButton::NextImplicant, "NextImplicantButton", texts::HintNextImplicant,
       ToolIcon::NextImplicant},
      {RunButton::Reduction, "ReductionButton", texts::HintReduction, ToolIcon::Reduction},
  };
  for (const RunButtonLook& look : looks) {
    QToolButton* button = AddButton(bar, look.name, Text(look.hint), DrawIcon(look.icon));
    // Checkable, so that Refresh can show window_.down[i] as a pressed button.
    button->setCheckable(true);
    const RunButton which = look.button;
    connect(button, &QToolButton::clicked, this,
            [this, which] { Handle([this, which] { window_.PressRunButton(which); }); });
    // Refresh reads runButtons_ at indexes 0 to 4, so each RunButton value must map into that
    // range.
    runButtons_[static_cast<int>(which)] = button;
  }
  bar->addSeparator();
  QToolButton* slowDown =
      AddButton(bar, "SlowDownButton", Text(texts::HintSlowDown), DrawIcon(ToolIcon::SlowDown));
  connect(slowDown, &QToolButton::clicked, this,
          [this] { Handle([this] { window_.ToggleSlowDown(); }); });
  // The slider with "szybciej" under its left end and the pause under its right end,
  // shown and hidden together.
  auto* tempo = new QWidget(bar);
  tempo->setObjectName(QStringLiteral("TempoPanel"));
  auto* tempoLayout = new QVBoxLayout(tempo);
  tempoLayout->setContentsMargins(0, 0, 0, 0);
  tempoLayout->setSpacing(0);
  slider_ = new QSlider(Qt::Horizontal, tempo);
  slider_->setObjectName(QStringLiteral("TempoSlider"));
  const QString tempoHint =
      Text(texts::HintTempo) + QStringLiteral(": ") + Text(texts::TempoDirections);
  slider_->setToolTip(tempoHint);
  slider_->setAccessibleName(Text(texts::HintTempo));
  slider_->setAccessibleDescription(tempoHint);
  // Kept equal to the range that RestoreSettings accepts for the tempo.
  slider_->setRange(0, 30);
  slider_->setValue(window_.sliderPosition);
  slider_->setTickPosition(QSlider::TicksBelow);
  slider_->setTickInterval(1);
  // Paging moves one tick, the same as an arrow key.
  slider_->setPageStep(1);
  slider_->setFixedWidth(80);
  QFont small = font();
  small.setPixelSize(9);
  auto* faster = new QLabel(Text(texts::TempoFaster), tempo);
  faster->setObjectName(QStringLiteral("TempoFaster"));
  tempoLabel_ = new QLabel(tempo);
  tempoLabel_->setObjectName(QStringLiteral("TempoPause"));
  tempoLabel_->setAlignment(Qt::AlignRight);
  for (QLabel* label : {faster, tempoLabel_}) {
    label->setFont(small);
    label->setToolTip(tempoHint);
  }
  auto* ends = new QHBoxLayout;
  ends->addWidget(faster);
  ends->addStretch(1);
  ends->addWidget(tempoLabel_);
  tempoLayout->addWidget(slider_);
  tempoLayout->addLayout(ends);
  // As wide as the slider: in a wide window the tool bar would stretch the panel and
  // carry the pause away from the slider's end.
  tempo->setFixedWidth(80);
  // The pause label's text comes from window_.TempoText(). The slider handler writes
  // sliderPosition before calling showTempo, so the text follows the new position.
  auto showTempo = [this] { tempoLabel_->setText(platform::qt::ToQString(window_.TempoText())); };
  showTempo();
  connect(slider_, &QSlider::valueChanged, this, [this, showTempo](int v) {
    window_.sliderPosition = v;
    showTempo();
  });
  // A widget on a QToolBar is shown and hidden through the action that addWidget returns. Refresh
  // toggles this action from sliderVisible.
  sliderAction_ = bar->addWidget(tempo);
  bar->addSeparator();
  spacer_ = new QWidget(bar);
  spacer_->setObjectName(QStringLiteral("ModeSpacer"));
  // The starting width comes from the model; Refresh keeps it in step with spacerWidth after that.
  spacer_->setFixedWidth(window_.spacerWidth);
  bar->addWidget(spacer_);
  QToolButton* mode =
      AddButton(bar, "EnterLearningButton", Text(texts::HintMode), DrawIcon(ToolIcon::Mode));
  connect(mode, &QToolButton::clicked, this,
          [this] { Handle([this] { window_.ToggleLearningMode(); }); });
  QToolButton* help = AddButton(bar, "HelpButton", Text(texts::HintHelp), DrawIcon(ToolIcon::Help),
                                QKeySequence(Qt::Key_F1));
  // Calls OpenHelp directly, outside Handle.
  connect(help, &QToolButton::clicked, this, [this] { window_.OpenHelp(); });

  // These eight widgets are enabled and disabled together from toolsEnabled. The save, run,
  // slow-down and help buttons are not among them.
  tools_ = {open,           recentButton_, variablesSpin_, onesRowsSpin_,
            zerosRowsSpin_, createTable,   randomData,     mode};
}

void MainWindowView::AddLanguageButton() {
  // In the status bar: the tool bar has no room left beside the help.
  auto* button = new QToolButton(this);
  button->setObjectName(QStringLiteral("LanguageButton"));
  button->setText(tr("Język"));
  button->setToolTip(tr("Język programu"));
  button->setAutoRaise(true);
  button->setPopupMode(QToolButton::InstantPopup);
  // The menu starts at the choice read from the settings file. SaveSettings writes it back when
  // the window closes.
  languageMenu_ = new platform::qt::LanguageMenu(tr("Język"), tr("Systemowy"), button);
  button->setMenu(languageMenu_);
  languageMenu_->SetChoice(ReadLanguageChoice(settingsFile_));
  // The window is built in its language once: the note is in the language chosen.
  languageMenu_->chosen = [this](platform::qt::LanguageChoice choice) {
    // The note's language is worked out from the choice, the system locale and the texts' original
    // language.
    const QLocale::Language language =
        platform::qt::ShownLanguage(choice, QLocale::system(), RovelinTexts().original);
    const char* context = "rovelin::ui::MainWindowView";
    // TranslateInto is used rather than tr. The running window stays in the language it started
    // with, and the note should read in the one just chosen.
    QMessageBox::information(
        this, platform::qt::TranslateInto(language, RovelinTexts(), context, QT_TR_NOOP("Język")),
        platform::qt::TranslateInto(
            language, RovelinTexts(), context,
            QT_TR_NOOP("Język zmieni się po ponownym uruchomieniu programu Rovelin.")));
  };
  statusBar()->addPermanentWidget(button);
}

void MainWindowView::BuildLearningBar() {
  learningBar_ = new QToolBar(QStringLiteral("ToolBarNauka"), this);
  learningBar_->setObjectName(QStringLiteral("LearningBar"));
  learningBar_->setMovable(false);
  learningBar_->setFloatable(false);
  addToolBar(Qt::TopToolBarArea, learningBar_);
  // Makes a caption button for the learning bar, with bold 16-pixel text, the given width and a
  // height of 36.
  auto captioned = [this](const char* name, const QString& text, int width) {
    auto* button = new QToolButton(learningBar_);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(text);
    button->setFont(BoldFont(font(), 16));
    button->setFixedSize(width, 36);
    learningBar_->addWidget(button);
    return button;
  };
  QToolButton* confirm = captioned("ConfirmAnswerButton", Text(texts::ConfirmAnswer), 273);
  connect(confirm, &QToolButton::clicked, this,
          [this] { Handle([this] { window_.ConfirmAnswer(); }); });
  learningBar_->addSeparator();
  QToolButton* hint = captioned("HintButton", Text(texts::DontKnowAnswer), 235);
  connect(hint, &QToolButton::clicked, this, [this] { Handle([this] { window_.GiveHint(); }); });
  learningBar_->addSeparator();
  // The mode and help buttons appear on both bars under different object names, so that each bar
  // is whole on its own.
  QToolButton* mode = AddButton(learningBar_, "LeaveLearningButton", Text(texts::HintMode),
                                DrawIcon(ToolIcon::Mode));
  connect(mode, &QToolButton::clicked, this,
          [this] { Handle([this] { window_.ToggleLearningMode(); }); });
  QToolButton* help = AddButton(learningBar_, "LearningHelpButton", Text(texts::HintHelp),
                                DrawIcon(ToolIcon::Help), QKeySequence(Qt::Key_F1));
  connect(help, &QToolButton::clicked, this, [this] { window_.OpenHelp(); });
}

// Rebuilds the menu from recentFiles. An empty list gives one disabled entry. Each path gets a
// number from 1 with an accelerator, while OpenRecent receives the 0-based index.
void MainWindowView::FillRecentMenu() {
  recentMenu_->clear();
  const std::vector<std::string>& paths = window_.recentFiles.Paths();
  if (paths.empty()) recentMenu_->addAction(Text(texts::NoRecentFiles))->setEnabled(false);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    QAction* entry = recentMenu_->addAction(
        QStringLiteral("&%1  %2").arg(i + 1).arg(platform::qt::ToQString(paths[i])));
    connect(entry, &QAction::triggered, this,
            [this, i] { Handle([this, i] { window_.OpenRecent(i); }); });
  }
}

void MainWindowView::BuildClientArea() {
  tableSplitter_ = new QSplitter(Qt::Horizontal, this);
  tableSplitter_->setObjectName(QStringLiteral("TableSplitter"));
  scrollBox_ = new QScrollArea(tableSplitter_);
  scrollBox_->setObjectName(QStringLiteral("TableScrollBox"));
  scrollBox_->setFrameShape(QFrame::NoFrame);
  // Not resizable: the table view keeps the size it sets for itself, and the box scrolls over it.
  scrollBox_->setWidgetResizable(false);
  SetColour(scrollBox_->viewport(), QPalette::Window, ToQColor(palette::ButtonFace));
  scrollBox_->viewport()->setAutoFillBackground(true);
  // Through eventFilter, a mouse release on the viewport clears the shown result.
  scrollBox_->viewport()->installEventFilter(this);
  // Each scroll move re-pins the headers to the new offsets.
  for (QScrollBar* bar : {scrollBox_->horizontalScrollBar(), scrollBox_->verticalScrollBar()})
    connect(bar, &QScrollBar::valueChanged, this, &MainWindowView::PinHeaders);

  auto* panel = new QWidget(tableSplitter_);
  panel->setObjectName(QStringLiteral("SidePanel"));
  auto* panelLayout = new QVBoxLayout(panel);
  panelLayout->setContentsMargins(0, 0, 0, 0);
  panelSplitter_ = new QSplitter(Qt::Vertical, panel);
  panelSplitter_->setObjectName(QStringLiteral("PanelSplitter"));
  panelLayout->addWidget(panelSplitter_);
  // The commentary, and under it the buttons of a finished learning session's report.
  auto* commentaryPane = new QWidget(panelSplitter_);
  commentaryPane->setObjectName(QStringLiteral("CommentaryPane"));
  auto* commentaryLayout = new QVBoxLayout(commentaryPane);
  commentaryLayout->setContentsMargins(0, 0, 0, 0);
  commentaryLayout->setSpacing(2);
  commentary_ = new QTextEdit(commentaryPane);
  commentaryLayout->addWidget(commentary_, 1);
  reportBar_ = new QWidget(commentaryPane);
  reportBar_->setObjectName(QStringLiteral("ReportBar"));
  auto* reportLayout = new QHBoxLayout(reportBar_);
  reportLayout->setContentsMargins(0, 0, 0, 0);
  auto* saveReport = new QPushButton(Text(texts::SaveReport), reportBar_);
  saveReport->setObjectName(QStringLiteral("SaveReportButton"));
  connect(saveReport, &QPushButton::clicked, this,
          [this] { Handle([this] { window_.SaveReport(); }); });
  auto* printReport = new QPushButton(Text(texts::PrintReport), reportBar_);
  printReport->setObjectName(QStringLiteral("PrintReportButton"));
  connect(printReport, &QPushButton::clicked, this, &MainWindowView::PrintReport);
  reportLayout->addWidget(saveReport);
  reportLayout->addWidget(printReport);
  reportBar_->hide();
  commentaryLayout->addWidget(reportBar_);
  commentary_->setAccessibleName(tr("Komentarz"));
  commentary_->setObjectName(QStringLiteral("Commentary"));
  commentary_->setReadOnly(true);
  commentary_->setAcceptRichText(false);
  QFont bold = font();
  bold.setBold(true);
  commentary_->setFont(bold);
  auto* panelScroll = new QScrollArea(panelSplitter_);
  panelScroll->setObjectName(QStringLiteral("ImplicantScroll"));
  panelScroll->setWidgetResizable(true);
  implicantPanel_ = new QWidget;
  SetColour(implicantPanel_, QPalette::Window, ToQColor(palette::ButtonFace));
  implicantPanel_->setAutoFillBackground(true);
  implicantLayout_ = new QVBoxLayout(implicantPanel_);
  implicantLayout_->setContentsMargins(0, 0, 0, 0);
  implicantLayout_->setSpacing(0);
  // The stretch stays last. Labels are inserted before it, so they stack at the top of the panel.
  implicantLayout_->addStretch(1);
  panelScroll->setWidget(implicantPanel_);
  // The commentary starts at 144 pixels and the implicant list at 300.
  panelSplitter_->setSizes({144, 300});
  // Both parts of the panel grow with the window; a long commentary scrolls rather than
  // take the implicant list's room.
  panelSplitter_->setStretchFactor(0, 1);
  panelSplitter_->setStretchFactor(1, 1);
  // Through eventFilter, a resize of the memo wraps the commentary again for its new width.
  commentary_->viewport()->installEventFilter(this);

  tableSplitter_->addWidget(scrollBox_);
  tableSplitter_->addWidget(panel);
  tableSplitter_->setStretchFactor(0, 2);
  tableSplitter_->setStretchFactor(1, 1);
  // 521 plus 229 is 750, the window's minimum width, with the table taking the larger part.
  tableSplitter_->setSizes({750 - 229, 229});
  setCentralWidget(tableSplitter_);
  runStatus_ = new QLabel(this);
  runStatus_->setObjectName(QStringLiteral("RunStatus"));
  // A long hint is cut at the window's edge rather than widening the window; its
  // tooltip holds the whole text.
  runStatus_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statusBar()->addWidget(runStatus_, 1);
  AddLanguageButton();
}

// Passes the current scroll offsets, so the table view can keep its headers in view. It does
// nothing when there is no table.
void MainWindowView::PinHeaders() {
  if (table_)
    table_->KeepHeadersInView(
        {scrollBox_->horizontalScrollBar()->value(), scrollBox_->verticalScrollBar()->value()});
}

void MainWindowView::KeepInSight(const TableModel::CheckedRows& rows) {
  // Vertically only, clear of the pinned headers; the zeros row, checked step after
  // step, goes last so that it wins when both do not fit.
  auto keep = [this](QWidget* field) {
    // The field's vertical middle, in the table view's coordinates.
    const int y = field->mapTo(table_, QPoint(0, field->height() / 2)).y();
    // The x is one past the current horizontal offset, with no margin, so the point is already in
    // view and only the vertical scroll can move. The 45-pixel margin leaves room for the pinned
    // headers.
    scrollBox_->ensureVisible(scrollBox_->horizontalScrollBar()->value() + 1, y, 0, 45);
  };
  // A row outside the fields' range, such as a negative one, is skipped.
  if (rows.onesRow >= 0 && rows.onesRow < static_cast<int>(table_->OnesFields().size()))
    keep(table_->OnesFields()[rows.onesRow]);
  if (rows.zerosRow >= 0 && rows.zerosRow < static_cast<int>(table_->ZerosFields().size()))
    keep(table_->ZerosFields()[rows.zerosRow]);
}

// Each commentary line is passed through KeepTermsWhole with the memo's font metrics and the room
// worked out below. The lines are then joined with newlines.
void MainWindowView::ShowCommentary() {
  // The room a line has: the memo's width less the document's margins.
  const int width = commentary_->viewport()->width() -
                    2 * static_cast<int>(std::ceil(commentary_->document()->documentMargin()));
  const QFontMetrics metrics(commentary_->font());
  QStringList lines;
  for (const std::string& line : shownCommentary_)
    lines << KeepTermsWhole(platform::qt::ToQString(line), metrics, width);
  const QString text = lines.join(QLatin1Char('\n'));
  // Compared with what was set: the memo gives its no-break spaces back as blanks.
  if (text == commentaryText_) return;
  commentaryText_ = text;
  commentary_->setPlainText(text);
}

// The event is always passed on, so the viewport still gets the click that cleared the result.
bool MainWindowView::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::Resize && watched == commentary_->viewport()) ShowCommentary();
  if (watched == scrollBox_->viewport() && event->type() == QEvent::MouseButtonRelease)
    Handle([this] { window_.ClearShownResult(); });
  return QMainWindow::eventFilter(watched, event);
}

// When window_ refuses to discard the table, the close is ignored. Refresh still runs, to show
// whatever the question changed. Settings are saved only on an accepted close.
void MainWindowView::closeEvent(QCloseEvent* event) {
  if (!window_.MayDiscardTable()) {
    event->ignore();
    Refresh();
    return;
  }
  SaveSettings();
  window_.Close();
  Refresh();
  event->accept();
}

// The timer is touched only when the serial changes. A Refresh that comes before a change does not
// restart a countdown that is running. A pending resume starts the timer with its delay; otherwise
// the timer stops.
void MainWindowView::RefreshResumeTimer() {
  if (resumeSerial_ == window_.resume.serial) return;
  resumeSerial_ = window_.resume.serial;
  if (window_.resume.pending)
    resumeTimer_.start(window_.resume.milliseconds);
  else
    resumeTimer_.stop();
}

void MainWindowView::Refresh() {
  RefreshResumeTimer();
  const QString title = platform::qt::ToQString(window_.caption);
  if (windowTitle() != title) setWindowTitle(title);

  // QSignalBlocker keeps setValue from firing valueChanged and calling field.Set with the value
  // the model already holds. The background colour comes from the model's field.
  auto spin = [this](QSpinBox* widget, const SpinField& model) {
    if (widget->value() != model.value) {
      const QSignalBlocker blocker(widget);
      widget->setValue(model.value);
    }
    SetColour(widget, QPalette::Base, ToQColor(model.colour));
  };
  spin(variablesSpin_, window_.variablesField);
  spin(onesRowsSpin_, window_.onesRowsField);
  spin(zerosRowsSpin_, window_.zerosRowsField);
  for (QWidget* w : tools_)
    if (w->isEnabled() != window_.toolsEnabled) w->setEnabled(window_.toolsEnabled);
  // There are five run buttons, checked and enabled each from its own element of down and
  // runEnabled.
  for (int i = 0; i < 5; ++i) {
    if (runButtons_[i]->isChecked() != window_.down[i]) runButtons_[i]->setChecked(window_.down[i]);
    if (runButtons_[i]->isEnabled() != window_.runEnabled[i])
      runButtons_[i]->setEnabled(window_.runEnabled[i]);
  }
  if (sliderAction_->isVisible() != window_.sliderVisible)
    sliderAction_->setVisible(window_.sliderVisible);
  // setValue fires valueChanged, whose handler writes the same position back and refreshes the
  // pause label.
  if (slider_->value() != window_.sliderPosition) slider_->setValue(window_.sliderPosition);
  const QString status = platform::qt::ToQString(window_.StatusText());
  if (runStatus_->text() != status) {
    runStatus_->setText(status);
    runStatus_->setToolTip(status);
  }
  // isVisibleTo(this) rather than isVisible, so the comparison also holds while the window itself
  // is hidden, as it is during construction.
  if (reportBar_->isVisibleTo(this) != !window_.report.empty())
    reportBar_->setVisible(!window_.report.empty());
  if (spacer_->width() != window_.spacerWidth) spacer_->setFixedWidth(window_.spacerWidth);
  if (presentationBar_->isVisibleTo(this) != window_.presentationBarVisible)
    presentationBar_->setVisible(window_.presentationBarVisible);
  if (learningBar_->isVisibleTo(this) != window_.learningBarVisible)
    learningBar_->setVisible(window_.learningBarVisible);

  if (shownCommentary_ != window_.commentary) {
    shownCommentary_ = window_.commentary;
    ShowCommentary();
  }

  // A new tableVersion means a new table view; otherwise the existing view is refreshed in place.
  if (tableVersion_ != window_.tableVersion) {
    tableVersion_ = window_.tableVersion;
    // The scroll box is hidden while the view is replaced.
    scrollBox_->setUpdatesEnabled(false);
    // deleteLater rather than delete, because Refresh can be running from the old view's own
    // Changed signal.
    if (QWidget* old = scrollBox_->takeWidget()) old->deleteLater();
    // The view has no parent until setWidget hands it to the scroll box. No table in the session
    // means no view.
    table_ = window_.session.table ? new TableView(window_, nullptr) : nullptr;
    if (table_) {
      SetColour(table_, QPalette::Window, ToQColor(palette::ButtonFace));
      connect(table_, &TableView::Changed, this, [this] { Refresh(); });
      connect(table_, &TableView::EmptyAreaClicked, this,
              [this] { Handle([this] { window_.ClearShownResult(); }); });
      scrollBox_->setWidget(table_);
      PinHeaders();
    }
    // The checked rows are forgotten, so the first check in the new table scrolls to its rows.
    shownCheck_ = {};
    scrollBox_->setUpdatesEnabled(true);
  } else if (table_ && window_.session.table) {
    table_->Refresh();
    const TableModel::CheckedRows& checked = window_.session.table->checkedRows;
    // The table scrolls only while the presenter runs and only when the checked rows differ from
    // those last shown.
    if (window_.presenter.Running() && !(checked == shownCheck_)) {
      shownCheck_ = checked;
      KeepInSight(checked);
    }
  }
  RefreshImplicants();
}

// Does nothing for an empty report or a cancelled dialog. Otherwise it prints the report's lines
// as one plain-text document.
void MainWindowView::PrintReport() {
  if (window_.report.empty()) return;
  QPrinter printer;
  printer.setDocName(Text(texts::ReportHeading));
  // The print dialog also offers a PDF file in place of a printer.
  QPrintDialog dialog(&printer, this);
  dialog.setWindowTitle(Text(texts::PrintReport).remove(QChar(0x2026)));
  if (dialog.exec() != QDialog::Accepted) return;
  QStringList lines;
  for (const std::string& line : window_.report) lines << platform::qt::ToQString(line);
  QTextDocument document;
  document.setDefaultFont(QFont(QStringLiteral("Liberation Sans"), 11));
  document.setPlainText(lines.join(QLatin1Char('\n')));
  document.print(&printer);
}

// Grows or shrinks the label list to the list's Count(), which is 0 when there is no list. Then it
// sets each label's text, colours and visibility from its entry.
void MainWindowView::RefreshImplicants() {
  const ImplicantList* list = window_.session.implicants.get();
  const int count = list ? list->Count() : 0;
  while (static_cast<int>(implicantLabels_.size()) > count) {
    // An entry may be the sender of the event being handled: remove it afterwards.
    implicantLabels_.back()->hide();
    implicantLabels_.back()->deleteLater();
    implicantLabels_.pop_back();
  }
  while (static_cast<int>(implicantLabels_.size()) < count) {
    // Labels are numbered from 1, matching list->Entry(k).
    auto* label =
        new ImplicantLabel(static_cast<int>(implicantLabels_.size()) + 1, implicantPanel_);
    connect(label, &ImplicantLabel::Clicked, this,
            [this](int k) { Handle([this, k] { window_.ChooseImplicant(k); }); });
    // The index equals the label count, which puts the new label after the others and before the
    // stretch.
    implicantLayout_->insertWidget(static_cast<int>(implicantLabels_.size()), label);
    implicantLabels_.push_back(label);
  }
  for (int k = 1; k <= count; ++k) {
    const ImplicantEntry& entry = list->Entry(k);
    ImplicantLabel* label = implicantLabels_[k - 1];
    // Numbers right-aligned, so that the terms of entries 9 and 10 start together.
    const QString number = QString::number(entry.number);
    // A chosen entry is marked as well as violet, for the eye and for a screen reader.
    const bool chosen = entry.colour == palette::Violet;
    // The number is padded to the width of count, and the caption's first number.size() characters
    // are replaced by it. With 12 entries, entry 9 becomes " 9" followed by its caption from the
    // second character on.
    const QString text = number.rightJustified(QString::number(count).size()) +
                         platform::qt::ToQString(entry.caption).mid(number.size()) +
                         (chosen ? QStringLiteral("   \u2714") : QString());
    // The accessible name changes only with the text, which already carries the chosen mark.
    if (label->text() != text) {
      label->setText(text);
      const QString term = platform::qt::ToQString(entry.term).trimmed();
      label->setAccessibleName(chosen ? tr("Implikant %1: %2, wybrany").arg(number, term)
                                      : tr("Implikant %1: %2").arg(number, term));
    }
    SetColour(label, QPalette::Window, ToQColor(entry.colour));
    // Dark entries get black text and the rest grey 128.
    SetColour(label, QPalette::WindowText, entry.dark ? QColor(Qt::black) : QColor(128, 128, 128));
    if (label->isVisibleTo(implicantPanel_) != entry.visible) label->setVisible(entry.visible);
  }
}

}  // namespace rovelin::ui
