// SPDX-License-Identifier: MIT
// The state folder on real files under Wine: made, or given its access
// again, with an access list that lets the user alone in, and the user can
// then write in it (Wine turns a list that names the owner otherwise into
// Unix mode 000, which shuts out a user who is not root).

#include <gtest/gtest.h>

#include <windows.h>
#include <aclapi.h>

#include <string>

#include "platform/win32/Win32StateFolder.h"
#include "platform/win32/Win32WideText.h"
#include "tests/support/TempFolder.h"

namespace batch {
namespace {

using testing::TempFolder;

bool IsUser(PSID sid) {
  HANDLE token = nullptr;
  OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
  unsigned char user[256];
  DWORD bytes = sizeof user;
  const bool is = GetTokenInformation(token, TokenUser, user, bytes, &bytes) &&
                  EqualSid(reinterpret_cast<TOKEN_USER*>(user)->User.Sid, sid);
  CloseHandle(token);
  return is;
}

// Whether the folder's access list lets the user in, with every right, and
// no one else but the system. (Wine reads the list back from the Unix mode:
// the system and the owner always, and "Everyone" for the others' bits.)
bool OnlyTheUserMayEnter(const std::wstring& path) {
  PACL list = nullptr;
  PSECURITY_DESCRIPTOR descriptor = nullptr;
  if (GetNamedSecurityInfoW(path.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr, &list,
                            nullptr, &descriptor) != ERROR_SUCCESS) {
    return false;
  }
  SID_IDENTIFIER_AUTHORITY ntAuthority = SECURITY_NT_AUTHORITY;
  PSID system = nullptr;
  AllocateAndInitializeSid(&ntAuthority, 1, SECURITY_LOCAL_SYSTEM_RID, 0, 0, 0, 0, 0, 0, 0, &system);
  bool userIn = false, othersIn = list == nullptr;
  for (DWORD i = 0; list != nullptr && i < list->AceCount; ++i) {
    ACCESS_ALLOWED_ACE* entry = nullptr;
    if (!GetAce(list, i, reinterpret_cast<void**>(&entry)) || entry->Header.AceType != ACCESS_ALLOWED_ACE_TYPE) {
      continue;
    }
    PSID sid = &entry->SidStart;
    if (IsUser(sid)) {
      userIn = userIn || (entry->Mask & FILE_ALL_ACCESS) == FILE_ALL_ACCESS;
    } else if (!EqualSid(sid, system)) {
      othersIn = true;
    }
  }
  FreeSid(system);
  LocalFree(descriptor);
  return userIn && !othersIn;
}

// Whether a file made in the folder, taking its access as a record does,
// can be written and deleted.
bool CanWriteIn(const std::wstring& folder) {
  const std::wstring path = folder + L"\\written";
  HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  const bool wrote = WriteFile(file, "record", 6, &written, nullptr) && written == 6;
  CloseHandle(file);
  return DeleteFileW(path.c_str()) && wrote;
}

TEST(Win32StateFolder, IsTheUsersAloneAndTheUserCanWriteInIt) {
  TempFolder folder;
  const std::wstring made = WideText(folder.Path("batch-suffix"), CP_ACP);
  ASSERT_TRUE(MakeStateFolder(made));
  EXPECT_TRUE(OnlyTheUserMayEnter(made));
  EXPECT_TRUE(CanWriteIn(made));

  // One that was there already, open to all, is given the user's access.
  folder.MakeFolder("open");
  const std::wstring open = WideText(folder.Path("open"), CP_ACP);
  EXPECT_FALSE(OnlyTheUserMayEnter(open));
  ASSERT_TRUE(MakeStateFolder(open));
  EXPECT_TRUE(OnlyTheUserMayEnter(open));
  EXPECT_TRUE(CanWriteIn(open));

  folder.MakeFile("a-file");
  EXPECT_FALSE(MakeStateFolder(WideText(folder.Path("a-file"), CP_ACP)));
  EXPECT_FALSE(MakeStateFolder(WideText(folder.Path("no\\parent"), CP_ACP)));
}

}  // namespace
}  // namespace batch
