// SPDX-License-Identifier: MIT
#include "shell/drop/UriList.h"

#include <algorithm>
#include <optional>
#include <string>

#include "shell/drop/FileListText.h"
#include "text/Text.h"

namespace batch {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return EqualIgnoringAsciiCase(text.substr(0, prefix.size()), prefix, CharRule::PlainBytes);
}

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = FoldAsciiCase(c);
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return std::nullopt;
}

// A URI's scheme ends at the first ':', before any '/', '?' or '#'.
bool HasScheme(std::string_view uri) {
  const std::size_t colon = uri.find(':');
  return colon != 0 && colon != std::string_view::npos && colon < uri.find_first_of("/?#");
}

// Finds the path part of a local file URI, still percent-encoded; returns
// why there is none, or nullptr.
const char* FindEncodedLocalPath(std::string_view uri, std::string_view& path) {
  if (!StartsWithIgnoringCase(uri, "file:")) return HasScheme(uri) ? kNotALocalFile : kNotAFileAddress;
  std::string_view rest = uri.substr(5);
  if (rest.starts_with("//")) {
    rest.remove_prefix(2);
    const std::size_t slash = rest.find('/');
    if (slash == std::string_view::npos) return kNotAFileAddress;
    const std::string_view host = rest.substr(0, slash);
    if (!host.empty() && !(host.size() == 9 && StartsWithIgnoringCase(host, "localhost"))) {
      return kNotALocalFile;
    }
    rest.remove_prefix(slash);
  }
  // A raw '?' or '#' would start a query or fragment; cutting it off could
  // name another file, so such a URI is not taken at all.
  if (!rest.starts_with('/') || rest.find_first_of("?#") != std::string_view::npos) {
    return kNotAFileAddress;
  }
  path = rest;
  return nullptr;
}

// Decodes the percent escapes of `encoded` into `path`; returns why the
// result would be no name of this file system, or nullptr.
const char* PercentDecode(std::string_view encoded, std::string& path) {
  path.reserve(encoded.size());
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    char byte = encoded[i];
    if (byte == '%') {
      if (encoded.size() - i < 3) return kBrokenEscape;
      const auto high = HexDigit(encoded[i + 1]);
      const auto low = HexDigit(encoded[i + 2]);
      if (!high || !low) return kBrokenEscape;
      byte = static_cast<char>(*high * 16 + *low);
      i += 2;
      // No name holds a slash: an escaped one would join two names into a
      // path other than the one the source meant.
      if (byte == '/') return kSlashInName;
    }
    if (byte == '\0') return kZeroByteInName;
    if (byte == '\r' || byte == '\n') return kLineBreakInName;
    path.push_back(byte);
  }
  return nullptr;
}

// Some sources mark folders with a trailing slash; the folder is the path
// without it.
void DropTrailingSlashes(std::string& path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
}

// Hands each local path of the list, decoded, to `onPath`, and each URI
// left out, with why, to `onLeftOut`, in list order.
template <typename OnPath, typename OnLeftOut>
void WalkUriList(std::string_view uriList, OnPath&& onPath, OnLeftOut&& onLeftOut) {
  std::string path;  // one buffer for every path
  while (!uriList.empty()) {
    const std::size_t end = uriList.find('\n');
    std::string_view line = uriList.substr(0, end);
    uriList.remove_prefix(end == std::string_view::npos ? uriList.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || line.starts_with('#')) continue;

    std::string_view encoded;
    path.clear();
    const char* refusal = FindEncodedLocalPath(line, encoded);
    if (refusal == nullptr) refusal = PercentDecode(encoded, path);
    if (refusal != nullptr) {
      onLeftOut(line, refusal);
      continue;
    }
    DropTrailingSlashes(path);
    onPath(std::string_view(path));
  }
}

// The paths as one file-list text, written from the list itself by the
// list's one writer; what is left out is taken on its first walk.
DroppedFiles JoinedPaths(std::string_view uriList) {
  DroppedFiles list;
  bool first = true;
  list.fileList = FileListTextOf([&](const auto& each) {
    std::int32_t before = 0;
    WalkUriList(
        uriList,
        [&](std::string_view path) {
          ++before;
          each(path);
        },
        [&](std::string_view line, const char* refusal) {
          if (first) {
            list.leftOut.emplace_back(CodedText{Text::FromBytes(line), TextCoding::System},
                                      Text::FromBytes(refusal), before);
          }
        });
    first = false;
  });
  return list;
}

}  // namespace

DroppedFiles LocalPathsFromUriList(std::string_view uriList, PathsAs form) {
  if (form == PathsAs::Joined) return JoinedPaths(uriList);
  DroppedFiles list;
  WalkUriList(
      uriList, [&](std::string_view path) { list.paths.push_back(Text::FromBytes(path)); },
      [&](std::string_view line, const char* refusal) {
        list.leftOut.emplace_back(CodedText{Text::FromBytes(line), TextCoding::System}, Text::FromBytes(refusal),
                                  static_cast<std::int32_t>(list.paths.size()));
      });
  return list;
}

DroppedFiles LocalPathsFromCopiedFiles(std::string_view copiedFiles, PathsAs form) {
  // Copy or cut, the files are renamed where they are: the word is skipped.
  const std::size_t end = copiedFiles.find('\n');
  return LocalPathsFromUriList(end == std::string_view::npos ? std::string_view() : copiedFiles.substr(end + 1),
                               form);
}

}  // namespace batch
