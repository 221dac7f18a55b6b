// SPDX-License-Identifier: MIT
#pragma once
// The system's ANSI code page, as the text rules need it.

#include "text/Text.h"

namespace batch {

// The lead bytes of the ANSI code page (IsDBCSLeadByteEx), read once.
const LeadByteTable& SystemLeadBytes();

}  // namespace batch
