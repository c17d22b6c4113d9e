#include "ZrProcess.h"

#include <csignal>

void ZrIgnoreFileSizeSignal() {
  struct sigaction action {};
  action.sa_handler = SIG_IGN;
  sigemptyset(&action.sa_mask);
  ::sigaction(SIGXFSZ, &action, nullptr);
}

namespace {

// Runs when a program that links the platform library starts.
const bool kFileSizeSignalIgnored = (ZrIgnoreFileSizeSignal(), true);

}  // namespace
