#include <gtest/gtest.h>

#include "platform/headless/headless_front_end.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "tests/support/test_machine.h"

namespace orb::platform {
namespace {

constexpr auto kPersonTyping = HeadlessFrontEnd::Typing::kEmptyPollBetweenKeys;

// A machine whose keys come from the front end's script, typed as typing says; its clock and
// command interpreter go unused.
struct Scripted {
  explicit Scripted(HeadlessFrontEnd::Typing typing) : front(machine, typing) {}
  FixedClock clock{DateTime{}};
  testing::RecordingShell shell;
  Machine machine{clock, shell};
  HeadlessFrontEnd front;
};

TEST(HeadlessKeyboard, TypedKeysArriveWithAnEmptyPollBetween) {
  Scripted pc(kPersonTyping);
  pc.front.Type({"a", keys::kUp});
  EXPECT_EQ(pc.machine.Inkey(), "a");
  EXPECT_EQ(pc.machine.Inkey(), "");  // a person is slower than the poll
  EXPECT_EQ(pc.machine.Inkey(), keys::kUp);
  EXPECT_EQ(keys::kUp, std::string("\0H", 2));
}

TEST(HeadlessKeyboard, KeysTypedAheadArriveOneOnEveryPoll) {
  Scripted pc(HeadlessFrontEnd::Typing::kKeyOnEveryPoll);
  pc.front.Type({"a", "a", keys::kUp});
  EXPECT_EQ(pc.machine.Inkey(), "a");
  EXPECT_EQ(pc.machine.Inkey(), "a");
  EXPECT_EQ(pc.machine.Inkey(), keys::kUp);
  EXPECT_EQ(pc.machine.Inkey(), "");
}

TEST(HeadlessKeyboard, TypeAheadKeysAreQueuedTogether) {
  Scripted pc(kPersonTyping);
  pc.front.TypeAhead({"x", "x"});
  EXPECT_EQ(pc.machine.Inkey(), "x");
  EXPECT_EQ(pc.machine.Inkey(), "x");
}

// A scripted animation: each passing frame ends one timed wait without a key, the keys typed
// between frames end one with the key, and a wait for a key lets the frames before it pass.
TEST(HeadlessKeyboard, TimedWaitsEndOnThePassingFramesOrOnAKey) {
  Scripted pc(kPersonTyping);
  pc.front.PassFrames(2);
  pc.front.Type("a");
  pc.front.PassFrames(3);
  pc.front.Type("b");
  constexpr std::chrono::milliseconds kFrame{100};
  EXPECT_FALSE(pc.machine.WaitForKeyFor(kFrame));
  EXPECT_EQ(pc.machine.Inkey(), "");  // a poll takes no frame's time
  EXPECT_FALSE(pc.machine.WaitForKeyFor(kFrame));
  EXPECT_TRUE(pc.machine.WaitForKeyFor(kFrame));
  EXPECT_TRUE(pc.machine.WaitForKeyFor(kFrame));  // the key is still waiting
  EXPECT_EQ(pc.machine.Inkey(), "a");
  EXPECT_FALSE(pc.machine.WaitForKeyFor(kFrame));
  EXPECT_EQ(pc.machine.ReadKey(), "b");  // the two frames left pass during the wait
  EXPECT_EQ(pc.front.keys_left(), 0u);
  EXPECT_THROW(pc.machine.WaitForKeyFor(kFrame), ScriptEnded);
}

// Without a front end no key can come: the wait is the frame's time, slept on the clock.
TEST(HeadlessKeyboard, TimedWaitWithoutAFrontEndSleepsItsTime) {
  FixedClock clock{DateTime{}};
  testing::RecordingShell shell;
  Machine machine{clock, shell};
  EXPECT_FALSE(machine.WaitForKeyFor(std::chrono::milliseconds(40)));
  ASSERT_EQ(clock.sleeps().size(), 1u);
  EXPECT_EQ(clock.sleeps()[0], std::chrono::milliseconds(40));
  machine.keyboard.Push("k");
  EXPECT_TRUE(machine.WaitForKeyFor(std::chrono::milliseconds(40)));
  EXPECT_EQ(clock.sleeps().size(), 1u);
}

TEST(HeadlessKeyboard, WaitingPastTheEndOfTheScriptEndsTheRun) {
  Scripted pc(kPersonTyping);
  pc.front.Type("q");
  EXPECT_EQ(pc.machine.ReadKey(), "q");
  EXPECT_EQ(pc.machine.Inkey(), "");
  EXPECT_THROW(pc.machine.ReadKey(), ScriptEnded);
}

// With a limit, a program left polling once the script has run out ends after that many polls,
// as one left waiting does at once.
TEST(HeadlessKeyboard, PollingPastTheEndOfTheScriptEndsTheRunAfterTheLimit) {
  Scripted pc(kPersonTyping);
  pc.front.EndScriptAfterIdlePolls(3);
  pc.front.Type("q");
  EXPECT_EQ(pc.machine.Inkey(), "q");
  for (int poll = 1; poll <= 4; ++poll) EXPECT_EQ(pc.machine.Inkey(), "") << poll;
  EXPECT_THROW(pc.machine.Inkey(), ScriptEnded);
}

TEST(Keys, BiosCodesOfCharactersAndExtendedKeys) {
  EXPECT_EQ(keys::BiosCode("A"), 65);
  EXPECT_EQ(keys::BiosCode(keys::kDown), 80 * 256);
  EXPECT_EQ(keys::BiosCode(keys::Extended(keys::Scan::F1)), 59 * 256);
}

// The BIOS view: a poll that leaves the key queued, and the key in AX form, the scan code in
// the high byte for keys without a character.
TEST(HeadlessKeyboard, TheBiosServicePollsWithoutTakingAndReadsKeysInAxForm) {
  Scripted pc(kPersonTyping);
  pc.front.Type({"a", keys::Extended(keys::Scan::CtrlPageUp), "\x82"});
  EXPECT_TRUE(pc.machine.KeyWaiting());
  EXPECT_TRUE(pc.machine.KeyWaiting());  // still there
  EXPECT_EQ(pc.machine.ReadBiosKey(), 'a');
  EXPECT_FALSE(pc.machine.KeyWaiting());  // the empty poll between two typed keys
  EXPECT_EQ(pc.machine.ReadBiosKey(), 0x8400);
  EXPECT_EQ(pc.machine.ReadBiosKey(), 0x82);
  EXPECT_THROW(pc.machine.ReadBiosKey(), ScriptEnded);
}

// A click takes its place among the keys typed around it and reads as a key no keyboard gives;
// its cell comes with it, and stays known to a reader of plain keys (the BIOS path) until the
// next click is taken.
TEST(HeadlessKeyboard, AClickQueuesInOrderWithTheKeysAndCarriesItsCell) {
  Scripted pc(HeadlessFrontEnd::Typing::kKeyOnEveryPoll);
  pc.front.Type("a");
  pc.front.Click(1, 9);
  pc.front.Type("\r");
  pc.front.Click(25, 80);
  EXPECT_FALSE(pc.machine.last_click());
  const KeyEvent a = pc.machine.ReadKeyEvent();
  EXPECT_EQ(a.key, "a");
  EXPECT_FALSE(a.click);
  const KeyEvent click = pc.machine.ReadKeyEvent();
  EXPECT_EQ(click.key, keys::kClick);
  EXPECT_EQ(click.click, (Click{1, 9}));
  EXPECT_EQ(pc.machine.ReadKey(), "\r");
  EXPECT_EQ(pc.machine.last_click(), (Click{1, 9}));
  EXPECT_EQ(pc.machine.ReadBiosKey(), keys::BiosCode(keys::kClick));
  EXPECT_EQ(pc.machine.last_click(), (Click{25, 80}));
}

}  // namespace
}  // namespace orb::platform
