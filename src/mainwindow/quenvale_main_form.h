#pragma once

#include <QHash>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <memory>
#include <vector>

#include "camera/camera.h"
#include "desktop/choice_store.h"
#include "desktop/command_line.h"
#include "framework/bitmap.h"
#include "framework/controls.h"
#include "framework/form.h"
#include "framework/imagebook.h"
#include "framework/stopwatch.h"
#include "mainwindow/about_panel.h"
#include "mainwindow/breakable_path.h"
#include "mainwindow/callout.h"
#include "mainwindow/camera_state.h"
#include "mainwindow/icon_layout.h"
#include "mainwindow/icon_row.h"
#include "mainwindow/output_view.h"
#include "mainwindow/overlay.h"
#include "mainwindow/resolution_panel.h"

namespace Ui {
class TQuenvaleMainForm;
}

// What the window is given from outside: its camera, its screen and the clock its stopwatches
// read. The program passes the real ones; tests pass stand-ins.
struct TQuenvaleMainFormServices {
  std::unique_ptr<CameraComponent> camera;
  std::unique_ptr<ScreenService> screen;  // null: Qt's screen of this window
  const Clock* clock = nullptr;           // null: the system clock
  ChoiceStore* choices = nullptr;         // null: nothing is remembered
  QString snapshotFolder;                 // empty: SnapshotFolder()
  QString videoFolder;                    // empty: VideoFolder()
  QString videoEncoder;                   // empty: VideoRecorder's own
  QString virtualCameraNode;              // empty: VirtualCamera's own node.name
};

struct SnapshotResult;
class VideoRecorder;
class VirtualCamera;

// The one window of the program. Each role has a source file and a struct of state of its own:
//   lifecycle.cpp        Lifecycle    construction, closing, full screen, keys
//   output_view.cpp      View         the picture (OutputView: its surface, its rectangles and
//                                     the road of each frame to it)
//   viewport.cpp                      tells the view the window's size and the camera's setting
//   camera_frames.cpp                 each camera frame, from the capture thread to the view
//   capture_settings.cpp Capture      the resolution catalogue and the choice of camera
//   icon_row.cpp         Icons        the round icons (IconRow: their widgets, timer, presses)
//   icon_buttons.cpp                  what a click on each icon does
//   panels.cpp           Panels       which panel is open; joins the parts below
//     resolution_panel.cpp ResolutionPanel  the resolution chooser's widgets and catalogue
//     about_panel.cpp      AboutPanel   the About text
//     callout.cpp          Callout      the warning callout, its timers and its cause
//   camera_state.cpp     CameraState  faults, the frame watchdog, the camera's look and the
//                                     resume of a lost camera (CameraState: its timer, signals)
//   snapshot.cpp         Snapshots    S saves the picture shown
//   recording.cpp        Recording    Ctrl+R records what is shown
//   virtual_camera_output.cpp VirtualCamera  P publishes what is shown as a PipeWire camera
//   shortcuts.cpp, start_options.cpp  keys and command-line options, through the roles above
// A role's functions keep to its struct and its widgets, and read the others' state. The output's
// clearing, the icons' hold time and the callout are asked of their owner (View->ClearOutput,
// Icons->RestartIconHold, Callout). The camera owns on/off, front/back and the setting in force:
// the window asks it, and the camera's look follows its started, stopped and failed events.
class TQuenvaleMainForm : public TForm {
  Q_OBJECT
 public:
  TQuenvaleMainForm(QWidget* owner, TQuenvaleMainFormServices services);
  ~TQuenvaleMainForm() override;

  // The camera and the icon pictures; the widgets of the window description are in ui_.
  const std::unique_ptr<::CameraComponent> CameraComponent;
  const std::unique_ptr<::ImageBook> ImageBook;

