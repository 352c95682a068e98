#include "platform/qt/qt_ui.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QScreen>
#include <QStringList>
#include <QTreeView>
#include <QVBoxLayout>
#include <algorithm>

namespace platform::qt {

QString ToQString(const std::string& text) {
  return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

std::string FromQString(const QString& text) { return text.toUtf8().toStdString(); }

QString FilterSuffix(const QString& nameFilter) {
  const qsizetype open = nameFilter.lastIndexOf(QLatin1Char('('));
  const QString patterns = nameFilter.mid(open + 1).section(QLatin1Char(')'), 0, 0);
  const QString first = patterns.trimmed().section(QLatin1Char(' '), 0, 0);
  if (!first.startsWith(QLatin1String("*."))) return {};
  const QString suffix = first.mid(2);
  if (suffix.isEmpty() || suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')))
    return {};
  return suffix.toLower();
}

QString DisplayText(const std::string& text) {
  QString shown = ToQString(text);
  shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  shown.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
  shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return shown;
}

namespace {

QMessageBox::Icon ToQtIcon(Icon icon) {
  switch (icon) {
    case Icon::Warning:
      return QMessageBox::Warning;
    case Icon::Information:
      return QMessageBox::Information;
    case Icon::Question:
      return QMessageBox::Question;
    case Icon::Error:
      return QMessageBox::Critical;
    case Icon::None:
      break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons ToQtButtons(Buttons buttons) {
  switch (buttons) {
    case Buttons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case Buttons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case Buttons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Buttons::Ok:
      break;
  }
  return QMessageBox::Ok;
}

Answer FromQtButton(int button) {
  switch (button) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    default:
      return Answer::Ok;
  }
}

}  // namespace

namespace {

// A message about a dialog (a refused entry, a choice) goes below it, or above it, where
// the screen has room, so that what it is about stays in sight: the line typed, with its
// cursor at the fault. Over a main window it is centred as usual.
void KeepDialogInSight(QMessageBox& box) {
  const auto* dialog = qobject_cast<const QDialog*>(box.parentWidget());
  if (dialog == nullptr || !dialog->isVisible() || dialog->screen() == nullptr) return;
  box.adjustSize();
  const QRect owner = dialog->frameGeometry();
  const QRect screen = dialog->screen()->availableGeometry();
  // The box's frame is not there before it is shown: its owner's stands in for it.
  const QSize size = box.size() + (owner.size() - dialog->size());
  int top = owner.bottom() + 1;
  if (top + size.height() > screen.bottom() + 1) top = owner.top() - size.height();
  if (top < screen.top()) return;
  const int left = std::clamp(owner.center().x() - size.width() / 2, screen.left(),
                              std::max(screen.left(), screen.right() + 1 - size.width()));
  box.move(left, top);
}

}  // namespace

Answer QtUi::MessageBox(const std::string& text, const std::string& caption, Icon icon,
                        Buttons buttons) {
  QMessageBox box(ToQtIcon(icon), ToQString(caption), DisplayText(text), ToQtButtons(buttons),
                  QApplication::activeWindow());
  KeepDialogInSight(box);
  return FromQtButton(box.exec());
}

void QtUi::ShowMessage(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, ToQString(title_), DisplayText(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  KeepDialogInSight(box);
  box.exec();
}

namespace {

// Qt's own file dialog opens too narrow for its detail columns: the type and the date
// ("Rodzaj", "Data modyfikacji") were cut. Those columns take the width of their
// contents, the name the rest of a dialog wide enough for all four.
void ShowFileColumnsWhole(QFileDialog& dialog) {
  dialog.resize(std::max(dialog.sizeHint().width(), 760),
                std::max(dialog.sizeHint().height(), 440));
  auto* details = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!details) return;
  QHeaderView* header = details->header();
  header->setStretchLastSection(false);
  header->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int column = 1; column < header->count(); ++column)
    header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
}

}  // namespace

std::optional<std::string> QtUi::RunFileDialog(const FileDialogOptions& options, bool save,
                                               const std::string& kind) {
  std::string folder = options.initialDir;
  if (folder.empty()) {
    auto last = lastFolders_.find(kind);
    if (last != lastFolders_.end()) folder = last->second;
  }
  QFileDialog dialog(QApplication::activeWindow(), ToQString(options.title), ToQString(folder),
                     ToQString(options.filter));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (!options.defaultExt.empty()) dialog.setDefaultSuffix(ToQString(options.defaultExt));
  QStringList filters = dialog.nameFilters();
  if (options.filterIndex >= 1 && options.filterIndex <= filters.size()) {
    dialog.selectNameFilter(filters[options.filterIndex - 1]);
  }
  // A name typed without an extension gets the one of the chosen file type.
  if (save && !options.defaultExt.empty()) {
    auto suffixOf = [&options](const QString& nameFilter) {
      const QString suffix = FilterSuffix(nameFilter);
      return suffix.isEmpty() ? ToQString(options.defaultExt) : suffix;
    };
    dialog.setDefaultSuffix(suffixOf(dialog.selectedNameFilter()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, suffixOf](const QString& nameFilter) {
                       dialog.setDefaultSuffix(suffixOf(nameFilter));
                     });
  }
  if (!options.fileName.empty()) dialog.selectFile(ToQString(options.fileName));
  ShowFileColumnsWhole(dialog);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = dialog.selectedFiles().first();
  lastFolders_[kind] = FromQString(QFileInfo(chosen).absolutePath());
  return FromQString(chosen);
}

std::optional<std::string> QtUi::OpenDialog(const FileDialogOptions& options) {
  return RunFileDialog(options, false, options.defaultExt);
}

std::optional<std::string> QtUi::SaveDialog(const FileDialogOptions& options) {
  return RunFileDialog(options, true, options.defaultExt);
}

std::optional<std::string> QtUi::SavePictureDialog(const FileDialogOptions& options) {
  return RunFileDialog(options, true, "picture");
}

std::optional<std::size_t> QtUi::ChooseFromList(const std::string& title, const std::string& label,
                                                const std::vector<std::string>& items) {
  QStringList shown;
  for (const std::string& item : items) shown << ToQString(item);
  QInputDialog dialog(QApplication::activeWindow());
  dialog.setObjectName(QStringLiteral("chooseFromList"));
  dialog.setWindowTitle(ToQString(title));
  dialog.setLabelText(DisplayText(label));
  dialog.setComboBoxItems(shown);
  dialog.setComboBoxEditable(false);
  // A list shows every output at once; a drop-down would hide all but one.
  dialog.setOption(QInputDialog::UseListViewForComboBoxItems);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const qsizetype chosen = shown.indexOf(dialog.textValue());
  if (chosen < 0) return std::nullopt;
  return static_cast<std::size_t>(chosen);
}

void QtUi::RegisterModal(ModalWindow window, std::function<ModalResult()> show,
                         std::function<void(ModalResult)> close) {
  modals_[window] = {std::move(show), std::move(close)};
}

ModalResult QtUi::ShowModal(ModalWindow window) {
  auto found = modals_.find(window);
  if (found == modals_.end() || !found->second.show) return ModalResult::Cancel;
  return found->second.show();
}

void QtUi::CloseWindow(ModalWindow window, ModalResult result) {
  auto found = modals_.find(window);
  if (found != modals_.end() && found->second.close) found->second.close(result);
}

void QtUi::ProcessEvents() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

bool QtUi::PrintSetupDialog(PictureOnPaper& picture) {
  QPrinter fallback;
  QPrinter& printer = printer_ != nullptr ? *printer_ : fallback;
  // Without a printer of the system the page is set up for printing to a PDF file,
  // which the print dialog offers in any case.
  if (printer.outputFormat() == QPrinter::NativeFormat &&
      QPrinterInfo::availablePrinters().isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
  }
  QPageSetupDialog dialog(&printer, QApplication::activeWindow());
  // The choice for a picture larger than its page, between the page's settings and the
  // dialog's buttons (the dialog is a page-setup widget over a button box).
  auto* choice = new QGroupBox(
      QCoreApplication::translate("platform::qt::QtUi", "Diagrams larger than the page"), &dialog);
  choice->setObjectName(QStringLiteral("pictureOnPaper"));
  auto* scaled = new QRadioButton(
      QCoreApplication::translate("platform::qt::QtUi", "&Scaled down to fit the page"));
  scaled->setObjectName(QStringLiteral("scaledPicture"));
  auto* tiled = new QRadioButton(
      QCoreApplication::translate("platform::qt::QtUi", "&Tiled at full size over several pages"));
  tiled->setObjectName(QStringLiteral("tiledPicture"));
  (picture == PictureOnPaper::Tiled ? tiled : scaled)->setChecked(true);
  auto* rows = new QVBoxLayout(choice);
  rows->addWidget(scaled);
  rows->addWidget(tiled);
  if (auto* layout = qobject_cast<QBoxLayout*>(dialog.layout())) {
    layout->insertWidget(std::max(0, layout->count() - 1), choice);
  } else {
    choice->hide();  // a dialog of another make, with no room for it: the choice stays
  }
  if (dialog.exec() == QDialog::Accepted) {
    picture = tiled->isChecked() ? PictureOnPaper::Tiled : PictureOnPaper::Scaled;
  }
  return true;
}

void QtUi::OpenHelp(const std::string& helpFile) {
  if (helpHandler_) helpHandler_(helpFile);
}

}  // namespace platform::qt
