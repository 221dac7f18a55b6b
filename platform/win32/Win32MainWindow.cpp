// SPDX-License-Identifier: MIT
#include "platform/win32/Win32MainWindow.h"

#include <olectl.h>

#include "platform/win32/Win32Dpi.h"
#include "platform/win32/Win32EditMenu.h"
#include "platform/win32/Win32SendTo.h"
#include "platform/win32/Win32UndoMenu.h"
#include "platform/win32/Win32WideText.h"
#include "shell/window/BusyInput.h"
#include "shell/window/DpiScale.h"
#include "shell/window/Keyboard.h"
#include "shell/window/Placement.h"
#include "shell/window/WindowKeys.h"

namespace batch {
namespace {

// A Unicode window, so that its caption, the tool's own words, reads right
// whatever the system's code page.
constexpr const wchar_t* kWindowClass = L"BatchSuffixWindow";
// Posted to the window itself, so that a modal box's loop delivers it too.
constexpr UINT kRunPendingWork = WM_APP + 1;
// The window's icons are made from the image of this size at 96 DPI.
constexpr std::int32_t kIconPixels = 32;

void RegisterWindowClass(WNDPROC proc, const WindowSettings& settings) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = proc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = settings.background.kind == Colour::Kind::System
                         ? reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(settings.background.value + 1))
                         : nullptr;
  wc.lpszClassName = kWindowClass;
  RegisterClassExW(&wc);  // already registered by an earlier window: fine
}

DWORD WindowStyle(const WindowSettings& s) {
  DWORD style = WS_OVERLAPPED | WS_CLIPCHILDREN;
  if (s.frame != FrameStyle::None) style |= WS_CAPTION;
  if (s.frame == FrameStyle::Sizable) style |= WS_THICKFRAME;
  if (s.systemMenu) style |= WS_SYSMENU;
  if (s.minimiseButton) style |= WS_MINIMIZEBOX;
  if (s.maximiseButton) style |= WS_MAXIMIZEBOX;
  return style;
}

DWORD WindowExStyle(const WindowSettings& s) {
  return (s.taskBarButton ? WS_EX_APPWINDOW : 0) | (s.alwaysOnTop ? WS_EX_TOPMOST : 0);
}

Key KeyOf(WPARAM virtualKey) {
  switch (virtualKey) {
    case VK_ESCAPE: return Key::Escape;
    case VK_TAB: return Key::Tab;
    case VK_RETURN: return Key::Enter;
    case VK_F1: return Key::F1;
    case 'Z': return Key::Z;
    case VK_UP: return Key::Up;
    case VK_DOWN: return Key::Down;
    default: return Key::Other;
  }
}

bool Down(int virtualKey) { return GetKeyState(virtualKey) < 0; }

KeyPress KeyPressOf(const MSG& message) {
  return {KeyOf(message.wParam), Down(VK_CONTROL), Down(VK_SHIFT), Down(VK_MENU)};
}

bool IsFrameKey(UINT message) { return message >= WM_SYSKEYDOWN && message <= WM_SYSDEADCHAR; }

// Keys, characters and the input method's characters; the pointer in the
// client area. The frame's own clicks (caption, buttons) are WM_NC* ones.
bool IsControlInput(UINT message) {
  return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || message == WM_IME_CHAR ||
         (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST);
}

}  // namespace