  // ---- Event handlers ----
  // Lifecycle and keyboard
  void FormCloseQuery(QObject* sender, bool& canClose);
  void FormKeyDown(QObject* sender, quint16& key, QChar& keyChar, Qt::KeyboardModifiers shift);
  void ExitCameraTimerTimer();
  // Viewport
  void FormResize(QObject* sender);
  // Frame pipeline; raised on the camera's capture thread, which waits while the GUI thread
  // processes the frame.
  void CameraComponentSampleBufferReady(::CameraComponent* sender, std::int64_t time);
  // Icon buttons
  void CameraIconRectangleClick(QObject* sender);
  void EyeIconRectangleClick(QObject* sender);
  void SwitchFrontAndBackCameraIconRectangleClick(QObject* sender);
  void ButtonsVisibleTimerTimer();
  void OutputRectangleClick(QObject* sender);
  // Panels
  void SettingsIconRectangleClick(QObject* sender);
  void AboutIconRectangleClick(QObject* sender);
  void OKButtonClick(QObject* sender);
  void CameraResolutionsTrackBarChange(QObject* sender);
  void CameraResolutionsTrackBarTracking(QObject* sender);
  void WarningTimerTimer();
  void PermissionsChangedTimerTimer();
  // Camera state
  void CameraWatchdogTimerTimer();
  void CameraComponentActiveChanged(::CameraComponent* sender, bool active);
  void CameraComponentCaptureFault(::CameraComponent* sender, TCameraFault fault);
  void CameraComponentDevicesChanged(::CameraComponent* sender);
  void CameraComponentDeviceReturned(::CameraComponent* sender);

  // --human, --fullscreen, --start, --virtual-camera and the resolution to start with. Run once the
  // window is shown, or instead of showing it for --fullscreen, which shows it full screen.
  void ApplyStartOptions(const StartOptions& options);

  // The output bitmap: the fill of OutputRectangle.
  TBitmap& OutputBitmap();

 private:
  friend struct TQuenvaleMainFormAccess;  // tests

  // ---- Lifecycle ----
  void BindDescription();
  void ApplyTextSizes();

  void ToggleFullScreen();

  // ---- Keys and accessibility ----
  // The keys of the icons, the snapshot and the recording, and those of the open settings panel
  // (arrows and page keys move the thumb, Enter and Space apply); false, changing nothing, for
  // any other key.
  bool HandleShortcut(quint16 key, Qt::KeyboardModifiers shift);
  void SetUpAccessibility();

  // ---- Snapshot ----
  // The picture last drawn, at capture size and mirrored as shown; null before the first frame.
  QImage ShownPicture();
  void TakeSnapshot();
  void SnapshotDone(const SnapshotResult& result);

  // ---- Recording ----
  void SetUpRecording(const TQuenvaleMainFormServices& services);
  void ToggleRecording();
  void StartRecording();
  // Ends the file of the running recording, if any, in the background.
  void StopRecording();
  void RecordingTimerTimer();
  void RecordingFinished(const SnapshotResult& result);

  // ---- Virtual camera ----
  void SetUpVirtualCamera(const TQuenvaleMainFormServices& services);
  void ToggleVirtualCamera();
  // Publishes the node at the size of the picture shown now and subscribes it to the road; says
  // in the callout and on the terminal that it runs, or why it cannot.
  void StartVirtualCamera();
  // Unsubscribes and removes the node; `said` is what the callout says then, if anything.
  void StopVirtualCamera(const QString& said);
  // A node that PipeWire dropped goes, saying why.
  void VirtualCameraTimerTimer();
  // The card the node shows while no picture comes: the camera is off, or why it stopped.
  QString VirtualCameraCardText() const;
  void ShowVirtualCameraCard();

  // ---- Viewport ----
  void SetUpViewport();
  void UpdateScreenMetrics();
  void UpdateViewportRects();

  // ---- Frame pipeline ----
  void ProcessCameraFrame(std::int64_t time);

  // ---- Capture settings ----
  void LoadCaptureSettings();
  void ApplyCaptureSetting();
  // From now on the catalogue's entry holds, also when the catalogue is reloaded; until then, and
  // after UseDefaultCaptureSetting (a switch of camera), the default size does.
  void ChooseCaptureSetting(int resolutionIndex);
  void UseDefaultCaptureSetting();
  void SyncResolutionTrackBar();
  void SelectFrontCamera();
  void SelectBackCamera();
  void SelectCamera(TCameraKind kind);

  // ---- Icon buttons ----
  // Runs the click handler of the icon, as its click or its key.
  void RunIconClick(PressCode icon, QObject* sender);

