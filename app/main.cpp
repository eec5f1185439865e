#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QIcon>
#include <QStringList>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "display_check.h"
#include "main_window.h"

namespace {

constexpr int kUsageError = 2;
constexpr int kNoDisplay = 1;
constexpr int kOutputFailed = 1;

void printLine(std::FILE* stream, const QString& text)
{
    std::fprintf(stream, "%s\n", text.toLocal8Bit().constData());
}

// The answer to --help or --version is the whole point of the run: when it could not
// be written (a full disk, a closed pipe), the run failed and says so.
int answered()
{
    if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0)
        return 0;
    const int error = errno;
    std::fprintf(stderr, "kevora: cannot write the answer: %s\n", error != 0 ? std::strerror(error) : "write error");
    return kOutputFailed;
}

}  // namespace

int main(int argc, char** argv)
{
    // The name is also the folder of the player's own high-score table.
    QCoreApplication::setApplicationName(QStringLiteral("kevora"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KEVORA_VERSION));

    // The options are read before the application object exists, so that --help and
    // --version answer without a display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Kevora, a falling-blocks puzzle game."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and exit."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the version and exit."));
    parser.addOptions({help, version});
    if (!parser.parse(arguments) || !parser.positionalArguments().isEmpty()) {
        const QString problem = parser.errorText().isEmpty()
            ? QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first())
            : parser.errorText();
        printLine(stderr, QStringLiteral("kevora: %1\nTry 'kevora --help'.").arg(problem));
        return kUsageError;
    }
    if (parser.isSet(help)) {
        // Without an application object the parser cannot know the program's name.
        QString text = parser.helpText();
        text.replace(QStringLiteral("<executable_name>"), QStringLiteral("kevora"));
        std::fputs(text.toLocal8Bit().constData(), stdout);
        return answered();
    }
    if (parser.isSet(version)) {
        printLine(stdout, QStringLiteral("kevora %1").arg(QCoreApplication::applicationVersion()));
        return answered();
    }

    auto display = std::make_unique<kevora::DisplayCheck>();
    if (!display->missing().isEmpty()) {
        printLine(stderr, QStringLiteral("kevora: %1").arg(display->missing()));
        return kNoDisplay;
    }

    QApplication app(argc, argv);
    display.reset();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/kvr_icon.png")));
    kevora::MainWindow window;
    window.show();
    return QApplication::exec();
}
