#pragma once

#include "framework/types.h"

// The place of a frameWidth x frameHeight picture in a view, centred with its aspect ratio kept.
// Integer arithmetic truncating toward zero; a zero frame side counts as 1.
TRectF LetterboxRect(int frameWidth, int frameHeight, double viewWidth, double viewHeight);
