#include "viewer/image_end.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "viewer/byte_order.h"

namespace orb::viewer {
namespace {

constexpr std::string_view kElfMagic =
    "\x7F"
    "ELF";
constexpr uint64_t kNoSection = 0;          // SHT_NULL: the first entry, which holds no contents
constexpr uint64_t kNoBits = 8;             // SHT_NOBITS: memory only (.bss), nothing in the file
constexpr uint64_t kManySegments = 0xFFFF;  // PN_XNUM: the count is in section 0's sh_info

// The header fields' places in the two ELF classes.
struct ElfClass {
  size_t header_size;
  size_t word;                     // width of addresses, offsets and sizes
  size_t phoff, shoff, phentsize;  // phnum, shentsize and shnum follow phentsize
  size_t segment_size, segment_offset, segment_filesz;
  size_t section_size, section_type, section_offset, section_bytes, section_info;
};
constexpr ElfClass kElf32 = {52, 4, 28, 32, 42, 32, 4, 16, 40, 4, 16, 20, 28};
constexpr ElfClass kElf64 = {64, 8, 32, 40, 54, 56, 8, 32, 64, 4, 24, 32, 44};

uint64_t AddClamped(uint64_t a, uint64_t b) {
  return a > std::numeric_limits<uint64_t>::max() - b ? std::numeric_limits<uint64_t>::max()
                                                      : a + b;
}

// The pages rule: whole 512-byte pages, the last one used up to its byte count (0: in full).
// Words the file is too short to hold count as 0.
std::optional<uint64_t> DosImageEnd(std::string_view start) {
  auto word = [&](size_t offset) -> int64_t {
    return offset + 2 <= start.size() ? UnpackU16(start, offset) : 0;
  };
  const int64_t last_page_bytes = word(2), pages = word(4);
  const int64_t end = last_page_bytes == 0 ? pages * 512 : (pages - 1) * 512 + last_page_bytes;
  if (end < 0) return std::nullopt;
  return static_cast<uint64_t>(end);
}

class ElfReader {
 public:
  ElfReader(OwnFile& file, const ElfClass& layout, bool big_endian)
      : file_(file), layout_(layout), big_endian_(big_endian) {}

  uint64_t ImageEnd() {
    const std::string header = file_.Read(0, layout_.header_size);
    if (header.size() < layout_.header_size) return layout_.header_size;
    uint64_t end = layout_.header_size;
    const uint64_t phoff = Number(header, layout_.phoff, layout_.word);
    const uint64_t shoff = Number(header, layout_.shoff, layout_.word);
    const uint64_t phentsize = Number(header, layout_.phentsize, 2);
    uint64_t phnum = Number(header, layout_.phentsize + 2, 2);
    const uint64_t shentsize = Number(header, layout_.phentsize + 4, 2);
    uint64_t shnum = Number(header, layout_.phentsize + 6, 2);

    // Counts too large for the header are kept in the first section entry.
    if (shoff != 0 && (shnum == 0 || phnum == kManySegments)) {
      const std::string first = Entries(shoff, 1, shentsize, layout_.section_size);
      if (!first.empty()) {
        if (shnum == 0) shnum = Number(first, layout_.section_bytes, layout_.word);
        if (phnum == kManySegments) phnum = Number(first, layout_.section_info, 4);
      }
    }

    end = std::max(end, TableEnd(phoff, phnum, phentsize));
    end = std::max(end, TableEnd(shoff, shnum, shentsize));

    const std::string segments = Entries(phoff, phnum, phentsize, layout_.segment_size);
    for (size_t at = 0; at < segments.size(); at += phentsize) {
      const uint64_t filesz = Number(segments, at + layout_.segment_filesz, layout_.word);
      if (filesz == 0) continue;
      end = std::max(
          end, AddClamped(Number(segments, at + layout_.segment_offset, layout_.word), filesz));
    }
    const std::string sections = Entries(shoff, shnum, shentsize, layout_.section_size);
    for (size_t at = 0; at < sections.size(); at += shentsize) {
      const uint64_t type = Number(sections, at + layout_.section_type, 4);
      const uint64_t size = Number(sections, at + layout_.section_bytes, layout_.word);
      if (type == kNoSection || type == kNoBits || size == 0) continue;
      end = std::max(end,
                     AddClamped(Number(sections, at + layout_.section_offset, layout_.word), size));
    }
    return end;
  }

 private:
  uint64_t Number(std::string_view bytes, size_t offset, size_t width) const {
    return UnpackNumber(bytes, offset, width, big_endian_);
  }

  static uint64_t TableEnd(uint64_t offset, uint64_t count, uint64_t entry_size) {
    if (count == 0) return 0;
    const uint64_t limit = std::numeric_limits<uint64_t>::max();
    if (entry_size != 0 && count > limit / entry_size) return limit;
    return AddClamped(offset, count * entry_size);
  }

  // A whole table, or nothing when it does not lie whole in the file or its entries are too
  // small to hold the fields read from them.
  std::string Entries(uint64_t offset, uint64_t count, uint64_t entry_size, size_t needed) {
    if (count == 0 || entry_size < needed) return {};
    const uint64_t end = TableEnd(offset, count, entry_size);
    if (end > file_.size()) return {};
    std::string table = file_.Read(offset, static_cast<size_t>(end - offset));
    if (table.size() != end - offset) return {};
    return table;
  }

  OwnFile& file_;
  const ElfClass& layout_;
  bool big_endian_;
};

}  // namespace

std::optional<uint64_t> LoadImageEnd(OwnFile& file) {
  const std::string start = file.Read(0, 6);
  if (!std::string_view(start).starts_with(kElfMagic)) return DosImageEnd(start);
  if (start.size() < 6) return std::nullopt;
  const char elf_class = start[4], data_encoding = start[5];
  if ((elf_class != 1 && elf_class != 2) || (data_encoding != 1 && data_encoding != 2))
    return std::nullopt;
  ElfReader reader(file, elf_class == 1 ? kElf32 : kElf64, data_encoding == 2);
  return reader.ImageEnd();
}

}  // namespace orb::viewer
