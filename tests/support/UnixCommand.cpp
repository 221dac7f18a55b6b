// SPDX-License-Identifier: MIT
#include "tests/support/UnixCommand.h"

#include <windows.h>

#include <memory>
#include <stdexcept>

#include "tests/support/Wait.h"

namespace batch::testing {
namespace {

// Single quotes keep every byte but the quote itself.
std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

std::string UnixPath(const std::string& windowsPath) {
  using ToUnix = char*(CDECL*)(const wchar_t*);
  static const auto toUnix = reinterpret_cast<ToUnix>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_unix_file_name")));
  if (toUnix == nullptr) throw std::runtime_error("not running under Wine");
  const int length = MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(length), L'\0');
  MultiByteToWideChar(CP_ACP, 0, windowsPath.c_str(), -1, wide.data(), length);
  char* unix = toUnix(wide.c_str());
  if (unix == nullptr) throw std::runtime_error("no Linux path for " + windowsPath);
  std::string path = unix;
  HeapFree(GetProcessHeap(), 0, unix);
  return path;
}

}  // namespace

std::string UnixPathArgument(const std::string& windowsPath) { return Quoted(UnixPath(windowsPath)); }

UnixCommand::UnixCommand(const std::string& command) {
  const std::string output = UnixPathArgument(results_.Path("output"));
  const std::string code = UnixPathArgument(results_.Path("code"));
  // The code is written under another name and then moved: once the file is
  // there, it is whole.
  const std::string script =
      "(" + command + ") >" + output + " 2>&1; echo $? >" + code + ".part && mv " + code + ".part " + code;
  std::string commandLine = "sh -c \"" + script + "\"";
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA("Z:\\bin\\sh", commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process))
    throw std::runtime_error("cannot start sh: error " + std::to_string(GetLastError()));
  // A Linux process comes without handles; close any all the same.
  if (process.hThread != nullptr) CloseHandle(process.hThread);
  if (process.hProcess != nullptr) CloseHandle(process.hProcess);
}

std::optional<CommandEnd> UnixCommand::Wait(std::chrono::milliseconds timeout) {
  if (!WaitUntil([&] { return results_.Exists("code"); }, timeout)) return std::nullopt;
  return CommandEnd{std::stoi(results_.Read("code")), results_.Read("output")};
}

}  // namespace batch::testing
