// SPDX-License-Identifier: MIT
#pragma once
// The data of an OLE drag, seen through the drop target's questions: every
// format is asked for as a global memory block of the whole content.

#include <ole2.h>
#include <shellapi.h>

#include <vector>

#include "shell/drop/DropTarget.h"

namespace batch {

class OleDraggedData final : public DraggedData {
 public:
  explicit OleDraggedData(IDataObject* data) : data_(data) {}

  // Only an answer of exactly S_OK counts as offered.
  bool Offers(DropKind kind) override;
  std::optional<Text> ReadText(DropKind kind) override;
  std::optional<DroppedFiles> ReadFileList() override;

 private:
  bool GetWholeBlock(CLIPFORMAT format, STGMEDIUM& medium);

  IDataObject* data_;
};

// Every path of a shell file list, in its order, each read into a buffer of
// its exact length: nothing is cut, however long. What cannot be taken as a
// path goes into the left-out items, with its reason.
DroppedFiles ReadDroppedPaths(HDROP list);

}  // namespace batch
