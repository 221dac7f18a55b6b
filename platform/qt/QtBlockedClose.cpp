// SPDX-License-Identifier: MIT
#include "platform/qt/QtBlockedClose.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

#include "platform/qt/QtMainWindow.h"

namespace batch {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
      connection, xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}

// The program window of this X window while a modal box blocks it, or nullptr.
QWidget* BlockedProgramWindow(xcb_window_t window) {
  QWidget* box = QApplication::activeModalWidget();
  if (box == nullptr) return nullptr;
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget != box && dynamic_cast<QtMainWindow*>(widget) != nullptr && widget->internalWinId() == window) {
      return widget;
    }
  }
  return nullptr;
}

class BlockedCloseFilter final : public QAbstractNativeEventFilter {
 public:
  explicit BlockedCloseFilter(xcb_connection_t* connection)
      : protocols_(Atom(connection, "WM_PROTOCOLS")), deleteWindow_(Atom(connection, "WM_DELETE_WINDOW")) {}

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE) return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->format != 32 || client->type != protocols_ || client->data.data32[0] != deleteWindow_) return false;
    QWidget* window = BlockedProgramWindow(client->window);
    if (window == nullptr) return false;
    // QWidget::close reaches the window even while it is blocked.
    window->close();
    return true;
  }

 private:
  const xcb_atom_t protocols_;
  const xcb_atom_t deleteWindow_;
};

}  // namespace

void HearClosesOfBlockedWindows() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  // The offscreen platform offers the X11 interface too, without a
  // connection.
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (QGuiApplication::platformName() != QLatin1String("xcb") || x11 == nullptr || x11->connection() == nullptr) {
    return;
  }
  // Lives as long as the process: Qt keeps a pointer to it.
  static BlockedCloseFilter filter(x11->connection());
  qApp->installNativeEventFilter(&filter);
}

}  // namespace batch
