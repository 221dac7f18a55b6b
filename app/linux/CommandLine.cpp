// SPDX-License-Identifier: MIT
#include "app/linux/CommandLine.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace batch {
namespace {

struct Texts {
  const char* usage;
  const char* no_display;
};

constexpr Texts kEnglish{
    "Usage: batch-suffix [--help | --version]\n"
    "Opens a small window: type a new suffix into it, then drag files and\n"
    "folders onto it, and each of them gets that suffix. Other arguments are\n"
    "ignored. See batch-suffix(1).\n",
    "batch-suffix: cannot open the window: no display could be reached "
    "(is DISPLAY or WAYLAND_DISPLAY set?)\n"};

constexpr Texts kChinese{
    "用法：batch-suffix [--help | --version]\n"
    "打开一个小窗口：在框中输入新的后缀，再把文件和文件夹拖入窗口，它们就改为这个后缀。\n"
    "其他参数一概忽略。详见 batch-suffix(1)。\n",
    "batch-suffix：无法打开窗口：连接不到显示服务器（是否设置了 DISPLAY 或 WAYLAND_DISPLAY？）\n"};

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
const char* no_display_line = nullptr;
QtMessageHandler previous_handler = nullptr;

void HoldReport(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    // Qt has found no window system it can use and would abort now; the
    // reports held so far only tell the same at length.
    std::fputs(no_display_line, stderr);
    std::fflush(nullptr);
    std::_Exit(1);
  }
  held_reports.push_back({type, context.file, context.line, context.function, context.category, text});
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      std::fputs(UserTexts().usage, stdout);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("batch-suffix %s\n", BATCH_SUFFIX_VERSION);
      return 0;
    }
  }
  return std::nullopt;
}

StartupReports::StartupReports() {
  holding = true;
  no_display_line = UserTexts().no_display;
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
