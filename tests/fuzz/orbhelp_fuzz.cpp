// Fuzz target: the whole manual viewer, headless, on a fuzzed manual block behind a small load
// image and driven by fuzzed keys. Input: a byte of switches (bit 0 sub-screen mode, bit 1 a
// monochrome adapter), a byte n, n keys (KeyOfByte; 0xF0 is Ctrl+W and 0xF1 Ctrl+PgDn, which
// that table lacks), then the block. The viewer must end, or wait when the keys run out,
// without a fault; in sub-screen mode a run that ends leaves the screen cell for cell as it
// found it, whatever the block held.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "tests/fuzz/fuzz_checks.h"
#include "tests/fuzz/program_input.h"
#include "tests/fuzz/scratch_folder.h"
#include "tests/support/recording_printer.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_machine.h"
#include "viewer/orbhelp.h"
#include "viewer/readme.h"
#include "viewer/screen_layer.h"

namespace {

using orb::fuzzing::Check;

std::string ViewerKey(uint8_t byte) {
  if (byte == 0xF0) return "\x17";
  if (byte == 0xF1) return std::string{'\0', '\x76'};
  return orb::fuzzing::KeyOfByte(byte);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orb;
  static const fuzzing::ScratchFolder folder;
  static const std::string path = folder.File("orbhelp");
  if (size < 2) return 0;
  const bool sub_screen = (data[0] & 1) != 0;
  const bool mono = (data[0] & 2) != 0;
  const size_t key_count = std::min<size_t>(data[1], size - 2);
  const std::string_view block(reinterpret_cast<const char*>(data) + 2 + key_count,
                               size - 2 - key_count);
  testing::WriteFile(path, orb::fuzzing::SmallDosImage() + std::string(block));

  viewer::Readme readme;
  std::ostringstream out;
  if (!viewer::open_readme(readme, path, out)) return 0;

  testing::TestMachine t(mono ? testing::TestMachine::Mono() : platform::Bios{});
  for (size_t k = 0; k < key_count; ++k) t.keys.Type(ViewerKey(data[2 + k]));
  // Something on the screen for the windows to cover and give back.
  for (int row = 1; row <= platform::kTextRows; ++row)
    for (int col = 1; col <= platform::kTextCols; ++col)
      t.machine.screen.Put(
          row, col,
          platform::Cell{static_cast<uint8_t>(row * 3 + col), static_cast<uint8_t>(row + col * 5)});
  platform::TextScreen before = t.machine.screen;

  viewer::ScreenLayer s(t.machine);
  viewer::PrinterChannel printers(std::make_unique<testing::RecordingPrinter>());
  try {
    viewer::RunOrbHelp(s, readme, printers, sub_screen);
  } catch (const platform::ScriptEnded&) {
    return 0;
  }
  Check(s.windows.size() == 1);
  if (sub_screen) {
    for (int row = 1; row <= platform::kTextRows; ++row)
      for (int col = 1; col <= platform::kTextCols; ++col)
        Check(t.machine.screen.at(row, col) == before.at(row, col));
  }
  return 0;
}
