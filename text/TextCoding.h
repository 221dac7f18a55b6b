// SPDX-License-Identifier: MIT
#pragma once
// Where a text the user reads comes from, and so which encoding its bytes
// are in. On Linux all three are the locale's UTF-8. On Windows they differ,
// and only the platform can turn each into characters.

#include "text/Text.h"

namespace batch {

enum class TextCoding {
  Own,     // the tool's own words, as compiled: code page 936 on Windows
  System,  // the system's code page: the paths, and what a source gave
  Utf8,    // UTF-8: the system's reasons, read in Unicode on Windows
};

// A text the user may read, with where its bytes come from.
struct CodedText {
  Text text;
  TextCoding coding;
};

// A coded text handed on without a copy, as TextRef hands on a Text.
struct CodedRef {
  CodedRef(TextRef bytes, TextCoding from) : text(bytes), coding(from) {}
  CodedRef(const CodedText& coded) : text(coded.text), coding(coded.coding) {}
  TextRef text;
  TextCoding coding;
};

}  // namespace batch
