#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "support/pipewire_session.h"

// One private PipeWire session for a whole test binary, entered before the first test: GStreamer's
// PipeWire plugin connects once in a process. BeforeSession is for what has to be in place even
// earlier.
class PipeWireEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(BeforeSession());
    session_ = std::make_unique<PipeWireSession>();
    QString why;
    ASSERT_TRUE(session_->Start(&why)) << why.toStdString();
    session_->EnterSession();
  }
  void TearDown() override { session_.reset(); }

  static PipeWireSession* Session() { return session_.get(); }

 protected:
  virtual void BeforeSession() {}

 private:
  static inline std::unique_ptr<PipeWireSession> session_;
};
