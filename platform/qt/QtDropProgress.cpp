// SPDX-License-Identifier: MIT
#include "platform/qt/QtDropProgress.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QEventLoop>
#include <QGuiApplication>
#include <QVariantMap>

namespace batch {
namespace {

// Paints what needs painting and serves the session's liveness checks:
// input stays queued for after the drop. A drag that arrives meanwhile
// reaches the drop target, which turns it away while the drop is pending,
// and a close waits in the window until the drop is done.
void RepaintOnly() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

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
