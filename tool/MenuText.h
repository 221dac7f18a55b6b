// SPDX-License-Identifier: MIT
#pragma once
// Texts that go into a menu item as they are: a folder's name, a suffix.

#include <string>
#include <string_view>

namespace batch {

// The text with each '&' doubled, so that the menu shows it and takes no
// access key from it. Byte-wise: '&' is never a trail byte of a code page.
std::string MenuSafe(std::string_view text);

}  // namespace batch
