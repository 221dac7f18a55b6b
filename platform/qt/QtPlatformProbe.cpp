// SPDX-License-Identifier: MIT
#include "platform/qt/QtPlatformProbe.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <QStringList>
#include <cstring>

namespace batch {
namespace {

// The platforms in the order Qt tries them. Qt 6.4 puts Wayland first when
// the session says it is one, or a Wayland display is named; X11 otherwise.
QStringList RequestedPlatforms(int argc, char** argv) {
  QString asked = qEnvironmentVariable("QT_QPA_PLATFORM");
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::strcmp(argv[i], "-platform") == 0 || std::strcmp(argv[i], "--platform") == 0)
      asked = QString::fromLocal8Bit(argv[i + 1]);
  }
  if (asked.isEmpty()) {
    const bool wayland = qEnvironmentVariable("XDG_SESSION_TYPE") == QLatin1String("wayland") ||
                         qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    return wayland ? QStringList{"wayland", "xcb"} : QStringList{"xcb"};
  }
  QStringList names;
  for (const QString& entry : asked.split(u';', Qt::SkipEmptyParts))
    names << entry.section(u':', 0, 0);  // without the plugin's options
  return names;
}

// The keys of every platform plugin where Qt looks for them, read from the
// plugins' metadata without loading them.
QStringList InstalledPlatformKeys() {
  QStringList folders;
  if (const QString only = qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"); !only.isEmpty()) folders << only;
  for (const QString& path : qEnvironmentVariable("QT_PLUGIN_PATH").split(u':', Qt::SkipEmptyParts))
    folders << path + QStringLiteral("/platforms");
  folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
  QStringList keys;
  for (const QString& folder : folders) {
    const QDir dir(folder);
    for (const QString& file : dir.entryList({QStringLiteral("*.so")}, QDir::Files)) {
      const QJsonObject meta = QPluginLoader(dir.filePath(file)).metaData().value(u"MetaData").toObject();
      for (const auto& key : meta.value(u"Keys").toArray()) keys << key.toString().toLower();
    }
  }
  return keys;
}

// True when something listens on the local socket.
bool SocketAnswers(const QByteArray& path, bool abstract) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::size_t offset = abstract ? 1 : 0;
  if (path.isEmpty() || path.size() + offset >= sizeof(address.sun_path)) return false;
  std::memcpy(address.sun_path + offset, path.constData(), path.size());
  const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  const socklen_t length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + offset + path.size());
  const bool answers = connect(fd, reinterpret_cast<const sockaddr*>(&address), length) == 0;
  close(fd);
  return answers;
}

PlatformFacts WaylandFacts(const QString& name) {
  // The client library's own default when none is named.
  const QByteArray display = qgetenv("WAYLAND_DISPLAY").isEmpty() ? QByteArray("wayland-0") : qgetenv("WAYLAND_DISPLAY");
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  const QByteArray socket = display.startsWith('/') ? display : runtime.isEmpty() ? QByteArray() : runtime + '/' + display;
  return {name.toStdString(), false, SocketAnswers(socket, false) ? DisplayState::Answering : DisplayState::NotAnswering,
          display.toStdString()};
}

PlatformFacts X11Facts(const QString& name) {
  const QByteArray display = qgetenv("DISPLAY");
  if (display.isEmpty()) return {name.toStdString(), false, DisplayState::NotNamed, {}};
  // Only a local display (":N", ":N.S", "unix:N") is looked at; a remote one
  // is taken to answer, and Qt's failure then means it refused.
  bool answers = true;
  const qsizetype colon = display.lastIndexOf(':');
  const QByteArray host = display.left(colon);
  if (colon >= 0 && (host.isEmpty() || host == "unix")) {
    const QByteArray number = display.mid(colon + 1).split('.').front();  // less the screen
    const QByteArray socket = "/tmp/.X11-unix/X" + number;
    answers = SocketAnswers(socket, true) || SocketAnswers(socket, false);
  }
  return {name.toStdString(), false, answers ? DisplayState::Answering : DisplayState::NotAnswering,
          display.toStdString()};
}

}  // namespace

std::vector<PlatformFacts> ProbeQtPlatforms(int argc, char** argv) {
  const QStringList installed = InstalledPlatformKeys();
  std::vector<PlatformFacts> platforms;
  for (const QString& name : RequestedPlatforms(argc, argv)) {
    PlatformFacts facts = name.startsWith(QLatin1String("wayland")) ? WaylandFacts(name)
                          : name == QLatin1String("xcb")            ? X11Facts(name)
                                                                    : PlatformFacts{name.toStdString(), false,
                                                                                    DisplayState::NotNeeded, {}};
    facts.pluginInstalled = installed.contains(name.toLower());
    platforms.push_back(std::move(facts));
  }
  return platforms;
}

}  // namespace batch
