// The page's first screen, its title screen under the main bar, drawn by the headless
// machine through the web page's own text-screen picture, as a PNG at the canvas's 640 x 350
// pixels; its 25 rows go to standard output. The browser tests hold the page's canvas against
// it, pixel for pixel.
//
//   orb_title_screen_png <orb.dft> <MM-DD-YYYY> <out.png>
//
// The date is the one the page's bar shows, so both screens are of the same day. ORB_ADAPTER
// picks the adapter, as it does for the programs.
#include <png.h>

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>

#include "calc/calculator.h"
#include "platform/bios.h"
#include "platform/front_end.h"
#include "platform/web/screen_picture.h"
#include "runtime/program_end.h"
#include "tests/support/test_machine.h"

namespace {

using namespace orb;

std::optional<platform::DateTime> ParseDate(const std::string& text) {
  platform::DateTime at{};
  int month = 0, day = 0, year = 0;
  char end = 0;
  if (std::sscanf(text.c_str(), "%2d-%2d-%4d%c", &month, &day, &year, &end) != 3) return {};
  if (month < 1 || month > 12 || day < 1 || day > 31) return {};
  at.year = year;
  at.month = month;
  at.day = day;
  return at;
}

bool WriteRgbaPng(const platform::ScreenPicture& picture, const std::string& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(picture.width);
  image.height = static_cast<png_uint_32>(picture.height);
  image.format = PNG_FORMAT_RGBA;
  if (png_image_write_to_file(&image, path.c_str(), 0, picture.rgba.data(), 0, nullptr)) {
    return true;
  }
  std::cerr << "cannot write " << path << ": " << image.message << "\n";
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: orb_title_screen_png <orb.dft> <MM-DD-YYYY> <out.png>\n";
    return 2;
  }
  const std::optional<platform::DateTime> date = ParseDate(argv[2]);
  if (!date) {
    std::cerr << "not a date MM-DD-YYYY: " << argv[2] << "\n";
    return 2;
  }
  testing::TestMachine t(platform::Bios::FromEnvironment());
  t.clock.Set(*date);
  calc::Calculator calc(t.machine);
  calc.param_path = argv[1];
  calc.title_texts = &calc::PageTitleTexts();
  // No keys: the calculator runs up to its first wait, the main bar over the title screen.
  try {
    calc::RunCalculator(calc);
    std::cerr << "the calculator ended without waiting for a key\n";
    return 1;
  } catch (const platform::ScriptEnded&) {
  } catch (const runtime::ProgramEnd& end) {
    std::cerr << end.what() << "\n";
    return 1;
  }
  // A blinking cursor or character could be in either phase on the page.
  if (platform::ScreenBlinks(t.machine)) {
    std::cerr << "the screen blinks: the page's picture depends on when it was drawn\n";
    return 1;
  }
  platform::ScreenPicture picture;
  platform::DrawScreen(t.machine, {}, picture);
  if (!WriteRgbaPng(picture, argv[3])) return 1;
  for (const std::string& row : platform::ScreenRows(t.machine)) std::cout << row << "\n";
  return 0;
}
