/*
 * Checks how the Qt UI handles file-dialog filters: a filter's first pattern gives its extension,
 * and a live save dialog gives a typed name the chosen type's extension.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>
#include <utility>

#include "platform/qt/qt_ui.h"

namespace platform::qt {
namespace {

TEST(QtFilterTest, TheFirstPatternOfAFilterGivesItsExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"BMP files (*.BMP)", "bmp"},
      {"JPEG (*.jpg *.jpeg)", "jpg"},
      {"All files (*)", ""},
      {"Any (*.*)", ""},
      {"Plain", ""},
  };
  // Wildcard-only patterns and filters without a pattern give no extension; the suffix is
  // lower-cased, so *.BMP gives bmp.
  for (const auto& [filter, suffix] : cases)
    EXPECT_EQ(FilterSuffix(QString::fromLatin1(filter)).toStdString(), suffix) << filter;
}

// A save dialog: the file type chosen gives a name typed without an extension its
// extension, whatever the default extension.
TEST(QtFilterTest, TheChosenFileTypeGivesTheTypedNameItsExtension) {
  QTemporaryDir folder;
  QtUi ui("Test");
  FileDialogOptions options;
  options.title = "Export diagram";
  options.initialDir = folder.path().toStdString();
  options.defaultExt = "wmf";
  options.filter = "JPEG files ( *.jpg  );;BMP files ( *.BMP  );;WMF files ( *.wmf)";
  options.filterIndex = 3;
  // The zero-delay timer fires once the dialog's modal loop runs, so the lambda drives the open
  // dialog while SavePictureDialog waits.
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(types, nullptr);
    // As a user picks the type from the list.
    types->setCurrentIndex(1);
    // setCurrentIndex emits no activation signals, so both are emitted by hand, as a user's pick
    // would.
    emit types->activated(1);
    emit types->textActivated(types->currentText());
    dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("pic"));
    QMetaObject::invokeMethod(dialog, "accept");
  });
  const std::optional<std::string> chosen = ui.SavePictureDialog(options);
  ASSERT_TRUE(chosen.has_value());
  EXPECT_EQ(QFileInfo(QString::fromStdString(*chosen)).fileName().toStdString(), "pic.bmp");
}

}  // namespace
}  // namespace platform::qt
