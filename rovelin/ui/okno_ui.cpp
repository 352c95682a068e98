/*
 * Implements OknoUi's event handling: each call first runs the refresh hook, then handles pending
 * events or waits in bounded, blocking steps.
 */
#include "rovelin/ui/okno_ui.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

namespace rovelin::ui {

namespace {

// Handles events, waiting for them for at most the given time.
void CzekajNaZdarzenia(int milliseconds) {
  // The single-shot timer's timeout is itself an event, so the blocking wait returns within the
  // given time even when nothing else arrives.
  QTimer budzik;
  budzik.setSingleShot(true);
  budzik.start(milliseconds);
  QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

}  // namespace

void OknoUi::ProcessEvents() {
  if (przedZdarzeniami) przedZdarzeniami();
  if (czekaNaPrzycisk && czekaNaPrzycisk())
    CzekajNaZdarzenia(20);
  else
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void OknoUi::Sleep(int milliseconds) {
  if (przedZdarzeniami) przedZdarzeniami();
  QDeadlineTimer koniec(milliseconds);
  for (qint64 zostalo; (zostalo = koniec.remainingTime()) > 0;)
    CzekajNaZdarzenia(static_cast<int>(zostalo));
}

}  // namespace rovelin::ui
