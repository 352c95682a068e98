/*
 * Turns termination signals into event-loop callbacks through a self-pipe: the signal handler
 * writes one byte into a socket pair, and a socket notifier on the read end calls the handler once
 * for each byte it reads. The pair is created only on the first call and reused by later ones.
 */
#include "platform/qt/termination_signal.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <csignal>

namespace platform::qt {

namespace {

int signalPipe[2] = {-1, -1};

extern "C" void WriteSignal(int number) {
  // The reader never looks at the byte's value, so cutting the signal number to one byte loses
  // nothing.
  const char byte = static_cast<char>(number);
  // Nothing to do when the pipe is full: a signal is waiting to be read already.
  [[maybe_unused]] const ssize_t written = ::write(signalPipe[1], &byte, 1);
}

}  // namespace

void OnTerminationSignal(QObject* context, std::function<void()> handler) {
  if (signalPipe[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) return;
  ::fcntl(signalPipe[1], F_SETFL, ::fcntl(signalPipe[1], F_GETFL) | O_NONBLOCK);
  ::fcntl(signalPipe[0], F_SETFD, FD_CLOEXEC);
  ::fcntl(signalPipe[1], F_SETFD, FD_CLOEXEC);

  auto* notifier = new QSocketNotifier(signalPipe[0], QSocketNotifier::Read, context);
  QObject::connect(notifier, &QSocketNotifier::activated, context, [handler = std::move(handler)] {
    char byte = 0;
    if (::read(signalPipe[0], &byte, 1) == 1) handler();
  });

  const int numbers[] = {SIGTERM, SIGINT, SIGHUP};
  sigset_t set;
  sigemptyset(&set);
  struct sigaction action = {};
  action.sa_handler = WriteSignal;
  sigemptyset(&action.sa_mask);
  // SA_RESTART resumes system calls the signal interrupted instead of letting them fail with
  // EINTR.
  action.sa_flags = SA_RESTART;
  for (int number : numbers) {
    sigaddset(&set, number);
    ::sigaction(number, &action, nullptr);
  }
  ::pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

}  // namespace platform::qt
