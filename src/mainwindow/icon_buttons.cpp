// The round icons over the picture: their table, set-up, layout, press rules, clicks and auto-hide.
#include <QtGlobal>

#include <cmath>

#include "mainwindow/quenvale_main_form.h"
#include "ui_quenvale_main_form.h"

namespace {

void SetUpSurface(TRectangle* r) {
  r->SetFillKind(TBrushKind::Bitmap);
  r->SetStrokeKind(TBrushKind::None);
  r->SetFillWrapMode(TWrapMode::TileStretch);
  r->SetHitTest(true);
}

}  // namespace

void TQuenvaleMainForm::BindOverlayIcons() {
  using F = TQuenvaleMainForm;
  // Top row, left to right, at 40 % of the view's height; bottom row at 60 %.
  Icons.OverlayIcons = {
      {.Rectangle = ui_->SwitchFrontAndBackCameraIconRectangle,
       .Placement = &Icons.SwitchIconPlacement,
       .Code = kSwitch,
       .CentreX = 0.3,
       .CentreY = 0.4,
       .FirstImage = "camera_front",
       .OnImage = "camera_front",
       .OffImage = "camera_back",
       .Click = &F::SwitchFrontAndBackCameraIconRectangleClick,
       .Key = 'C',
       .AccessibleName = tr("Front or back camera"),
       .Description = tr("Switches between the front and the back camera."),
       //: Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes
       //: it.
       .ToolTip = tr("Front/back camera (C)")},
      {.Rectangle = ui_->CameraIconRectangle,
       .Placement = &Icons.CameraIconPlacement,
       .Code = kCamera,
       .CentreX = 0.5,
       .CentreY = 0.4,
       .VisibleAtStart = true,
       .FirstImage = "camera_off",
       .OnImage = "camera_on",
       .OffImage = "camera_off",
       .Click = &F::CameraIconRectangleClick,
       .Key = vkSpace,
       .AccessibleName = tr("Camera on or off"),
       .Description = tr("Turns the camera on or off."),
       .ToolTip = tr("Camera on/off (Space)")},
      {.Rectangle = ui_->SettingsIconRectangle,
       .Placement = &Icons.SettingsIconPlacement,
       .Code = kSettings,
       .CentreX = 0.7,
       .CentreY = 0.4,
       .FirstImage = "settings",
       .Click = &F::SettingsIconRectangleClick,
       .Key = 'R',
       .AccessibleName = tr("Resolution"),
       .Description = tr("Opens the chooser of the capture resolution."),
       .ToolTip = tr("Resolution (R)")},
      {.Rectangle = ui_->EyeIconRectangle,
       .Placement = &Icons.EyeIconPlacement,
       .Code = kEye,
       .CentreX = 0.4,
       .CentreY = 0.6,
       .FirstImage = "eye_snake",
       .OnImage = "eye_snake",
       .OffImage = "eye_human",
       .Click = &F::EyeIconRectangleClick,
       .Key = 'V',
       .AccessibleName = tr("Snake or human view"),
       .Description = tr("Switches between snake view, which shows only movement, and human view."),
       .ToolTip = tr("Snake/human view (V)")},
      {.Rectangle = ui_->AboutIconRectangle,
       .Placement = &Icons.AboutIconPlacement,
       .Code = kAbout,
       .CentreX = 0.6,
       .CentreY = 0.6,
       .FirstImage = "about_icon",
       .Click = &F::AboutIconRectangleClick,
       .Key = vkF1,
       .AccessibleName = tr("About"),
       .Description = tr("Tells what Quenvale is about."),
       .ToolTip = tr("About (F1)")},
  };
}

const TQuenvaleMainForm::TOverlayIcon& TQuenvaleMainForm::OverlayIcon(PressCode code) const {
  for (const TOverlayIcon& icon : Icons.OverlayIcons)
    if (icon.Code == code) return icon;
  qFatal("No overlay icon has press code %d", int(code));
}

