// SPDX-License-Identifier: MIT
#pragma once
// A single-line edit box whose length limit counts bytes in the ANSI code
// page: what the user types or pastes is cut to what fits. A paste offers
// the files on the clipboard elsewhere first: their paths never become text.

#include <windows.h>

#include <memory>

#include "platform/win32/Win32Look.h"
#include "shell/drop/DropTarget.h"
#include "shell/window/Component.h"

namespace batch {

class Win32EditBox final : public Component {
 public:
  // Edit boxes whose paste, by key or by the box's menu, first offers the
  // files on the clipboard to `pasteFiles`. A creator gives nullptr when the
  // control cannot be made.
  static ComponentCreator Creator(FilePaste pasteFiles = {});
  ~Win32EditBox() override;

  NativeHandle Handle() const override { return reinterpret_cast<NativeHandle>(hwnd_); }
  void Show() override { ShowWindow(hwnd_, SW_SHOWNA); }
  void Hide() override { ShowWindow(hwnd_, SW_HIDE); }
  // Asks for the length first, then for the text.
  Text LiveText() override;
  // In the ANSI code page, cut as a paste is.
  void SetLiveText(TextRef text) override;
  void StartUndoAfresh() override;
  // Where the system keeps notes for screen readers (Windows does; Wine 8
  // does not, and the box then simply has none).
  void SetAccessibleDescription(TextRef text) override;

 private:
  Win32EditBox(const EditBoxSettings& settings, FilePaste pasteFiles);
  static std::unique_ptr<Component> Create(const ComponentContext& context, FilePaste pasteFiles);
  static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                               DWORD_PTR self);
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  void UseFontFor(UINT dpi);
  // Answers the WM_CTLCOLOREDIT that the window reflects back to the box.
  HBRUSH Colours(HDC dc) const;
  // Bytes the text keeps when the selection is replaced.
  std::int32_t KeptBytes() const;
  bool Fits(std::int32_t bytes) const { return KeptBytes() + bytes <= settings_.maxBytes; }
  // Whether a typed UTF-16 unit stays out because its character does not fit.
  bool Refuses(wchar_t unit);
  // True when the clipboard's files were handed on.
  bool PasteClipboardFiles();
  LRESULT PasteText();
  // The edit control's own undo has one level, and would toggle between the
  // last two texts for ever: the box's undo brings back at once the text it
  // held when its undo last started afresh.
  LRESULT UndoTyping();

  const EditBoxSettings settings_;  // a copy: it may outlive the description
  const FilePaste pasteFiles_;
  Win32Brush background_;
  HFONT ownFont_ = nullptr;
  HWND hwnd_ = nullptr;
  bool pairRefused_ = false;  // the first half of a surrogate pair was refused
  std::wstring undoneText_;   // where undoing the typing ends
};

}  // namespace batch
