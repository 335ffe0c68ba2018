// Runs a fuzz target without libFuzzer, for the compilers that lack it: every file of the
// folders given (the seed inputs and the crash inputs kept as regression cases), and a number
// of seeded mutations of each, so the test build's sanitizers see them on every test run.
//
//   <replay> [--mutations=N] <folder or file>...
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

void Run(const std::string& input) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The files named, a folder standing for the files in it (a missing folder for none), in name
// order so a run is the same every time.
std::vector<fs::path> InputFiles(const std::vector<std::string>& names) {
  std::vector<fs::path> files;
  for (const std::string& name : names) {
    std::error_code ec;
    if (!fs::is_directory(name, ec)) {
      if (fs::exists(name, ec)) files.emplace_back(name);
      continue;
    }
    std::vector<fs::path> in_folder;
    for (const auto& entry : fs::directory_iterator(name)) {
      if (entry.is_regular_file()) in_folder.push_back(entry.path());
    }
    std::sort(in_folder.begin(), in_folder.end());
    files.insert(files.end(), in_folder.begin(), in_folder.end());
  }
  return files;
}

// One small change, of the kinds libFuzzer makes most: a bit flipped, a byte set, inserted or
// dropped, the tail cut off, a piece repeated.
void Mutate(std::string& input, std::mt19937& random) {
  auto below = [&](size_t n) { return std::uniform_int_distribution<size_t>(0, n - 1)(random); };
  const char byte = static_cast<char>(below(256));
  if (input.empty()) {
    input.push_back(byte);
    return;
  }
  const size_t at = below(input.size());
  switch (below(6)) {
    case 0:
      input[at] = static_cast<char>(input[at] ^ (1 << below(8)));
      break;
    case 1:
      input[at] = byte;
      break;
    case 2:
      input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), byte);
      break;
    case 3:
      input.erase(at, 1);
      break;
    case 4:
      input.resize(at);
      break;
    default:
      input.insert(at, input.substr(below(input.size()), 1 + below(8)));
      break;
  }
}

}  // namespace

int main(int argc, char** argv) {
  int mutations = 0;
  std::vector<std::string> names;
  for (int k = 1; k < argc; ++k) {
    const std::string_view arg = argv[k];
    if (arg.starts_with("--mutations=")) {
      mutations = std::atoi(argv[k] + 12);
    } else {
      names.emplace_back(arg);
    }
  }
  const std::vector<fs::path> files = InputFiles(names);
  int runs = 0;
  std::mt19937 random(1990);
  for (const fs::path& file : files) {
    const std::string input = ReadWhole(file);
    Run(input);
    ++runs;
    std::string mutated = input;
    for (int m = 0; m < mutations; ++m) {
      // Now and then start again from the file, so the changes do not drift too far from it.
      if (m % 8 == 0) mutated = input;
      Mutate(mutated, random);
      Run(mutated);
      ++runs;
    }
  }
  std::printf("%zu files, %d inputs passed\n", files.size(), runs);
  return files.empty() ? 1 : 0;
}