void TQuenvaleMainForm::SetUpIcons() {
  ui_->OutputRectangle->SetFillColor(0);
  ui_->OutputRectangle->SetStrokeColor(0);
  SetUpSurface(ui_->OutputRectangle);
  Pipeline.SetSnakeVision(true);  // the eye icon's first picture shows the snake view
  for (const TOverlayIcon& icon : Icons.OverlayIcons) {
    TRectangle* r = icon.Rectangle;
    r->SetFillColor(0);
    r->SetStrokeColor(0);
    SetUpSurface(r);
    // The picture's own size holds until the first layout.
    LoadIconImage(r, icon.FirstImage);
    r->SetSize(float(r->FillBitmap().Width()), float(r->FillBitmap().Height()));

    r->OnMouseDown = [this, icon](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, float, float) {
      IconMouseDown(icon);
    };
    r->OnMouseUp = [this, icon](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, float, float) {
      IconMouseUp(icon);
    };
    r->OnMouseLeave = [this, icon](QObject*) { IconMouseUp(icon); };
    // Icons cannot be dragged.
    r->OnMouseMove = nullptr;
    r->OnClick = [this, icon](QObject* sender) { (this->*icon.Click)(sender); };
  }
  // The press guard runs from the start, so that a click that opened the window is not taken.
  Icons.MouseDownWatch.Start();
}

void TQuenvaleMainForm::LoadIconImage(TRectangle* icon, const QString& name) {
  // Drawn for the icon's size on screen in device pixels, so that it is never upscaled.
  Icons.IconImageNames[icon] = name;
  const int pixels =
      int(std::ceil(std::max(icon->Width(), icon->Height()) * icon->devicePixelRatioF()));
  ImageBook->FindImage(name, pixels, icon->FillBitmap());
}

void TQuenvaleMainForm::SetIconsHitTest(TRectangle* keep, bool hitTest) {
  // Every rectangle of the window, the picture and the panel strip included.
  for (QObject* child : children()) {
    auto* r = qobject_cast<TRectangle*>(child);
    if (r) r->SetHitTest(r == keep ? true : hitTest);
  }
}

void TQuenvaleMainForm::LayoutIcons() {
  for (const TOverlayIcon& icon : Icons.OverlayIcons) {
    const TBitmap& picture = icon.Rectangle->FillBitmap();
    const double aspect =
        picture.Height() > 0 ? double(picture.Width()) / double(picture.Height()) : 1.0;
    const ControlBox box =
        LayoutIcon(Viewport.ViewWidth, Viewport.ViewHeight, Viewport.ViewLongSide,
                   Icons.IconSizeRatio, aspect, icon.CentreX, icon.CentreY);
    icon.Rectangle->SetSize(box.Width, box.Height);
    icon.Rectangle->SetPosition(box.X, box.Y);
    icon.Placement->SavedLeft = std::int32_t(box.X);
    icon.Placement->SavedTop = std::int32_t(box.Y);
    const auto name = Icons.IconImageNames.constFind(icon.Rectangle);
    if (name != Icons.IconImageNames.cend()) LoadIconImage(icon.Rectangle, *name);
  }
}

void TQuenvaleMainForm::IconMouseDown(const TOverlayIcon& icon) {
  if (Icons.MouseDownWatch.ElapsedMilliseconds() < std::int64_t(Icons.DebounceMs)) return;
  Icons.MouseDownWatch.Reset();
  Icons.MouseDownWatch.Start();
  Icons.PressedIcon = icon.Code;
  Icons.PressWatch.Reset();
  Icons.PressWatch.Start();
  TRectangle* r = icon.Rectangle;
  r->BringToFront();
  SetIconsHitTest(r, false);
  const ControlBox unscaled{r->X(), r->Y(), r->Width(), r->Height()};
  const ControlBox pressed = PressedIconBox(unscaled, float(Icons.PressScale), *icon.Placement);
  r->SetScale(float(Icons.PressScale), float(Icons.PressScale));
  r->SetPosition(pressed.X, pressed.Y);
}

void TQuenvaleMainForm::IconMouseUp(const TOverlayIcon& icon) {
  if (Icons.PressedIcon != icon.Code) return;
  Icons.PressWatch.Stop();
  SetIconsHitTest(icon.Rectangle, true);
  icon.Rectangle->SetScale(1, 1);
  icon.Rectangle->SetPosition(float(icon.Placement->SavedLeft), float(icon.Placement->SavedTop));
}