  // ---- Panels ----
  // Makes the panels and the callout from their widgets, and joins their signals.
  void MakePanels();
  void SetUpPanels();
  void LayoutSettingsPanel();
  void FitAboutPanel();
  // Opens the panel of OpenPanel and closes the other. An open panel hides the icons; every
  // change of panel stops the icons' auto-hide and restarts their hold time.
  void ApplyPanelState();
  void CancelPanels();
  // Where the callout's pointer ends: just above the camera icon, which shows the camera's state.
  double CalloutAnchorTop() const;

  // ---- Camera state ----
  void SetUpCameraState();
  // Every frame the pipeline took, converted or not.
  void NoteCameraFrame(bool converted);
  // A click with no camera: looks again, and says "No camera found" if there still is none.
  bool FindCameraAgain();
  // The camera icon's picture from the icon table, on while the camera runs and the window is not
  // closing; for a new fault (`announce`) also the black picture and its words in the callout.
  // Shown as CameraState's look changes: on the camera's started and stopped event and a fault,
  // and on nothing else but a close whose camera would not stop.
  void ShowCameraLook(bool running, TCameraFault announce);
  void KeepCameraIconInSight();

  // ---- State, by role. A role's functions write its own struct and read the others. ----

  // The widgets of the window description.
  std::unique_ptr<Ui::TQuenvaleMainForm> ui_;
  // What the services gave the window.
  const Clock* clock_;
  ChoiceStore* choices_;  // null: nothing is remembered

  struct TLifecycle {
    QTimer* ExitCameraTimer = nullptr;  // runs while the window waits for the camera to close
    int ExitTicks = 0;
    // The client size to come back to from full screen.
    double WindowedWidth = 0;
    double WindowedHeight = 0;
    double CaptionHeight = 0;
  } Lifecycle;

  // The picture, its rectangles and the road of the frames; a child of the window.
  OutputView* View = nullptr;

  struct TCaptureSettings {
    QVector<TVideoCaptureSetting> CaptureSettings;
    QVector<TVideoCaptureSetting> ResolutionSettings;
    int LastResolutionIndex = 0;
    TVideoCaptureSetting PreferredSetting;
    TVideoCaptureSetting ChosenSetting;
    bool UseDefaultSetting = true;
  } Capture;

  // The round icons over the picture; a child of the window, made with its widgets.
  IconRow* Icons = nullptr;

  // The parts over the picture; each owns its widgets, and its timers.
  std::unique_ptr<::ResolutionPanel> ResolutionPanel;
  std::unique_ptr<::AboutPanel> AboutPanel;
  std::unique_ptr<WarningCallout> Callout;

  struct TPanels {
    TPanel OpenPanel = TPanel::None;
    // The camera as it was when the settings panel last opened with a camera, for Cancel.
    TVideoCaptureSetting SettingBeforeSettings;
    bool ActiveBeforeSettings = false;
  } Panels;

  // Whether the camera delivers, and why not; a child of the window.
  ::CameraState* CameraState = nullptr;

  struct TSnapshots {
    QString Folder;  // empty: SnapshotFolder()
    // Writes snapshots one after another; a child, so that closing waits for the last write.
    class QThreadPool* Writer = nullptr;
  } Snapshots;

  struct TRecording {
    std::unique_ptr<VideoRecorder> Recorder;  // the running recording; null when none
    // Stopped recordings whose files are being ended; destroying one waits for its file.
    std::vector<std::unique_ptr<VideoRecorder>> Finishing;
    QTimer* Timer = nullptr;  // counts the seconds in the callout
    Stopwatch Watch;
    QString Callout;  // what the callout said last for the recording
    QString Folder;   // empty: VideoFolder()
    QString Encoder;
    TRecording();
    ~TRecording();
  } Recording;

  struct TVirtualCameraOutput {
    std::unique_ptr<::VirtualCamera> Node;  // the published node while it runs; null when off
    QTimer* Timer = nullptr;                // looks for a node that PipeWire dropped
    QString NodeName;                       // empty: VirtualCamera's own
    TVirtualCameraOutput();
    ~TVirtualCameraOutput();
  } VirtualCamera;
};

enum class VirtualCameraFailure;
// What the window says when the virtual camera cannot start, or stops after it ran.
QString VirtualCameraFailureText(VirtualCameraFailure failure, bool wasRunning);
