#include "tests/support/DiskDrop.h"

#include <stdexcept>

#include "platform/NativeFileSystem.h"
#include "rename/RenameDroppedFiles.h"

#ifndef _WIN32
#include <unistd.h>
#endif

namespace batch::testing {
namespace {

class TypedSuffix final : public SuffixSource {
 public:
  explicit TypedSuffix(std::string suffix) : suffix_(std::move(suffix)) {}
  Text ReadSuffix() override { return Text::FromBytes(suffix_); }

 private:
  std::string suffix_;
};

class Notices final : public CompletionNotice {
 public:
  void Show(TextRef text, TextRef) override { texts.emplace_back(text.View()); }
  std::vector<std::string> texts;
};

#ifndef _WIN32
// "name->target" or "name=>other" (the arrow before any '=' of a content);
// false for any other entry.
bool LayLink(const TempFolder& folder, const std::string& entry) {
  const auto equals = entry.find('=');
  const auto symbolic = entry.find("->");
  const bool hard = equals != std::string::npos && entry.compare(equals, 2, "=>") == 0;
  if (!hard && !(symbolic < equals)) return false;
  const auto arrow = hard ? equals : symbolic;
  const std::string name = folder.Path(entry.substr(0, arrow));
  const std::string target = entry.substr(arrow + 2);
  const int made = hard ? link(folder.Path(target).c_str(), name.c_str())
                        : symlink(target.c_str(), name.c_str());
  if (made != 0) throw std::runtime_error("cannot make " + entry);
  return true;
}
#else
bool LayLink(const TempFolder&, const std::string&) { return false; }
#endif

}  // namespace

void Lay(const TempFolder& folder, const std::vector<std::string>& entries) {
  for (const std::string& entry : entries) {
    if (LayLink(folder, entry)) continue;
    if (entry.back() == '/') {
      folder.MakeFolder(entry.substr(0, entry.size() - 1));
    } else {
      const auto equals = entry.find('=');
      folder.MakeFile(entry.substr(0, equals), entry.substr(equals + 1));
    }
  }
}

std::vector<std::string> Drop(const TempFolder& folder, const std::vector<std::string>& dropped,
                              const std::string& suffix) {
  NativeFileSystem files;
  return Drop(folder.Root(), dropped, suffix, files);
}

std::vector<std::string> Drop(const std::string& root, const std::vector<std::string>& dropped,
                              const std::string& suffix, FileSystem& files) {
  // The FileListText: one path alone, or each path followed by CR LF.
  std::string list;
  for (const std::string& name : dropped)
    list += TempFolder::PathIn(root, name) + (dropped.size() == 1 ? "" : "\r\n");
  TypedSuffix typed(suffix);
  Notices notices;
  RenameDroppedFiles(list.c_str(), {files, typed, notices, kNativePaths});
  return notices.texts;
}

}  // namespace batch::testing
