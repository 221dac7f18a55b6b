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

// Asked by the system locale's name: Wine 8 refuses LOCALE_NAME_SYSTEM_DEFAULT
// (error 87), while the name it gives for the system's locale answers.
UINT SystemLocaleCodePage() {
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  DWORD codePage = 0;
  if (GetSystemDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH) == 0 ||
      GetLocaleInfoEx(name, LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER, reinterpret_cast<LPWSTR>(&codePage),
                      sizeof codePage / sizeof(wchar_t)) == 0) {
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
