// SPDX-License-Identifier: MIT
#include "tests/support/SlowDrop.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "tests/support/UnixCommand.h"

namespace batch::testing {

std::string SlowFolder() {
  const char* mount = std::getenv("BATCH_SLOW_FOLDER");
  if (mount == nullptr) throw std::runtime_error("BATCH_SLOW_FOLDER is not set: run through with-slow-fs.sh");
  return WinePath(mount);
}

std::string NumberedName(int i, const char* suffix) {
  char name[32];
  std::snprintf(name, sizeof name, "f%d.%s", i, suffix);
  return name;
}

std::vector<std::string> LayNumberedFiles(const TempFolder& folder, int count) {
  // Made from the Linux side: through Wine each file would cost about as
  // much as its rename.
  const std::optional<CommandEnd> laid = UnixCommand("cd " + UnixPathArgument(folder.Path("")) +
                                                     " && seq -f f%g.txt 0 " + std::to_string(count - 1) +
                                                     " | xargs touch")
                                             .Wait(std::chrono::minutes(2));
  if (!laid || laid->exitCode != 0) {
    throw std::runtime_error("the files could not be laid: " + (laid ? laid->output : "seq never ended"));
  }
  std::vector<std::string> paths;
  for (int i = 0; i < count; ++i) paths.push_back(folder.Path(NumberedName(i, "txt")));
  return paths;
}

BackgroundDrag::BackgroundDrag(const RunningTool& tool, IDataObject* data) {
  const POINT over = tool.ClientPoint(340, 40);
  thread_ = std::thread([this, over, data] {
    OleInitialize(nullptr);
    outcome_ = DragAndDrop(data, over, DROPEFFECT_COPY, false, false);
    answered_ = true;
    data->Release();
    OleUninitialize();
  });
}

}  // namespace batch::testing
