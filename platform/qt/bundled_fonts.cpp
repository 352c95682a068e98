/*
 * LoadBundledFonts registers the fonts embedded in the program's resources, maps the classic face
 * names onto them and sets the application font. The resources must be initialised before the
 * ":/fonts/" paths can be read.
 */
#include "platform/qt/bundled_fonts.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it is wrapped in a function at file scope.
static void InitFontResources() { Q_INIT_RESOURCE(fonts); }

namespace platform::qt {

void LoadBundledFonts() {
  InitFontResources();
  for (const char* file :
       {":/fonts/LiberationSans-Regular.ttf", ":/fonts/LiberationSans-Bold.ttf",
        ":/fonts/LiberationSans-Italic.ttf", ":/fonts/LiberationSansNarrow-Regular.ttf",
        ":/fonts/LiberationSansNarrow-Bold.ttf"}) {
    QFontDatabase::addApplicationFont(QString::fromLatin1(file));
  }
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial Narrow"),
                            QStringLiteral("Liberation Sans Narrow"));
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPointSize(9);
  // Widgets that set no font of their own use 9-point Liberation Sans.
  QApplication::setFont(font);
}

}  // namespace platform::qt
