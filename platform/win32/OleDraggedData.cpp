// SPDX-License-Identifier: MIT
#include "platform/win32/OleDraggedData.h"

#include <shlobj.h>

#include <cstring>
#include <string>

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

// The path as the source gave it, in UTF-16.
std::wstring ExactPath(HDROP list, UINT index) {
  std::wstring path(DragQueryFileW(list, index, nullptr, 0), L'\0');
  DragQueryFileW(list, index, path.data(), static_cast<UINT>(path.size() + 1));
  return path;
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

// Whether the list holds ANSI paths rather than UTF-16 ones. Their bytes are
// in the code page of the program that made the list, most likely the
// system's: where this process's code page is UTF-8 such a path is only
// certain when it is ASCII, as "中" in 936 reads as another name in UTF-8.
bool ListsAnsiPaths(HDROP list) {
  const auto* header = static_cast<const DROPFILES*>(GlobalLock(list));
  if (header == nullptr) return false;
  const bool ansi = header->fWide == FALSE;
  GlobalUnlock(list);
  return ansi;
}

bool IsAscii(TextRef path) {
  for (const char byte : path.View()) {
    if (static_cast<unsigned char>(byte) >= 0x80) return false;
  }
  return true;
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
  const UINT count = DragQueryFileA(list, 0xFFFFFFFF, nullptr, 0);
  const bool bytesOfAnotherCodePage = ProcessCodePageIsUtf8() && ListsAnsiPaths(list);
  DroppedFiles files;
  files.paths.reserve(count);
  for (UINT index = 0; index < count; ++index) {
    const UINT length = DragQueryFileA(list, index, nullptr, 0);
    Text path = Text::Build(ClaimTextLength(length), [&](char* buffer) {
      DragQueryFileA(list, index, buffer, length + 1);
    });
    // The ANSI path may be the system's best fit for a name the code page
    // cannot hold: "câte" read as "cate" would rename another file. Such a
    // path is named to the user as it is, in UTF-8.
    const std::wstring exact = ExactPath(list, index);
    const bool held = SameInCodePage(exact, path) && !(bytesOfAnotherCodePage && !IsAscii(path));
    const char* problem = held ? WindowsPathProblem(path) : kNotInCodePage;
    if (problem != nullptr) {
      // A path the code page cannot hold is named as it is, in UTF-8.
      CodedText item = held ? CodedText{std::move(path), TextCoding::System}
                            : CodedText{Text::FromBytes(Utf8Text(exact)), TextCoding::Utf8};
      files.leftOut.push_back({std::move(item), Text::FromBytes(problem), static_cast<std::int32_t>(files.paths.size())});
    } else {
      files.paths.push_back(std::move(path));
    }
  }
  return files;
}

}  // namespace batch
