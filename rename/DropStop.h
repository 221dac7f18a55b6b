// SPDX-License-Identifier: MIT
#pragma once
// A request to give up a drop, made by the platform while the renaming runs
// (on Linux, a signal that asks the program to end). The renaming asks for
// it between paths: the path in hand is always finished first.

namespace batch {

class DropStop {
 public:
  virtual ~DropStop() = default;
  virtual bool Requested() const = 0;
};

}  // namespace batch
