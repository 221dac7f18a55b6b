// SPDX-License-Identifier: MIT
#include "shell/process/FatalReport.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace batch {
namespace {

// Writes successive formatted pieces into the fixed byte array of a FatalText and keeps it
// NUL-terminated, so output that overflows is cut short rather than lost entirely.
class Appender {
 public:
  // Starting with a terminator makes the text an empty string even if nothing is ever added.
  explicit Appender(FatalText& text) : text_(text) { text_.bytes[0] = '\0'; }

  template <class... Args>
  void Add(const char* format, Args... args) {
    const std::size_t room = sizeof text_.bytes - used_;
    const int written = std::snprintf(text_.bytes + used_, room, format, args...);
    // snprintf returns the length it wanted to write. Clamping to room - 1 caps used_ at the last
    // byte of the array, so once the array is full each later Add gets a room of 1 and writes only
    // the terminator. A negative return leaves used_ unchanged.
    if (written > 0) used_ += std::min(static_cast<std::size_t>(written), room - 1);
  }

 private:
  FatalText& text_;
  std::size_t used_ = 0;
};

// A linear search that returns the first window with a matching id, or nullptr when none matches.
const WindowDescription* FindWindow(std::span<const WindowDescription> windows, ComponentId id) {
  for (const WindowDescription& window : windows) {
    if (window.Id() == id) return &window;
  }
  return nullptr;
}

void AddNames(Appender& out, ComponentId window, ComponentId component,
              std::span<const WindowDescription> windows) {
  const WindowDescription* found = FindWindow(windows, window);
  if (found == nullptr) {
    out.Add("\r\n未找到所指定的窗口");
    return;
  }
  // The window's entry has no name of its own: its caption names it.
  out.Add("\r\n窗口：%s", found->Settings().caption.c_str());
  // Component 0 names the window alone, so no component line follows.
  if (component == 0) return;
  const ComponentEntry* entry = found->Find(component);
  if (entry != nullptr) {
    out.Add("\r\n组件：%s", entry->name.c_str());
  } else {
    out.Add("\r\n未找到所指定的组件");
  }
}

}  // namespace

FatalText BuildFatalText(TextRef message, std::int32_t code, ComponentId window,
                         ComponentId component, std::span<const WindowDescription> windows) {
  FatalText text;
  Appender out(text);
  out.Add("运行时出错!\r\n");
  // A code of 0 is left out, and so is an empty message.
  if (code != 0) out.Add("\r\n错误代码：%d\r\n", static_cast<int>(code));
  if (!message.IsEmpty()) out.Add("\r\n错误信息：%s\r\n", message.Bytes());
  // The raw window and component ids are always printed, so the report still identifies them when
  // the names below cannot be found.
  out.Add("\r\n%d, %d", static_cast<int>(window), static_cast<int>(component));
  if (window != 0) AddNames(out, window, component, windows);
  out.Add("\r\n");
  return text;
}

}  // namespace batch
