// SPDX-License-Identifier: MIT
#include "app/Win32Program.h"

#include <windows.h>

#include <utility>

#include "platform/win32/MessageBoxNotice.h"
#include "platform/win32/OleDropTarget.h"
#include "platform/win32/Win32CommandLine.h"
#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32DropProgress.h"
#include "platform/win32/Win32EditBox.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32Label.h"
#include "platform/win32/Win32ProcessPort.h"
#include "platform/win32/Win32RecentSuffixFile.h"
#include "platform/win32/Win32SendTo.h"
#include "platform/win32/Win32UndoFolder.h"
#include "tool/MainWindow.h"
#include "tool/WireTool.h"

namespace batch {

int RunWin32Program() {
  // No "insert a disk" or "cannot open" prompts: file operations just fail.
  SetErrorMode(SetErrorMode(0) | SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
  // Paths are cut at separators and dots by the code page's own characters:
  // UTF-8's where the manifest's request was granted, else its lead bytes.
  InstallProcessCodePage();
  // Read before the start-up moves the working folder to the program's.
  StartArguments start = ParseStartArguments(CommandLineArguments());
  RefuseUnusableSuffix(start, kSuffixBoxBytes);
  if (start.answer != StartAnswer::OpenWindow) return AnswerInBox(start, BATCH_SUFFIX_VERSION, kSuffixBoxBytes);
  return RunWin32Window(WindowsStartRequest(start));
}

int RunWin32Window(StartRequest start) {
  OfferSendToItem({kAddToSendToItem, kRemoveFromSendToItem, kSendToShortcutName});
  Win32FileSystem files;
  Win32UndoFolder undoFolder(Win32UndoFolderPath());
  Win32RecentSuffixFile recentSuffixes(Win32UndoFolderPath());
  Win32ProcessPort platform;
  ProcessShell shell(platform);
  MessageBoxNotice completion([&shell] {
    return shell.WindowAlive(kMainWindowId) ? reinterpret_cast<HWND>(shell.WindowHandle(kMainWindowId)) : nullptr;
  });
  const PlatformParts parts{&Win32Label::Create, Win32EditBox::Creator(PasteIntoDropTarget(shell)),
                            &Win32DropTarget::Create, {files, completion, kWindowsPaths}, [](NativeHandle window) {
                              return std::make_unique<Win32DropProgress>(reinterpret_cast<HWND>(window));
                            },
                            &undoFolder, std::move(start), &recentSuffixes};
  WireTool(shell, parts);
  return shell.RunProgram(kMainWindowId);
}

}  // namespace batch
