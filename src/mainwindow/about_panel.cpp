// The About text.
#include "mainwindow/about_panel.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QStyle>
#include <QTextBlock>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace {

// Lines without a translation (empty ones, the name with its version) are shown as they are.
const char* const kAboutLines[] = {
    "Quenvale v.1.0",
    "",
    //: The About text is a panel of about 400 x 200 pixels that wraps its lines; keep to about the
    //: length of the English.
    QT_TRANSLATE_NOOP(
        "TQuenvaleMainForm",
        "Some animals, like for example many species of snakes, have poor eyesight, however their "
        "eyes are still best at detecting movement. Snakes have been known to glide past creatures "
        "that remain motionless."),
    QT_TRANSLATE_NOOP(
        "TQuenvaleMainForm",
        "The program simulates vision of the snake eye and demonstrates why the snake is unable to "
        "see you when you have stopped moving."),
    "",
    //: Enter, Ctrl+R and Esc as the desktop writes these keys in your language.
    QT_TRANSLATE_NOOP("TQuenvaleMainForm", "Press Enter for full screen mode."),
    QT_TRANSLATE_NOOP("TQuenvaleMainForm",
                      "Press Ctrl+R to record a video of what you see, and again to stop."),
    //: P is the key and stays; keep the line short, the panel has a fixed size.
    QT_TRANSLATE_NOOP("TQuenvaleMainForm",
                      "Press P to offer the picture to other programs as a camera."),
    QT_TRANSLATE_NOOP("TQuenvaleMainForm", "Press Esc to exit program."),
    "",
    //: This line and the next three are one sentence, one short part a line: "Made by / the
    //: Quenvale team, / for / everyone curious how a snake sees the world." Reorder the parts as
    //: your language needs.
    QT_TRANSLATE_NOOP("TQuenvaleMainForm", "Made by"),
    QT_TRANSLATE_NOOP("TQuenvaleMainForm", "the Quenvale team,"),
    QT_TRANSLATE_NOOP("TQuenvaleMainForm", "for"),
    QT_TRANSLATE_NOOP("TQuenvaleMainForm", "everyone curious how a snake sees the world."),
};

QString Tr(const char* text) {
  return QCoreApplication::translate("TQuenvaleMainForm", text);
}

}  // namespace

AboutPanel::AboutPanel(QPlainTextEdit* memo, QObject* parent) : QObject(parent), memo_(memo) {
  memo_->resize(Width, 200);
  memo_->clear();
  for (const char* line : kAboutLines) memo_->appendPlainText(Tr(line));
  memo_->moveCursor(QTextCursor::Start);
  memo_->setAccessibleName(Tr(QT_TRANSLATE_NOOP("TQuenvaleMainForm", "About Quenvale")));
  memo_->setAccessibleDescription(Tr(QT_TRANSLATE_NOOP(
      "TQuenvaleMainForm", "What Quenvale is about. Click the picture to close it.")));
  memo_->setVisible(false);
}

void AboutPanel::SetOpen(bool open) {
  memo_->setVisible(open);
  if (!open) return;
  memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  // Every line in the window's direction, the name and the empty lines too: a block otherwise
  // takes the direction of its first letter, and "Quenvale v.1.0" would stand at the left of a
  // right-to-left text.
  // The plain text layout takes AlignLeft as it is, so the side is named here.
  QTextOption option = memo_->document()->defaultTextOption();
  option.setTextDirection(memo_->layoutDirection());
  option.setAlignment(QStyle::visualAlignment(memo_->layoutDirection(), Qt::AlignLeft));
  memo_->document()->setDefaultTextOption(option);
  Fit();
  memo_->raise();
}

void AboutPanel::Fit() {
  const QWidget* window = memo_->parentWidget();
  const int margin = 16;
  const int width = std::min(Width, window->width() - 2 * margin);
  // At its width first: the text is laid out, by the memo's own layout, for that width.
  memo_->resize(width, memo_->height());
  auto* layout = qobject_cast<QPlainTextDocumentLayout*>(memo_->document()->documentLayout());
  double textHeight = 0;
  for (QTextBlock block = memo_->document()->begin(); block.isValid(); block = block.next()) {
    if (layout) layout->ensureBlockLayout(block);
    textHeight += layout ? layout->blockBoundingRect(block).height() : 0;
  }
  const int chrome =
      2 * memo_->frameWidth() + int(std::ceil(2 * memo_->document()->documentMargin()));
  // A line more: the view scrolls by whole lines and counts only those it shows in full.
  const int lineSpacing = QFontMetrics(memo_->font()).lineSpacing();
  const int height =
      std::min(int(std::ceil(textHeight)) + chrome + lineSpacing, window->height() - 2 * margin);
  memo_->setGeometry((window->width() - width) / 2, (window->height() - height) / 2, width, height);
}
