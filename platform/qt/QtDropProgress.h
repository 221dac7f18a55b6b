// SPDX-License-Identifier: MIT
#pragma once
// A long drop's progress on the Linux desktop. The launcher entry of the
// program's desktop file shows how far the drop has got: KDE Plasma's task
// manager and the common docks read the Unity launcher signal for it. The
// event loop is kept going meanwhile: the windows paint, move and hear a
// close, while input for them is refused (QtMainWindow::RefusedWhileBusy).

#include <QString>

#include "rename/DropProgress.h"

namespace batch {

class QtDropProgress final : public DropProgress {
 public:
  // The desktop entry's name without ".desktop"; the application's by default.
  explicit QtDropProgress(QString desktopEntry = {});

  void Update(std::int64_t done, std::int64_t total) override;
  void Clear() override;
  void KeepAnswering() override;

 private:
  void SendLauncherEntry(double progress, bool visible) const;

  const QString entryUri_;
};

}  // namespace batch