bool TQuenvaleMainForm::ClickAccepted() const {
  // A press held longer than the limit is a change of mind, not a click.
  return Icons.PressWatch.ElapsedMilliseconds() <= std::int64_t(Icons.DebounceMs);
}

void TQuenvaleMainForm::ShowIconRow() {
  for (const TOverlayIcon& icon : Icons.OverlayIcons) {
    icon.Rectangle->SetVisible(true);
    icon.Rectangle->SetOpacity(1);
  }
}

void TQuenvaleMainForm::HideIconRow() {
  for (const TOverlayIcon& icon : Icons.OverlayIcons) icon.Rectangle->SetVisible(false);
}

void TQuenvaleMainForm::CameraIconRectangleClick(QObject*) {
  if (!ClickAccepted()) return;
  Icons.IconTicks = 0;
  Icons.ButtonsVisibleTimer->start();
  if (Capture.CaptureSettings.isEmpty() && !FindCameraAgain()) return;
  Icons.CameraToggleWatch.Stop();
  const std::int64_t t = Icons.CameraToggleWatch.ElapsedMilliseconds();
  if (t < std::int64_t(Icons.DebounceMs) && Icons.CameraToggled) {
    Icons.CameraToggleWatch.Reset();
    Icons.CameraToggleWatch.Start();
    return;
  }
  Icons.CameraToggled = true;
  Icons.CameraToggleWatch.Reset();
  Icons.CameraToggleWatch.Start();
  CameraComponent->SetActive(!CameraComponent->Active());
  if (CameraComponent->Active()) UpdateViewportRects();
}

void TQuenvaleMainForm::EyeIconRectangleClick(QObject*) {
  if (!ClickAccepted()) return;
  Icons.IconTicks = 0;
  Pipeline.SetSnakeVision(!Pipeline.SnakeVision);
  LoadIconImage(ui_->EyeIconRectangle, OverlayIcon(kEye).Image(Pipeline.SnakeVision));
}

void TQuenvaleMainForm::SwitchFrontAndBackCameraIconRectangleClick(QObject*) {
  if (!ClickAccepted()) return;
  Icons.IconTicks = 0;
  Pipeline.ClearOutput();
  UseDefaultCaptureSetting();
  if (CameraComponent->Kind() == TCameraKind::FrontCamera)
    SelectBackCamera();
  else
    SelectFrontCamera();
  LoadIconImage(ui_->SwitchFrontAndBackCameraIconRectangle,
                OverlayIcon(kSwitch).Image(Pipeline.FrontCameraSelected));
}

void TQuenvaleMainForm::RestartIconHold() {
  Icons.IconTicks = 0;
}

void TQuenvaleMainForm::StopIconFade() {
  Icons.ButtonsVisibleTimer->stop();
  Icons.IconTicks = 0;
}

void TQuenvaleMainForm::ButtonsVisibleTimerTimer() {
  ++Icons.IconTicks;
  if (Icons.IconTicks > Icons.IconHoldTicks)
    for (const TOverlayIcon& icon : Icons.OverlayIcons)
      icon.Rectangle->SetOpacity(icon.Rectangle->Opacity() - 0.1f);
  // The row fades as one; the settings icon stands for it.
  if (ui_->SettingsIconRectangle->Opacity() < 0.1f) {
    Icons.IconTicks = 0;
    Icons.IconsShown = false;
    HideIconRow();
    Icons.ButtonsVisibleTimer->stop();
  }
  KeepCameraIconInSight();
}

void TQuenvaleMainForm::ForgetIconRow() {
  Icons.IconsShown = false;
}

void TQuenvaleMainForm::OutputRectangleClick(QObject*) {
  Icons.IconTicks = 0;
  if (Panels.OpenPanel != TPanel::None) {
    CancelPanels();
    return;
  }
  Icons.IconsShown = true;
  ShowIconRow();
  Icons.ButtonsVisibleTimer->start();
}
