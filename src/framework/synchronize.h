#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <functional>
#include <utility>

// Runs fn on the GUI thread and blocks until it has finished. Called on the GUI thread it runs fn
// at once. Returns false when fn did not run to its end: the call was cancelled before it started,
// or fn threw. The exception then goes on on the GUI thread, after this thread is released.
bool SynchronizeWithGui(const std::function<void()>& fn);

// Cancels the calls that `caller` is waiting in and that have not started yet, and refuses its
// later ones, so that a thread being stopped from the GUI thread is never left waiting for the
// GUI thread. Returns true if a call of that thread is running right now (only possible from
// inside that call).
bool CancelPendingSynchronize(const QThread* caller);

// Runs fn(*receiver) later on the GUI thread, from any thread, unless the receiver is gone by then.
// Take the QPointer on the GUI thread.
template <typename T, typename Fn>
void PostToGui(QPointer<T> receiver, Fn fn) {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [receiver, fn = std::move(fn)] {
        if (receiver) fn(*receiver);
      },
      Qt::QueuedConnection);
}

// Lifts the refusal once `caller` has ended, before its QThread object is deleted.
void ForgetSynchronizeCaller(const QThread* caller);
