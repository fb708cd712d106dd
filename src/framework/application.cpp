/*
 * Catches what escapes a body or an event handler and shows it, so control returns normally.
 */
#include "framework/application.h"

#include <QMessageBox>

#include <exception>

void ShowException(const QString& message) {
  QMessageBox::critical(nullptr, QApplication::applicationDisplayName(), message);
}

int RunGuarded(const std::function<void()>& body, const std::function<void(const QString&)>& show) {
  try {
    body();
  } catch (const std::exception& e) {
    show(QString::fromLocal8Bit(e.what()));
  } catch (...) {
    show(QString());
  }
  return 0;
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  // Stays false when a handler throws, since the assignment is then skipped.
  bool handled = false;
  RunGuarded([&] { handled = QApplication::notify(receiver, event); });
  return handled;
}
