/*
 * Keeps the round icons over the picture: their table, layout, press effect, click guards and
 * fade. Mouse events go through IconMouseDown and IconMouseUp, which time the press; a click
 * leaves as Clicked, and the receiver asks ClickAccepted whether to act on it. The fade timer's
 * tick is passed on as well, and the fade moves only when StepIconFade is called. PressWatch,
 * IconTicks_ and IconsShown_ are shared by these paths. SetUp must run before the icons react to
 * the mouse.
 */
#include "mainwindow/icon_row.h"

#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

#include "framework/controls.h"
#include "framework/form.h"
#include "framework/imagebook.h"

// The table is the one place where an icon's position, pictures, key and texts are set; the other
// methods walk it or look an icon up by its code. The window is the QObject parent and so deletes
// the row with itself.
IconRow::IconRow(QWidget* window, const Widgets& icons, const ImageBook& images, const Clock& clock)
    : QObject(window),
      window_(window),
      images_(images),
      ButtonsVisibleTimer_(new QTimer(this)),
      PressWatch(clock),
      MouseDownWatch(clock),
      CameraToggleWatch(clock) {
  // Their texts keep the window's translations. Top row, left to right, at 40 % of the view's
  // height; bottom row at 60 %.
  OverlayIcons = {
      {.Rectangle = icons.Switch,
       .Code = kSwitch,
       .CentreX = 0.3,
       .CentreY = 0.4,
       .FirstImage = "camera_front",
       .OnImage = "camera_front",
       .OffImage = "camera_back",
       .Key = 'C',
       .AccessibleName = QCoreApplication::translate("TQuenvaleMainForm", "Front or back camera"),
       .Description = QCoreApplication::translate(
           "TQuenvaleMainForm", "Switches between the front and the back camera."),
       //: Tooltips: the key in brackets is the key itself and stays, Space as the desktop writes
       //: it.
       .ToolTip = QCoreApplication::translate("TQuenvaleMainForm", "Front/back camera (C)")},
      {.Rectangle = icons.Camera,
       .Code = kCamera,
       .CentreX = 0.5,
       .CentreY = 0.4,
       .VisibleAtStart = true,
       .FirstImage = "camera_off",
       .OnImage = "camera_on",
       .OffImage = "camera_off",
       .Key = TForm::vkSpace,
       .AccessibleName = QCoreApplication::translate("TQuenvaleMainForm", "Camera on or off"),
       .Description =
           QCoreApplication::translate("TQuenvaleMainForm", "Turns the camera on or off."),
       .ToolTip = QCoreApplication::translate("TQuenvaleMainForm", "Camera on/off (Space)")},
      {.Rectangle = icons.Settings,
       .Code = kSettings,
       .CentreX = 0.7,
       .CentreY = 0.4,
       .FirstImage = "settings",
       .Key = 'R',
       .AccessibleName = QCoreApplication::translate("TQuenvaleMainForm", "Resolution"),
       .Description = QCoreApplication::translate("TQuenvaleMainForm",
                                                  "Opens the chooser of the capture resolution."),
       .ToolTip = QCoreApplication::translate("TQuenvaleMainForm", "Resolution (R)")},
      {.Rectangle = icons.Eye,
       .Code = kEye,
       .CentreX = 0.4,
       .CentreY = 0.6,
       .FirstImage = "eye_snake",
       .OnImage = "eye_snake",
       .OffImage = "eye_human",
       .Key = 'V',
       .AccessibleName = QCoreApplication::translate("TQuenvaleMainForm", "Snake or human view"),
       .Description = QCoreApplication::translate(
           "TQuenvaleMainForm",
           "Switches between snake view, which shows only movement, and human view."),
       .ToolTip = QCoreApplication::translate("TQuenvaleMainForm", "Snake/human view (V)")},
      {.Rectangle = icons.About,
       .Code = kAbout,
       .CentreX = 0.6,
       .CentreY = 0.6,
       .FirstImage = "about_icon",
       .Key = TForm::vkF1,
       .AccessibleName = QCoreApplication::translate("TQuenvaleMainForm", "About"),
       .Description =
           QCoreApplication::translate("TQuenvaleMainForm", "Tells what Quenvale is about."),
       .ToolTip = QCoreApplication::translate("TQuenvaleMainForm", "About (F1)")},
  };
  // IconHoldTicks therefore counts steps of 20 ms. The timer stays off until the row is shown or a
  // fade is started.
  ButtonsVisibleTimer_->setInterval(20);
  ButtonsVisibleTimer_->stop();
  connect(ButtonsVisibleTimer_, &QTimer::timeout, this, &IconRow::ButtonsVisibleTimerTicked);
}

