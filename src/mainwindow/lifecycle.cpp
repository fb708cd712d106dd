// Construction, destruction, the close sequence and the keyboard.
#include <QCoreApplication>
#include <QRadioButton>

#include "framework/synchronize.h"
#include "mainwindow/quenvale_main_form.h"
#include "ui_quenvale_main_form.h"

TQuenvaleMainForm* QuenvaleMainForm = nullptr;

TQuenvaleMainForm::TQuenvaleMainForm(QWidget* owner, TQuenvaleMainFormServices services)
    : TForm(owner),
      ui_(std::make_unique<Ui::TQuenvaleMainForm>()),
      camera_(std::move(services.camera)),
      imageBook_(std::make_unique<::ImageBook>()),
      clock_(services.clock ? services.clock : &Clock::System()),
      choices_(services.choices),
      snapshotFolder_(services.snapshotFolder),
      PressWatch(*clock_),
      MouseDownWatch(*clock_),
      CameraToggleWatch(*clock_),
      Watchdog(*clock_) {
  QuenvaleMainForm = this;
  if (!camera_) qFatal("TQuenvaleMainForm needs a camera component");
  SetScreenService(services.screen ? std::move(services.screen)
                                   : std::make_unique<QtScreenService>(this));
  BindDescription();
  SetUpCameraState();

  // 1. Overlay icon state
  IconsShown = false;
  IconSizeRatio = 0.08;
  PressScale = 1.3;
  // 2. About memo size
  AboutMemo->resize(400, 200);
  // 3. Flags
  ClearOutputPending = true;
  UseDefaultSetting = true;
  FrontCameraSelected = true;
  ResolutionChanged = false;
  ResizePending = false;
  ExitTicks = 0;
  FirstFrame = true;
  PressedIcon = 0;
  // 4.
  SourceRect = TRectF{0, 0, 0, 0};
  // 5. Track bar: only the user's changes may reach its handlers.
  {
    const QSignalBlocker detach(CameraResolutionsTrackBar);
    CameraResolutionsTrackBar->setTracking(false);
    CameraResolutionsTrackBar->SetMin(1);
    CameraResolutionsTrackBar->SetMax(1);
  }
  CameraResolutionsTrackBar->setCursor(Qt::PointingHandCursor);
  // 6. Camera
  CameraComponent->SetKind(TCameraKind::FrontCamera);
  CameraComponent->SetCaptureSettingPriority(TVideoCaptureSettingPriority::Resolution);
  // 7. Objects
  CameraBitmap = std::make_unique<TBitmap>();
  PreviousBitmap = std::make_unique<TBitmap>();
  MotionBitmap = std::make_unique<TBitmap>();
  ResolutionLabels = std::make_unique<QStringList>();
  // 8.
  LoadCaptureSettings();
  // 9.-11. Output surface and icons
  SetUpIcons();
  // 12. Output bitmap
  OutputBitmap().SetSize(300, 300);
  // 13. Timing
  PressWatch.Reset();
  MouseDownWatch.Reset();
  CameraToggleWatch.Reset();
  MouseDownWatch.Start();
  DebounceMs = 500;
  CameraToggled = false;
  LandscapeOrientation = 1;
  // 14.-15. Viewport
  UpdateScreenMetrics();
  DestRect = TRectF{0, 0, float(ViewWidth), float(ViewHeight)};
  // 16.-18. Visibility, About text, warning callout, icon auto-hide
  SetUpPanels();
  // 19. Text sizes
  ApplyTextSizes();
  // 20.
  WindowedWidth = ClientWidth();
  WindowedHeight = ClientHeight();

  SetUpAccessibility();
  SetUpRecording(services);
}

TQuenvaleMainForm::~TQuenvaleMainForm() {
  // Stop the capture thread before the bitmaps it feeds go away, and only then drop the frame
  // callback: the capture thread reads it until it has stopped.
  CameraComponent->OnActiveChanged = nullptr;
  CameraComponent->OnCaptureFault = nullptr;
  CameraComponent->OnDevicesChanged = nullptr;
  CameraComponent->SetActive(false);
  // The recording's file is finished when Recording goes, after the camera has stopped.
  StopRecording();
  CameraComponent->OnSampleBufferReady = nullptr;
  if (QuenvaleMainForm == this) QuenvaleMainForm = nullptr;
}

