// The main of the widget test programs: headless and silent wherever they run, test
// discovery included, with every warning Qt gives kept for the tests to look at.
#include "headless_test_main.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace kevora::test {

namespace {
std::vector<std::string>& warnings()
{
    static std::vector<std::string> kept;
    return kept;
}

void recordWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    // The headless platform's own notes that it has no window manager to pass size
    // hints or stacking to ("This plugin does not support raise()"); the real
    // platforms do both.
    if (message.startsWith(QLatin1String("This plugin does not support ")))
        return;
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        warnings().push_back(message.toStdString());
}
}  // namespace

const std::vector<std::string>& qtWarnings()
{
    return warnings();
}

}  // namespace kevora::test

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER"))
        qputenv("SDL_AUDIODRIVER", "dummy");
    // Without a runtime folder Qt warns before any test has done anything.
    const QTemporaryDir runtime;
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    qInstallMessageHandler(kevora::test::recordWarnings);
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
