#pragma once

#include <functional>

class QObject;

namespace platform::qt {

// Turns SIGTERM, SIGINT and SIGHUP into a call of `handler` from the event loop (also
// from a long run's own event processing), so that the program ends cleanly however
// busy it is. The calling thread unblocks them: a mask inherited from the parent must
// not keep the program alive. Call once, from the main thread; the handler lives as long
// as `context`.
void OnTerminationSignal(QObject* context, std::function<void()> handler);

}  // namespace platform::qt
