#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace kevora {

// A status label as a screen reader sees it: its accessible name says what it is
// ("Score") and its text is the value that changes (" 14"). Qt's own label would
// give only the name once one is set, and the score would go unheard.
class NamedLabelAccessible : public QAccessibleWidget {
public:
    explicit NamedLabelAccessible(QLabel* label);

    QString text(QAccessible::Text kind) const override;

    // For QAccessible::installFactory: takes the labels that carry an accessible name.
    static QAccessibleInterface* create(const QString& className, QObject* object);
};

}  // namespace kevora
