/*
 * Turns the plain values of the windows' table into Qt labels, icons, shortcuts and window flags.
 */
#include "form_widgets.h"

#include <QPalette>

#include <string>

#include "label_style.h"

namespace kevora {

QLabel* addFormLabel(QWidget* parent, const FormLabel& label)
{
    const std::optional<Rgb> own = label.colour;
    // The parent's colour is read once and then set on the label, so a later change of the
    // parent's palette does not recolour it.
    const QColor colour = own ? QColor(own->red, own->green, own->blue) : parent->palette().color(QPalette::ButtonText);
    // A string_view need not end in a zero, and addLabel takes a C string; this copy supplies one
    // and outlives the call.
    const std::string name(label.name);
    return addLabel(parent, {name.c_str(), qText(label.text), qRect(label.rect), colour,
                             gameFont(label.points(), label.bold ? QFont::Bold : QFont::Normal),
                             label.alignment == Alignment::Centred ? Qt::AlignHCenter : Qt::AlignLeft});
}

QIcon formIcon(FormIcon icon)
{
    switch (icon) {
    case FormIcon::Game: return QIcon(QStringLiteral(":/icons/kvr_icon.png"));
    case FormIcon::ExclamationMark: return QIcon(QStringLiteral(":/icons/exclamation_icon.png"));
    }
    return {};
}

QKeySequence keySequence(Shortcut shortcut)
{
    switch (shortcut) {
    case Shortcut::None: return {};
    case Shortcut::F2: return QKeySequence(Qt::Key_F2);
    }
    return {};
}

Qt::WindowFlags formWindowFlags(const WindowLayout& window)
{
    Qt::WindowFlags flags = window.inTaskBar ? Qt::Window : Qt::Tool;
    // CustomizeWindowHint drops Qt's default title bar controls, so that the hints named here and
    // below decide which boxes are asked for.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (window.boxes.systemMenu)
        flags |= Qt::WindowSystemMenuHint;
    if (window.boxes.minimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (window.boxes.maximize)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace kevora
