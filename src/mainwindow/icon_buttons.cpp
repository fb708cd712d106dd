// What a click on each round icon does, the auto-hide tick and the tap on the picture. The icons
// themselves, their presses and their fade are IconRow's.
#include "mainwindow/quenvale_main_form.h"

// kNoIcon, which IconForKey returns for a key that no icon has, does nothing.
void TQuenvaleMainForm::RunIconClick(PressCode icon, QObject* sender) {
  switch (icon) {
    case kCamera:
      return CameraIconRectangleClick(sender);
    case kEye:
      return EyeIconRectangleClick(sender);
    case kSwitch:
      return SwitchFrontAndBackCameraIconRectangleClick(sender);
    case kSettings:
      return SettingsIconRectangleClick(sender);
    case kAbout:
      return AboutIconRectangleClick(sender);
    case kNoIcon:
      return;
  }
}

// AcceptCameraToggle comes last because asking it restarts its waiting time; a failed search for a
// camera must not use that up.
void TQuenvaleMainForm::CameraIconRectangleClick(QObject*) {
  if (!Icons->ClickAccepted()) return;
  Icons->StartIconFade();
  if (Capture.CaptureSettings.isEmpty() && !FindCameraAgain()) return;
  if (!Icons->AcceptCameraToggle()) return;
  CameraComponent->SetActive(!CameraComponent->Active());
  // Asked again, since the camera may not have started.
  if (CameraComponent->Active()) UpdateViewportRects();
}

void TQuenvaleMainForm::EyeIconRectangleClick(QObject*) {
  if (!Icons->ClickAccepted()) return;
  Icons->RestartIconHold();
  View->SetSnakeVision(!View->SnakeVision());
  Icons->SetIconOn(kEye, View->SnakeVision());
}

void TQuenvaleMainForm::SwitchFrontAndBackCameraIconRectangleClick(QObject*) {
  if (!Icons->ClickAccepted()) return;
  Icons->RestartIconHold();
  View->ClearOutput();
  // Before the camera is selected, because SelectCamera applies the mode in force; a size chosen
  // for one camera is not carried over to the other.
  UseDefaultCaptureSetting();
  if (CameraComponent->Kind() == TCameraKind::FrontCamera)
    SelectBackCamera();
  else
    SelectFrontCamera();
  // Read after the selection, which tells the view the new side.
  Icons->SetIconOn(kSwitch, View->FrontCamera());
}

// The fade step may hide the whole row, so the camera icon is dealt with after it.
void TQuenvaleMainForm::ButtonsVisibleTimerTimer() {
  Icons->StepIconFade();
  KeepCameraIconInSight();
}

// With a panel open the tap only cancels it; the icons come up on a tap without one. The hold is
// restarted in both cases, as ShowIconRow does not do it.
void TQuenvaleMainForm::OutputRectangleClick(QObject*) {
  Icons->RestartIconHold();
  if (Panels.OpenPanel != TPanel::None) {
    CancelPanels();
    return;
  }
  Icons->ShowIconRow();
}
