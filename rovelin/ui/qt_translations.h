#pragma once

class QCoreApplication;

namespace rovelin::ui {

// Qt's own texts (file dialogs, the overwrite question, message box buttons, context
// menus of the text fields) in Polish, from Qt's translations on the system, and Polish
// number formats. False when the translations are not installed: Qt then speaks English.
bool InstallPolishQtTexts(QCoreApplication& application);

}  // namespace rovelin::ui
