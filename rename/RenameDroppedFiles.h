// SPDX-License-Identifier: MIT
#pragma once
// The batch suffix change: every path of a dropped file list gets the suffix
// that the user typed, with dots added before the suffix while the new name
// is taken.

#include <span>

#include "rename/CompletionText.h"
#include "rename/DropStop.h"
#include "rename/FileSystem.h"
#include "text/DroppedFiles.h"
#include "rename/ProgressPace.h"
#include "rename/UndoRecord.h"
#include "text/PathRule.h"
#include "text/Text.h"

namespace batch {

// The modal notice shown when a drop has been handled.
class CompletionNotice {
 public:
  virtual ~CompletionNotice() = default;
  // The caption is the tool's own words.
  virtual void Show(const CompletionMessage& text, TextRef caption) = 0;
  // The same box with 是 and 否, Return answering 是 and Esc 否: true for 是.
  virtual bool Ask(const CompletionMessage& question, TextRef caption) = 0;
};

// What the renaming and its undo work through, the same for every batch:
// the platform's files, its box and its path rule and, where the platform
// has one, the stop that a signal to end the program asks for.
struct RenamePorts {
  FileSystem& files;
  CompletionNotice& notice;
  PathRule paths;
  const DropStop* stop = nullptr;  // none: every batch runs to its end
};

// What one batch brings when it starts.
struct RenameBatch {
  TextRef suffix;                // as typed, read once as the batch starts
  ProgressPace* pace = nullptr;  // none: no progress shown
  UndoRecord* record = nullptr;  // none: the batch is not remembered
  // The record was meant for the disk: when the batch renamed something and
  // its record is not whole on disk, the box says so (kUndoUntilClose,
  // kUndoPartlyUntilClose).
  bool recordMeantForDisk = false;
};

inline constexpr const char* kUndoUntilClose = "撤销记录无法写入磁盘：本次改名只能在关闭窗口前撤销。";
inline constexpr const char* kUndoPartlyUntilClose =
    "磁盘已满，撤销记录只写入了一部分：其余的改名只能在关闭窗口前撤销。";

// Told of every move RenameOne tries, before it is made, and when it was
// not made: a record written before each move holds it should the process
// end during the move.
class MoveWatch {
 public:
  virtual ~MoveWatch() = default;
  virtual void Trying(TextRef target) = 0;
  virtual void NotMoved() = 0;
};

enum class RenameOutcome {
  Renamed,
  AlreadyNamed,  // the path already ends in the suffix: left alone
  Failed,        // not renamed; the result says why
  NotAPath,      // the empty path: nothing to test or move
};

struct RenameResult {
  RenameOutcome outcome;
  CodedText reason = {};  // for Failed: the system's words, or the tool's own
  Text newName = {};      // for Renamed: the name the path was moved to
};

// The reason given for every path when the suffix holds a path separator.
inline constexpr const char* kSuffixNamesAPath = "新后缀不能含有路径分隔符";
// The reason given where the new name is taken and more dots cannot free it.
inline constexpr const char* kNewNameTaken = "新名称已被占用";

// Renames one path to its stem plus suffix, adding dots while that is taken,
// also when it is taken only at the moment of the move. A suffix that would
// make the new name a path is refused before anything is tested or moved.
// Where the system drops trailing dots and spaces, a suffix made only of
// them gives every extra dot the same name: a taken name then fails at once.
RenameResult RenameOne(TextRef current, TextRef suffix, FileSystem& files, PathRule paths,
                       MoveWatch* watch = nullptr);

// The work of the GotFile handler, which reads the suffix and hands it over.
// `received` is a FileListText: one path alone, or paths
// each followed by CR LF. Paths are renamed in list order, each one finished
// before the next is looked at, and the pace hears how far the list is done;
// then the progress is cleared and the notice shown, whatever happened,
// naming the paths that were not renamed. `leftOut`, in list order, are the
// dragged items that the drop reader could not put into the list: they are
// named among the failures at their places in the list. A stop asked for
// ends the drop before the next path, and then no notice is shown. The
// record, if any, is begun afresh and given every path renamed, each before
// its move, with the identity of the entry that moves.
void RenameDroppedFiles(TextRef received, const RenameBatch& batch, const RenamePorts& ports,
                        std::span<const LeftOutItem> leftOut = {});

}  // namespace batch
