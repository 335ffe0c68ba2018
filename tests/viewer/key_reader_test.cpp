/*
 * Checks that get_key turns typed bytes into one 16-bit code per key, and that key_ready sees a
 * waiting key without using it up.
 */
#include "viewer/key_reader.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "tests/viewer/screen_fixture.h"

namespace orb::viewer {
namespace {

namespace keys = platform::keys;
using keys::Scan;

// F1 has scan code 0x3B, so it reads as 0x3B * 256 + 0x20 = 0x3B20, while "P" stays 0x50.
TEST(GetKey, CharactersAsThemselvesAndOtherKeysAsScanCodeTimes256Plus0x20) {
  struct Case {
    std::string typed;
    uint16_t code;
  };
  const Case cases[] = {
      {keys::kEnter, key::kEnter},
      {"\n", key::kCtrlEnter},
      {keys::kEscape, key::kEsc},
      {"\x17", key::kCtrlW},
      {"\x1a", key::kCtrlZ},
      {"P", 'P'},
      {"p", 'p'},
      {"\x82", 0x82},  // e acute, above 127
      {keys::Extended(Scan::Home), key::kHome},
      {keys::kUp, key::kUp},
      {keys::Extended(Scan::PageUp), key::kPgUp},
      {keys::kLeft, key::kLeft},
      {keys::kRight, key::kRight},
      {keys::Extended(Scan::End), key::kEnd},
      {keys::kDown, key::kDown},
      {keys::Extended(Scan::PageDown), key::kPgDn},
      {keys::Extended(Scan::CtrlPageDown), key::kCtrlPgDn},
      {keys::Extended(Scan::CtrlPageUp), key::kCtrlPgUp},
      {keys::Extended(Scan::F1), 0x3B20},
  };
  testing::ScreenFixture f;
  // The whole script is queued before the first read, so a key that took too few or too many bytes
  // would also shift the codes after it.
  for (const Case& c : cases) f.t.keys.Type(c.typed);
  for (const Case& c : cases) EXPECT_EQ(get_key(f.s), c.code) << c.code;
}

TEST(KeyReady, TellsWithoutTakingTheKey) {
  testing::ScreenFixture f;
  f.t.keys.Type({keys::kUp});
  EXPECT_TRUE(key_ready(f.s));
  EXPECT_TRUE(key_ready(f.s));
  EXPECT_EQ(get_key(f.s), key::kUp);
  EXPECT_FALSE(key_ready(f.s));
}

}  // namespace
}  // namespace orb::viewer
