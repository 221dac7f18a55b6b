// SPDX-License-Identifier: MIT
// The drop target's decisions against scripted dragged data: what is tested,
// what is read, which events are raised, in which order, with which text.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "shell/drop/DropTarget.h"
#include "tests/support/FatalTrap.h"
#include "tests/support/QueuedEvents.h"
#include "tests/support/ScriptedData.h"

namespace batch {
namespace {

using testing::KindName;
using testing::Log;
using testing::ScriptedData;

// Every raised event must carry this identifier, because Raised checks it with EXPECT_EQ, so a
// delivery from any other component fails the test.
constexpr ComponentId kTargetId = 7;

// A platform whose registration succeeds or not, and which records what it
// was asked and what the target had stored by then.
class ScriptedTarget final : public DropTarget {
 public:
  // The registers flag becomes the platform hook's answer, and refusalReachesSource goes to
  // DropTarget; the Fixture defaults it to true, and the last drop test passes false.
  ScriptedTarget(const DropTargetSettings& settings, EventSink& events, bool registers,
                 bool refusalReachesSource)
      : DropTarget(settings, events, kTargetId, refusalReachesSource), registers_(registers) {}
  // These are the windows handed to the platform hook, in call order; the register test expects a
  // single entry after three RegisterDropWindow calls.
  std::vector<NativeHandle> asked;
  // This is what RegisteredWindow() returned from inside the hook, and it stays 0 if the hook
  // never runs; the register test expects the window here whether or not the platform accepts.
  NativeHandle storedWhenAsked = 0;

