#pragma once

// Lets assistive tools see a TRectangle whose "accessibleButton" property is set as a button they
// can press (its OnClick runs), and any other one as a picture. Installed once per program.
void InstallAccessibleRectangles();
