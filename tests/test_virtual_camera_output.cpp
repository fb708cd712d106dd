// The virtual camera where there is no PipeWire to publish it in: P and --virtual-camera say so,
// in the callout and once on the terminal, and the rest of the window goes on working.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTest>

#include <vector>

#include "desktop/virtual_camera.h"
#include "support/main_form_fixture.h"

namespace {

struct Logged {
  QString category;
  QString text;
};
std::vector<Logged>* g_logged = nullptr;

void Collect(QtMsgType, const QMessageLogContext& context, const QString& text) {
  if (g_logged) g_logged->push_back({QString::fromUtf8(context.category), text});
}

const QString kNeedsPipeWire =
    QStringLiteral("The virtual camera needs PipeWire, which is not running");

class VirtualCameraWithoutPipeWire : public MainFormTest {
 protected:
  void SetUp() override {
    // A runtime folder where no PipeWire listens, whatever this machine runs.
    ASSERT_TRUE(noPipeWire_.isValid());
    for (const char* name : {"PIPEWIRE_RUNTIME_DIR", "XDG_RUNTIME_DIR", "PIPEWIRE_REMOTE"})
      saved_.push_back({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
    qputenv("PIPEWIRE_RUNTIME_DIR", noPipeWire_.path().toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", noPipeWire_.path().toLocal8Bit());
    qunsetenv("PIPEWIRE_REMOTE");
    g_logged = &logged_;
    previous_ = qInstallMessageHandler(Collect);
    MakeForm();
    form().resize(640, 480);
    PassDebounce();
  }
  void TearDown() override {
    form_.reset();
    qInstallMessageHandler(previous_);
    g_logged = nullptr;
    for (const Saved& s : saved_)
      if (s.set)
        qputenv(s.name, s.value);
      else
        qunsetenv(s.name);
  }
  void Key(Qt::Key key) { QTest::keyClick(&form(), key); }
  QString Callout() {
    return A::Callout(form()).IsShowing() ? A::Callout(form()).Text() : QString();
  }
  // The window's message on the terminal, each time it was written there.
  QStringList Terminal() const {
    QStringList lines;
    for (const Logged& l : logged_)
      if (l.category == QLatin1String("quenvale.virtualcamera") &&
          l.text.startsWith(kNeedsPipeWire))
        lines << l.text;
    return lines;
  }

  struct Saved {
    const char* name;
    QByteArray value;
    bool set;
  };
  QTemporaryDir noPipeWire_;
  std::vector<Saved> saved_;
  std::vector<Logged> logged_;
  QtMessageHandler previous_ = nullptr;
};

TEST_F(VirtualCameraWithoutPipeWire, PSaysWhyOnceAndTheWindowGoesOnWorking) {
  ASSERT_EQ(VirtualCameraFailureText(VirtualCameraFailure::NoPipeWire, false), kNeedsPipeWire);
  Key(Qt::Key_P);
  EXPECT_EQ(Callout(), kNeedsPipeWire);
  EXPECT_EQ(A::VirtualCameraNode(form()), nullptr);
  EXPECT_EQ(Terminal().size(), 1);

  // The camera, the view and the picture are as they were.
  Key(Qt::Key_Space);
  ASSERT_TRUE(camera_->Active());
  Key(Qt::Key_V);
  EXPECT_FALSE(A::View(form()).SnakeVision());
  camera_->DeliverFrame(SolidFrame(640, 480, 0xFF3080C0));
  EXPECT_EQ(A::ShownPicture(form()).pixel(320, 240), 0xFF3080C0u);

  // A second try, camera on, says it again: nothing was left half started.
  Key(Qt::Key_P);
  EXPECT_EQ(Callout(), kNeedsPipeWire);
  EXPECT_EQ(Terminal().size(), 2);
  EXPECT_EQ(A::VirtualCameraNode(form()), nullptr);
  camera_->DeliverFrame(SolidFrame(640, 480, 0xFF102030));
  EXPECT_EQ(A::ShownPicture(form()).pixel(320, 240), 0xFF102030u);
}

TEST_F(VirtualCameraWithoutPipeWire, TheOptionAtLaunchSaysSoAndTheCameraStillStarts) {
  StartOptions options;
  options.start = true;
  options.virtualCamera = true;
  form().ApplyStartOptions(options);
  EXPECT_TRUE(camera_->Active());
  EXPECT_EQ(Callout(), kNeedsPipeWire);
  EXPECT_EQ(Terminal().size(), 1);
}

}  // namespace
