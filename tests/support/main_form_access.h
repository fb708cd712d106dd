#pragma once

#include "mainwindow/quenvale_main_form.h"

// Reads and writes the window's private state for tests.
struct TQuenvaleMainFormAccess {
#define QUENVALE_FIELD(name)                \
  static auto& name(TQuenvaleMainForm& f) { \
    return f.name;                          \
  }
  QUENVALE_FIELD(ExitTicks)
  QUENVALE_FIELD(WindowedWidth)
  QUENVALE_FIELD(WindowedHeight)
  QUENVALE_FIELD(CaptionHeight)
  QUENVALE_FIELD(LandscapeOrientation)
  QUENVALE_FIELD(ViewWidth)
  QUENVALE_FIELD(ViewHeight)
  QUENVALE_FIELD(ViewLongSide)
  QUENVALE_FIELD(ScreenScale)
  QUENVALE_FIELD(CaptureWidth)
  QUENVALE_FIELD(CaptureHeight)
  QUENVALE_FIELD(FrameWidth)
  QUENVALE_FIELD(FrameHeight)
  QUENVALE_FIELD(SourceRect)
  QUENVALE_FIELD(DestRect)
  QUENVALE_FIELD(ResizePending)
  QUENVALE_FIELD(CameraBitmap)
  QUENVALE_FIELD(PreviousBitmap)
  QUENVALE_FIELD(MotionBitmap)
  QUENVALE_FIELD(FirstFrame)
  QUENVALE_FIELD(FrontCameraSelected)
  QUENVALE_FIELD(SnakeVision)
  QUENVALE_FIELD(ClearOutputPending)
  QUENVALE_FIELD(CaptureSettings)
  QUENVALE_FIELD(ResolutionSettings)
  QUENVALE_FIELD(LastResolutionIndex)
  QUENVALE_FIELD(ResolutionLabels)
  QUENVALE_FIELD(PreferredSetting)
  QUENVALE_FIELD(ChosenSetting)
  QUENVALE_FIELD(UseDefaultSetting)
  QUENVALE_FIELD(PressWatch)
  QUENVALE_FIELD(MouseDownWatch)
  QUENVALE_FIELD(CameraToggleWatch)
  QUENVALE_FIELD(CameraToggled)
  QUENVALE_FIELD(PressedIcon)
  QUENVALE_FIELD(IconTicks)
  QUENVALE_FIELD(IconsShown)
  QUENVALE_FIELD(CameraIconPlacement)
  QUENVALE_FIELD(SettingBeforeSettings)
  QUENVALE_FIELD(ActiveBeforeSettings)
  QUENVALE_FIELD(ResolutionChanged)
  QUENVALE_FIELD(OpenPanel)
  QUENVALE_FIELD(WarningTicks)
#undef QUENVALE_FIELD

  static QImage ShownPicture(TQuenvaleMainForm& f) {
    return f.ShownPicture();
  }
  static void NoteCameraFrame(TQuenvaleMainForm& f, bool converted) {
    f.NoteCameraFrame(converted);
  }
  static void ProcessCameraFrame(TQuenvaleMainForm& f) {
    f.ProcessCameraFrame();
  }
  static void UpdateViewportRects(TQuenvaleMainForm& f) {
    f.UpdateViewportRects();
  }
  static void UpdateScreenMetrics(TQuenvaleMainForm& f) {
    f.UpdateScreenMetrics();
  }
  static void LoadCaptureSettings(TQuenvaleMainForm& f) {
    f.LoadCaptureSettings();
  }
  static void SelectFrontCamera(TQuenvaleMainForm& f) {
    f.SelectFrontCamera();
  }
  static void SelectBackCamera(TQuenvaleMainForm& f) {
    f.SelectBackCamera();
  }
  static void ShowWarning(TQuenvaleMainForm& f, const QString& text) {
    f.ShowWarning(text);
  }
  static void LoadIconImage(TQuenvaleMainForm& f, TRectangle* icon, const QString& name) {
    f.LoadIconImage(icon, name);
  }
};
