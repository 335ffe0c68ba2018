#include "runtime/visible_text.h"

#include <gtest/gtest.h>

#include <string>

namespace orb::runtime {
namespace {

TEST(VisibleExcerpt, WritesOutWhatATerminalWouldActOn) {
  struct Case {
    std::string text;
    std::string shown;
  };
  for (const Case& c : {
           Case{"", ""},
           Case{"12.5e3", "12.5e3"},
           Case{"\t\r\n\x1b\x7f", R"(\x09\x0D\x0A\x1B\x7F)"},
           Case{std::string("a\0b", 3), R"(a\x00b)"},
           Case{"°C ☀ 😀", "°C ☀ 😀"},  // well-formed characters of two, three and four bytes
           Case{"\xC2\x85\xC2\x9B", R"(\u0085\u009B)"},  // C1 controls
           Case{"a\xE2\x80\xAE"
                "b",
                R"(a\u202Eb)"},                              // right-to-left override
           Case{"\xC0\x80", R"(\xC0\x80)"},                  // overlong NUL
           Case{"\xE0\x80\xAF", R"(\xE0\x80\xAF)"},          // overlong slash
           Case{"\xED\xA0\x80", R"(\xED\xA0\x80)"},          // surrogate
           Case{"\xF4\x90\x80\x80", R"(\xF4\x90\x80\x80)"},  // above U+10FFFF
           Case{"ok\xE2\x82", R"(ok\xE2\x82)"},              // cut short at the end
           Case{"\x80x", R"(\x80x)"},                        // a lone continuation byte
           Case{R"(a"b\c)", R"(a\"b\\c)"},
       }) {
    EXPECT_EQ(VisibleExcerpt(c.text), c.shown) << c.shown;
  }
}

TEST(VisibleExcerpt, CountsCharactersUpToTheLimit) {
  EXPECT_EQ(VisibleExcerpt(std::string(20, 'x')), std::string(20, 'x'));
  EXPECT_EQ(VisibleExcerpt(std::string(21, 'x')), std::string(20, 'x') + "...");
  EXPECT_EQ(VisibleExcerpt("ééééé", 4), "éééé...");
  EXPECT_EQ(VisibleExcerpt("\x1b\x1b\x1b", 2), R"(\x1B\x1B...)");
}

}  // namespace
}  // namespace orb::runtime
