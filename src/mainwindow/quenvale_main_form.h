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
#include "mainwindow/camera_state.h"
#include "mainwindow/icon_layout.h"
#include "mainwindow/overlay.h"
#include "pipeline/frame_pipeline.h"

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
//   viewport.cpp         Viewport     the view's size and the picture's rectangles
//   camera_frames.cpp    Pipeline     each camera frame, from the capture thread to the paint
//   capture_settings.cpp Capture      the resolution catalogue and the choice of camera
//   icon_buttons.cpp     Icons        the round icons, their table, presses and auto-hide
//   panels.cpp           Panels       the resolution chooser, the About text, the callout
//   camera_state.cpp     CameraState  faults, the frame watchdog and the camera's look
//   snapshot.cpp         Snapshots    S saves the picture shown
//   recording.cpp        Recording    Ctrl+R records what is shown
//   virtual_camera_output.cpp VirtualCamera  P publishes what is shown as a PipeWire camera
//   shortcuts.cpp, start_options.cpp  keys and command-line options, through the roles above
// A role's functions keep to its struct and its widgets, and read the others' state. The output's
// clearing, the icons' hold time and the callout are asked of their owner (Pipeline.ClearOutput,
// RestartIconHold, HideWarning). The camera owns on/off, front/back and the setting in force: the
// window asks it, and the camera's look follows its started, stopped and failed events.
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
  // SourceRect and DestRect for the current capture size.
  void FollowFrameSize();
  // Takes the size of the frames for the capture size when it differs; true if it did.
  bool AdoptFrameSize(QSize frame);
  // DestRect in the output bitmap's device pixels.
  TRectF OutputDestRect() const;

  // ---- Frame pipeline ----
  void ProcessCameraFrame(std::int64_t time);
  // OutputRectangle's paint: a waiting frame is drawn straight into `pixels`, where the window
  // shows it; any other paint draws the output bitmap, brought up to date first. True if drawn.
  bool PaintOutputPixels(TBitmap* pixels, const QRegion& region);
  // The waiting frame, drawn into `output`; false if the camera gave none.
  bool ShowFrame(TBitmap& output);
  // Whether the next frame may write the whole view, not just DestRect.
  bool FrameWritesAll() const;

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
  int TrackIndex() const;

  // ---- Icon buttons ----
  // One row of OverlayIcons. Set-up, layout, show/hide, fade and the press rules go through the
  // table, so a new icon is a row there plus its component and its click handler.
  struct TOverlayIcon {
    TRectangle* Rectangle = nullptr;
    IconPlacement* Placement = nullptr;
    PressCode Code = kNoIcon;
    double CentreX = 0, CentreY = 0;  // fractions of the view
    bool VisibleAtStart = false;
    QString FirstImage;
    // The pictures the click switches between: while what the icon shows is on, and while it is
    // off. Empty for icons that keep their first picture.
    QString OnImage{}, OffImage{};
    void (TQuenvaleMainForm::*Click)(QObject* sender) = nullptr;
    // The key that runs Click, and what assistive tools and the tooltip say.
    quint16 Key = 0;
    QString AccessibleName{}, Description{}, ToolTip{};

    const QString& Image(bool on) const { return on ? OnImage : OffImage; }
  };
  void BindOverlayIcons();
  const TOverlayIcon& OverlayIcon(PressCode code) const;
  void SetUpIcons();
  void LoadIconImage(TRectangle* icon, const QString& name);
  void SetIconsHitTest(TRectangle* keep, bool hitTest);
  void LayoutIcons();
  void IconMouseDown(const TOverlayIcon& icon);
  void IconMouseUp(const TOverlayIcon& icon);
  bool ClickAccepted() const;
  // All icons shown at full opacity, or all hidden.
  void ShowIconRow();
  void HideIconRow();
  // A panel takes the icon row's place: it does not come back when the panel closes.
  void ForgetIconRow();
  // The row's hold time starts again; StopIconFade also stops its auto-hide.
  void RestartIconHold();
  void StopIconFade();

  // ---- Panels ----
  void SetUpPanels();
  void LayoutSettingsPanel();
  // Sizes and centres the About text to what it says.
  void FitAboutPanel();
  // Sets the panels' widgets from OpenPanel. An open panel hides the icons; every change of panel
  // stops the icons' auto-hide and restarts their hold time.
  void ApplyPanelState();
  void CancelPanels();
  // Shows `text` in the warning callout; it holds, then fades on WarningTimer.
  void ShowWarning(const QString& text, TCalloutCause cause = TCalloutCause::Message);
  void HideWarning();
  // Hides the callout if it tells of `cause`, which has ended.
  void CalloutCauseEnded(TCalloutCause cause);

  // ---- Camera state ----
  void SetUpCameraState();
  // Every frame the pipeline took, converted or not.
  void NoteCameraFrame(bool converted);
  void RestartStalledCamera();
  // A click with no camera: looks again, and says "No camera found" if there still is none.
  bool FindCameraAgain();
  // The camera is not delivering: camera_off, a black picture and the reason in words.
  void ShowCameraFault(TCameraFault fault);
  // The camera icon's picture from the icon table, on while the camera runs and the window is not
  // closing; for a new fault also the black picture and its words in the callout. Applied from the
  // camera's started and stopped event and from a fault, and from nothing else but a close whose
  // camera would not stop.
  void ApplyCameraLook();
  void KeepCameraIconInSight();
  void FitWarningCallout();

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

  struct TViewport {
    bool LandscapeOrientation = true;
    double ViewWidth = 0;
    double ViewHeight = 0;
    double ViewLongSide = 0;
    double ScreenScale = 0;
    int CaptureWidth = 0;
    int CaptureHeight = 0;
    int FrameWidth = 0;
    int FrameHeight = 0;
    TRectF SourceRect{0, 0, 0, 0};
    TRectF DestRect;
    double OutputScale = 1.0;  // device pixels per logical pixel of the output bitmap
  } Viewport;

  // The frames, the motion image and the view flags.
  FramePipeline Pipeline;
  // A frame handed to OutputRectangle's paint (camera_frames.cpp).
  struct TFramePaint {
    bool Pending = false;  // the frame of the paint under way
    std::int64_t Time = 0;
    bool Converted = false;
    bool InPlace = true;             // the last paint could be written in place
    bool OutputBitmapStale = false;  // frames were drawn past it since
  } FramePaint;

  struct TCaptureSettings {
    QVector<TVideoCaptureSetting> CaptureSettings;
    QVector<TVideoCaptureSetting> ResolutionSettings;
    int LastResolutionIndex = 0;
    QStringList ResolutionLabels;
    TVideoCaptureSetting PreferredSetting;
    TVideoCaptureSetting ChosenSetting;
    bool UseDefaultSetting = true;
  } Capture;

  struct TIconButtons {
    static constexpr double IconSizeRatio = 0.08;  // of the view's long side
    static constexpr double PressScale = 1.3;
    static constexpr int DebounceMs = 500;
    static constexpr int IconHoldTicks = 200;  // of ButtonsVisibleTimer before the row fades

    explicit TIconButtons(const Clock& clock)
        : PressWatch(clock), MouseDownWatch(clock), CameraToggleWatch(clock) {}

    QTimer* ButtonsVisibleTimer = nullptr;
    Stopwatch PressWatch;
    Stopwatch MouseDownWatch;
    Stopwatch CameraToggleWatch;
    bool CameraToggled = false;
    PressCode PressedIcon = kNoIcon;
    int IconTicks = 0;
    bool IconsShown = false;
    IconPlacement CameraIconPlacement;
    IconPlacement SwitchIconPlacement;
    IconPlacement EyeIconPlacement;
    IconPlacement SettingsIconPlacement;
    IconPlacement AboutIconPlacement;
    std::vector<TOverlayIcon> OverlayIcons;
    QHash<const TRectangle*, QString> IconImageNames;  // the image each icon shows
  } Icons;

  struct TPanels {
    static constexpr int AboutWidth = 400;       // of the About text, in a window wide enough
    static constexpr int WarningHoldTicks = 50;  // of WarningTimer before the callout fades

    QTimer* WarningTimer = nullptr;
    QTimer* PermissionsChangedTimer = nullptr;
    TPanel OpenPanel = TPanel::None;
    TVideoCaptureSetting SettingBeforeSettings;
    bool ActiveBeforeSettings = false;
    bool ResolutionChanged = false;
    int WarningTicks = 0;
    TCalloutCause WarningCause = TCalloutCause::Message;
  } Panels;

  struct TCameraState {
    explicit TCameraState(const Clock& clock) : Watchdog(clock) {}

    QTimer* CameraWatchdogTimer = nullptr;
    FrameWatchdog Watchdog;
    TCameraFault CameraFault = TCameraFault::None;
    bool FaultToAnnounce = false;  // CameraFault is new: the picture and the callout still show it
    int UnconvertedFrames = 0;     // frames since the last good one that could not be converted
  } CameraState;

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

// Lets a long path wrap in the callout after each folder.
QString BreakablePath(const QString& path);

// What the window says when the camera stops delivering.
QString CameraFaultText(TCameraFault fault);

enum class VirtualCameraFailure;
// What the window says when the virtual camera cannot start, or stops after it ran.
QString VirtualCameraFailureText(VirtualCameraFailure failure, bool wasRunning);
