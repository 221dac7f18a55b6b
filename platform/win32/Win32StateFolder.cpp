// SPDX-License-Identifier: MIT
#include "platform/win32/Win32StateFolder.h"

#include <windows.h>
#include <sddl.h>

#include <vector>

namespace batch {
namespace {

// The user of this process, as the text SDDL writes a SID in; empty when it
// cannot be told.
std::wstring UserSid() {
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) return {};
  DWORD bytes = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &bytes);
  std::vector<unsigned char> user(bytes);
  wchar_t* text = nullptr;
  if (bytes > 0 && GetTokenInformation(token, TokenUser, user.data(), bytes, &bytes)) {
    ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid, &text);
  }
  CloseHandle(token);
  if (text == nullptr) return {};
  std::wstring sid(text);
  LocalFree(text);
  return sid;
}

// The access list, as the security attributes that make an object with it;
// none where it could not be made, and the object then takes its folder's.
class UserOnlyAccess {
 public:
  UserOnlyAccess();
  ~UserOnlyAccess() { LocalFree(descriptor_); }
  UserOnlyAccess(const UserOnlyAccess&) = delete;
  UserOnlyAccess& operator=(const UserOnlyAccess&) = delete;
  SECURITY_ATTRIBUTES* Attributes() { return descriptor_ != nullptr ? &attributes_ : nullptr; }

 private:
  PSECURITY_DESCRIPTOR descriptor_ = nullptr;
  SECURITY_ATTRIBUTES attributes_{sizeof attributes_, nullptr, FALSE};
};

UserOnlyAccess::UserOnlyAccess() {
  const std::wstring sid = UserSid();
  if (sid.empty()) return;
  // Protected from the parent's entries; passed on to what is made inside.
  const std::wstring list = L"D:P(A;OICI;FA;;;" + sid + L")";
  ConvertStringSecurityDescriptorToSecurityDescriptorW(list.c_str(), SDDL_REVISION_1, &descriptor_, nullptr);
  attributes_.lpSecurityDescriptor = descriptor_;
}

}  // namespace

bool MakeStateFolder(const std::wstring& path) {
  if (path.empty()) return false;
  UserOnlyAccess access;
  if (CreateDirectoryW(path.c_str(), access.Attributes())) return true;
  if (GetLastError() != ERROR_ALREADY_EXISTS) return false;
  const DWORD attributes = GetFileAttributesW(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return false;
  if (access.Attributes() != nullptr) {
    SetFileSecurityW(path.c_str(), DACL_SECURITY_INFORMATION, access.Attributes()->lpSecurityDescriptor);
  }
  return true;
}

}  // namespace batch