 private:
  // RegisterDropWindow reaches this hook, and the hook's return value is what RegisterDropWindow
  // reports the first time.
  bool RegisterWithPlatform(NativeHandle window) override {
    asked.push_back(window);
    storedWhenAsked = RegisteredWindow();
    return registers_;
  }
  bool registers_;
};

// Sets the accept flag for each kind in the set and leaves the rest as a default
// DropTargetSettings has them; an empty set is the "nothing switched on" case.
DropTargetSettings Accepting(std::set<DropKind> kinds) {
  DropTargetSettings settings;
  // Each flag is indexed by the kind's enum value, so the accept array needs a slot for every
  // DropKind.
  for (DropKind kind : kinds) settings.accept[static_cast<int>(kind)] = true;
  return settings;
}

// A std::set is ordered by enum value, which is not the order the target tests kinds in; the
// DragEnter cases show text, files, url, html.
const std::set<DropKind> kEveryKind = {DropKind::Text, DropKind::Html, DropKind::Url, DropKind::Files};

// Every event raised, as this control's, with its text and left-out items:
// "raise files:<text> [item|reason|position]".
std::string Raised(ComponentId component, std::int32_t event, TextRef text,
                   std::span<const LeftOutItem> leftOut) {
  // The event number is then read as a DropKind, so this log assumes the target raises each kind
  // under its own numeric value.
  EXPECT_EQ(component, kTargetId);
  std::string raised = std::string("raise ") + KindName(static_cast<DropKind>(event)) + ":" +
                       std::string(text.View());
  for (const LeftOutItem& item : leftOut) {
    raised += " [" + std::string(item.item.text.View()) + "|" + std::string(item.reason.View()) + "|" +
              std::to_string(item.position) + "]";
  }
  return raised;
}

// The one Log is shared by ScriptedData and the event callback, so a single vector shows offers,
// reads, the answer and raises in the order they really happened.
struct Fixture {
  // By default registration succeeds and the source hears refusals; tests override these only for
  // the register and move cases.
  explicit Fixture(std::set<DropKind> switchedOn, bool registers = true, bool refusalReachesSource = true)
      : target(Accepting(switchedOn), events, registers, refusalReachesSource) {}
  // A drop as the platform makes it: the source is answered, then the
  // window's loop runs what the drop raised.
  bool Drop(DraggedData& data, DropKeys keys, DropEffects& effect) {
    // target.Drop only queues its events, so nothing has been raised yet when it returns.
    const bool taken = target.Drop(data, keys, effect);
    // Logging "answered" before RunLater is what lets tests assert that every raise comes after
    // the source was answered.
    log.push_back("answered");
    // Queued raises are delivered here, each one running duringHandler before the next raise is
    // logged.
    events.RunLater();
    return taken;
  }
  Log log;
  // Called inside each event's delivery, as a handler would be.
  std::function<void(TextRef)> duringHandler;
  // QueuedEvents holds each delivery until RunLater, then formats it into the log and calls
  // duringHandler, which is why "handler done" follows its own raise and precedes the next.
  testing::QueuedEvents events{[this](ComponentId component, std::int32_t event, TextRef text,
                                      std::span<const LeftOutItem> leftOut) {
    log.push_back(Raised(component, event, text, leftOut));
    if (duringHandler) duringHandler(text);
  }};
  // The target must be declared after events: members are built in declaration order, and the
  // target's constructor takes events by reference.
  ScriptedTarget target;
};

TEST(DropTargetDragEnter, TestsSwitchedOnKindsInOrderUntilOneIsOffered) {
  const struct {
    const char* name;
    std::set<DropKind> switchedOn, offered;
    bool accepting;
    Log asked;
  } cases[] = {
      {"the tool's target, files offered", {DropKind::Files}, kEveryKind, true, {"offers files"}},
      {"the tool's target, only text offered", {DropKind::Files}, {DropKind::Text}, false, {"offers files"}},
      {"every switch, nothing offered", kEveryKind, {}, false,
       {"offers text", "offers files", "offers url", "offers html"}},
      {"every switch, html offered", kEveryKind, {DropKind::Html}, true,
       {"offers text", "offers files", "offers url", "offers html"}},
      {"every switch, url and files offered", kEveryKind, {DropKind::Url, DropKind::Files}, true,
       {"offers text", "offers files"}},
      {"nothing switched on", {}, kEveryKind, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.switchedOn);
    // The same set is both offered and delivered, so only the offer queries ("offers …") can
    // differ between cases.
    ScriptedData data(&f.log, c.offered, c.offered);
    // With no keys held and copy allowed, the rule picks copy, so an accepting target answers
    // kEffectCopy and a refusing one kEffectNone.
    DropEffects effect = kEffectCopy | kEffectMove;
    f.target.DragEnter(data, 0, effect);
    EXPECT_EQ(f.target.Accepting(), c.accepting);
    EXPECT_EQ(effect, c.accepting ? kEffectCopy : kEffectNone);
    // Testing stops at the first switched-on kind that is offered; with url and files offered it
    // ends after "offers files", the second in order, and nothing is read at entry.
    EXPECT_EQ(f.log, c.asked);
  }
}

TEST(DropTargetDrag, SwitchesChangedByNumberCountFromTheNextDrag) {
  Fixture f({DropKind::Files});
  ScriptedData text(&f.log, {DropKind::Text}, {DropKind::Text});
  DropEffects effect = kEffectCopy;
  f.target.DragEnter(text, 0, effect);
  EXPECT_FALSE(f.target.Accepting());

  // These switches are set by number on the live settings, while the current drag keeps the answer
  // it got at entry.
  f.target.Settings().SetSwitch(0, true);
  f.target.Settings().SetSwitch(3, false);
  // Accepting is not recomputed when a switch changes; only the next DragEnter reads the new
  // switches.
  EXPECT_FALSE(f.target.Accepting());
  effect = kEffectCopy;
  f.target.DragEnter(text, 0, effect);
  // Drop reports false here as in every drop in this file, so the raised text in the log is what
  // shows the data was taken.
  EXPECT_FALSE(f.Drop(text, 0, effect));
  EXPECT_EQ(f.log.back(), "raise text:<text>");
}

TEST(DropTargetDrag, KeepsTheAnswerOfEntryUntilLeaveAndAcrossDrops) {
  Fixture f({DropKind::Files});
  ScriptedData files(&f.log, {DropKind::Files}, {DropKind::Files});
  // Only a move is allowed and no key is held, so the rule picks move.
  DropEffects effect = kEffectMove;
  f.target.DragEnter(files, 0, effect);

  effect = kEffectCopy | kEffectMove;
  // DragOver reuses the answer from entry without asking the data again; Shift with copy and move
  // allowed gives move.
  f.target.DragOver(kKeyShift, effect);
  EXPECT_EQ(effect, kEffectMove);
  effect = kEffectMove;
  // Again only a move is allowed with no key, so the drop is taken as a move and the files are
  // read.
  EXPECT_FALSE(f.Drop(files, 0, effect));
  // A drop does not end the drag's answer; only DragLeave below clears it.
  EXPECT_TRUE(f.target.Accepting());

  f.target.DragLeave();
  EXPECT_FALSE(f.target.Accepting());
  effect = kEffectCopy;
  f.target.DragOver(0, effect);
  EXPECT_EQ(effect, kEffectNone);
  // There is one offer query for the whole drag, so neither DragOver nor the drop tested the data
  // again.
  EXPECT_EQ(f.log, (Log{"offers files", "read files", "answered", "raise files:C:\\a.txt"}));
}

TEST(DropTargetDrop, ReadsEveryDeliveredKindThenRaisesThemInOrderOnceAnswered) {
  Fixture f(kEveryKind);
  ScriptedData data(&f.log, kEveryKind, {DropKind::Text, DropKind::Url, DropKind::Files},
                    {"C:\\d\\a.txt", "C:\\d\\b"});
  // This records when each handler runs, so the log proves each raise has finished its handler
  // before the next one starts.
  f.duringHandler = [&](TextRef) { f.log.push_back("handler done"); };
  DropEffects effect = kEffectCopy | kEffectLink;
  f.target.DragEnter(data, 0, effect);
  // The log is cleared so that only what the drop itself does is compared.
  f.log.clear();

  effect = kEffectLink;
  // Only link is allowed with no key held, and the rule falls through copy and move to link.
  EXPECT_FALSE(f.Drop(data, 0, effect));
  EXPECT_EQ(effect, kEffectLink);
  // Reads go text, html, url, files, which is not the order kinds are tested at entry; a kind
  // offered but not delivered is read, then skipped without a raise.
  EXPECT_EQ(f.log, (Log{"read text",
                        "read html",  // offered but not delivered: skipped silently
                        "read url", "read files", "answered",
                        "raise text:<text>", "handler done", "raise url:<url>", "handler done",
                        "raise files:C:\\d\\a.txt\r\nC:\\d\\b\r\n", "handler done"}));
}

TEST(DropTargetDrop, TurnsNewDragsAwayUntilWhatItRaisedHasRun) {
  Fixture f({DropKind::Files});
  ScriptedData data(&f.log, {DropKind::Files}, {DropKind::Files}, {"/d/a"});
  DropEffects effect = kEffectCopy;
  f.target.DragEnter(data, 0, effect);
  // Calling target.Drop directly, without the Fixture, leaves the raise queued, which is the state
  // where the target refuses new drags.
  EXPECT_FALSE(f.target.Drop(data, 0, effect));  // answered; the handler is still to run
  f.log.clear();

  effect = kEffectCopy;
  // While the first drop's raise is pending, entry is refused without even asking what the data
  // offers.
  f.target.DragEnter(data, 0, effect);
  EXPECT_EQ(effect, kEffectNone);
  EXPECT_FALSE(f.target.Accepting());
  effect = kEffectCopy;
  EXPECT_FALSE(f.target.Drop(data, 0, effect));
  EXPECT_EQ(effect, kEffectNone);
  EXPECT_EQ(f.log, Log{});  // nothing asked of the second drag, nothing read

  // Only the first drop's raise comes out, so the refused drop queued nothing.
  f.events.RunLater();
  EXPECT_EQ(f.log, Log{"raise files:/d/a"});
  effect = kEffectCopy;
  // Once the queue is empty, a new drag is accepted with copy again.
  f.target.DragEnter(data, 0, effect);
  EXPECT_EQ(effect, kEffectCopy);
}

// Each refusal comes from the effect rule or from the kind switches, and each one must leave the
// log empty: no reads and no raise.
TEST(DropTargetDrop, ReadsAndRaisesNothingWhenTheRuleRefuses) {
  const struct {
    const char* name;
    std::set<DropKind> offered;
    DropKeys keys;
    DropEffects allowed;
  } cases[] = {
      {"Ctrl and Shift", {DropKind::Files}, kKeyControl | kKeyShift, kEffectCopy | kEffectMove | kEffectLink},
      {"Ctrl without copy allowed", {DropKind::Files}, kKeyControl, kEffectMove},
      {"nothing allowed", {DropKind::Files}, 0, kEffectNone},
      {"text only: not accepted", {DropKind::Text}, 0, kEffectCopy},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f({DropKind::Files});
    ScriptedData data(&f.log, c.offered, c.offered);
    DropEffects effect = c.allowed;
    f.target.DragEnter(data, c.keys, effect);
    // Entry's offer query is cleared, so the empty-log check covers only the drop.
    f.log.clear();
    effect = c.allowed;
    EXPECT_FALSE(f.target.Drop(data, c.keys, effect));
    EXPECT_EQ(effect, kEffectNone);
    EXPECT_EQ(f.log, Log{});
  }
}

TEST(DropTargetDrop, HandsTheLeftOutItemsBesideTheFileList) {
  Fixture f({DropKind::Files});
  ScriptedData data(&f.log, {DropKind::Files}, {DropKind::Files}, {"/d/a", "/d/b"});
  // ScriptedData supplies each item's reason as "why"; the positions 0 and 2 reach the handler
  // just as given.
  data.leftOut = {{"http://h/x", 0}, {"file:///d/%", 2}};
  DropEffects effect = kEffectCopy;
  f.target.DragEnter(data, 0, effect);
  EXPECT_FALSE(f.Drop(data, 0, effect));
  EXPECT_EQ(f.log.back(), "raise files:/d/a\r\n/d/b\r\n [http://h/x|why|0] [file:///d/%|why|2]");

  // With no paths but a left-out item, the event is still raised, carrying empty text and the
  // item.
  ScriptedData onlyLeftOut(&f.log, {DropKind::Files}, {DropKind::Files}, {});
  onlyLeftOut.leftOut = {{"http://h/x", 0}};
  f.target.DragEnter(onlyLeftOut, 0, effect);
  EXPECT_FALSE(f.Drop(onlyLeftOut, 0, effect));
  EXPECT_EQ(f.log.back(), "raise files: [http://h/x|why|0]");
}

TEST(DropTargetDrop, RaisesGotFileWithTheEmptyTextForAnEmptyList) {
  Fixture f({DropKind::Files});
  ScriptedData data(&f.log, {DropKind::Files}, {DropKind::Files}, {});
  DropEffects effect = kEffectCopy;
  f.target.DragEnter(data, 0, effect);
  EXPECT_FALSE(f.Drop(data, 0, effect));
  // An empty file list still raises the event, with empty text.
  EXPECT_EQ(f.log.back(), "raise files:");
}

TEST(DropTargetDrop, LendsTheHandlerAnExactBufferReleasedWhenItReturns) {
  Fixture f({DropKind::Files});
  ScriptedData data(&f.log, {DropKind::Files}, {DropKind::Files}, {"C:\\d\\a.txt"});
  DropEffects effect = kEffectCopy;
  f.target.DragEnter(data, 0, effect);

  // This counts every storage request and release made while it is in scope.
  testing::CountingStorage storage;
  int releasesDuringHandler = -1;
  f.duringHandler = [&](TextRef) {
    // A single path gets no line break, so the block is its 10 bytes plus the terminating zero.
    EXPECT_EQ(storage.lastRequestBytes, 11u);  // the path's 10 bytes and the zero
    releasesDuringHandler = storage.releases;
  };
  EXPECT_FALSE(f.Drop(data, 0, effect));
  EXPECT_EQ(storage.releases, storage.requests);
  EXPECT_LT(releasesDuringHandler, storage.requests);
}

TEST(DropTargetDrop, StorageRefusedForTheEventTextIsTheFatalStorageReport) {
  Fixture f({DropKind::Files});
  testing::CountingStorage storage;
  ScriptedData data(&f.log, {DropKind::Files}, {DropKind::Files}, {"C:\\d\\a.txt"});
  // Once the paths are delivered, no text for the event can be had.
  data.afterRead = [&] { storage.refusing = true; };
  DropEffects effect = kEffectCopy;
  f.target.DragEnter(data, 0, effect);
  f.log.clear();

  // The trap turns the fatal storage report into a thrown FatalReported, so the test can catch it
  // instead of ending.
  testing::FatalTrap trap;
  try {
    EXPECT_FALSE(f.target.Drop(data, 0, effect));
    FAIL() << "the drop went on";
  } catch (const testing::FatalReported& report) {
    EXPECT_EQ(report.message, "分配 11 字节内存失败!");
  }
  // The paths were read, but nothing was raised, so the fatal report comes before any event is
  // queued.
  EXPECT_EQ(f.log, Log{"read files"});
}

TEST(DropTargetPaste, TakesTheClipboardsFilesAsADropWouldAndLeavesTextToTheBox) {
  const struct {
    const char* name;
    std::set<DropKind> switchedOn, offered;
    bool busy;
    bool taken;
    Log log;
  } cases[] = {
      {"files", {DropKind::Files}, {DropKind::Files, DropKind::Text}, false, true,
       {"offers files", "read files", "answered", "raise files:/d/a\r\n/d/b\r\n"}},
      {"only text: an ordinary paste", {DropKind::Files}, {DropKind::Text}, false, false, {"offers files", "answered"}},
      {"files not switched on", {DropKind::Text}, {DropKind::Files}, false, false, {"answered"}},
      {"files while a drop runs: not taken, never text", {DropKind::Files}, {DropKind::Files}, true, true,
       {"offers files", "answered"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f(c.switchedOn);
    // A queued delivery makes the target look busy with an earlier drop; in that case the paste is
    // still taken, so the box does not paste text, but nothing is read or raised.
    if (c.busy) f.events.DeliverLater(0, [] {});
    ScriptedData clipboard(&f.log, c.offered, c.offered, {"/d/a", "/d/b"});
    // Files not switched on are not even asked about, while text alone is asked about but not
    // taken, leaving the box to paste it as usual.
    EXPECT_EQ(f.target.PasteFiles(clipboard), c.taken);
    f.log.push_back("answered");
    f.events.RunLater();
    EXPECT_EQ(f.log, c.log);
  }
}

TEST(DropTargetDrop, WhereTheSourceHearsNoRefusalAMoveIsNeverAgreedNorDropped) {
  const struct {
    const char* name;
    DropKeys keys;
    DropEffects allowed, agreed;
    bool raised;
  } cases[] = {
      {"Shift, copy allowed too: a copy", kKeyShift, kEffectCopy | kEffectMove, kEffectCopy, true},
      {"no key, only a move allowed: nothing", 0, kEffectMove, kEffectNone, false},
      {"Shift, only a move allowed: nothing", kKeyShift, kEffectMove, kEffectNone, false},
      {"no key, copy allowed: a copy", 0, kEffectCopy | kEffectMove, kEffectCopy, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The third argument is false, so the source never hears a refusal.
    Fixture f({DropKind::Files}, true, false);
    ScriptedData data(&f.log, {DropKind::Files}, {DropKind::Files});
    DropEffects effect = c.allowed;
    f.target.DragEnter(data, c.keys, effect);
    // Shift with copy and move allowed makes the rule choose move, which is then agreed as copy;
    // when only move is allowed the answer is none.
    EXPECT_EQ(effect, c.agreed);
    effect = c.allowed;
    f.target.DragOver(c.keys, effect);
    EXPECT_EQ(effect, c.agreed);
    effect = c.allowed;
    EXPECT_FALSE(f.Drop(data, c.keys, effect));
    EXPECT_EQ(effect, c.agreed);
    // Only the cases agreed as copy read and raise the default path.
    EXPECT_EQ(f.log.back() == "raise files:C:\\a.txt", c.raised);
  }
}

TEST(DropTargetRegisterDropWindow, AsksThePlatformOnceAndKeepsTheWindow) {
  for (bool platformAccepts : {true, false}) {
    SCOPED_TRACE(platformAccepts);
    Fixture f({DropKind::Files}, platformAccepts);
    // The first call returns the platform's answer.
    EXPECT_EQ(f.target.RegisterDropWindow(0x1234), platformAccepts);
    // The window is stored before the platform is asked, so the hook sees it even when the
    // platform then refuses.
    EXPECT_EQ(f.target.storedWhenAsked, 0x1234u);
    // Every later call, including one with a different window, returns false without asking the
    // platform.
    EXPECT_FALSE(f.target.RegisterDropWindow(0x1234));
    EXPECT_FALSE(f.target.RegisterDropWindow(0x5678));
    EXPECT_EQ(f.target.asked, std::vector<NativeHandle>{0x1234});
    // The first window stays stored even when the platform refused it.
    EXPECT_EQ(f.target.RegisteredWindow(), 0x1234u);
  }
}

}  // namespace
}  // namespace batch
