// SPDX-License-Identifier: MIT
#pragma once
// Texts for the user's eyes, made UTF-16 for the wide window functions. The
// tool's own words are compiled as code page 936 and paths are in the
// system's code page, which may be another: each text is converted from the
// code page it is in, so that the window reads right on every system.

#include <windows.h>

#include <optional>
#include <string>
#include <string_view>

#include "text/TextCoding.h"
#include "text/Text.h"

namespace batch {

// The code page of the tool's own words on Windows (see CompilerSettings).
inline constexpr UINT kOwnCodePage = 936;

UINT CodePageOf(TextCoding coding);
std::wstring WideText(std::string_view bytes, UINT codePage);
// The UTF-16 form of bytes that are all valid in the code page; nothing
// where one is not, instead of the default character in its place.
std::optional<std::wstring> ExactWideText(std::string_view bytes, UINT codePage);
inline std::wstring OwnWideText(TextRef own) { return WideText(own.View(), kOwnCodePage); }
std::string NarrowText(std::wstring_view wide, UINT codePage);
inline std::string Utf8Text(std::wstring_view wide) { return NarrowText(wide, CP_UTF8); }

}  // namespace batch
