// SPDX-License-Identifier: MIT
#include "tests/support/SlowDrop.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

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
  std::vector<std::string> paths;
  for (int i = 0; i < count; ++i) {
    const std::string name = NumberedName(i, "txt");
    folder.MakeFile(name);
    paths.push_back(folder.Path(name));
  }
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