// The constness is cast away only from an object that is not const here; as_const picks the other
// overload, without which this would call itself.
IconRow::TOverlayIcon& IconRow::OverlayIcon(PressCode code) {
  return const_cast<TOverlayIcon&>(std::as_const(*this).OverlayIcon(code));
}

const IconRow::TOverlayIcon& IconRow::OverlayIcon(PressCode code) const {
  for (const TOverlayIcon& icon : OverlayIcons)
    if (icon.Code == code) return icon;
  // A code without an entry, kNoIcon included, ends the program, so callers must pass the code of
  // an icon in the table.
  qFatal("No overlay icon has press code %d", int(code));
}

void IconRow::SetUp() {
  for (TOverlayIcon& icon : OverlayIcons) {
    TRectangle* r = icon.Rectangle;
    r->SetFillColor(0);
    r->SetStrokeColor(0);
    r->SetFillKind(TBrushKind::Bitmap);
    r->SetStrokeKind(TBrushKind::None);
    r->SetFillWrapMode(TWrapMode::TileStretch);
    r->SetHitTest(true);
    // The picture's own size holds until the first layout.
    LoadIconImage(icon, icon.FirstImage);
    r->SetSize(float(r->FillBitmap().Width()), float(r->FillBitmap().Height()));

    // The handlers keep the code rather than the loop's reference and look the icon up when they
    // run.
    const PressCode code = icon.Code;
    r->OnMouseDown = [this, code](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, float, float) {
      IconMouseDown(code);
    };
    r->OnMouseUp = [this, code](QObject*, Qt::MouseButton, Qt::KeyboardModifiers, float, float) {
      IconMouseUp(code);
    };
    // Leaving counts as letting go, so an icon dragged off does not stay enlarged.
    r->OnMouseLeave = [this, code](QObject*) { IconMouseUp(code); };
    // Icons cannot be dragged.
    r->OnMouseMove = nullptr;
    r->OnClick = [this, code](QObject* sender) { emit Clicked(code, sender); };
  }
  // At start the camera icon stands alone.
  for (const TOverlayIcon& icon : OverlayIcons)
    icon.Rectangle->SetVisible(icon.VisibleAtStart || IconsShown_);
  // The press guard runs from the start, so that a click that opened the window is not taken.
  MouseDownWatch.Start();
}

void IconRow::SetUpAccessibility() {
  for (const TOverlayIcon& icon : OverlayIcons) {
    icon.Rectangle->setProperty("accessibleButton", true);
    icon.Rectangle->setAccessibleName(icon.AccessibleName);
    icon.Rectangle->setAccessibleDescription(icon.Description);
    icon.Rectangle->setToolTip(icon.ToolTip);
  }
}

// The size comes from the rectangle, so it must be set first. A rectangle of 96.5 by 80 at pixel
// ratio 1.5 asks for 145 pixels, rounded up from 144.75. The name is remembered so that a later
// layout can load the same picture again.
void IconRow::LoadIconImage(TOverlayIcon& icon, const QString& name) {
  // Drawn for the icon's size on screen in device pixels, so that it is never upscaled.
  icon.ImageName = name;
  TRectangle* r = icon.Rectangle;
  const int pixels = int(std::ceil(std::max(r->Width(), r->Height()) * r->devicePixelRatioF()));
  images_.FindImage(name, pixels, r->FillBitmap());
}

