// SPDX-License-Identifier: MIT
#pragma once
// Holds one reference to a COM object and releases it when it goes.

#include <memory>

namespace batch {

struct ComRelease {
  template <class Object>
  void operator()(Object* object) const {
    object->Release();
  }
};

template <class Object>
using ComRef = std::unique_ptr<Object, ComRelease>;

}  // namespace batch
