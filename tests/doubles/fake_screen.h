/*
 * Answers each screen query from a State held jointly with the test and read at the moment of the
 * call, so a change made mid-test shows in the next answer.
 */
#pragma once

#include <QRect>
#include <QSize>

#include <memory>

#include "framework/screen.h"

// A screen whose answers the test sets.
class FakeScreen final : public ScreenService {
 public:
  struct State {
    TScreenOrientation orientation = TScreenOrientation::Landscape;
    float scale = 1.0f;
    QPoint origin{0, 0};
    QSize size{1920, 1080};
    int captionHeight = 23;
    bool shortfall = false;
  };
  // The state must not be null, since each getter dereferences it.
  explicit FakeScreen(std::shared_ptr<State> state) : state_(std::move(state)) {}
  TScreenOrientation GetScreenOrientation() const override { return state_->orientation; }
  float GetScreenScale() const override { return state_->scale; }
  // With the defaults, right() gives 1919, as QRect counts its last column inclusively.
  QRect ScreenGeometry() const override { return QRect(state_->origin, state_->size); }
  int CaptionHeight() const override { return state_->captionHeight; }
  bool HasFullScreenShortfall() const override { return state_->shortfall; }

 private:
  std::shared_ptr<State> state_;
};
