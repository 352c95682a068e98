#pragma once

#include <QString>

class QWidget;

namespace platform::qt {

// Shows a help page (an HTML page, usually from the program's resources) in a window
// of its own, with links followed inside it. One window per program; a second call
// brings it to the front at the requested page.
void ShowHelpPage(const QString& url, const QString& title);

}  // namespace platform::qt
