/*
 * Hands a function from another thread to the GUI thread and blocks the caller until it has run,
 * thrown or been cancelled. Each queued call has a record shared by the waiting thread and the
 * queued functor, and listed in Pending() so that cancelling can find it. One mutex guards the
 * call states, that list and the list of refused threads.
 */
#include "framework/synchronize.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// A call goes from Waiting to Running and then to Done or Threw, or from Waiting straight to
// Cancelled. The last three release the caller.
enum class CallState { Waiting, Running, Done, Threw, Cancelled };

struct PendingCall {
  const QThread* caller = nullptr;
  CallState state = CallState::Waiting;
  std::condition_variable finished;
};

std::mutex& Lock() {
  static std::mutex m;
  return m;
}

std::vector<std::shared_ptr<PendingCall>>& Pending() {
  static std::vector<std::shared_ptr<PendingCall>> calls;
  return calls;
}

std::vector<const QThread*>& Refused() {
  static std::vector<const QThread*> threads;
  return threads;
}

}  // namespace

bool SynchronizeWithGui(const std::function<void()>& fn) {
  QCoreApplication* app = QCoreApplication::instance();
  // Queuing to its own thread and then waiting would block the GUI thread for good.
  if (!app || QThread::currentThread() == app->thread()) {
    fn();
    return true;
  }
  auto call = std::make_shared<PendingCall>();
  call->caller = QThread::currentThread();
  {
    // The refusal check and the listing share one lock: a cancel comes either before, and the call
    // is refused, or after, and finds it in the list.
    std::lock_guard lock(Lock());
    const auto& refused = Refused();
    if (std::find(refused.begin(), refused.end(), call->caller) != refused.end()) return false;
    Pending().push_back(call);
  }
  // fn outlives the wait below, so the queued functor may hold it by reference.
  QMetaObject::invokeMethod(
      app,
      [call, &fn] {
        {
          std::lock_guard lock(Lock());
          // A cancelled caller no longer waits, so its fn may be gone and must not be touched.
          if (call->state != CallState::Waiting) return;
          call->state = CallState::Running;
        }
        const auto finish = [&call](CallState state) {
          std::lock_guard lock(Lock());
          call->state = state;
          call->finished.notify_all();
        };
        try {
          // Run without the lock, since fn may itself call CancelPendingSynchronize, which takes
          // the same non-recursive mutex.
          fn();
        } catch (...) {
          // The waiting thread goes on; the exception goes on to the application, which shows it
          // as it shows any thrown in an event handler.
          finish(CallState::Threw);
          throw;
        }
        finish(CallState::Done);
      },
      Qt::QueuedConnection);

  std::unique_lock lock(Lock());
  call->finished.wait(
      lock, [&] { return call->state != CallState::Waiting && call->state != CallState::Running; });
  const bool ran = call->state == CallState::Done;
  auto& calls = Pending();
  calls.erase(std::remove(calls.begin(), calls.end(), call), calls.end());
  return ran;
}

bool CancelPendingSynchronize(const QThread* caller) {
  std::lock_guard lock(Lock());
  auto& refused = Refused();
  if (std::find(refused.begin(), refused.end(), caller) == refused.end()) refused.push_back(caller);
  bool running = false;
  for (const auto& call : Pending()) {
    if (call->caller != caller) continue;
    if (call->state == CallState::Waiting) {
      call->state = CallState::Cancelled;
      call->finished.notify_all();
    } else if (call->state == CallState::Running) {
      running = true;
    }
  }
  return running;
}

// Threads are known by address only, so a later QThread at the same address would be refused if
// the entry stayed.
void ForgetSynchronizeCaller(const QThread* caller) {
  std::lock_guard lock(Lock());
  auto& refused = Refused();
  refused.erase(std::remove(refused.begin(), refused.end(), caller), refused.end());
}
