#pragma once

#include <QObject>

class QPlainTextEdit;

// The About text: what the program is for and its keys, read-only, centred over the picture and
// as tall as its text in the window's font and language.
class AboutPanel : public QObject {
  Q_OBJECT
 public:
  static constexpr int Width = 400;  // in a window wide enough

  explicit AboutPanel(QPlainTextEdit* memo, QObject* parent = nullptr);

  void SetOpen(bool open);
  // Sizes and centres the text in the window; narrower in a small window, and scrolling only
  // where even the window is too short.
  void Fit();

 private:
  QPlainTextEdit* const memo_;
};
