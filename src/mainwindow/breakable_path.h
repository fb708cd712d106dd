#pragma once

#include <QString>

// A path as the callouts show it, in the system's separators, which may wrap after each folder,
// and left to right in a right-to-left window.
QString BreakablePath(const QString& path);
