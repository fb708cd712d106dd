// The five round icons over the picture: set-up, layout, press rules, clicks and auto-hide.
#include "mainwindow/quenvale_main_form.h"

namespace {

// Codes a press leaves in PressedIcon.
enum PressCode { kAbout = 1, kCamera = 2, kEye = 3, kSwitch = 4, kSettings = 5 };

void SetUpSurface(TRectangle* r) {
  r->SetFillKind(TBrushKind::Bitmap);
  r->SetStrokeKind(TBrushKind::None);
  r->SetFillWrapMode(TWrapMode::TileStretch);
  r->SetHitTest(true);
}

}  // namespace

void TQuenvaleMainForm::SetUpIcons() {
  TRectangle* const icons[] = {CameraIconRectangle, SwitchFrontAndBackCameraIconRectangle,
                               SettingsIconRectangle, AboutIconRectangle, EyeIconRectangle};
  OutputRectangle->SetFillColor(0);
  OutputRectangle->SetStrokeColor(0);
  for (TRectangle* r : icons) {
    r->SetFillColor(0);
    r->SetStrokeColor(0);
  }
  SetUpSurface(OutputRectangle);
  for (TRectangle* r : icons) SetUpSurface(r);

  const auto loadFirst = [this](TRectangle* icon, const char* name) {
    LoadIconImage(icon, QString::fromLatin1(name));
    icon->SetSize(float(icon->FillBitmap().Width()), float(icon->FillBitmap().Height()));
  };
  loadFirst(CameraIconRectangle, "camera_off");
  loadFirst(SettingsIconRectangle, "settings");
  loadFirst(SwitchFrontAndBackCameraIconRectangle, "camera_front");
  loadFirst(AboutIconRectangle, "about_icon");
  SnakeVision = true;
  loadFirst(EyeIconRectangle, "eye_snake");

  struct Binding {
    TRectangle* icon;
    IconPlacement* placement;
    int code;
    void (TQuenvaleMainForm::*click)(QObject*);
  };
  const Binding bindings[] = {
      {CameraIconRectangle, &CameraIconPlacement, kCamera,
       &TQuenvaleMainForm::CameraIconRectangleClick},
      {SettingsIconRectangle, &SettingsIconPlacement, kSettings,
       &TQuenvaleMainForm::SettingsIconRectangleClick},
      {EyeIconRectangle, &EyeIconPlacement, kEye, &TQuenvaleMainForm::EyeIconRectangleClick},
      {AboutIconRectangle, &AboutIconPlacement, kAbout,
       &TQuenvaleMainForm::AboutIconRectangleClick},
      {SwitchFrontAndBackCameraIconRectangle, &SwitchIconPlacement, kSwitch,
       &TQuenvaleMainForm::SwitchFrontAndBackCameraIconRectangleClick},
  };
  for (const Binding& b : bindings) {
    b.icon->OnMouseDown = [this, b](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, float,
                                    float) { IconMouseDown(b.icon, *b.placement, b.code); };
    b.icon->OnMouseUp = [this, b](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, float, float) {
      IconMouseUp(b.icon, *b.placement, b.code);
    };
    b.icon->OnMouseLeave = [this, b](QObject*) { IconMouseUp(b.icon, *b.placement, b.code); };
    // Icons cannot be dragged.
    b.icon->OnMouseMove = nullptr;
    b.icon->OnClick = [this, b](QObject* sender) { (this->*b.click)(sender); };
  }
}

void TQuenvaleMainForm::LoadIconImage(TRectangle* icon, const QString& name) {
  ImageBook->FindImage(name, icon->FillBitmap());
}

void TQuenvaleMainForm::SetIconsHitTest(TRectangle* keep, bool hitTest) {
  for (QObject* child : children()) {
    auto* r = qobject_cast<TRectangle*>(child);
    if (r) r->SetHitTest(r == keep ? true : hitTest);
  }
}

void TQuenvaleMainForm::LayoutIcons() {
  struct Slot {
    TRectangle* icon;
    IconPlacement* placement;
    double cx, cy;
  };
  const Slot places[] = {
      {SwitchFrontAndBackCameraIconRectangle, &SwitchIconPlacement, 0.3, 0.4},
      {CameraIconRectangle, &CameraIconPlacement, 0.5, 0.4},
      {SettingsIconRectangle, &SettingsIconPlacement, 0.7, 0.4},
      {EyeIconRectangle, &EyeIconPlacement, 0.4, 0.6},
      {AboutIconRectangle, &AboutIconPlacement, 0.6, 0.6},
  };
  for (const Slot& s : places) {
    const TBitmap& picture = s.icon->FillBitmap();
    const double aspect =
        picture.Height() > 0 ? double(picture.Width()) / double(picture.Height()) : 1.0;
    const ControlBox box =
        LayoutIcon(ViewWidth, ViewHeight, ViewLongSide, IconSizeRatio, aspect, s.cx, s.cy);
    s.icon->SetSize(box.Width, box.Height);
    s.icon->SetPosition(box.X, box.Y);
    s.placement->SavedLeft = std::int32_t(box.X);
    s.placement->SavedTop = std::int32_t(box.Y);
  }
}

