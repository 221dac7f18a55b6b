// SPDX-License-Identifier: MIT
#pragma once
// The folder where the program keeps its state between runs, and the files
// in it: the user's own, and no one else's to read or write.

#include <windows.h>

#include <string>

namespace batch {

// An access list that lets the user alone in, by the user's own SID. Wine
// turns it into Unix mode 0700; one that named the owner by the "owner
// rights" SID would come out there as mode 000, which shuts the user out
// too.
class UserOnlyAccess {
 public:
  UserOnlyAccess();
  ~UserOnlyAccess();
  UserOnlyAccess(const UserOnlyAccess&) = delete;
  UserOnlyAccess& operator=(const UserOnlyAccess&) = delete;
  // Null where the list could not be made: the object then takes its
  // folder's access.
  SECURITY_ATTRIBUTES* Attributes() { return descriptor_ != nullptr ? &attributes_ : nullptr; }

 private:
  PSECURITY_DESCRIPTOR descriptor_ = nullptr;
  SECURITY_ATTRIBUTES attributes_{sizeof attributes_, nullptr, FALSE};
};

// Makes the folder, its parent being there, with the user's access alone;
// one that is there already is given that access again, so that a folder
// that others may use, or that an earlier version shut, becomes the user's.
bool MakeStateFolder(const std::wstring& path);

}  // namespace batch
