// SPDX-License-Identifier: MIT
#pragma once
// What the box at the end of a drop says: that the drop is done and, when
// some paths were not renamed, how many, which and why.

#include <cstdint>
#include <string>
#include <vector>

#include "text/TextCoding.h"
#include "text/Text.h"

namespace batch {

inline constexpr const char* kCompletionCaption = "信息：";
inline constexpr const char* kRenameDone = "改名完毕！";
inline constexpr const char* kNotRenamed = "未能改名";

// A path that was not renamed, as dropped, and why.
struct Failure {
  CodedText path;
  CodedText reason;
};

// The paths of one drop that were not renamed: every one is counted, and the
// first kListed of them are kept in list order, so that a drop of thousands
// of failures holds only a few texts.
class FailureList {
 public:
  static constexpr std::int32_t kListed = 10;

  // Copies the two only while they are among the first kListed.
  void Add(CodedRef path, CodedRef reason);
  std::int32_t Count() const { return count_; }
  const std::vector<Failure>& Listed() const { return listed_; }

 private:
  std::int32_t count_ = 0;
  std::vector<Failure> listed_;
};

// A text for the user in pieces, each in its own encoding, in reading order.
class CompletionMessage {
 public:
  struct Piece {
    std::string bytes;
    TextCoding coding;
  };

  // The tool's own words alone.
  CompletionMessage(const char* own) { Append(own, TextCoding::Own); }
  CompletionMessage(const Text& own) : CompletionMessage(own.Bytes()) {}
  CompletionMessage() = default;

  void Append(std::string_view bytes, TextCoding coding);
  const std::vector<Piece>& Pieces() const { return pieces_; }
  // The bytes of all pieces in a row: the text itself where every coding is
  // one encoding, as on Linux.
  std::string Joined() const;

 private:
  std::vector<Piece> pieces_;
};

// `done` ("改名完毕！" after a drop) alone when nothing failed. Otherwise, in
// lines ended by CR LF: `done`, "其中 N 个<notDone>。", an empty line,
// "<path>：<reason>" for each listed failure, and "……另有 M 个未列出。" for
// the rest, if any.
CompletionMessage CompletionText(const FailureList& failures, const char* done = kRenameDone,
                                 const char* notDone = kNotRenamed);

// Appends "\r\n<path>：<reason>" for each listed failure, and
// "\r\n……另有 M 个未列出。" for the rest, if any.
void AppendFailures(CompletionMessage& text, const FailureList& failures);

}  // namespace batch
