// SPDX-License-Identifier: MIT
#include "platform/win32/MessageBoxNotice.h"

#include "platform/win32/Win32WideText.h"

namespace batch {

void MessageBoxNotice::Show(const CompletionMessage& text, TextRef caption) {
  std::wstring wide;
  for (const CompletionMessage::Piece& piece : text.Pieces()) wide += WideText(piece.bytes, CodePageOf(piece.coding));
  MessageBoxW(nullptr, wide.c_str(), OwnWideText(caption).c_str(), MB_OK | MB_TASKMODAL);
}

}  // namespace batch
