#include "named_label_accessible.h"

#include <QLabel>

namespace kevora {

NamedLabelAccessible::NamedLabelAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

QString NamedLabelAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return static_cast<const QLabel*>(object())->text();
    return QAccessibleWidget::text(kind);
}

QAccessibleInterface* NamedLabelAccessible::create(const QString& className, QObject* object)
{
    Q_UNUSED(className);
    auto* label = qobject_cast<QLabel*>(object);
    if (label == nullptr || label->accessibleName().isEmpty())
        return nullptr;
    return new NamedLabelAccessible(label);
}

}  // namespace kevora
