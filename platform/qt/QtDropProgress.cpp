// SPDX-License-Identifier: MIT
#include "platform/qt/QtDropProgress.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QEventLoop>
#include <QGuiApplication>
#include <QVariantMap>

#include "platform/qt/QtMainWindow.h"

namespace batch {
namespace {

// Installed on the application while the loop is kept going from inside
// a batch.
class InputRefusal final : public QObject {
 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    return QtMainWindow::RefusedWhileBusy(*receiver, *event);
  }
};

}  // namespace

QtDropProgress::QtDropProgress(QString desktopEntry)
    : entryUri_(QStringLiteral("application://%1.desktop")
                    .arg(desktopEntry.isEmpty() ? QGuiApplication::desktopFileName() : desktopEntry)) {}

void QtDropProgress::Update(std::int64_t done, std::int64_t total) {
  SendLauncherEntry(total > 0 ? static_cast<double>(done) / static_cast<double>(total) : 0.0, true);
}

void QtDropProgress::KeepAnswering() {
  // Every kind of event: Qt counts the frame's close (WM_DELETE_WINDOW) as
  // user input, and one left queued would reach the window only once the
  // batch's box blocks it, which drops it. A drag that arrives meanwhile
  // reaches the drop target, which turns it away while the batch is
  // pending; a close reaches the window, which holds it until the batch and
  // its box are done.
  InputRefusal refusal;
  QCoreApplication::instance()->installEventFilter(&refusal);
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::instance()->removeEventFilter(&refusal);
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