// `keep` takes the mouse whatever `hitTest` says. Only direct children of the window are reached.
void IconRow::SetIconsHitTest(TRectangle* keep, bool hitTest) {
  // Every rectangle of the window, the picture and the panel strip included.
  for (QObject* child : window_->children()) {
    auto* r = qobject_cast<TRectangle*>(child);
    if (r) r->SetHitTest(r == keep ? true : hitTest);
  }
}

// Call it whenever the view's size changes. The width follows the current picture's shape; without
// a picture the icon is square.
void IconRow::LayoutIcons(double viewWidth, double viewHeight, double viewLongSide) {
  for (TOverlayIcon& icon : OverlayIcons) {
    const TBitmap& picture = icon.Rectangle->FillBitmap();
    const double aspect =
        picture.Height() > 0 ? double(picture.Width()) / double(picture.Height()) : 1.0;
    const ControlBox box = LayoutIcon(viewWidth, viewHeight, viewLongSide, IconSizeRatio, aspect,
                                      icon.CentreX, icon.CentreY);
    icon.Rectangle->SetSize(box.Width, box.Height);
    icon.Rectangle->SetPosition(box.X, box.Y);
    // Cut to whole pixels. A release puts the icon here, so an icon held during a layout returns
    // to its new place.
    icon.Placement.SavedLeft = std::int32_t(box.X);
    icon.Placement.SavedTop = std::int32_t(box.Y);
    // After SetSize, since the picture is drawn for the rectangle's new size.
    if (!icon.ImageName.isEmpty()) LoadIconImage(icon, icon.ImageName);
  }
}

// Worked out from the view and not read from the control, so a press that has moved the icon does
// not change it. With the view's longer side passed to LayoutIcons it agrees with the top set
// there.
double IconRow::RestingTop(PressCode code, double viewWidth, double viewHeight) const {
  return viewHeight * OverlayIcon(code).CentreY -
         std::max(viewWidth, viewHeight) * IconSizeRatio * 0.5;
}

// For the switch, camera and eye icons; the other two have no on and off pictures in the table.
void IconRow::SetIconOn(PressCode code, bool on) {
  TOverlayIcon& icon = OverlayIcon(code);
  LoadIconImage(icon, on ? icon.OnImage : icon.OffImage);
}

// Undoes hiding and fading for one icon, leaving the timer and IconsShown_ alone. A fade step that
// follows dims it again, so it has to be called after each step.
void IconRow::KeepInSight(PressCode code) {
  TRectangle* r = OverlayIcon(code).Rectangle;
  r->SetVisible(true);
  r->SetOpacity(1);
}

// Starts the press: it times it, enlarges the icon about its centre and notes the place to return
// to. A press that comes sooner than DebounceMs after the last one taken is ignored, and does not
// prolong the wait.
void IconRow::IconMouseDown(PressCode code) {
  if (MouseDownWatch.ElapsedMilliseconds() < std::int64_t(DebounceMs)) return;
  MouseDownWatch.Reset();
  MouseDownWatch.Start();
  PressedIcon_ = code;
  PressWatch.Reset();
  PressWatch.Start();
  TOverlayIcon& icon = OverlayIcon(code);
  TRectangle* r = icon.Rectangle;
  r->BringToFront();
  // While an icon is held no other rectangle takes the mouse, not even one that the enlarged icon
  // now covers.
  SetIconsHitTest(r, false);
  // Taken before scaling, because PressedIconBox needs the resting box for the centre and the
  // saved position.
  const ControlBox unscaled{r->X(), r->Y(), r->Width(), r->Height()};
  const ControlBox pressed = PressedIconBox(unscaled, float(PressScale), icon.Placement);
  r->SetScale(float(PressScale), float(PressScale));
  r->SetPosition(pressed.X, pressed.Y);
}