void TQuenvaleMainForm::IconMouseDown(TRectangle* icon, IconPlacement& placement, int pressCode) {
  if (MouseDownWatch.ElapsedMilliseconds() < std::int64_t(DebounceMs)) return;
  MouseDownWatch.Reset();
  MouseDownWatch.Start();
  PressedIcon = pressCode;
  PressWatch.Reset();
  PressWatch.Start();
  icon->BringToFront();
  SetIconsHitTest(icon, false);
  const ControlBox unscaled{icon->X(), icon->Y(), icon->Width(), icon->Height()};
  const ControlBox pressed = PressedIconBox(unscaled, float(PressScale), placement);
  icon->SetScale(float(PressScale), float(PressScale));
  icon->SetPosition(pressed.X, pressed.Y);
}

void TQuenvaleMainForm::IconMouseUp(TRectangle* icon, const IconPlacement& placement,
                                    int pressCode) {
  if (PressedIcon != pressCode) return;
  PressWatch.Stop();
  SetIconsHitTest(icon, true);
  icon->SetScale(1, 1);
  icon->SetPosition(float(placement.SavedLeft), float(placement.SavedTop));
}

bool TQuenvaleMainForm::ClickAccepted() const {
  // A press held longer than the limit is a change of mind, not a click.
  return PressWatch.ElapsedMilliseconds() <= std::int64_t(DebounceMs);
}

void TQuenvaleMainForm::CameraIconRectangleClick(QObject*) {
  if (!ClickAccepted()) return;
  IconTicks = 0;
  ButtonsVisibleTimer->start();
  if (CaptureSettings.isEmpty()) return;
  CameraToggleWatch.Stop();
  const std::int64_t t = CameraToggleWatch.ElapsedMilliseconds();
  if (t < std::int64_t(DebounceMs) && CameraToggled) {
    CameraToggleWatch.Reset();
    CameraToggleWatch.Start();
    return;
  }
  CameraToggled = true;
  CameraToggleWatch.Reset();
  CameraToggleWatch.Start();
  CameraComponent->SetActive(!CameraComponent->Active());
  if (CameraComponent->Active()) UpdateViewportRects();
  LoadIconImage(CameraIconRectangle, CameraComponent->Active() ? QStringLiteral("camera_on")
                                                               : QStringLiteral("camera_off"));
}

void TQuenvaleMainForm::EyeIconRectangleClick(QObject*) {
  if (!ClickAccepted()) return;
  IconTicks = 0;
  SnakeVision = !SnakeVision;
  LoadIconImage(EyeIconRectangle,
                SnakeVision ? QStringLiteral("eye_snake") : QStringLiteral("eye_human"));
}

void TQuenvaleMainForm::SwitchFrontAndBackCameraIconRectangleClick(QObject*) {
  if (!ClickAccepted()) return;
  IconTicks = 0;
  FrontCameraSelected = !FrontCameraSelected;
  ClearOutputPending = true;
  UseDefaultSetting = true;
  if (FrontCameraSelected) {
    SelectFrontCamera();
    LoadIconImage(SwitchFrontAndBackCameraIconRectangle, QStringLiteral("camera_front"));
  } else {
    SelectBackCamera();
    LoadIconImage(SwitchFrontAndBackCameraIconRectangle, QStringLiteral("camera_back"));
  }
}

void TQuenvaleMainForm::ButtonsVisibleTimerTimer() {
  TRectangle* const row[] = {SettingsIconRectangle, CameraIconRectangle, EyeIconRectangle,
                             SwitchFrontAndBackCameraIconRectangle, AboutIconRectangle};
  ++IconTicks;
  if (IconTicks > IconHoldTicks)
    for (TRectangle* icon : row) icon->SetOpacity(icon->Opacity() - 0.1f);
  if (SettingsIconRectangle->Opacity() < 0.1f) {
    IconTicks = 0;
    IconsShown = false;
    for (TRectangle* icon : row) icon->SetVisible(false);
    ButtonsVisibleTimer->stop();
  }
}

void TQuenvaleMainForm::OutputRectangleClick(QObject*) {
  IconTicks = 0;
  if (SettingsPanelOpen() || AboutPanelOpen()) {
    CancelPanels();
    return;
  }
  IconsShown = true;
  for (TRectangle* icon : {SettingsIconRectangle, CameraIconRectangle, EyeIconRectangle,
                           SwitchFrontAndBackCameraIconRectangle, AboutIconRectangle}) {
    icon->SetVisible(true);
    icon->SetOpacity(1);
  }
  ButtonsVisibleTimer->start();
}
