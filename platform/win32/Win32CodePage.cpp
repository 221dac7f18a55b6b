// SPDX-License-Identifier: MIT
#include "platform/win32/Win32CodePage.h"

namespace batch {

const LeadByteTable& SystemLeadBytes() {
  static const LeadByteTable table = [] {
    LeadByteTable lead{};
    for (int byte = 0; byte < 256; ++byte) lead[byte] = IsDBCSLeadByteEx(CP_ACP, static_cast<BYTE>(byte)) != FALSE;
    return lead;
  }();
  return table;
}

bool ProcessCodePageIsUtf8() { return GetACP() == CP_UTF8; }

UINT SystemLocaleCodePage() {
  DWORD codePage = 0;
  if (GetLocaleInfoW(LOCALE_SYSTEM_DEFAULT, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                     reinterpret_cast<LPWSTR>(&codePage), sizeof codePage / sizeof(wchar_t)) == 0) {
    return GetACP();
  }
  return codePage;
}

void InstallProcessCodePage() {
  if (ProcessCodePageIsUtf8()) {
    InstallUtf8CodePage(true);
  } else {
    InstallLeadBytes(&SystemLeadBytes());
  }
}

}  // namespace batch
