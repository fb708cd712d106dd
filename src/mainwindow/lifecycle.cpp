// Construction, destruction, the close sequence and the keyboard.
#include <QCoreApplication>
#include <QRadioButton>

#include "mainwindow/quenvale_main_form.h"
#include "ui_quenvale_main_form.h"

TQuenvaleMainForm::TQuenvaleMainForm(QWidget* owner, TQuenvaleMainFormServices services)
    : TForm(owner),
      CameraComponent(std::move(services.camera)),
      ImageBook(std::make_unique<::ImageBook>()),
      ui_(std::make_unique<Ui::TQuenvaleMainForm>()),
      clock_(services.clock ? services.clock : &Clock::System()),
      choices_(services.choices),
      Snapshots{services.snapshotFolder} {
  if (!CameraComponent) qFatal("TQuenvaleMainForm needs a camera component");
  SetScreenService(services.screen ? std::move(services.screen)
                                   : std::make_unique<QtScreenService>(this));
  BindDescription();
  SetUpCameraState();

  CameraComponent->SetKind(TCameraKind::FrontCamera);
  CameraComponent->SetCaptureSettingPriority(TVideoCaptureSettingPriority::Resolution);
  LoadCaptureSettings();
  View->SetSnakeVision(true);  // the eye icon's first picture shows the snake view
  Icons->SetUp();
  SetUpViewport();
  SetUpPanels();
  ApplyTextSizes();
  Lifecycle.WindowedWidth = ClientWidth();
  Lifecycle.WindowedHeight = ClientHeight();

  SetUpAccessibility();
  SetUpRecording(services);
  SetUpVirtualCamera(services);
}

TQuenvaleMainForm::~TQuenvaleMainForm() {
  // Stop the capture thread before the bitmaps it feeds go away, and only then drop the frame
  // listener: the capture thread may call it until it has stopped.
  ::CameraComponent* camera = CameraComponent.get();
  disconnect(camera, &::CameraComponent::activeChanged, this, nullptr);
  disconnect(camera, &::CameraComponent::captureFault, this, nullptr);
  disconnect(camera, &::CameraComponent::devicesChanged, this, nullptr);
  camera->SetActive(false);
  // The recording's file is finished when Recording goes, after the camera has stopped.
  StopRecording();
  StopVirtualCamera({});
  disconnect(camera, &::CameraComponent::sampleBufferReady, this, nullptr);
}

void TQuenvaleMainForm::BindDescription() {
  ui_->setupUi(this);
  setWindowTitle(QStringLiteral("Quenvale"));
  resize(640, 480);
  // Before the first frame and around the letterbox the window is black, like a still scene.
  QPalette dark = palette();
  dark.setColor(QPalette::Window, Qt::black);
  setPalette(dark);
  // The picture first: it lies beneath every other control.
  View = new OutputView(ui_->OutputRectangle, this);
  connect(View, &OutputView::clicked, this, &TQuenvaleMainForm::OutputRectangleClick);
  Icons = new IconRow(this,
                      {.Camera = ui_->CameraIconRectangle,
                       .Switch = ui_->SwitchFrontAndBackCameraIconRectangle,
                       .Eye = ui_->EyeIconRectangle,
                       .Settings = ui_->SettingsIconRectangle,
                       .About = ui_->AboutIconRectangle},
                      *ImageBook, *clock_);
  connect(Icons, &IconRow::Clicked, this, &TQuenvaleMainForm::RunIconClick);
  connect(Icons, &IconRow::ButtonsVisibleTimerTicked, this,
          &TQuenvaleMainForm::ButtonsVisibleTimerTimer);
  for (TRectangle* r : findChildren<TRectangle*>()) r->AdoptWidgetGeometry();
  MakePanels();

  const auto makeTimer = [this](int intervalMs, void (TQuenvaleMainForm::*handler)()) {
    auto* timer = new QTimer(this);
    timer->setInterval(intervalMs);
    timer->stop();
    connect(timer, &QTimer::timeout, this, handler);
    return timer;
  };
  Lifecycle.ExitCameraTimer = makeTimer(100, &TQuenvaleMainForm::ExitCameraTimerTimer);

  using namespace std::placeholders;
  OnCloseQuery = std::bind(&TQuenvaleMainForm::FormCloseQuery, this, _1, _2);
  OnKeyDown = std::bind(&TQuenvaleMainForm::FormKeyDown, this, _1, _2, _3, _4);
  // The window's keys work wherever the focus is, also on a control that would take them.
  SetKeyPreview(true);
  OnResize = std::bind(&TQuenvaleMainForm::FormResize, this, _1);
  // The capture thread waits in the handler while the GUI thread takes the frame.
  connect(CameraComponent.get(), &::CameraComponent::sampleBufferReady, this,
          &TQuenvaleMainForm::CameraComponentSampleBufferReady, Qt::DirectConnection);
}

