// SPDX-License-Identifier: MIT
#include "shell/drop/FileListText.h"

namespace batch {

Text FileListText(std::span<const Text> paths) {
  // FileListTextOf calls this walk twice, so paths is iterated once to measure and once to write.
  return FileListTextOf([&](const auto& each) {
    for (const Text& path : paths) each(path.View());
  });
}

}  // namespace batch
