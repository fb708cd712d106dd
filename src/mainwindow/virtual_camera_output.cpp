// P publishes the picture shown as a PipeWire camera for other programs: its start and stop, its
// size, the card it shows while the camera is off, and what the window says about it.
#include "desktop/virtual_camera.h"
#include "mainwindow/quenvale_main_form.h"

namespace {

// What other programs' camera menus need and take: a steady rate, whatever the camera's.
constexpr double kVirtualCameraFrameRate = 30;

}  // namespace

QString VirtualCameraFailureText(VirtualCameraFailure failure, bool wasRunning) {
  if (failure == VirtualCameraFailure::NoPipeWire) {
    if (wasRunning)
      //: Said in the callout when PipeWire, the desktop's media service, went away.
      return TQuenvaleMainForm::tr("The virtual camera stopped: PipeWire is no longer running");
    //: Said in the callout after P; PipeWire is the desktop's media service.
    return TQuenvaleMainForm::tr("The virtual camera needs PipeWire, which is not running");
  }
  if (wasRunning)
    //: Said in the callout when PipeWire ended the virtual camera while it ran.
    return TQuenvaleMainForm::tr("The virtual camera stopped: PipeWire dropped it");
  //: Said in the callout after P, when PipeWire runs but would not take the camera.
  return TQuenvaleMainForm::tr("PipeWire refused the virtual camera");
}

TQuenvaleMainForm::TVirtualCameraOutput::TVirtualCameraOutput() = default;
TQuenvaleMainForm::TVirtualCameraOutput::~TVirtualCameraOutput() = default;

void TQuenvaleMainForm::SetUpVirtualCamera(const TQuenvaleMainFormServices& services) {
  VirtualCamera.NodeName = services.virtualCameraNode;
  VirtualCamera.Timer = new QTimer(this);
  VirtualCamera.Timer->setInterval(500);
  connect(VirtualCamera.Timer, &QTimer::timeout, this, &TQuenvaleMainForm::VirtualCameraTimerTimer);
}

void TQuenvaleMainForm::ToggleVirtualCamera() {
  if (VirtualCamera.Node)
    //: Said in the callout when P stops the virtual camera.
    StopVirtualCamera(tr("Virtual camera off"));
  else
    StartVirtualCamera();
}

void TQuenvaleMainForm::StartVirtualCamera() {
  // The picture shown at the capture resolution: the frames' own size while the camera runs, else
  // the setting it will start with. Fixed from now on; other sizes are letterboxed into it.
  QSize shown(View->Viewport().FrameWidth, View->Viewport().FrameHeight);
  if (!CameraComponent->Active() || shown.isEmpty()) {
    const TVideoCaptureSetting setting = CameraComponent->CaptureSetting();
    shown = View->Viewport().LandscapeOrientation ? QSize(setting.Width, setting.Height)
                                                  : QSize(setting.Height, setting.Width);
  }
  if (shown.isEmpty())
    shown = View->Viewport().LandscapeOrientation ? QSize(640, 480) : QSize(480, 640);

  VirtualCameraOptions options;
  options.size = VirtualCameraSize(shown);
  options.frameRate = kVirtualCameraFrameRate;
  options.nodeName = VirtualCamera.NodeName;
  //: The virtual camera's name in other programs' camera menus.
  options.description = tr("Quenvale motion camera");
  //: The virtual camera's name in other programs' camera lists when another Quenvale window
  //: already offers one; %1 is a number from 2 up.
  options.numberedDescription = tr("Quenvale motion camera %1");
  options.card = VirtualCameraCardText();
  VirtualCameraFailure failure = VirtualCameraFailure::None;
  QString detail;
  std::unique_ptr<::VirtualCamera> node = ::VirtualCamera::Start(options, &failure, &detail);
  if (!node) {
    const QString text = VirtualCameraFailureText(
        failure == VirtualCameraFailure::None ? VirtualCameraFailure::StreamFailed : failure,
        false);
    if (detail.isEmpty())
      qCWarning(lcVirtualCamera).noquote() << text;
    else
      qCWarning(lcVirtualCamera).noquote() << text << "(" + detail + ")";
    Callout->Show(text);
    return;
  }
  VirtualCamera.Node = std::move(node);
  View->AddOutput(VirtualCamera.Node.get());
  // The road hands a new output the picture shown last, also one from before the camera stopped.
  ShowVirtualCameraCard();
  VirtualCamera.Timer->start();
  //: %1 is the virtual camera's name as other programs list it, "Quenvale motion camera".
  Callout->Show(tr("Virtual camera on: other programs can now choose “%1” as their camera")
                    .arg(VirtualCamera.Node->Description()));
}

void TQuenvaleMainForm::StopVirtualCamera(const QString& said) {
  if (!VirtualCamera.Node) return;
  VirtualCamera.Timer->stop();
  // Off the road before it goes: the road never hands a picture to a node that is gone.
  View->RemoveOutput(VirtualCamera.Node.get());
  VirtualCamera.Node.reset();
  if (!said.isEmpty()) Callout->Show(said);
}

void TQuenvaleMainForm::VirtualCameraTimerTimer() {
  if (!VirtualCamera.Node) return;
  const VirtualCameraFailure failure = VirtualCamera.Node->Failure();
  if (failure == VirtualCameraFailure::None) return;
  const QString text = VirtualCameraFailureText(failure, true);
  qCWarning(lcVirtualCamera).noquote() << text;
  StopVirtualCamera(text);
}

QString TQuenvaleMainForm::VirtualCameraCardText() const {
  if (CameraState->Fault() != TCameraFault::None) return CameraFaultText(CameraState->Fault());
  //: On the card that the virtual camera shows other programs while there is no picture.
  return tr("The camera is off");
}

void TQuenvaleMainForm::ShowVirtualCameraCard() {
  // A picture on its way ends the card by itself.
  if (!VirtualCamera.Node || CameraComponent->Active()) return;
  VirtualCamera.Node->ShowCard(VirtualCameraCardText());
}