void TQuenvaleMainForm::BindDescription() {
  ui_->setupUi(this);
  setWindowTitle(QStringLiteral("Quenvale"));
  resize(640, 480);
  // Before the first frame and around the letterbox the window is black, like a still scene.
  QPalette dark = palette();
  dark.setColor(QPalette::Window, Qt::black);
  setPalette(dark);
  OutputRectangle = ui_->OutputRectangle;
  CameraResolutionsTrackBar = ui_->CameraResolutionsTrackBar;
  CameraIconRectangle = ui_->CameraIconRectangle;
  SettingsIconRectangle = ui_->SettingsIconRectangle;
  EyeIconRectangle = ui_->EyeIconRectangle;
  WarningCalloutRectangle = ui_->WarningCalloutRectangle;
  WarningText = ui_->WarningText;
  AboutIconRectangle = ui_->AboutIconRectangle;
  SwitchFrontAndBackCameraIconRectangle = ui_->SwitchFrontAndBackCameraIconRectangle;
  AboutMemo = ui_->AboutMemo;
  CameraResolutionsRectangle = ui_->CameraResolutionsRectangle;
  CameraResolutionsLabel = ui_->CameraResolutionsLabel;
  OKButton = ui_->OKButton;
  CameraComponent = camera_.get();
  ImageBook = imageBook_.get();
  BindOverlayIcons();
  for (TRectangle* r : findChildren<TRectangle*>()) r->AdoptWidgetGeometry();

  const auto makeTimer = [this](int intervalMs, void (TQuenvaleMainForm::*handler)()) {
    auto* timer = new QTimer(this);
    timer->setInterval(intervalMs);
    timer->stop();
    connect(timer, &QTimer::timeout, this, handler);
    return timer;
  };
  ButtonsVisibleTimer = makeTimer(20, &TQuenvaleMainForm::ButtonsVisibleTimerTimer);
  WarningTimer = makeTimer(100, &TQuenvaleMainForm::WarningTimerTimer);
  ExitCameraTimer = makeTimer(100, &TQuenvaleMainForm::ExitCameraTimerTimer);
  PermissionsChangedTimer = makeTimer(100, &TQuenvaleMainForm::PermissionsChangedTimerTimer);

  using namespace std::placeholders;
  OnCloseQuery = std::bind(&TQuenvaleMainForm::FormCloseQuery, this, _1, _2);
  OnKeyDown = std::bind(&TQuenvaleMainForm::FormKeyDown, this, _1, _2, _3, _4);
  OnResize = std::bind(&TQuenvaleMainForm::FormResize, this, _1);
  OutputRectangle->OnClick = std::bind(&TQuenvaleMainForm::OutputRectangleClick, this, _1);
  CameraResolutionsTrackBar->OnChange =
      std::bind(&TQuenvaleMainForm::CameraResolutionsTrackBarChange, this, _1);
  CameraResolutionsTrackBar->OnTracking =
      std::bind(&TQuenvaleMainForm::CameraResolutionsTrackBarTracking, this, _1);
  CameraComponent->OnSampleBufferReady =
      std::bind(&TQuenvaleMainForm::CameraComponentSampleBufferReady, this, _1, _2);
  connect(OKButton, &QPushButton::clicked, this, [this] { OKButtonClick(OKButton); });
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
  if (CameraComponent->Active()) {
    ExitTicks = 0;
    ExitCameraTimer->start();
    canClose = false;
    return;
  }
  canClose = true;
}

void TQuenvaleMainForm::ExitCameraTimerTimer() {
  if (CameraComponent->Active()) {
    if (ExitTicks == 0)
      CameraComponent->SetActive(false);
    else if (ExitTicks == 1)
      LoadIconImage(CameraIconRectangle, OverlayIcon(kCamera).Image(false));
  }
  if (!CameraComponent->Active() && ExitTicks > 2) {
    ExitCameraTimer->stop();
    ExitTicks = 0;
    Close();
  }
  ++ExitTicks;
}

void TQuenvaleMainForm::FormKeyDown(QObject*, quint16& key, QChar&, Qt::KeyboardModifiers shift) {
  if (key == vkEscape) Close();
  if (key == vkReturn) ToggleFullScreen();
  HandleShortcut(key, shift);
}

void TQuenvaleMainForm::ToggleFullScreen() {
  if (WindowState() == TWindowState::wsMaximized) {
    SetBorderStyle(TFormBorderStyle::Sizeable);
    // Normal clears a maximised state too, whether full screen or the window manager set it.
    SetWindowState(TWindowState::wsNormal);
    SetClientSizeHeld(int(WindowedWidth), int(WindowedHeight));
    if (ScreenService* screen = Screen()) {
      // The screen the window is on, which need not start at 0,0.
      const QRect s = screen->ScreenGeometry();
      SetLeft(s.left() + (s.width() - Width()) / 2);
      SetTop(s.top() + (s.height() - Height()) / 2);
    }
    CaptionHeight = 0;
  } else {
    // The client area: the frame it comes back with may differ, or not be known yet.
    WindowedWidth = ClientWidth();
    WindowedHeight = ClientHeight();
    CaptionHeight = Screen() ? Screen()->CaptionHeight() : 0;
    SetBorderStyle(TFormBorderStyle::None);
    SetWindowState(TWindowState::wsMaximized);
  }
}
