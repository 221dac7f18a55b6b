// SPDX-License-Identifier: MIT
#pragma once
// The system's ANSI code page, as the text rules need it.

#include <windows.h>

#include "text/Text.h"

namespace batch {

// The lead bytes of the ANSI code page (IsDBCSLeadByteEx), read once.
const LeadByteTable& SystemLeadBytes();

// Whether this process's ANSI code page is UTF-8: Windows 10 1903 and later
// give it to a program whose manifest asks for it; older ones keep the
// system's code page.
bool ProcessCodePageIsUtf8();

// The code page that the system's locale gives programs that are not
// Unicode, whatever this process asked for in its manifest: the one in
// which older programs write the texts they hand over.
UINT SystemLocaleCodePage();

// Makes CharRule::CodePageLeadBytes follow this process's code page: UTF-8's
// characters, or the code page's own lead bytes.
void InstallProcessCodePage();

}  // namespace batch
