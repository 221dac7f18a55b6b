// SPDX-License-Identifier: MIT
#include "platform/win32/Win32WideText.h"

namespace batch {

UINT CodePageOf(TextCoding coding) {
  switch (coding) {
    case TextCoding::Own: return kOwnCodePage;
    case TextCoding::System: return CP_ACP;
    case TextCoding::Utf8: return CP_UTF8;
  }
  // Reached only for a value outside the three named codings.
  return CP_ACP;
}

namespace {

std::optional<std::wstring> Widened(std::string_view bytes, UINT codePage, DWORD flags) {
  const auto length = static_cast<int>(bytes.size());
  // First call asks for the length only.
  const int size = MultiByteToWideChar(codePage, flags, bytes.data(), length, nullptr, 0);
  // A result of zero means failure only when there was input; empty input gives an empty string,
  // not nullopt. With MB_ERR_INVALID_CHARS, an invalid byte gives zero.
  if (size == 0 && length != 0) return std::nullopt;
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(codePage, flags, bytes.data(), length, wide.data(), size);
  return wide;
}

}  // namespace

std::wstring WideText(std::string_view bytes, UINT codePage) {
  // Any failure gives an empty string.
  return Widened(bytes, codePage, 0).value_or(std::wstring());
}

std::optional<std::wstring> ExactWideText(std::string_view bytes, UINT codePage) {
  return Widened(bytes, codePage, MB_ERR_INVALID_CHARS);
}

std::string NarrowText(std::wstring_view wide, UINT codePage) {
  const auto length = static_cast<int>(wide.size());
  // Asks for the length first; on failure it returns zero, so the result is empty.
  std::string narrow(static_cast<std::size_t>(
                         WideCharToMultiByte(codePage, 0, wide.data(), length, nullptr, 0, nullptr, nullptr)),
                     '\0');
  WideCharToMultiByte(codePage, 0, wide.data(), length, narrow.data(), static_cast<int>(narrow.size()), nullptr,
                      nullptr);
  return narrow;
}

}  // namespace batch
