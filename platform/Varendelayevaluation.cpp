#include "Varendelayevaluation.h"

#include <QElapsedTimer>
#include <QTimer>

namespace varen {

namespace {
std::uint32_t SystemTicks() {
  static QElapsedTimer timer = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return static_cast<std::uint32_t>(timer.elapsed());
}

// A timer deleted through the event loop, so that a wait may end inside its own timeout.
struct TLaterDelete {
  void operator()(QTimer* timer) const {
    timer->stop();
    timer->deleteLater();
  }
};
}  // namespace

// One pending wait: the sender, the callback taken at its start, the delay and the start of the
// current countdown, and the polling timer.
struct TDelayEvaluation::TWait {
  QPointer<QWidget> Sender;
  TOnEvaluate Callback;
  std::uint32_t Delay = kDefaultDelay;
  std::uint32_t StartTick = 0;
  std::unique_ptr<QTimer, TLaterDelete> Timer;
};

TDelayEvaluation::TDelayEvaluation(TClock clock) : FClock(clock ? std::move(clock) : TClock(SystemTicks)) {}

TDelayEvaluation::~TDelayEvaluation() { Cancel(); }

void TDelayEvaluation::Start(QWidget* sender, std::uint32_t delay) {
  if (!sender) return;
  if (FPending && FPending->Sender == sender) {
    FPending->StartTick = FClock();  // the countdown starts again
    return;
  }
  Cancel();
  auto wait = std::make_unique<TWait>();
  wait->Sender = sender;
  wait->Callback = FOnEvaluate;
  wait->Delay = delay == 0 ? kDefaultDelay : delay;
  wait->StartTick = FClock();
  wait->Timer.reset(new QTimer);
  wait->Timer->setInterval(kPollInterval);
  QObject::connect(wait->Timer.get(), &QTimer::timeout, wait->Timer.get(), [this] { Poll(); });
  wait->Timer->start();
  FPending = std::move(wait);
}

void TDelayEvaluation::Cancel() { FPending.reset(); }

void TDelayEvaluation::Poll() {
  if (!FPending) return;
  if (static_cast<std::uint32_t>(FClock() - FPending->StartTick) < FPending->Delay) return;
  // The wait has ended: the owner forgets it before the callback, which may start another
  // wait or destroy the owner.
  std::unique_ptr<TWait> ended = std::move(FPending);
  ended->Timer->stop();
  if (ended->Callback && ended->Sender) ended->Callback(ended->Sender.data());
}

}  // namespace varen
