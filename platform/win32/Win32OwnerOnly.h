// SPDX-License-Identifier: MIT
#pragma once
// The access list of the state folder and its files: the user's alone.

#include <windows.h>
#include <sddl.h>

namespace batch {

// An access list that lets the owner alone in, inherited by nothing else.
class OwnerOnly {
 public:
  OwnerOnly() {
    ConvertStringSecurityDescriptorToSecurityDescriptorW(L"D:P(A;;FA;;;OW)", SDDL_REVISION_1, &descriptor_,
                                                         nullptr);
    attributes_.lpSecurityDescriptor = descriptor_;
  }
  ~OwnerOnly() { LocalFree(descriptor_); }
  OwnerOnly(const OwnerOnly&) = delete;
  OwnerOnly& operator=(const OwnerOnly&) = delete;
  SECURITY_ATTRIBUTES* Attributes() { return descriptor_ != nullptr ? &attributes_ : nullptr; }

 private:
  PSECURITY_DESCRIPTOR descriptor_ = nullptr;
  SECURITY_ATTRIBUTES attributes_{sizeof attributes_, nullptr, FALSE};
};

}  // namespace batch
