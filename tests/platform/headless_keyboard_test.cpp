#include <gtest/gtest.h>

#include "platform/headless/headless_front_end.h"
#include "platform/keyboard.h"
#include "platform/keys.h"

namespace orb::platform {
namespace {

constexpr auto kPersonTyping = HeadlessFrontEnd::Typing::kEmptyPollBetweenKeys;

TEST(HeadlessKeyboard, TypedKeysArriveWithAnEmptyPollBetween) {
  Keyboard keyboard;
  HeadlessFrontEnd front(keyboard, kPersonTyping);
  front.Type({"a", keys::kUp});
  EXPECT_EQ(keyboard.Inkey(), "a");
  EXPECT_EQ(keyboard.Inkey(), "");  // a person is slower than the poll
  EXPECT_EQ(keyboard.Inkey(), keys::kUp);
  EXPECT_EQ(keys::kUp, std::string("\0H", 2));
}

TEST(HeadlessKeyboard, KeysTypedAheadArriveOneOnEveryPoll) {
  Keyboard keyboard;
  HeadlessFrontEnd front(keyboard, HeadlessFrontEnd::Typing::kKeyOnEveryPoll);
  front.Type({"a", "a", keys::kUp});
  EXPECT_EQ(keyboard.Inkey(), "a");
  EXPECT_EQ(keyboard.Inkey(), "a");
  EXPECT_EQ(keyboard.Inkey(), keys::kUp);
  EXPECT_EQ(keyboard.Inkey(), "");
}

TEST(HeadlessKeyboard, TypeAheadKeysAreQueuedTogether) {
  Keyboard keyboard;
  HeadlessFrontEnd front(keyboard, kPersonTyping);
  front.TypeAhead({"x", "x"});
  EXPECT_EQ(keyboard.Inkey(), "x");
  EXPECT_EQ(keyboard.Inkey(), "x");
}

TEST(HeadlessKeyboard, WaitingPastTheEndOfTheScriptEndsTheRun) {
  Keyboard keyboard;
  HeadlessFrontEnd front(keyboard, kPersonTyping);
  front.Type("q");
  EXPECT_EQ(keyboard.ReadKey(), "q");
  EXPECT_EQ(keyboard.Inkey(), "");
  EXPECT_THROW(keyboard.ReadKey(), ScriptEnded);
}

// With a limit, a program left polling once the script has run out ends after that many polls,
// as one left waiting does at once.
TEST(HeadlessKeyboard, PollingPastTheEndOfTheScriptEndsTheRunAfterTheLimit) {
  Keyboard keyboard;
  HeadlessFrontEnd front(keyboard, kPersonTyping);
  front.EndScriptAfterIdlePolls(3);
  front.Type("q");
  EXPECT_EQ(keyboard.Inkey(), "q");
  for (int poll = 1; poll <= 4; ++poll) EXPECT_EQ(keyboard.Inkey(), "") << poll;
  EXPECT_THROW(keyboard.Inkey(), ScriptEnded);
}

TEST(Keys, BiosCodesOfCharactersAndExtendedKeys) {
  EXPECT_EQ(keys::BiosCode("A"), 65);
  EXPECT_EQ(keys::BiosCode(keys::kDown), 80 * 256);
  EXPECT_EQ(keys::BiosCode(keys::Extended(keys::Scan::F1)), 59 * 256);
}

// The BIOS view: a poll that leaves the key queued, and the key in AX form, the scan code in
// the high byte for keys without a character.
TEST(HeadlessKeyboard, TheBiosServicePollsWithoutTakingAndReadsKeysInAxForm) {
  Keyboard keyboard;
  HeadlessFrontEnd front(keyboard, kPersonTyping);
  front.Type({"a", keys::Extended(keys::Scan::CtrlPageUp), "\x82"});
  EXPECT_TRUE(keyboard.KeyWaiting());
  EXPECT_TRUE(keyboard.KeyWaiting());  // still there
  EXPECT_EQ(keyboard.ReadBiosKey(), 'a');
  EXPECT_FALSE(keyboard.KeyWaiting());  // the empty poll between two typed keys
  EXPECT_EQ(keyboard.ReadBiosKey(), 0x8400);
  EXPECT_EQ(keyboard.ReadBiosKey(), 0x82);
  EXPECT_THROW(keyboard.ReadBiosKey(), ScriptEnded);
}

}  // namespace
}  // namespace orb::platform
