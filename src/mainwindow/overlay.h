#pragma once

#include <cstdint>

// The code a press on an icon leaves in PressedIcon; kNoIcon until the first accepted press.
enum PressCode : std::int32_t {
  kNoIcon = 0,
  kAbout = 1,
  kCamera = 2,
  kEye = 3,
  kSwitch = 4,
  kSettings = 5,
};

// The panel over the picture. At most one is open; while one is, the icons are hidden.
enum class TPanel { None, Settings, About };
