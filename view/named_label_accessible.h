#pragma once

#include <QAccessibleWidget>

class QLabel;

namespace kevora {

// A label as a screen reader sees it. A status label carries an accessible name
// that says what it is ("Score") and its text is the value that changes (" 14");
// Qt's own label would give only the name once one is set, and the score would go
// unheard. A label without a name reads its text as its name, as Qt's does.
class NamedLabelAccessible : public QAccessibleWidget {
public:
    explicit NamedLabelAccessible(QLabel* label);

    QString text(QAccessible::Text kind) const override;

    // For QAccessible::installFactory. It takes every label, named or not yet
    // named: an interface is kept once made, and a label may be shown and read
    // before its name is given.
    static QAccessibleInterface* create(const QString& className, QObject* object);

private:
    const QLabel* label() const;
};

}  // namespace kevora
