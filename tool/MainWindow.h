// SPDX-License-Identifier: MIT
#pragma once
// The tool's one window: its identifiers, the names of the handlers its
// description binds, and the description itself.

#include <cstdint>

#include "shell/window/WindowDescription.h"

namespace batch {

inline constexpr ComponentId kMainWindowId = 1;
inline constexpr ComponentId kDropTargetId = 2;   // 拖放对象1
inline constexpr ComponentId kSuffixLabelId = 3;  // 标签2
inline constexpr ComponentId kSuffixBoxId = 4;    // 编辑框1
inline constexpr ComponentId kHintLabelId = 5;    // 标签1

inline constexpr const char* kAttachDropTargetHandler = "AttachDropTarget";
inline constexpr const char* kRenameDroppedFilesHandler = "RenameDroppedFiles";

inline constexpr const char* kMainWindowCaption = "批量修改文件后缀";
// 标签1's own text, the hint under the suffix box.
inline constexpr const char* kHintCaption = "把文件框选后拖入本窗口，即可修改为上面的后缀。";
// What screen readers say of the suffix box: the hint below it, the way in
// for those who cannot drag, and the way back.
inline constexpr const char* kSuffixBoxDescription =
    "把文件框选后拖入本窗口，即可修改为上面的后缀，或复制文件后在本窗口按 Ctrl+V。按 Ctrl+Z 撤销上次改名。";
// The menu item of the window's undo; the platform adds its key.
inline constexpr const char* kUndoBatchItem = "撤销上次改名(&Z)";
// The suffix box's menu: the recent suffixes, and forgetting them. An
// empty suffix, a batch that took the suffixes off, stands there as
// kNoSuffixItem.
inline constexpr const char* kRecentSuffixesItem = "最近用过的后缀(&S)";
inline constexpr const char* kClearRecentSuffixesItem = "清除最近用过的后缀(&L)";
inline constexpr const char* kNoSuffixItem = "(无后缀)";
// The Windows system menu's item that adds the program to the Send To menu
// or takes it out, and the shortcut it makes there.
inline constexpr const char* kAddToSendToItem = "添加到“发送到”菜单(&T)";
inline constexpr const char* kRemoveFromSendToItem = "从“发送到”菜单移除(&T)";
inline constexpr const char* kSendToShortcutName = "批量修改文件后缀.lnk";
inline constexpr const char* kProgramIcon = "DEFAULT_ICON";
// The most bytes the suffix box holds, in the platform's encoding.
inline constexpr std::int32_t kSuffixBoxBytes = 16;
inline constexpr std::int32_t kMainWindowWidth = 379;
inline constexpr std::int32_t kMainWindowHeight = 121;

// The drop target's settings record: version 1, only file lists accepted.
inline constexpr std::uint8_t kMainDropTargetRecord[20] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                           0, 0, 0, 0, 0, 0, 1, 0, 0, 0};

WindowDescription MainWindowDescription();

}  // namespace batch
