// Keys for the icons, the snapshot and recording keys, and what assistive tools and tooltips say.
#include "framework/accessible_rectangle.h"
#include "mainwindow/quenvale_main_form.h"

bool TQuenvaleMainForm::HandleShortcut(quint16 key, Qt::KeyboardModifiers shift) {
  if (key == 'R' && (shift & Qt::ControlModifier) &&
      !(shift & (Qt::AltModifier | Qt::MetaModifier))) {
    // One start or stop per press, however long it is held.
    if (!KeyAutoRepeat()) ToggleRecording();
    return true;
  }
  // With Ctrl, Alt or Meta any other key belongs to the desktop, not to us.
  if (shift & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;

  const bool settings = Panels.OpenPanel == TPanel::Settings;
  if (settings && (key == vkLeft || key == vkRight || key == vkUp || key == vkDown ||
                   key == vkPrior || key == vkNext)) {
    // One entry a step, held or not, whichever control has the focus. Left and right move the
    // thumb that way on the screen; a right-to-left window mirrors the track bar.
    const bool forward = key == (isRightToLeft() ? vkLeft : vkRight);
    ResolutionPanel->StepThumb(forward || key == vkUp || key == vkPrior);
    return true;
  }
  const PressCode icon = Icons->IconForKey(key);
  // Enter and Space answer the open settings panel, as its OK button would.
  const bool applies = settings && (key == vkReturn || key == vkSpace);
  if (!applies && key != 'S' && key != 'P' && icon == kNoIcon) return false;
  // A held key repeats: one picture, one toggle, whatever the keyboard's repeat rate.
  if (KeyAutoRepeat()) return true;
  if (applies) {
    OKButtonClick(ResolutionPanel.get());
    return true;
  }
  if (key == 'S') {
    TakeSnapshot();
    return true;
  }
  if (key == 'P') {
    ToggleVirtualCamera();
    return true;
  }
  // The icons are out of reach while a panel is open or one of them is held, so are their keys.
  if (Panels.OpenPanel != TPanel::None || Icons->IconHeld()) return true;
  Icons->ForgetLastPress();
  RunIconClick(icon, this);
  return true;
}

void TQuenvaleMainForm::SetUpAccessibility() {
  InstallAccessibleRectangles();
  Icons->SetUpAccessibility();
  View->SetAccessibleText(
      tr("Picture"),
      tr("The camera picture. Snake view shows only what moves, human view the plain picture. "
         "Click to show the icons or to close a panel. S saves the picture, Ctrl+R records a "
         "video."));
  setAccessibleName(QStringLiteral("Quenvale"));
  //: Space, Ctrl+R, Enter and Esc as the desktop writes these keys in your language; the letters
  //: V, C, R, S, P and F1 are the keys themselves and stay.
  setAccessibleDescription(
      tr("Shows the camera picture the way a snake sees it. Space: camera on or off, "
         "V: view, C: front or back camera, R: resolution, F1: about, S: save the "
         "picture, Ctrl+R: record a video, P: virtual camera, Enter: full screen, Esc: quit."));
}
