// SPDX-License-Identifier: MIT
#include "platform/win32/Win32WideText.h"

namespace batch {

UINT CodePageOf(TextCoding coding) {
  switch (coding) {
    case TextCoding::Own: return kOwnCodePage;
    case TextCoding::System: return CP_ACP;
    case TextCoding::Utf8: return CP_UTF8;
  }
  return CP_ACP;
}

std::wstring WideText(std::string_view bytes, UINT codePage) {
  const auto length = static_cast<int>(bytes.size());
  std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0)),
                    L'\0');
  MultiByteToWideChar(codePage, 0, bytes.data(), length, wide.data(), static_cast<int>(wide.size()));
  return wide;
}

std::string NarrowText(std::wstring_view wide, UINT codePage) {
  const auto length = static_cast<int>(wide.size());
  std::string narrow(static_cast<std::size_t>(
                         WideCharToMultiByte(codePage, 0, wide.data(), length, nullptr, 0, nullptr, nullptr)),
                     '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), length, narrow.data(), static_cast<int>(narrow.size()), nullptr,
                      nullptr);
  return narrow;
}

}  // namespace batch
