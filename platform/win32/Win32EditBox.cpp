// SPDX-License-Identifier: MIT
#include "platform/win32/Win32EditBox.h"

#include <commctrl.h>
#include <oleacc.h>
#include <olectl.h>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/win32/ComRef.h"
#include "platform/win32/OleDraggedData.h"
#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32WideText.h"
#include "shell/window/ByteLimit.h"
#include "shell/window/DpiScale.h"

namespace batch {
namespace {

DWORD EditStyle(const EditBoxSettings& s) {
  DWORD style = WS_CHILD | WS_TABSTOP;
  switch (s.align) {
    case HorizontalAlign::Left: style |= ES_LEFT; break;
    case HorizontalAlign::Centre: style |= ES_CENTER; break;
    case HorizontalAlign::Right: style |= ES_RIGHT; break;
  }
  if (s.multiLine) style |= ES_MULTILINE;
  if (s.scrollsHorizontally) style |= ES_AUTOHSCROLL;
  if (s.scrollBars) style |= WS_HSCROLL;
  if (!s.hideSelection) style |= ES_NOHIDESEL;
  if (s.readOnly) style |= ES_READONLY;
  if (s.password) style |= ES_PASSWORD;
  if (s.upperCase) style |= ES_UPPERCASE;
  if (s.lowerCase) style |= ES_LOWERCASE;
  return style;
}

std::int32_t AnsiBytes(const wchar_t* text, int count) {
  return count <= 0 ? 0 : WideCharToMultiByte(CP_ACP, 0, text, count, nullptr, 0, nullptr, nullptr);
}

std::wstring BoxText(HWND box) {
  const int length = GetWindowTextLengthW(box);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(std::max(GetWindowTextW(box, text.data(), length + 1), 0)));
  return text;
}

// The clipboard's text in the ANSI code page, empty when it has none. Read
// in Unicode and converted here: the text the system makes for CF_TEXT
// follows the clipboard's locale, which need not be this process's code page
// (UTF-8 where the manifest's request was granted).
std::string ClipboardText(HWND owner) {
  std::wstring wide;
  if (!OpenClipboard(owner)) return {};
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
      wide = units;
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return NarrowText(wide, CP_ACP);
}

}  // namespace

Win32EditBox::Win32EditBox(const EditBoxSettings& settings, FilePaste pasteFiles)
    : settings_(settings), pasteFiles_(std::move(pasteFiles)), background_(settings.background) {}

Win32EditBox::~Win32EditBox() {
  if (IsWindow(hwnd_)) DestroyWindow(hwnd_);
  if (ownFont_ != nullptr) DeleteObject(ownFont_);
}

ComponentCreator Win32EditBox::Creator(FilePaste pasteFiles) {
  return [pasteFiles](const ComponentContext& context) { return Create(context, pasteFiles); };
}

std::unique_ptr<Component> Win32EditBox::Create(const ComponentContext& context, FilePaste pasteFiles) {
  const auto& settings = std::get<EditBoxSettings>(context.entry.settings);
  std::unique_ptr<Win32EditBox> box(new Win32EditBox(settings, std::move(pasteFiles)));
  HWND parent = reinterpret_cast<HWND>(context.host.Handle());
  const UINT dpi = WindowDpi(parent);
  const Rect at = ScaleForDpi(context.entry.place, static_cast<std::int32_t>(dpi));
  const DWORD style = EditStyle(settings) | (context.entry.disabled ? WS_DISABLED : 0);
  // A Unicode window, fed by the program's Unicode loop: a typed character
  // arrives whole, as UTF-16, never byte by byte through a code page, and
  // becomes the process's bytes only where the suffix is read.
  HWND hwnd = CreateWindowExW(settings.clientEdge ? WS_EX_CLIENTEDGE : 0, L"EDIT",
                              OwnWideText(settings.text.c_str()).c_str(), style, at.left, at.top, at.width,
                              at.height, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
  if (hwnd == nullptr) return nullptr;
  box->hwnd_ = hwnd;
  SetWindowSubclass(hwnd, &Proc, 0, reinterpret_cast<DWORD_PTR>(box.get()));

  box->UseFontFor(dpi);
  // Never more characters than bytes; the bytes themselves are counted below.
  if (settings.maxBytes > 0) SendMessageA(hwnd, EM_LIMITTEXT, settings.maxBytes, 0);
  SendMessageA(hwnd, EM_SETSEL, 0, 0);
  box->undoneText_ = BoxText(hwnd);
  return box;
}

// The described font, or the default user-interface font, at the DPI.
void Win32EditBox::UseFontFor(UINT dpi) {
  const auto scale = static_cast<std::int32_t>(dpi);
  HFONT previous = std::exchange(ownFont_, settings_.hasFont ? CreateDescribedFont(ScaleForDpi(settings_.font, scale))
                                                             : CreateStockFontForDpi(DEFAULT_GUI_FONT, dpi));
  HGDIOBJ font = ownFont_ != nullptr ? ownFont_ : GetStockObject(DEFAULT_GUI_FONT);
  SendMessageA(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  if (previous != nullptr) DeleteObject(previous);
}

HBRUSH Win32EditBox::Colours(HDC dc) const {
  SetTextColor(dc, ToColorRef(settings_.textColour));
  SetBkColor(dc, ToColorRef(settings_.background));
  return background_.Get();
}

Text Win32EditBox::LiveText() { return Text::FromBytes(NarrowText(BoxText(hwnd_), CP_ACP)); }

void Win32EditBox::SetLiveText(TextRef text) {
  const std::int32_t room = settings_.maxBytes > 0 ? settings_.maxBytes : TextLength(text);
  const std::string fitting(text.View().substr(0, BytesThatFit(text, room, CharRule::CodePageLeadBytes)));
  SetWindowTextA(hwnd_, fitting.c_str());
}

void Win32EditBox::StartUndoAfresh() {
  SendMessageW(hwnd_, EM_EMPTYUNDOBUFFER, 0, 0);
  undoneText_ = BoxText(hwnd_);
}

LRESULT Win32EditBox::UndoTyping() {
  if (BoxText(hwnd_) == undoneText_) return FALSE;
  SetWindowTextW(hwnd_, undoneText_.c_str());
  SendMessageW(hwnd_, EM_SETSEL, undoneText_.size(), undoneText_.size());
  SendMessageW(hwnd_, EM_EMPTYUNDOBUFFER, 0, 0);
  return TRUE;
}

void Win32EditBox::SetAccessibleDescription(TextRef text) {
  IAccPropServices* services = nullptr;
  if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                              reinterpret_cast<void**>(&services)))) {
    return;
  }
  const ComRef<IAccPropServices> held(services);
  std::wstring description = OwnWideText(text);
  services->SetHwndPropStr(hwnd_, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, PROPID_ACC_DESCRIPTION,
                           description.data());
}

