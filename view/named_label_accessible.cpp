/*
 * Answers a screen reader's text queries for a QLabel, choosing by whether the label has an
 * accessible name when asked.
 */
#include "named_label_accessible.h"

#include <QLabel>

namespace kevora {

NamedLabelAccessible::NamedLabelAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

const QLabel* NamedLabelAccessible::label() const
{
    return static_cast<const QLabel*>(object());
}

QString NamedLabelAccessible::text(QAccessible::Text kind) const
{
    const bool named = !label()->accessibleName().isEmpty();
    // Named "Score" with text " 14", the value is " 14"; unnamed, the text already serves as the
    // name.
    if (kind == QAccessible::Value)
        return named ? label()->text() : QString();
    if (kind == QAccessible::Name && !named)
        return label()->text();
    return QAccessibleWidget::text(kind);
}

QAccessibleInterface* NamedLabelAccessible::create(const QString& className, QObject* object)
{
    Q_UNUSED(className);
    auto* label = qobject_cast<QLabel*>(object);
    // Null tells Qt that this factory does not handle the object.
    return label == nullptr ? nullptr : new NamedLabelAccessible(label);
}

}  // namespace kevora
