// SPDX-License-Identifier: MIT
#pragma once
// The file list of a Linux drag: a text/uri-list (RFC 2483), turned into the
// local paths it names, as raw bytes, and the URIs it leaves out, with why.

#include <string_view>

#include "text/DroppedFiles.h"

namespace batch {

// Why a URI names no path here, in the tool's words.
inline constexpr const char* kNotALocalFile = "不是本地文件";
inline constexpr const char* kNotAFileAddress = "不是有效的文件地址";
inline constexpr const char* kBrokenEscape = "无效的百分号转义";
inline constexpr const char* kLineBreakInName = "文件名含有换行符";
inline constexpr const char* kZeroByteInName = "文件名含有空字符";
inline constexpr const char* kSlashInName = "文件名含有斜杠";

// The paths of the local `file:` URIs in `uriList`, in list order. Lines end
// in CR LF (a bare LF is taken too); lines starting with '#' are comments.
// Only an empty host or "localhost" counts as local. Percent escapes become
// the very bytes they stand for, so a name that is not valid UTF-8 keeps its
// bytes. A URI is left out when it is not local, not absolute, malformed, has
// a query or fragment, or when its path holds a zero byte, CR, LF or an
// escaped '/': such a path could name some other file than the one dragged.
// A left-out item is the URI's line as the source wrote it.
// Joined, the paths come as the file-list text itself, written straight
// from the list (read twice, to measure and to write) with nothing between.
enum class PathsAs { Separate, Joined };
DroppedFiles LocalPathsFromUriList(std::string_view uriList, PathsAs form = PathsAs::Separate);

// The same, from what GNOME-style file managers put on the clipboard: a first
// line saying "copy" or "cut", then one URI a line.
DroppedFiles LocalPathsFromCopiedFiles(std::string_view copiedFiles, PathsAs form = PathsAs::Separate);

}  // namespace batch
