// Runs the number fuzz target over edge cases and a few thousand pseudo-random inputs made of
// the characters of numbers and templates; under CTest this runs with the sanitizers of the
// test build.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

// Resolved when the target is linked in, so main below stands in for libFuzzer's own. A broken
// rule aborts inside the call, so returning from it is what counts as a pass.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

// Several entries straddle the limits of a single: 3.4028235e38 still rounds to FLT_MAX while
// 3.4028236e38 lies past the halfway point above it, 7e-46 is just under half the smallest
// subnormal, and 16777217 is 2^24 + 1, which a single cannot hold. Texts holding a NUL are built
// with an explicit length, since a plain literal would end there.
std::vector<std::string> EdgeCases() {
  std::vector<std::string> cases = {
      "",
      " ",
      "0",
      "00",
      "-0",
      ".",
      "-.",
      "+",
      "e",
      "1e",
      "1e+",
      "1e-",
      ".e1",
      "1.e1",
      "1..1",
      "40.5",
      " .0121 ",
      "-74.5",
      "1E-07",
      "3.4028235e38",
      "3.4028236e38",
      "-3.5e38",
      "1e39",
      "1e-45",
      "1.4e-45",
      "7e-46",
      "1e-38",
      "1.17549435e-38",
      "16777217",
      "9999999.5",
      "1e99999999999999999999",
      "-1e-99999999999999999999",
      "0e99999999999",
      "1d5",
      "2D-3",
      "\x1a",
      "1,,2",
      ",,,",
      "\r\n\r\n",
      "1\r2\n3\r\n",
      "abc",
      "12abc",
      "##.##\n0.5",
      ".##\n-0.5",
      "\\   \\\nabc",
      "\\\\\n",
      "\\",
      "#",
      ".#",
      "##.",
      "%",
      std::string(1, '\0'),
      std::string("1\0"
                  "2",
                  3),
      std::string(300, '9'),
      "." + std::string(300, '0') + "1",
      std::string(300, '#'),
      std::string(2000, '#') + "\n1e38",
      "1" + std::string(400, '0') + "e-400",
  };
  for (int b = 0; b < 256; ++b) cases.push_back(std::string(1, static_cast<char>(b)));
  return cases;
}

}  // namespace

int main() {
  int runs = 0;
  for (const std::string& input : EdgeCases()) {
    Run(input);
    ++runs;
  }
  std::mt19937 random(1990);
  // The line feed matters beyond numbers: the target cuts its template from the text argument
  // there.
  const std::string alphabet = "0123456789.+-eEdD ,\r\n\t#\\%:abc\x1a";
  std::uniform_int_distribution<size_t> pick(0, alphabet.size() - 1);
  // Length 0 is allowed, so empty inputs turn up here too.
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int i = 0; i < 6000; ++i) {
    std::string input;
    const int n = length(random);
    // Raw rounds are i = 0, 4, 8 and so on, 1500 of the 6000.
    const bool raw = i % 4 == 0;  // now and then any byte at all
    for (int k = 0; k < n; ++k) {
      input += raw ? static_cast<char>(byte(random)) : alphabet[pick(random)];
    }
    Run(input);
    ++runs;
  }
  std::printf("number fuzz target: %d inputs passed\n", runs);
  return 0;
}
