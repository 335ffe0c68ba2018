#include "viewer/image_end.h"

#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/support/temp_dir.h"
#include "tests/viewer/block_bytes.h"
#include "viewer/readme.h"

namespace orb::viewer {
namespace {

using testing::AppendLittleEndian;
using testing::HeaderBytes;

template <typename T>
T At(const std::string& bytes, uint64_t offset) {
  T value;
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

template <typename T>
void Put(std::string& bytes, uint64_t offset, T value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
}

// What a reader of ELF files (readelf -lSW) shows of where a linked program's contents lie:
// the header tables, each segment's file bytes and each section's bytes.
struct ElfFacts {
  uint64_t header_tables_end = 0;
  uint64_t segments_end = 0;
  uint64_t sections_end = 0;
};

ElfFacts FactsOf(const std::string& file) {
  const auto eh = At<Elf64_Ehdr>(file, 0);
  ElfFacts facts;
  facts.header_tables_end = std::max<uint64_t>(eh.e_phoff + uint64_t{eh.e_phnum} * eh.e_phentsize,
                                               eh.e_shoff + uint64_t{eh.e_shnum} * eh.e_shentsize);
  for (int k = 0; k < eh.e_phnum; ++k) {
    const auto ph = At<Elf64_Phdr>(file, eh.e_phoff + static_cast<uint64_t>(k) * eh.e_phentsize);
    facts.segments_end = std::max<uint64_t>(facts.segments_end, ph.p_offset + ph.p_filesz);
  }
  for (int k = 0; k < eh.e_shnum; ++k) {
    const auto sh = At<Elf64_Shdr>(file, eh.e_shoff + static_cast<uint64_t>(k) * eh.e_shentsize);
    if (sh.sh_type != SHT_NOBITS)
      facts.sections_end = std::max<uint64_t>(facts.sections_end, sh.sh_offset + sh.sh_size);
  }
  return facts;
}

std::optional<uint64_t> ImageEndOf(const std::string& path) {
  OwnFile file;
  if (!file.Open(path)) return std::nullopt;
  return LoadImageEnd(file);
}

struct Program {
  const char* name;
  std::string path;
};

std::vector<Program> BuiltPrograms() {
  return {{"orbexe", ORB_ORBEXE}, {"orbgraph", ORB_ORBGRAPH}, {"this test", "/proc/self/exe"}};
}

// A linked program ends with its section header table, behind every segment's and section's
// bytes; bytes appended to the file are not part of the image.
TEST(LoadImageEnd, AnElfProgramEndsWithItsFurthestContents) {
  testing::TempDir dir;
  for (const Program& program : BuiltPrograms()) {
    const std::string bytes = testing::ReadFile(program.path);
    ASSERT_GT(bytes.size(), sizeof(Elf64_Ehdr)) << program.name;
    const ElfFacts facts = FactsOf(bytes);
    EXPECT_EQ(facts.header_tables_end, bytes.size()) << program.name;
    EXPECT_LE(facts.segments_end, facts.sections_end) << program.name;
    EXPECT_LT(facts.sections_end, bytes.size()) << program.name;

    const std::string copy = dir.File("copy");
    testing::WriteFile(copy, bytes + std::string(300, '\x5A'));
    EXPECT_EQ(ImageEndOf(copy), bytes.size()) << program.name;
  }
}

// Counts too large for the ELF header are kept in the first section header's entry.
TEST(LoadImageEnd, CountsKeptInTheFirstSectionEntry) {
  testing::TempDir dir;
  std::string bytes = testing::ReadFile(ORB_ORBEXE);
  const auto eh = At<Elf64_Ehdr>(bytes, 0);
  const uint64_t first_section = eh.e_shoff;
  Put<Elf64_Half>(bytes, offsetof(Elf64_Ehdr, e_shnum), 0);
  Put<Elf64_Xword>(bytes, first_section + offsetof(Elf64_Shdr, sh_size), eh.e_shnum);
  Put<Elf64_Half>(bytes, offsetof(Elf64_Ehdr, e_phnum), PN_XNUM);
  Put<Elf64_Word>(bytes, first_section + offsetof(Elf64_Shdr, sh_info), eh.e_phnum);
  const std::string path = dir.File("extended");
  testing::WriteFile(path, bytes + "appended");
  EXPECT_EQ(ImageEndOf(path), bytes.size());
}

// A small 32-bit ELF file in either byte order: one segment of 200 bytes, and with sections a
// table of three behind it: the empty first entry, 60 bytes of contents from 200 to 260, and a
// memory-only section said to lie at 300.
std::string Elf32(bool big_endian, bool with_sections = false) {
  std::string elf;
  auto put = [&](uint64_t value, int width) {
    std::string le;
    AppendLittleEndian(le, value, width);
    if (big_endian) std::reverse(le.begin(), le.end());
    elf += le;
  };
  elf =
      "\x7F"
      "ELF";
  elf += '\x01';  // 32-bit
  elf += big_endian ? '\x02' : '\x01';
  elf.resize(16, '\0');
  const int sections = with_sections ? 3 : 0;
  put(ET_EXEC, 2);
  put(EM_386, 2);
  put(EV_CURRENT, 4);
  put(0, 4);                       // e_entry
  put(52, 4);                      // e_phoff
  put(with_sections ? 84 : 0, 4);  // e_shoff
  put(0, 4);                       // e_flags
  put(52, 2);                      // e_ehsize
  put(32, 2);                      // e_phentsize
  put(1, 2);                       // e_phnum
  put(40, 2);                      // e_shentsize
  put(sections, 2);                // e_shnum
  put(0, 2);                       // e_shstrndx
  for (uint64_t field : {PT_LOAD, 0, 0, 0, 200, 200, 5, 4}) put(field, 4);
  const uint64_t section_fields[3][10] = {
      {0, SHT_NULL, 0, 0, 0, 0, 0, 0, 0, 0},
      {0, SHT_PROGBITS, 0, 0, 200, 60, 0, 0, 1, 0},
      {0, SHT_NOBITS, 0, 0, 300, 1000, 0, 0, 1, 0},
  };
  for (int k = 0; k < sections; ++k)
    for (uint64_t field : section_fields[k]) put(field, 4);
  elf.resize(with_sections ? 260 : 200, '\0');
  return elf;
}

// The block behind an ELF image, and ELF headers that place the end past the file or cannot
// be read: those say that no manual is attached.
TEST(OpenReadme, FindsTheBlockBehindAnElfImage) {
  const std::string program = testing::ReadFile(ORB_ORBEXE);
  const std::string block = HeaderBytes("Manual", 0);
  auto patched = [&](size_t offset, uint64_t value, size_t width) {
    std::string bytes = program;
    for (size_t k = 0; k < width; ++k) bytes[offset + k] = static_cast<char>(value >> (8 * k));
    return bytes + block;
  };
  struct Case {
    const char* what;
    std::string file;
    bool ok;
    uint64_t block_start;
  };
  const Case cases[] = {
      {"a linked program", program + block, true, program.size()},
      {"a 32-bit little-endian image", Elf32(false) + block, true, 200},
      {"a 32-bit big-endian image", Elf32(true) + block, true, 200},
      {"sections' contents behind the segments", Elf32(false, true) + block, true, 260},
      {"the same in big-endian order", Elf32(true, true) + block, true, 260},
      {"15 bytes behind an image", Elf32(false) + block.substr(0, 15), false, 0},
      {"the ELF header cut short", program.substr(0, 40), false, 0},
      {"section table moved past the end",
       patched(offsetof(Elf64_Ehdr, e_shoff), program.size(), 8), false, 0},
      {"section table near the 64-bit limit",
       patched(offsetof(Elf64_Ehdr, e_shoff), ~uint64_t{0} - 10, 8), false, 0},
      {"segment table near the 64-bit limit",
       patched(offsetof(Elf64_Ehdr, e_phoff), ~uint64_t{0} - 10, 8), false, 0},
      {"an unknown ELF class", patched(EI_CLASS, 3, 1), false, 0},
      {"an unknown byte order", patched(EI_DATA, 0, 1), false, 0},
  };
  testing::TempDir dir;
  for (const Case& c : cases) {
    const std::string path = dir.File("orbhelp");
    testing::WriteFile(path, c.file);
    Readme readme;
    std::ostringstream out;
    EXPECT_EQ(open_readme(readme, path, out), c.ok) << c.what;
    EXPECT_EQ(out.str(), c.ok ? "" : "Readme error: no attached data.\n") << c.what;
    if (c.ok) {
      EXPECT_EQ(readme.block_start, c.block_start) << c.what;
      EXPECT_EQ(TitleText(readme.header.title), "Manual") << c.what;
    }
  }
}

}  // namespace
}  // namespace orb::viewer
