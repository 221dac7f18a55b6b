// SPDX-License-Identifier: MIT
#include "app/linux/CommandLine.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace batch {
namespace {

struct Texts {
  const char* usage;
  const char* unknown_option;  // the option
  // Why the window could not open, after the prefix; each %s is filled in
  // the order the names appear in the English text.
  const char* prefix;
  const char* no_display;
  const char* plugin_missing;       // the platform
  const char* plugin_in_package;    // the platform, the package
  const char* display_absent;       // the display, the platform
  const char* display_refused;      // the display, the platform
};

constexpr Texts kEnglish{
    "Usage: batch-suffix [--suffix=SUFFIX] [--] [PATH...]\n"
    "       batch-suffix --help | --version\n"
    "Opens a small window: type a new suffix into it, then drag files and\n"
    "folders onto it, or copy them and press Ctrl+V in it, and each of them\n"
    "gets that suffix (with the box empty, a.txt becomes a.).\n"
    "PATHs given here wait in the window until you type a suffix and press\n"
    "Enter; closing the window renames nothing. With --suffix=SUFFIX they get\n"
    "that suffix as soon as the window shows, and Ctrl+Z takes them back.\n"
    "Relative paths start from the current folder; after -- every argument\n"
    "is a path.\n"
    "So that Ctrl+Z can take them back, even after a crash, the renames of\n"
    "the 20 newest batches are recorded in $XDG_STATE_HOME/batch-suffix\n"
    "(~/.local/state/batch-suffix); deleting that folder forgets them.\n"
    "See batch-suffix(1).\n",
    "batch-suffix: unknown option '%s' (see batch-suffix --help)\n",
    "batch-suffix: cannot open the window: ",
    "no display could be reached (is DISPLAY or WAYLAND_DISPLAY set?)",
    "the Qt platform plugin \"%s\" is not installed",
    "the Qt platform plugin \"%s\" is not installed (install the package %s)",
    "nothing answers at the display \"%s\" (%s)",
    "the display \"%s\" (%s) refused the connection"};

constexpr Texts kChinese{
    "用法：batch-suffix [--suffix=后缀] [--] [路径...]\n"
    "      batch-suffix --help | --version\n"
    "打开一个小窗口：在框中输入新的后缀，再把文件和文件夹拖入窗口，或者复制后在窗口中按 Ctrl+V，\n"
    "它们就改为这个后缀（框为空时，a.txt 改为 a.）。\n"
    "这里给出的路径在窗口中等待：输入后缀后按回车键即改名；关闭窗口则什么也不改。\n"
    "给出 --suffix=后缀 时，窗口一出现就改为这个后缀，按 Ctrl+Z 可以撤销。\n"
    "相对路径从当前文件夹算起；-- 之后的每个参数都是路径。\n"
    "为了能用 Ctrl+Z 撤销（程序出错后也能），最近 20 次改名记录在 $XDG_STATE_HOME/batch-suffix\n"
    "（~/.local/state/batch-suffix）里；删除这个文件夹即清除全部记录。详见 batch-suffix(1)。\n",
    "batch-suffix：未知选项“%s”（参见 batch-suffix --help）\n",
    "batch-suffix：无法打开窗口：",
    "连接不到显示服务器（是否设置了 DISPLAY 或 WAYLAND_DISPLAY？）",
    "没有安装 Qt 平台插件“%s”",
    "没有安装 Qt 平台插件“%s”（请安装软件包 %s）",
    "显示服务器“%s”（%s）没有应答",
    "显示服务器“%s”（%s）拒绝了连接"};

// The language of messages as the user set it (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG); Qt reads it without an application object.
const Texts& UserTexts() {
  const QStringList languages = QLocale::system().uiLanguages();
  return !languages.isEmpty() && languages.front().startsWith(QLatin1String("zh")) ? kChinese
                                                                                   : kEnglish;
}

// A report as Qt gave it. The context's strings are Qt's own literals,
// which outlive the hold.
struct HeldReport {
  QtMsgType type;
  const char* file;
  int line;
  const char* function;
  const char* category;
  QString text;
};

// The report handler is a plain function, so its state is global: one
// StartupReports at a time, in main().
std::vector<HeldReport> held_reports;
bool holding = false;
std::string failure_line;
QtMessageHandler previous_handler = nullptr;

void HoldReport(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Qt has found no window system it can use and would abort now; the
    // reports held so far only tell the same at length.
    std::fputs(failure_line.c_str(), stderr);
    std::fflush(nullptr);
    std::_Exit(1);
  }
  held_reports.push_back({type, context.file, context.line, context.function, context.category, text});
}

