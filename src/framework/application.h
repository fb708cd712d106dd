#pragma once

#include <QApplication>
#include <QString>

#include <functional>

// Shows an exception's message in the standard message box.
void ShowException(const QString& message);

// Runs `body`, shows an exception that escapes it (an empty message for a thrown object that is
// not a std::exception) and returns 0 either way, as the program's exit code.
int RunGuarded(const std::function<void()>& body,
               const std::function<void(const QString&)>& show = ShowException);

// An application whose event handlers may throw: the exception is shown and the program goes on.
class TApplication : public QApplication {
  Q_OBJECT
 public:
  TApplication(int& argc, char** argv) : QApplication(argc, argv) {}
  bool notify(QObject* receiver, QEvent* event) override;
};
