// SPDX-License-Identifier: MIT
#include "platform/win32/Win32ProcessPort.h"

#include <windows.h>
#include <ole2.h>

#include <vector>

#include "platform/win32/Win32MainWindow.h"
#include "platform/win32/Win32WideText.h"
#include "text/PathRule.h"

namespace batch {

void Win32ProcessPort::InitializeDragDrop() { OleInitialize(nullptr); }
void Win32ProcessPort::ShutDownDragDrop() { OleUninitialize(); }

void Win32ProcessPort::EnterProgramFolder() {
  std::vector<char> path(MAX_PATH);
  DWORD length;
  while ((length = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()))) ==
         path.size()) {
    path.resize(path.size() * 2);
  }
  path[length] = '\0';
  // By the code page's own lead bytes: 0x5C may be the second byte of a
  // character (932, 936), and in 1252 no byte leads, so "é\" ends a folder.
  const std::int32_t slash = LastSeparator(path.data(), kWindowsPaths);
  if (slash < 1) return;
  path[static_cast<std::size_t>(slash - 1)] = '\0';
  SetCurrentDirectoryA(path.data());
}

std::span<const std::uint8_t> Win32ProcessPort::DescriptionBlock() {
  HRSRC resource = FindResourceA(nullptr, kDescriptionResource, MAKEINTRESOURCEA(10));  // RT_RCDATA
  HGLOBAL loaded = resource != nullptr ? LoadResource(nullptr, resource) : nullptr;
  const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (bytes == nullptr) return {};
  return {static_cast<const std::uint8_t*>(bytes), SizeofResource(nullptr, resource)};
}

std::unique_ptr<NativeWindow> Win32ProcessPort::CreateProgramWindow(const WindowDescription& window,
                                                             WindowObserver& observer) {
  return Win32MainWindow::Create(window, observer);
}

// A Unicode loop: a character typed or handed over by an input method stays
// UTF-16 on its way to the window. An ANSI loop would pass it through the
// process's code page, where a character that code page lacks is lost.
std::int32_t Win32ProcessPort::RunLoop() {
  MSG message;
  for (;;) {
    const BOOL got = GetMessageW(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<std::int32_t>(message.wParam);
    if (got == -1) return 0;
    if (Win32MainWindow::PreTranslate(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void Win32ProcessPort::PostQuit(std::int32_t code) { PostQuitMessage(code); }

namespace {

// The tool's own words in UTF-16, in a buffer of the caller's: the fatal box
// asks for no storage, which may be what just failed. A text too long for
// the buffer is cut.
template <std::size_t N>
const wchar_t* FatalWideText(TextRef own, wchar_t (&wide)[N]) {
  const int written = MultiByteToWideChar(kOwnCodePage, 0, own.Bytes(), -1, wide, static_cast<int>(N));
  if (written == 0) wide[N - 1] = L'\0';
  return wide;
}

}  // namespace

void Win32ProcessPort::ShowFatalBox(TextRef text, TextRef caption) {
  wchar_t wideText[1024] = {}, wideCaption[64] = {};
  MessageBoxW(nullptr, FatalWideText(text, wideText), FatalWideText(caption, wideCaption),
              MB_OK | MB_ICONERROR);
}

void Win32ProcessPort::EndProcess(std::int32_t code) { ExitProcess(static_cast<UINT>(code)); }

void Win32ProcessPort::ReleaseWindowResources() { Win32MainWindow::UnregisterWindowClass(); }

}  // namespace batch
