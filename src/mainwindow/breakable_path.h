#pragma once

#include <QString>

// A path as the callouts show it, in the system's separators, which may wrap after each folder.
QString BreakablePath(const QString& path);
