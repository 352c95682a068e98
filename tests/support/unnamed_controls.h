#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QString>
#include <QTabBar>
#include <QTextEdit>
#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

namespace test_support {

// The controls of a window and of its dialogs that a user operates and a screen reader
// cannot name: read through QAccessible as assistive technology reads them, shown or
// hidden, each given by its class and object name ("QSlider zoomSlider"). A tab bar is read
// by its tabs' captions. A control of the program's own is named by its class name in
// `ownControls` ("rovelin::ui::SmartCheckBox").
inline std::vector<std::string> UnnamedControls(QWidget* window,
                                                const std::vector<const char*>& ownControls = {}) {
  std::vector<std::string> unnamed;
  QList<QWidget*> widgets = window->findChildren<QWidget*>();
  widgets.prepend(window);
  for (QWidget* widget : widgets) {
    const bool operable =
        qobject_cast<QAbstractButton*>(widget) || qobject_cast<QAbstractSlider*>(widget) ||
        qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget) ||
        qobject_cast<QLineEdit*>(widget) || qobject_cast<QTextEdit*>(widget) ||
        qobject_cast<QPlainTextEdit*>(widget) || qobject_cast<QAbstractItemView*>(widget) ||
        std::any_of(ownControls.begin(), ownControls.end(),
                    [widget](const char* name) { return widget->inherits(name); });
    // Parts of a composite control (a spin box's edit, a combo box's list) speak for it.
    const QWidget* parent = widget->parentWidget();
    const bool part =
        parent &&
        (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent) ||
         qobject_cast<const QAbstractItemView*>(parent) || qobject_cast<const QTabBar*>(parent));
    // Qt's own helpers (a tool bar's extension button) and the scroll bars of a scrolled
    // view are read by the view they serve.
    const bool helper =
        widget->objectName().startsWith(QLatin1String("qt_")) || qobject_cast<QScrollBar*>(widget);
    if (!operable || part || helper) continue;
    QAccessibleInterface* control = QAccessible::queryAccessibleInterface(widget);
    if (control == nullptr || control->text(QAccessible::Name).trimmed().isEmpty())
      unnamed.push_back(std::string(widget->metaObject()->className()) + " " +
                        widget->objectName().toStdString());
  }
  return unnamed;
}

}  // namespace test_support
