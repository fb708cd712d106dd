#pragma once

#include <QString>

// Columns that `text` takes on a terminal: East Asian wide and full-width characters take two,
// combining marks none, the rest one.
int DisplayWidth(const QString& text);
int DisplayWidth(char32_t c);
