#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "doubles/fake_screen.h"
#include "doubles/manual_clock.h"
#include "doubles/synthetic_camera.h"
#include "support/main_form_access.h"

using A = TQuenvaleMainFormAccess;

// A window on a synthetic camera in manual mode, a fake screen and a driven clock.
class MainFormTest : public ::testing::Test {
 protected:
  void MakeForm(SyntheticCamera::Options options) {
    options.ownThread = false;
    auto camera = std::make_unique<SyntheticCamera>(std::move(options));
    camera_ = camera.get();
    TQuenvaleMainFormServices services;
    services.camera = std::move(camera);
    services.screen = std::make_unique<FakeScreen>(screen_);
    services.clock = &clock_;
    services.choices = choices_;
    services.snapshotFolder = snapshotFolder_;
    services.videoFolder = videoFolder_;
    services.videoEncoder = videoEncoder_;
    form_ = std::make_unique<TQuenvaleMainForm>(nullptr, std::move(services));
    form_->show();
  }
  void MakeForm() { MakeForm(SyntheticCamera::Options{TypicalWebcamSettings(), {}, false, {}}); }

  // Lets the construction-time press guard run out.
  void PassDebounce() { clock_.AdvanceMs(600); }

  TQuenvaleMainForm& form() { return *form_; }
  Ui::TQuenvaleMainForm& ui() { return A::Ui(*form_); }

  ManualClock clock_;
  std::shared_ptr<FakeScreen::State> screen_ = std::make_shared<FakeScreen::State>();
  SyntheticCamera* camera_ = nullptr;
  ChoiceStore* choices_ = nullptr;  // set before MakeForm
  QString snapshotFolder_;          // likewise
  QString videoFolder_;             // likewise
  QString videoEncoder_;            // likewise
  std::unique_ptr<TQuenvaleMainForm> form_;
};

inline QImage SolidFrame(int w, int h, TAlphaColor color) {
  QImage image(w, h, QImage::Format_RGB32);
  image.fill(color);
  return image;
}
