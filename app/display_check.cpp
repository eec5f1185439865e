#include "display_check.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include "program_folder.h"

namespace kevora {

namespace {

// The platforms Qt tries, in its order: the list in QT_QPA_PLATFORM when it is set,
// otherwise Wayland first when the session says it is one, then X11. A name may carry
// arguments after a colon ("xcb:foo=1"), which are the plugin's business.
QByteArrayList platformsToTry()
{
    QByteArrayList names;
    const QByteArray chosen = qgetenv("QT_QPA_PLATFORM");
    if (!chosen.isEmpty()) {
        for (const QByteArray& entry : chosen.split(';'))
            if (const QByteArray name = entry.split(':').first().trimmed(); !name.isEmpty())
                names << name;
        return names;
    }
    if (qEnvironmentVariableIsSet("WAYLAND_DISPLAY") || qgetenv("XDG_SESSION_TYPE") == "wayland")
        names << "wayland";
    names << "xcb";
    return names;
}

// The folders Qt loads platform plugins from.
QStringList pluginFolders()
{
    QStringList folders;
    if (const QByteArray own = qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH"); !own.isEmpty())
        folders << QFile::decodeName(own);
    for (const QByteArray& path : qgetenv("QT_PLUGIN_PATH").split(':'))
        if (!path.isEmpty())
            folders << QFile::decodeName(path) + QStringLiteral("/platforms");
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    folders << QFile::decodeName(QByteArray::fromStdString(programFolder())) + QStringLiteral("/platforms");
    return folders;
}

// Whether a platform plugin of that name is installed. Only the plugins' own
// descriptions are read; no plugin is loaded.
bool pluginInstalled(const QByteArray& name)
{
    const QString wanted = QString::fromLocal8Bit(name);
    for (const QString& folder : pluginFolders()) {
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.so")}, QDir::Files);
        for (const QString& file : files) {
            const QJsonObject meta = QPluginLoader(QDir(folder).filePath(file)).metaData();
            for (const QJsonValue key : meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray())
                if (key.toString().compare(wanted, Qt::CaseInsensitive) == 0)
                    return true;
        }
    }
    return false;
}

// Whether a Wayland compositor answers where the Wayland client library would look:
// the socket named by WAYLAND_DISPLAY ("wayland-0" by default), relative to the
// user's runtime folder unless the name is a whole path.
QString tryWayland()
{
    if (qEnvironmentVariableIsSet("WAYLAND_SOCKET"))
        return {};  // a connection handed over already open
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty())
        name = "wayland-0";
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty())
            return QStringLiteral("XDG_RUNTIME_DIR is not set for the Wayland display %1").arg(QString::fromLocal8Bit(name));
        path = runtime + '/' + name;
    }
    const QString failure = QStringLiteral("cannot connect to the Wayland display %1").arg(QString::fromLocal8Bit(name));
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path)
        return failure;
    path.toStdString().copy(address.sun_path, sizeof address.sun_path - 1);
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0)
        return failure;
    const bool answered = ::connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(socketFd);
    return answered ? QString() : failure;
}

}  // namespace

DisplayCheck::DisplayCheck()
{
    const bool qtsOwnChoice = qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
    if (qtsOwnChoice && qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qgetenv("XDG_SESSION_TYPE") != "wayland") {
        problem = QStringLiteral("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
        return;
    }
    QStringList reasons;
    for (const QByteArray& name : platformsToTry()) {
        const QString reason = tryPlatform(name);
        if (reason.isEmpty())
            return;
        reasons << reason;
    }
    problem = reasons.join(QStringLiteral("; "));
}

DisplayCheck::~DisplayCheck()
{
    if (connection != nullptr)
        xcb_disconnect(connection);
}

QString DisplayCheck::tryPlatform(const QByteArray& name)
{
    if (!pluginInstalled(name))
        return QStringLiteral("the platform plugin %1 is not installed").arg(QString::fromLocal8Bit(name));
    if (name == "xcb")
        return tryX11();
    if (name.startsWith("wayland"))
        return tryWayland();
    return {};  // offscreen, vnc, eglfs and the like need no display server
}

QString DisplayCheck::tryX11()
{
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty())
        return QStringLiteral("no display: DISPLAY is not set");
    // Connecting also checks the X server's authorization, which is the other way
    // Qt's start can fail.
    xcb_connection_t* probe = xcb_connect(display.constData(), nullptr);
    if (xcb_connection_has_error(probe) != 0) {
        xcb_disconnect(probe);
        return QStringLiteral("cannot open the display %1").arg(QString::fromLocal8Bit(display));
    }
    if (connection != nullptr)
        xcb_disconnect(connection);
    connection = probe;
    return {};
}

}  // namespace kevora
