#pragma once
// The quiet-interval trigger: runs a callback on the main thread once the control that started
// the wait has been left alone for a delay (800 ms unless told). A start for the same control
// restarts the countdown; a start for another control drops the pending wait and begins one for
// that control. The countdown polls every 5 ms against a millisecond clock that tests replace.

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class QTimer;

namespace varen {

class TDelayEvaluation {
 public:
  // Milliseconds of a running clock; wrap-around is harmless (unsigned differences).
  using TClock = std::function<std::uint32_t()>;
  using TOnEvaluate = std::function<void(QWidget* sender)>;

  static constexpr std::uint32_t kDefaultDelay = 800;
  static constexpr int kPollInterval = 5;

  // The system's millisecond clock unless a clock is given.
  explicit TDelayEvaluation(TClock clock = {});
  // Cancels: no callback runs afterwards.
  ~TDelayEvaluation();
  TDelayEvaluation(const TDelayEvaluation&) = delete;
  TDelayEvaluation& operator=(const TDelayEvaluation&) = delete;

  void SetOnEvaluate(TOnEvaluate callback) { FOnEvaluate = std::move(callback); }
  // A null sender is ignored; delay 0 means 800 ms.
  void Start(QWidget* sender, std::uint32_t delay = 0);
  // Drops the pending wait, if any.
  void Cancel();
  bool IsPending() const { return FPending != nullptr; }

 private:
  struct TWait;
  void Poll();

  TClock FClock;
  TOnEvaluate FOnEvaluate;
  std::unique_ptr<TWait> FPending;
};

}  // namespace varen
