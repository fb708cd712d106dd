#pragma once

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QTest>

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
    // Exposed, so that frames are painted as on screen: straight into the window's pixels.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
  }
  void MakeForm() { MakeForm(SyntheticCamera::Options{TypicalWebcamSettings(), {}, false, {}}); }

  // Lets the construction-time press guard run out.
  void PassDebounce() { clock_.AdvanceMs(600); }

  TQuenvaleMainForm& form() { return *form_; }

  // The window's pixels as it last painted them, icons and all: its backing store, in device
  // pixels. Null when it has none that is an image.
  QImage* WindowStore() {
    QBackingStore* store = form_->backingStore();
    QPaintDevice* device = store ? store->paintDevice() : nullptr;
    return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
  }
  TAlphaColor WindowPixel(int x, int y) {
    const QImage* store = WindowStore();
    return store ? store->pixel(x, y) : 0;
  }
  // The picture as the window shows it under the icons, OutputRectangle painted anew on its own,
  // in device pixels.
  QImage ShownPicture() {
    QImage image =
        A::Ui(*form_).OutputRectangle->grab().toImage().convertToFormat(QImage::Format_RGB32);
    image.setDevicePixelRatio(1);
    return image;
  }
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
