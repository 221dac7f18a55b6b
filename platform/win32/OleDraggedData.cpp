// SPDX-License-Identifier: MIT
#include "platform/win32/OleDraggedData.h"

#include <shlobj.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/win32/Win32CodePage.h"
#include "platform/win32/Win32WideText.h"
#include "shell/drop/WindowsPathCheck.h"

namespace batch {
namespace {

FORMATETC WholeBlockOf(CLIPFORMAT format) {
  return FORMATETC{format, nullptr, DVASPECT_CONTENT, -1, TYMED_HGLOBAL};
}

// The bytes of a global block up to its first zero byte or its end.
Text TextOfBlock(HGLOBAL block) {
  const auto* bytes = static_cast<const char*>(GlobalLock(block));
  if (bytes == nullptr) return {};
  const std::size_t size = GlobalSize(block);
  const void* zero = std::memchr(bytes, 0, size);
  const std::size_t length = zero != nullptr ? static_cast<const char*>(zero) - bytes : size;
  Text text = Text::FromBytes(std::string_view(bytes, length));
  GlobalUnlock(block);
  return text;
}

// The clipboard format of each kind of dragged data; the two named ones are
// registered with the system on first use and keep their numbers for the
// whole session.
CLIPFORMAT FormatOf(DropKind kind) {
  static const CLIPFORMAT html = static_cast<CLIPFORMAT>(RegisterClipboardFormatA("HTML Format"));
  static const CLIPFORMAT url = static_cast<CLIPFORMAT>(RegisterClipboardFormatA("UniformResourceLocator"));
  switch (kind) {
    case DropKind::Text: return CF_TEXT;
    case DropKind::Html: return html;
    case DropKind::Url: return url;
    case DropKind::Files: return CF_HDROP;
  }
  return 0;
}

// One entry of a shell file list as DragQueryFileA and DragQueryFileW give
// it: `ansi` in this process's code page, the code page's best fit where it
// has no exact character; `exact` in UTF-16. `readable` is false for bytes
// that are no text in the code page they were written in.
struct ListedPath {
  Text ansi;
  std::wstring exact;
  bool readable = true;
};

ListedPath FromWideEntry(std::wstring_view entry) {
  return {Text::FromBytes(NarrowText(entry, CP_ACP)), std::wstring(entry)};
}

// An older program writes its list in the system's code page, which need
// not be this process's (UTF-8 where the manifest's request was granted):
// each entry is read in that code page, then taken as a wide one.
ListedPath FromAnsiEntry(std::string_view entry, UINT sourceCodePage) {
  if (std::optional<std::wstring> wide = ExactWideText(entry, sourceCodePage)) return FromWideEntry(*wide);
  return {{}, WideText(entry, sourceCodePage), false};
}

// Each entry of a list of zero-ended names, up to the empty one, in one walk.
// A name that runs past the block's end is not taken.
template <typename Char, typename Visit>
void WalkEntries(const Char* at, const Char* end, Visit visit) {
  while (at < end && *at != 0) {
    const Char* zero = std::find(at, end, Char{0});
    if (zero == end) return;
    visit(std::basic_string_view<Char>(at, static_cast<std::size_t>(zero - at)));
    at = zero + 1;
  }
}

// Every entry of the list in its order, read in one walk of its block: the
// system's DragQueryFile starts again from the list's head on every call,
// which cost a drop of 20,000 files seconds of reading alone.
template <typename Visit>
void ForEachListedPath(HDROP list, Visit visit) {
  const auto* block = static_cast<const char*>(GlobalLock(list));
  if (block == nullptr) return;
  const std::size_t size = GlobalSize(list);
  const auto* header = reinterpret_cast<const DROPFILES*>(block);
  const std::size_t start = size >= sizeof(DROPFILES) ? header->pFiles : size;
  if (start < size) {
    if (header->fWide == FALSE) {
      const UINT sourceCodePage = SystemLocaleCodePage();
      WalkEntries(block + start, block + size,
                  [&](std::string_view entry) { visit(FromAnsiEntry(entry, sourceCodePage)); });
    } else if (start % sizeof(wchar_t) == 0) {
      const auto* first = reinterpret_cast<const wchar_t*>(block + start);
      WalkEntries(first, first + (size - start) / sizeof(wchar_t),
                  [&](std::wstring_view entry) { visit(FromWideEntry(entry)); });
    }
  }
  GlobalUnlock(list);
}

// Whether the code page holds `exact` as exactly these bytes, with no
// character replaced by a default or a look-alike. UTF-8 holds every
// character, but not an unpaired surrogate, which NTFS allows in a name:
// U+FFFD stands in for it, so the bytes must read back as the very name.
bool SameInCodePage(const std::wstring& exact, TextRef ansi) {
  if (exact.empty()) return ansi.IsEmpty();
  if (ProcessCodePageIsUtf8()) return WideText(ansi.View(), CP_UTF8) == exact;
  const auto length = static_cast<int>(exact.size());
  const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, exact.data(), length, nullptr, 0,
                                       nullptr, nullptr);
  std::string converted(static_cast<std::size_t>(size), '\0');
  BOOL usedDefault = FALSE;
  WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, exact.data(), length, converted.data(), size,
                      nullptr, &usedDefault);
  return !usedDefault && converted == ansi.View();
}

}  // namespace

bool OleDraggedData::Offers(DropKind kind) {
  FORMATETC format = WholeBlockOf(FormatOf(kind));
  return data_->QueryGetData(&format) == S_OK;
}

// Delivered only as asked: a source that answers with another kind of medium
// is not read, as its handle would not be a memory block.
bool OleDraggedData::GetWholeBlock(CLIPFORMAT clipFormat, STGMEDIUM& medium) {
  FORMATETC format = WholeBlockOf(clipFormat);
  if (FAILED(data_->GetData(&format, &medium))) return false;
  if (medium.tymed == TYMED_HGLOBAL) return true;
  ReleaseStgMedium(&medium);
  return false;
}

std::optional<Text> OleDraggedData::ReadText(DropKind kind) {
  STGMEDIUM medium{};
  if (!GetWholeBlock(FormatOf(kind), medium)) return std::nullopt;
  Text text = TextOfBlock(medium.hGlobal);
  ReleaseStgMedium(&medium);
  return text;
}

std::optional<DroppedFiles> OleDraggedData::ReadFileList() {
  STGMEDIUM medium{};
  if (!GetWholeBlock(CF_HDROP, medium)) return std::nullopt;
  DroppedFiles files = ReadDroppedPaths(static_cast<HDROP>(medium.hGlobal));
  ReleaseStgMedium(&medium);
  return files;
}

DroppedFiles ReadDroppedPaths(HDROP list) {
  DroppedFiles files;
  ForEachListedPath(list, [&files](ListedPath listed) {
    // The ANSI path may be the system's best fit for a name the code page
    // cannot hold: "câte" read as "cate" would rename another file.
    const bool held = listed.readable && SameInCodePage(listed.exact, listed.ansi);
    const char* problem = held ? WindowsPathProblem(listed.ansi) : kNotInCodePage;
    if (problem == nullptr) {
      files.paths.push_back(std::move(listed.ansi));
      return;
    }
    // A path the code page cannot hold is named as it is, in UTF-8.
    CodedText item = held ? CodedText{std::move(listed.ansi), TextCoding::System}
                          : CodedText{Text::FromBytes(Utf8Text(listed.exact)), TextCoding::Utf8};
    files.leftOut.push_back({std::move(item), Text::FromBytes(problem), static_cast<std::int32_t>(files.paths.size())});
  });
  return files;
}

}  // namespace batch