// The one line that tells why the window could not open.
std::string StartFailureLine(const StartFailure& cause) {
  const Texts& texts = UserTexts();
  const char* format = texts.no_display;
  const char* first = cause.platform.c_str();
  const char* second = cause.package.c_str();
  switch (cause.kind) {
    case StartFailureKind::NoDisplay: break;
    case StartFailureKind::PluginMissing:
      format = cause.package.empty() ? texts.plugin_missing : texts.plugin_in_package;
      break;
    case StartFailureKind::DisplayAbsent:
    case StartFailureKind::DisplayRefused:
      format = cause.kind == StartFailureKind::DisplayAbsent ? texts.display_absent : texts.display_refused;
      first = cause.address.c_str();
      second = cause.platform.c_str();
      break;
  }
  std::string line(std::snprintf(nullptr, 0, format, first, second) + 1, '\0');
  std::snprintf(line.data(), line.size(), format, first, second);
  line.pop_back();
  return texts.prefix + line + "\n";
}

}  // namespace

std::span<const HostOption> QtOptions() {
  // As QGuiApplication and QApplication take them, with one dash or two.
  static constexpr HostOption kOptions[] = {
      {"-platform", true}, {"--platform", true}, {"-platformpluginpath", true}, {"--platformpluginpath", true},
      {"-platformtheme", true}, {"--platformtheme", true}, {"-plugin", true}, {"--plugin", true},
      {"-qwindowgeometry", true}, {"--qwindowgeometry", true}, {"-qwindowicon", true}, {"--qwindowicon", true},
      {"-qwindowtitle", true}, {"--qwindowtitle", true}, {"-display", true}, {"--display", true},
      {"-name", true}, {"--name", true}, {"-style", true}, {"--style", true},
      {"-stylesheet", true}, {"--stylesheet", true}, {"-session", true}, {"--session", true},
      {"-reverse"}, {"--reverse"}, {"-nograb"}, {"--nograb"}, {"-dograb"}, {"--dograb"},
      {"-widgetcount"}, {"--widgetcount"}, {"-sync"}, {"--sync"},
  };
  return kOptions;
}

std::optional<int> AnswerCommandLine(const StartArguments& start) {
  switch (start.answer) {
    case StartAnswer::OpenWindow: return std::nullopt;
    case StartAnswer::Help: std::fputs(UserTexts().usage, stdout); return 0;
    case StartAnswer::Version: std::printf("batch-suffix %s\n", BATCH_SUFFIX_VERSION); return 0;
    case StartAnswer::UnknownOption:
      std::fprintf(stderr, UserTexts().unknown_option, start.unknownOption.c_str());
      return 2;
  }
  return std::nullopt;
}

StartupReports::StartupReports(const StartFailure& cause) {
  holding = true;
  failure_line = StartFailureLine(cause);
  previous_handler = qInstallMessageHandler(HoldReport);
}

void StartupReports::PassOn() {
  if (!holding) return;
  holding = false;
  qInstallMessageHandler(previous_handler);
  for (const HeldReport& report : held_reports) {
    const QMessageLogContext context(report.file, report.line, report.function, report.category);
    qt_message_output(report.type, context, report.text);
  }
  held_reports.clear();
}

}  // namespace batch