LRESULT CALLBACK Win32EditBox::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                    DWORD_PTR self) {
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(hwnd, &Proc, 0);
    reinterpret_cast<Win32EditBox*>(self)->hwnd_ = nullptr;
    return DefSubclassProc(hwnd, message, wParam, lParam);
  }
  return reinterpret_cast<Win32EditBox*>(self)->WindowProc(message, wParam, lParam);
}

LRESULT Win32EditBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case OCM_CTLCOLOREDIT: return reinterpret_cast<LRESULT>(Colours(reinterpret_cast<HDC>(wParam)));
    case kFollowDpi:
      UseFontFor(static_cast<UINT>(wParam));
      return 0;
    case WM_CHAR:
      if (wParam == 0x1A) {  // Ctrl+Z
        UndoTyping();
        return 0;
      }
      [[fallthrough]];
    case WM_IME_CHAR:
      if (settings_.maxBytes > 0 && Refuses(static_cast<wchar_t>(wParam))) return 0;
      break;
    case WM_UNDO:
    case EM_UNDO: return UndoTyping();
    // Ctrl+V, Shift+Insert and the box's menu all come here.
    case WM_PASTE:
      if (PasteClipboardFiles()) return 0;
      return settings_.maxBytes > 0 ? PasteText() : DefSubclassProc(hwnd_, message, wParam, lParam);
    case WM_INITMENUPOPUP: {
      // The box's own menu offers Paste only for text; files count too.
      const LRESULT result = DefSubclassProc(hwnd_, message, wParam, lParam);
      if (pasteFiles_ && IsClipboardFormatAvailable(CF_HDROP) && !(GetWindowLongA(hwnd_, GWL_STYLE) & ES_READONLY)) {
        EnableMenuItem(reinterpret_cast<HMENU>(wParam), WM_PASTE, MF_BYCOMMAND | MF_ENABLED);
      }
      return result;
    }
  }
  return DefSubclassProc(hwnd_, message, wParam, lParam);
}

bool Win32EditBox::PasteClipboardFiles() {
  if (!pasteFiles_) return false;
  IDataObject* clipboard = nullptr;
  if (OleGetClipboard(&clipboard) != S_OK) return false;
  const ComRef<IDataObject> held(clipboard);
  // Read as a drop is read, with the same checks of every path. Nothing is
  // ever written back: a clipboard told of a performed move or a finished
  // paste would have its source delete the files just renamed.
  OleDraggedData data(clipboard);
  return pasteFiles_(data);
}

// A character counts with the bytes it takes in the ANSI code page; the two
// halves of a surrogate pair are measured, and let in or refused, together:
// four bytes in UTF-8, a default character in a code page without it.
bool Win32EditBox::Refuses(wchar_t unit) {
  if (IS_LOW_SURROGATE(unit)) return std::exchange(pairRefused_, false);
  const wchar_t pair[] = {unit, L'\xDC00'};  // any low half takes as many bytes
  const std::int32_t bytes = AnsiBytes(pair, IS_HIGH_SURROGATE(unit) ? 2 : 1);
  const bool refuse = unit >= 0x20 && unit != 0x7F && !Fits(bytes);
  pairRefused_ = IS_HIGH_SURROGATE(unit) && refuse;
  return refuse;
}

LRESULT Win32EditBox::PasteText() {
  const std::string text = ClipboardText(hwnd_);
  const std::int32_t fit = BytesThatFit(text.c_str(), settings_.maxBytes - KeptBytes(), CharRule::CodePageLeadBytes);
  if (fit == static_cast<std::int32_t>(text.size())) {
    return DefSubclassProc(hwnd_, WM_PASTE, 0, 0);
  }
  const std::string fitting = text.substr(0, static_cast<std::size_t>(fit));
  SendMessageA(hwnd_, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(fitting.c_str()));
  return 0;
}

std::int32_t Win32EditBox::KeptBytes() const {
  const std::wstring text = BoxText(hwnd_);
  const auto copied = static_cast<int>(text.size());
  DWORD start = 0, end = 0;
  SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  start = std::min<DWORD>(start, static_cast<DWORD>(copied));
  end = std::min<DWORD>(std::max(end, start), static_cast<DWORD>(copied));
  return AnsiBytes(text.c_str(), static_cast<int>(start)) +
         AnsiBytes(text.c_str() + end, copied - static_cast<int>(end));
}

}  // namespace batch