void TQuenvaleMainForm::ApplyTextSizes() {
  // The style keeps the family, weight and colour; only the size is ours.
  const auto apply = [](QWidget* w, int height) {
    QFont font = w->font();
    font.setPixelSize(12);
    w->setFont(font);
    w->resize(w->width(), height);
  };
  const QList<QWidget*> components = findChildren<QWidget*>();
  for (QWidget* w : components) {
    if (qobject_cast<TLabel*>(w) && !qobject_cast<TText*>(w)) apply(w, 20);
    if (qobject_cast<TButton*>(w)) apply(w, 35);
    if (qobject_cast<QRadioButton*>(w)) apply(w, 20);
  }
}

void TQuenvaleMainForm::FormCloseQuery(QObject*, bool& canClose) {
  StopRecording();
  // Other programs lose the camera with the window, not after the camera has stopped.
  StopVirtualCamera({});
  if (CameraComponent->Active()) {
    Lifecycle.ExitTicks = 0;
    Lifecycle.ExitCameraTimer->start();
    canClose = false;
    return;
  }
  canClose = true;
}

void TQuenvaleMainForm::ExitCameraTimerTimer() {
  if (CameraComponent->Active()) {
    if (Lifecycle.ExitTicks == 0)
      CameraComponent->SetActive(false);
    else if (Lifecycle.ExitTicks == 1)
      CameraState
          ->ApplyLook();  // a camera that did not stop raised no event; it shows off while closing
  }
  if (!CameraComponent->Active() && Lifecycle.ExitTicks > 2) {
    Lifecycle.ExitCameraTimer->stop();
    Lifecycle.ExitTicks = 0;
    Close();
  }
  ++Lifecycle.ExitTicks;
}

void TQuenvaleMainForm::FormKeyDown(QObject*, quint16& key, QChar&, Qt::KeyboardModifiers shift) {
  if (key == vkEscape) {
    Close();
  } else if (key == vkReturn && Panels.OpenPanel != TPanel::Settings) {
    // Held down, Enter would flicker between full screen and the window.
    if (!KeyAutoRepeat()) ToggleFullScreen();
  } else if (!HandleShortcut(key, shift)) {
    return;
  }
  key = 0;  // ours, whichever control has the focus
}

void TQuenvaleMainForm::ToggleFullScreen() {
  if (WindowState() == TWindowState::wsMaximized) {
    SetBorderStyle(TFormBorderStyle::Sizeable);
    // Normal clears a maximised state too, whether full screen or the window manager set it.
    SetWindowState(TWindowState::wsNormal);
    SetClientSizeHeld(int(Lifecycle.WindowedWidth), int(Lifecycle.WindowedHeight));
    if (ScreenService* screen = Screen()) {
      // The screen the window is on, which need not start at 0,0.
      const QRect s = screen->ScreenGeometry();
      SetLeft(s.left() + (s.width() - Width()) / 2);
      SetTop(s.top() + (s.height() - Height()) / 2);
    }
    Lifecycle.CaptionHeight = 0;
  } else {
    // The client area: the frame it comes back with may differ, or not be known yet.
    Lifecycle.WindowedWidth = ClientWidth();
    Lifecycle.WindowedHeight = ClientHeight();
    Lifecycle.CaptionHeight = Screen() ? Screen()->CaptionHeight() : 0;
    SetBorderStyle(TFormBorderStyle::None);
    SetWindowState(TWindowState::wsMaximized);
  }
}
