// SPDX-License-Identifier: MIT
#pragma once
// Which dropped Windows paths the renaming may touch. Win32 rewrites some
// paths as it resolves them: a relative path lands in the program's folder, a
// name ending in a dot or a space loses them and names its twin, a device
// name finds the device in every folder. A path like that would rename some
// other file than the one dropped, so it is left out with its reason.

#include "text/Text.h"

namespace batch {

inline constexpr const char* kNotAFullPath = "不是完整路径";
inline constexpr const char* kLineBreakInPath = "路径含有换行符";
inline constexpr const char* kNameEndsInDotOrSpace = "路径中有以点或空格结尾的名称";
inline constexpr const char* kDeviceName = "文件名是设备名";
// For the drop reader: the path has characters the ANSI code page cannot
// hold, so no ANSI call can name exactly that file.
inline constexpr const char* kNotInCodePage = "路径含有当前代码页无法表示的字符";

// The reason why `path` may not be renamed, or nullptr when it may. A path
// may be renamed when it is full (a drive letter, a colon and a separator,
// or \\server\share\, or \\?\ and \\.\ paths), holds no CR or LF, has no
// name ending in a dot or a space, and its last name's base (up to its first
// dot) is not a device: CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, in
// any letter case. Both '\' and '/' separate names.
const char* WindowsPathProblem(TextRef path);

}  // namespace batch
