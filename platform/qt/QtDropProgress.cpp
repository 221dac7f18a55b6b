// SPDX-License-Identifier: MIT
#include "platform/qt/QtDropProgress.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QVariantMap>

namespace batch {
namespace {

// What processEvents would hand to the windows besides painting, and what
// must not act while the drop's handler is still running: another drag, which
// is turned away. A close is held by the window until the drop is done. The
// input that the event loop holds back reaches the windows later.
class PaintOnlyFilter final : public QObject {
 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    switch (event->type()) {
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::DragLeave:
      case QEvent::Drop:
        return true;
      default:
        return false;
    }
  }
};

// Paints what needs painting and serves the session's liveness checks, and
// nothing else: input stays queued for after the drop, and drags that reach
// the windows meanwhile are turned away.
void RepaintOnly() {
  PaintOnlyFilter filter;
  QCoreApplication::instance()->installEventFilter(&filter);
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  QCoreApplication::instance()->removeEventFilter(&filter);
}

}  // namespace

QtDropProgress::QtDropProgress(QString desktopEntry)
    : entryUri_(QStringLiteral("application://%1.desktop")
                    .arg(desktopEntry.isEmpty() ? QGuiApplication::desktopFileName() : desktopEntry)) {}

void QtDropProgress::Update(std::int64_t done, std::int64_t total) {
  SendLauncherEntry(total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 0.0, true);
  RepaintOnly();
}

void QtDropProgress::Clear() { SendLauncherEntry(0.0, false); }

void QtDropProgress::SendLauncherEntry(double progress, bool visible) const {
  // Without a session bus there is nobody to tell.
  QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/com/canonical/unity/launcherentry/batch_suffix"),
                                                   QStringLiteral("com.canonical.Unity.LauncherEntry"),
                                                   QStringLiteral("Update"));
  signal << entryUri_
         << QVariantMap{{QStringLiteral("progress"), progress}, {QStringLiteral("progress-visible"), visible}};
  QDBusConnection::sessionBus().send(signal);
}

}  // namespace batch
