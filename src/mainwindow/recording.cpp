// Recording the picture shown into a video file: Ctrl+R, the counting callout, and the endings.
#include <QCoreApplication>
#include <QPointer>

#include "desktop/video_recorder.h"
#include "framework/synchronize.h"
#include "mainwindow/quenvale_main_form.h"

namespace {

QString NotRecordedText(const RecordingResult& result) {
  switch (result.status) {
    case RecordingResult::Status::FolderNotWritable:
      //: %1 is the folder's path.
      return TQuenvaleMainForm::tr("Video not recorded: the folder %1 cannot be written to.")
          .arg(BreakablePath(result.folder));
    case RecordingResult::Status::DiskFull:
      return TQuenvaleMainForm::tr("Video not recorded: the disk is full.");
    default:
      //: %1 is the reason, as the system gives it.
      return TQuenvaleMainForm::tr("Video not recorded: %1").arg(result.error);
  }
}

QString FinishedText(const RecordingResult& result) {
  const QString path = BreakablePath(result.path);
  switch (result.status) {
    case RecordingResult::Status::Saved:
      //: %1 is the file's path.
      return TQuenvaleMainForm::tr("Video saved to %1").arg(path);
    case RecordingResult::Status::DiskFull:
      //: %1 is the file's path.
      return TQuenvaleMainForm::tr(
                 "Recording stopped: the disk is full. The video up to then is in %1")
          .arg(path);
    default:
      //: %1 is the reason, as the system gives it; %2 the file's path.
      return TQuenvaleMainForm::tr("Recording stopped: %1. The video up to then is in %2")
          .arg(result.error, path);
  }
}

}  // namespace

TQuenvaleMainForm::TRecording::TRecording() = default;
TQuenvaleMainForm::TRecording::~TRecording() = default;

void TQuenvaleMainForm::SetUpRecording(const TQuenvaleMainFormServices& services) {
  Recording.Folder = services.videoFolder;
  Recording.Encoder = services.videoEncoder;
  Recording.Watch = Stopwatch(*clock_);
  Recording.Timer = new QTimer(this);
  Recording.Timer->setInterval(250);
  connect(Recording.Timer, &QTimer::timeout, this, &TQuenvaleMainForm::RecordingTimerTimer);
}

void TQuenvaleMainForm::ToggleRecording() {
  if (Recording.Recorder)
    StopRecording();
  else
    StartRecording();
}

void TQuenvaleMainForm::StartRecording() {
  const TBitmap* shown = CameraComponent->Active() ? View->LastShownPicture() : nullptr;
  if (!shown || shown->IsEmpty()) {
    Callout->Show(tr("No camera running: turn the camera on to record."), TCalloutCause::CameraOff);
    return;
  }
  VideoRecorderOptions options;
  options.folder = Recording.Folder.isEmpty() ? VideoFolder() : Recording.Folder;
  options.when = QDateTime::currentDateTime();
  options.pictureSize = QSize(shown->Width(), shown->Height());
  options.frameRate = CameraComponent->CaptureSetting().FrameRate;
  options.encoder = Recording.Encoder;
  QPointer<TQuenvaleMainForm> self(this);
  RecordingResult failure;
  auto recorder = VideoRecorder::Start(
      options,
      [self](const RecordingResult& result) {
        PostToGui(self, [result](TQuenvaleMainForm& form) { form.RecordingFinished(result); });
      },
      &failure);
  if (!recorder) {
    Callout->Show(NotRecordedText(failure));
    return;
  }
  Recording.Recorder = std::move(recorder);
  Recording.Watch.Reset();
  Recording.Watch.Start();
  Recording.Callout.clear();
  // Fed by the road of a frame from now on, starting with the picture on screen.
  View->AddOutput(Recording.Recorder.get());
  Recording.Timer->start();
  RecordingTimerTimer();
}

void TQuenvaleMainForm::StopRecording() {
  if (!Recording.Recorder) return;
  Recording.Timer->stop();
  View->RemoveOutput(Recording.Recorder.get());
  Recording.Recorder->Stop();
  Recording.Finishing.push_back(std::move(Recording.Recorder));
}

void TQuenvaleMainForm::RecordingTimerTimer() {
  // Whatever stopped the camera, the recording ends with it.
  if (!CameraComponent->Active()) {
    StopRecording();
    return;
  }
  // Another message is read first; the count comes back once it has been held.
  if (!Recording.Callout.isEmpty() && Callout->HoldsOtherThan(Recording.Callout)) return;
  const std::int64_t seconds = Recording.Watch.ElapsedMilliseconds() / 1000;
  //: A running count of the time recorded: %1 minutes, %2 seconds, as in "Recording 1:05".
  Recording.Callout =
      tr("Recording %1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
  // Shown afresh on every tick, so it never fades while the recording runs.
  Callout->Show(Recording.Callout);
}

void TQuenvaleMainForm::RecordingFinished(const RecordingResult& result) {
  // The recorder that ended, known by its file: the running one on an error, else a stopped one.
  const auto matches = [&](const std::unique_ptr<VideoRecorder>& r) {
    return r && r->Path() == result.path;
  };
  if (matches(Recording.Recorder)) {
    Recording.Timer->stop();
    View->RemoveOutput(Recording.Recorder.get());
    Recording.Recorder.reset();
  }
  std::erase_if(Recording.Finishing, matches);
  QString text = FinishedText(result);
  // Lost with the camera: both are said.
  if (CameraState->Fault() != TCameraFault::None)
    //: Two messages in one callout: %1 why the camera stopped, %2 where the video went.
    text = tr("%1. %2").arg(CameraFaultText(CameraState->Fault()), text);
  Callout->Show(text);
}
