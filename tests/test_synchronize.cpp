#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <thread>

#include "framework/synchronize.h"

namespace {

TEST(SynchronizeWithGui, AFunctionThatThrowsReleasesTheWaitingThread) {
  // Shared with the worker, which is left behind should it never come back.
  struct Worker {
    std::atomic<bool> returned = false;
    std::atomic<bool> firstRan = true;
    std::atomic<bool> secondRan = false;
    std::atomic<int> secondCalls = 0;
  };
  auto w = std::make_shared<Worker>();
  std::thread worker([w] {
    w->firstRan = SynchronizeWithGui([] { throw std::runtime_error("broken"); });
    w->secondRan = SynchronizeWithGui([w] { ++w->secondCalls; });
    w->returned = true;
  });

  // The exception goes on out of the event loop, where the application's notify shows it.
  QString thrown;
  const QDeadlineTimer deadline(10000);
  while (!w->returned && !deadline.hasExpired()) {
    try {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } catch (const std::runtime_error& e) {
      thrown = QString::fromLatin1(e.what());
    }
    QThread::msleep(1);
  }
  if (!w->returned) {
    worker.detach();
    FAIL() << "the worker thread is still waiting for the GUI thread";
  }
  worker.join();
  EXPECT_EQ(thrown, "broken");
  EXPECT_FALSE(w->firstRan) << "a call that threw did not run to its end";
  EXPECT_TRUE(w->secondRan) << "the next call is handed over as usual";
  EXPECT_EQ(w->secondCalls, 1);
}

}  // namespace
