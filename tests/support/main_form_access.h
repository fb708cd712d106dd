#pragma once

#include "desktop/virtual_camera.h"
#include "mainwindow/quenvale_main_form.h"
#include "ui_quenvale_main_form.h"

// Reads and writes the window's private state for tests.
struct TQuenvaleMainFormAccess {
#define QUENVALE_FIELD(role, name)          \
  static auto& name(TQuenvaleMainForm& f) { \
    return f.role.name;                     \
  }
  QUENVALE_FIELD(Lifecycle, ExitCameraTimer)
  QUENVALE_FIELD(Lifecycle, ExitTicks)
  QUENVALE_FIELD(Lifecycle, WindowedWidth)
  QUENVALE_FIELD(Lifecycle, WindowedHeight)
  QUENVALE_FIELD(Lifecycle, CaptionHeight)
  QUENVALE_FIELD(Capture, CaptureSettings)
  QUENVALE_FIELD(Capture, ResolutionSettings)
  QUENVALE_FIELD(Capture, LastResolutionIndex)
  QUENVALE_FIELD(Capture, PreferredSetting)
  QUENVALE_FIELD(Capture, ChosenSetting)
  QUENVALE_FIELD(Capture, UseDefaultSetting)
  QUENVALE_FIELD(Panels, OpenPanel)
#undef QUENVALE_FIELD
  // The road's own bitmaps and flags, which the tests of the frame's road read and set.
#define QUENVALE_PIPELINE_FIELD(name)       \
  static auto& name(TQuenvaleMainForm& f) { \
    return f.View->pipeline_.name;          \
  }
  QUENVALE_PIPELINE_FIELD(ResizePending)
  QUENVALE_PIPELINE_FIELD(CameraBitmap)
  QUENVALE_PIPELINE_FIELD(PreviousBitmap)
  QUENVALE_PIPELINE_FIELD(MotionBitmap)
  QUENVALE_PIPELINE_FIELD(FirstFrame)
  QUENVALE_PIPELINE_FIELD(ClearOutputPending)
#undef QUENVALE_PIPELINE_FIELD

  // The icon row, which the tests drive through its own methods.
  static IconRow& Icons(TQuenvaleMainForm& f) {
    return *f.Icons;
  }
  static const QTimer* ButtonsVisibleTimer(TQuenvaleMainForm& f) {
    return &f.Icons->ButtonsVisibleTimer();
  }
  // Sets up a hold part-way through without the ticks that would also fade a faded row.
  static int& IconTicks(TQuenvaleMainForm& f) {
    return f.Icons->IconTicks_;
  }

  // The widgets of the window description.
  static Ui::TQuenvaleMainForm& Ui(TQuenvaleMainForm& f) {
    return *f.ui_;
  }
  static OutputView& View(TQuenvaleMainForm& f) {
    return *f.View;
  }
  static const TBitmap& Motion(TQuenvaleMainForm& f) {
    return f.View->pipeline_.Motion();
  }
  static QImage ShownPicture(TQuenvaleMainForm& f) {
    return f.ShownPicture();
  }
  static void NoteCameraFrame(TQuenvaleMainForm& f, bool converted) {
    f.NoteCameraFrame(converted);
  }
  static void ProcessCameraFrame(TQuenvaleMainForm& f) {
    f.ProcessCameraFrame(0);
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
  static void ChooseCaptureSetting(TQuenvaleMainForm& f, int resolutionIndex) {
    f.ChooseCaptureSetting(resolutionIndex);
  }
  static void SelectBackCamera(TQuenvaleMainForm& f) {
    f.SelectBackCamera();
  }
  // The parts over the picture, to drive through their own methods.
  static WarningCallout& Callout(TQuenvaleMainForm& f) {
    return *f.Callout;
  }
  static ::ResolutionPanel& ResolutionPanel(TQuenvaleMainForm& f) {
    return *f.ResolutionPanel;
  }
  // The published virtual camera; null while it is off.
  static ::VirtualCamera* VirtualCameraNode(TQuenvaleMainForm& f) {
    return f.VirtualCamera.Node.get();
  }
};