// Serves both release and leave. An icon other than the last one pressed is ignored, so the
// pointer merely crossing it changes nothing. PressedIcon_ is kept afterwards, so a leave that
// follows the release repeats these steps and ends at the same place.
void IconRow::IconMouseUp(PressCode code) {
  if (PressedIcon_ != code) return;
  const TOverlayIcon& icon = OverlayIcon(code);
  // Stopped but not reset: ClickAccepted still reads how long the icon was held.
  PressWatch.Stop();
  SetIconsHitTest(icon.Rectangle, true);
  icon.Rectangle->SetScale(1, 1);
  icon.Rectangle->SetPosition(float(icon.Placement.SavedLeft), float(icon.Placement.SavedTop));
}

// Judges the length of the press, not the time since it: an icon held longer than DebounceMs does
// not count as clicked.
bool IconRow::ClickAccepted() const {
  return PressWatch.ElapsedMilliseconds() <= std::int64_t(DebounceMs);
}

// Refuses a toggle that comes less than DebounceMs after the previous attempt. Refused attempts
// restart the wait too: of three at 0, 0.6 and 1.2 times DebounceMs only the first is accepted.
bool IconRow::AcceptCameraToggle() {
  CameraToggleWatch.Stop();
  const std::int64_t t = CameraToggleWatch.ElapsedMilliseconds();
  // CameraToggled lets the first attempt through, when there is no earlier one to measure from.
  const bool refused = t < std::int64_t(DebounceMs) && CameraToggled;
  CameraToggled = true;
  CameraToggleWatch.Reset();
  CameraToggleWatch.Start();
  return !refused;
}

// The watch runs from an accepted press until the release or leave.
bool IconRow::IconHeld() const {
  return PressWatch.IsRunning();
}

// Clears the length of the last press, so that a long one does not make ClickAccepted refuse a
// click that comes without a mouse press.
void IconRow::ForgetLastPress() {
  PressWatch.Reset();
}

PressCode IconRow::IconForKey(quint16 key) const {
  const auto icon = std::find_if(OverlayIcons.begin(), OverlayIcons.end(),
                                 [key](const TOverlayIcon& i) { return i.Key == key; });
  return icon == OverlayIcons.end() ? kNoIcon : icon->Code;
}

// Brings all icons back to full opacity, as a finished fade leaves them nearly clear. The tick
// count is not reset; call RestartIconHold first for a full hold.
void IconRow::ShowIconRow() {
  IconsShown_ = true;
  for (const TOverlayIcon& icon : OverlayIcons) {
    icon.Rectangle->SetVisible(true);
    icon.Rectangle->SetOpacity(1);
  }
  ButtonsVisibleTimer_->start();
}

// Hides the icons only; the timer and IconsShown_ stay as they are.
void IconRow::HideIconRow() {
  for (const TOverlayIcon& icon : OverlayIcons) icon.Rectangle->SetVisible(false);
}

// Clears the flag without hiding anything; SetUp reads it to decide which icons are visible.
void IconRow::ForgetIconRow() {
  IconsShown_ = false;
}

// Begins the hold again without starting the timer. In the middle of a fade the icons stay as dim
// as they are until the hold has passed.
void IconRow::RestartIconHold() {
  IconTicks_ = 0;
}

void IconRow::StartIconFade() {
  IconTicks_ = 0;
  ButtonsVisibleTimer_->start();
}

void IconRow::StopIconFade() {
  ButtonsVisibleTimer_->stop();
  IconTicks_ = 0;
}

void IconRow::StepIconFade() {
  ++IconTicks_;
  if (IconTicks_ > IconHoldTicks)
    for (const TOverlayIcon& icon : OverlayIcons)
      icon.Rectangle->SetOpacity(icon.Rectangle->Opacity() - 0.1f);
  // The row fades as one; the settings icon stands for it.
  if (OverlayIcon(kSettings).Rectangle->Opacity() < 0.1f) {
    // Count and flag are cleared so that the next showing starts with a whole hold.
    IconTicks_ = 0;
    IconsShown_ = false;
    HideIconRow();
    ButtonsVisibleTimer_->stop();
  }
}
