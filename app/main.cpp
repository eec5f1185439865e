#include <QApplication>
#include <QIcon>

#include "main_window.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kevora"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kvr_icon.png")));
    kevora::MainWindow window;
    window.show();
    return QApplication::exec();
}
