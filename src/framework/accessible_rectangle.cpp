/*
 * Gives Qt's accessibility layer an interface for rectangle widgets, created by a factory that
 * InstallAccessibleRectangles registers. The role chosen on creation then decides whether a press
 * action is offered and passed on to OnClick.
 */
#include "framework/accessible_rectangle.h"

#include <QAccessibleWidget>

#include "framework/controls.h"

namespace {

class AccessibleRectangle final : public QAccessibleWidget {
 public:
  // The property is read once, so it must be set before the interface is created; a later change
  // does not alter the role.
  explicit AccessibleRectangle(TRectangle* r)
      : QAccessibleWidget(r, r->property("accessibleButton").toBool() ? QAccessible::Button
                                                                      : QAccessible::Graphic) {}

  QStringList actionNames() const override {
    if (role() != QAccessible::Button) return QAccessibleWidget::actionNames();
    return QStringList{pressAction()} + QAccessibleWidget::actionNames();
  }

  void doAction(const QString& actionName) override {
    auto* r = static_cast<TRectangle*>(widget());
    if (actionName == pressAction() && role() == QAccessible::Button && r->OnClick) {
      r->OnClick(r);
      return;
    }
    QAccessibleWidget::doAction(actionName);
  }
};

QAccessibleInterface* RectangleFactory(const QString& className, QObject* object) {
  // Null lets Qt go on to its other factories.
  if (!object || !object->isWidgetType()) return nullptr;
  auto* r = qobject_cast<TRectangle*>(object);
  if (!r ||
      (className != QLatin1String("TRectangle") && className != QLatin1String("TCalloutRectangle")))
    return nullptr;
  return new AccessibleRectangle(r);
}

}  // namespace

void InstallAccessibleRectangles() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(RectangleFactory);
}