std::unique_ptr<Win32MainWindow> Win32MainWindow::Create(const WindowDescription& description,
                                                         WindowObserver& observer) {
  const WindowSettings& settings = description.Settings();
  RegisterWindowClass(&Proc, settings);
  std::unique_ptr<Win32MainWindow> window(new Win32MainWindow(description, observer));
  // Centred on the primary screen, at that screen's DPI.
  const auto screenDpi = static_cast<std::int32_t>(SystemDpi());
  const Rect place = ScaleForDpi(description.Window().place, screenDpi);
  const Point at =
      StartOrigin(description, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), screenDpi);
  CreateWindowExW(WindowExStyle(settings), kWindowClass, OwnWideText(settings.caption.c_str()).c_str(),
                  WindowStyle(settings), at.x, at.y, place.width, place.height, nullptr, nullptr,
                  GetModuleHandleW(nullptr), window.get());
  if (window->hwnd_ == nullptr) return nullptr;
  const char* undoLabel = observer.CommandLabel(WindowCommand::UndoBatch);
  if (settings.systemMenu && undoLabel != nullptr) AddUndoBatchItem(window->hwnd_, undoLabel);
  if (settings.systemMenu) AddSendToItem(window->hwnd_);

  // The window's own DPI, should it have come up on a monitor of another.
  window->dpi_ = static_cast<std::int32_t>(WindowDpi(window->hwnd_));
  const Rect size = ScaleForDpi(description.Window().place, window->dpi_);
  RECT outer;
  GetWindowRect(window->hwnd_, &outer);
  if (outer.right - outer.left != size.width || outer.bottom - outer.top != size.height) {
    SetWindowPos(window->hwnd_, nullptr, 0, 0, size.width, size.height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return window;
}

Win32MainWindow::~Win32MainWindow() {
  if (hwnd_ != nullptr) DestroyWindow(hwnd_);
  if (icon_ != nullptr) DestroyIcon(icon_);
}

void Win32MainWindow::UnregisterWindowClass() {
  UnregisterClassW(kWindowClass, GetModuleHandleW(nullptr));
}

void Win32MainWindow::SetIcons() {
  // Both the large and the small icon come from the one image of the
  // window's scale: 32 pixels at 96 DPI, 48 at 144.
  const std::int32_t pixels = ScaleForDpi(kIconPixels, dpi_);
  HICON icon = static_cast<HICON>(LoadImageA(GetModuleHandleA(nullptr), description_.Settings().icon.c_str(),
                                             IMAGE_ICON, pixels, pixels, 0));
  if (icon == nullptr) return;
  SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
  SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  if (icon_ != nullptr) DestroyIcon(icon_);
  icon_ = icon;
}

void Win32MainWindow::FollowDpi(std::int32_t dpi, const RECT& suggested) {
  dpi_ = dpi;
  SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  for (const auto& [id, hwnd] : controls_) {
    const Rect at = ScaleForDpi(description_.Find(id)->place, dpi);
    SetWindowPos(hwnd, nullptr, at.left, at.top, at.width, at.height, SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageW(hwnd, kFollowDpi, static_cast<WPARAM>(dpi), 0);
  }
  SetIcons();
}

void Win32MainWindow::ArrangeControls(std::span<Component* const> topmostFirst) {
  HWND above = HWND_TOP;
  for (std::size_t i = 0; i < topmostFirst.size(); ++i) {
    auto hwnd = reinterpret_cast<HWND>(topmostFirst[i]->Handle());
    if (hwnd == nullptr) continue;  // a control without a window of its own
    controls_.emplace_back(description_.entries[i + 1].id, hwnd);
    SetWindowPos(hwnd, above, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    above = hwnd;
  }
}

void Win32MainWindow::Show(ShowState state) {
  ShowWindow(hwnd_, state == ShowState::Maximised   ? SW_SHOWMAXIMIZED
                    : state == ShowState::Minimised ? SW_SHOWMINIMIZED
                                                    : SW_SHOWNORMAL);
}

void Win32MainWindow::PostPendingWork() { PostMessageA(hwnd_, kRunPendingWork, 0, 0); }

void Win32MainWindow::Close() { SendMessageA(hwnd_, WM_CLOSE, 0, 0); }

Win32MainWindow* Win32MainWindow::ProgramWindowOf(HWND hwnd) {
  if (hwnd == nullptr) return nullptr;
  HWND root = GetAncestor(hwnd, GA_ROOT);
  if (GetWindowLongPtrW(root, GWLP_WNDPROC) != reinterpret_cast<LONG_PTR>(&Proc)) return nullptr;
  return reinterpret_cast<Win32MainWindow*>(GetWindowLongPtrW(root, GWLP_USERDATA));
}

bool Win32MainWindow::PreTranslate(const MSG& message) {
  if (message.message != WM_KEYDOWN) return false;
  Win32MainWindow* self = ProgramWindowOf(message.hwnd);
  return self != nullptr && self->HandleKey(message);
}

bool Win32MainWindow::RefusedWhileBusy(MSG& message) {
  Win32MainWindow* self = ProgramWindowOf(message.hwnd);
  if (self == nullptr) return false;
  if (IsFrameKey(message.message)) {
    // Alt+F4 and the system menu's keys; Alt+Backspace would be the suffix
    // box's undo of typing.
    message.hwnd = self->hwnd_;
    return false;
  }
  if (message.message == WM_KEYDOWN &&
      KeyOutcomeWhileBusy(self->description_, KeyPressOf(message)).close) {
    SendMessageA(self->hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
  }
  return IsControlInput(message.message);
}

bool Win32MainWindow::HandleKey(const MSG& message) {
  const KeyPress press = KeyPressOf(message);
  if (press.key == Key::Other) return false;
  HWND focus = GetFocus();
  MSG copy = message;
  const bool claims = focus != nullptr &&
      (SendMessageA(focus, WM_GETDLGCODE, message.wParam, reinterpret_cast<LPARAM>(&copy)) &
       (DLGC_WANTALLKEYS | DLGC_WANTMESSAGE)) != 0;
  const KeyOutcome outcome = RunWindowKey(description_, observer_, press, claims, FocusedControl());
  if (outcome.close) SendMessageA(hwnd_, WM_SYSCOMMAND, SC_CLOSE, 0);
  if (outcome.focus != 0) FocusControl(outcome.focus);
  return outcome.taken;
}

ComponentId Win32MainWindow::FocusedControl() const {
  HWND focus = GetFocus();
  for (const auto& [id, hwnd] : controls_) {
    if (hwnd == focus || IsChild(hwnd, focus)) return id;
  }
  return 0;
}

HWND Win32MainWindow::ControlWindow(ComponentId id) const {
  for (const auto& [controlId, hwnd] : controls_) {
    if (controlId == id && IsWindow(hwnd)) return hwnd;
  }
  return nullptr;
}

void Win32MainWindow::FocusControl(ComponentId id) {
  if (HWND hwnd = ControlWindow(id)) SetFocus(hwnd);
}

LRESULT CALLBACK Win32MainWindow::Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* self = static_cast<Win32MainWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    self->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
  }
  auto* self = reinterpret_cast<Win32MainWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  return self != nullptr ? self->WindowProc(message, wParam, lParam)
                         : DefWindowProcW(hwnd, message, wParam, lParam);
}

LRESULT Win32MainWindow::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) focusAtDeactivation_ = FocusedControl();
      break;
    case WM_SETFOCUS: {
      const ComponentId remembered = focusAtDeactivation_;
      FocusControl(FocusOnActivation(description_, remembered, ControlWindow(remembered) != nullptr));
      return 0;
    }
    case WM_SETCURSOR:
      // A click on the window while its box disables it: the box comes to
      // the front, where it may have gone behind another program's window.
      if (LOWORD(lParam) == static_cast<WORD>(HTERROR) && HIWORD(lParam) == WM_LBUTTONDOWN) {
        if (HWND box = GetLastActivePopup(hwnd_); box != hwnd_) SetForegroundWindow(box);
      }
      break;
    case WM_CTLCOLOREDIT:
      // Reflected: an edit box that chooses its colours answers with its brush.
      if (LRESULT brush = SendMessageA(reinterpret_cast<HWND>(lParam), OCM_CTLCOLOREDIT, wParam, lParam)) {
        return brush;
      }
      break;
    case WM_COMMAND:
      // Reflected: a control hears its own notifications (an edit box, its
      // changes).
      if (lParam != 0) SendMessageW(reinterpret_cast<HWND>(lParam), OCM_COMMAND, wParam, lParam);
      break;
    case WM_DPICHANGED:
      FollowDpi(HIWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_SYSCOLORCHANGE:
    case WM_SETTINGCHANGE:
    case WM_THEMECHANGED:
      // The labels take their colours from the scheme in force when they paint.
      RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
      break;
    case WM_INITMENUPOPUP:
      if (HIWORD(lParam) != 0) {  // the system menu
        ShowUndoBatchItem(reinterpret_cast<HMENU>(wParam), observer_.StateOf(id_, WindowCommand::UndoBatch),
                          observer_.CommandLabel(WindowCommand::UndoBatch));
        UpdateSendToItem(reinterpret_cast<HMENU>(wParam));
      }
      break;
    case WM_CONTEXTMENU:
      // Sent on by the suffix box, whose own menu would lack the window's
      // commands.
      if (auto box = reinterpret_cast<HWND>(wParam); box != hwnd_ && IsChild(hwnd_, box)) {
        ShowEditMenu(box, lParam, observer_, id_);
        return 0;
      }
      break;
    case WM_SYSCOMMAND:
      if (IsUndoBatchCommand(wParam)) {
        observer_.RunCommand(id_, WindowCommand::UndoBatch);
        return 0;
      }
      if (IsSendToCommand(wParam)) {
        ToggleSendToShortcut();
        return 0;
      }
      break;
    case kRunPendingWork:
      observer_.RunPendingWork();
      return 0;
    case WM_CLOSE:
      // Every close comes here: the close button, the system menu, Esc,
      // and WM_CLOSE sent or posted by another program. During a drop it
      // waits until the drop and its box are done.
      if (observer_.HoldClose(id_)) return 0;
      break;
    case WM_DESTROY:
      controls_.clear();
      observer_.WindowDestroyed(id_);
      return 0;
    case WM_NCDESTROY: {
      SetWindowLongPtrW(hwnd_, GWLP_USERDATA, 0);
      HWND hwnd = hwnd_;
      hwnd_ = nullptr;
      return DefWindowProcW(hwnd, message, wParam, lParam);
    }
  }
  return DefWindowProcW(hwnd_, message, wParam, lParam);
}

}  // namespace batch
