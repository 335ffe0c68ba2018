// Build-time tool: turns the Linux console's VGA fonts (PSF1 or PSF2, gzip-compressed or not)
// into the PC's character bitmaps, 8 x 8 and 8 x 14, for all 256 codes of code page 437.
//
// Each code's glyph is found through the fonts' Unicode tables, by the character the PC shows
// for that code (the control codes 1-31 and 127 included: smileys, arrows, the house). Fonts
// come in order of preference: a code takes its glyph from the first font that draws that
// character with a glyph of its own (Uni2 draws the double box lines with the single ones, so
// a second font supplies them). A character no font has is drawn as a hollow box. These stand-ins
// are what the fonts hold, not faults: the tool notes each one beside its glyph in the output,
// and says nothing on a run that went well.
//
//   psf_to_cp437 <8x8 fonts> <8x14 fonts> <output .cpp>   (comma-separated lists)
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace {

struct PsfFont {
  int width = 0;
  int height = 0;
  int bytes_per_glyph = 0;
  std::vector<uint8_t> glyphs;       // glyph_count * bytes_per_glyph
  std::map<char32_t, int> glyph_of;  // code point -> glyph index (first one listed)
};

std::optional<std::vector<uint8_t>> ReadGzip(const std::string& path, std::string* error) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (file == nullptr) {
    *error = "cannot open " + path;
    return std::nullopt;
  }
  std::vector<uint8_t> bytes;
  uint8_t buffer[16384];
  int n = 0;
  while ((n = gzread(file, buffer, sizeof buffer)) > 0)
    bytes.insert(bytes.end(), buffer, buffer + n);
  const bool failed = n < 0;
  gzclose(file);
  if (failed) {
    *error = "cannot decompress " + path;
    return std::nullopt;
  }
  return bytes;
}

uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}

// PSF1: 4-byte header; 256 or 512 glyphs of 8 pixels width; a Unicode table of 16-bit code
// points per glyph, 0xFFFE starting a combining sequence, 0xFFFF ending the glyph's entry.
bool ParsePsf1(const std::vector<uint8_t>& b, PsfFont& font, std::string* error) {
  const uint8_t mode = b[2];
  const int count = (mode & 0x01) ? 512 : 256;
  font.width = 8;
  font.height = b[3];
  font.bytes_per_glyph = font.height;
  const size_t glyph_bytes = static_cast<size_t>(count) * font.bytes_per_glyph;
  if (b.size() < 4 + glyph_bytes) {
    *error = "PSF1 font is shorter than its glyphs";
    return false;
  }
  font.glyphs.assign(b.begin() + 4, b.begin() + 4 + glyph_bytes);
  if ((mode & 0x06) == 0) {
    *error = "PSF1 font has no Unicode table";
    return false;
  }
  size_t at = 4 + glyph_bytes;
  for (int glyph = 0; glyph < count && at + 1 < b.size(); ++glyph) {
    bool in_sequence = false;
    while (at + 1 < b.size()) {
      const uint16_t u = b[at] | (b[at + 1] << 8);
      at += 2;
      if (u == 0xFFFF) break;
      if (u == 0xFFFE) in_sequence = true;
      if (!in_sequence) font.glyph_of.emplace(u, glyph);
    }
  }
  return true;
}

// PSF2: 32-byte header with the sizes; a Unicode table of UTF-8 texts per glyph, 0xFE
// starting a combining sequence, 0xFF ending the glyph's entry.
bool ParsePsf2(const std::vector<uint8_t>& b, PsfFont& font, std::string* error) {
  if (b.size() < 32) {
    *error = "PSF2 header is cut short";
    return false;
  }
  const uint32_t header_size = Le32(b, 8);
  const uint32_t flags = Le32(b, 12);
  const uint32_t count = Le32(b, 16);
  font.bytes_per_glyph = static_cast<int>(Le32(b, 20));
  font.height = static_cast<int>(Le32(b, 24));
  font.width = static_cast<int>(Le32(b, 28));
  const size_t glyph_bytes = static_cast<size_t>(count) * font.bytes_per_glyph;
  if (b.size() < header_size + glyph_bytes) {
    *error = "PSF2 font is shorter than its glyphs";
    return false;
  }
  font.glyphs.assign(b.begin() + header_size, b.begin() + header_size + glyph_bytes);
  if ((flags & 1) == 0) {
    *error = "PSF2 font has no Unicode table";
    return false;
  }
  size_t at = header_size + glyph_bytes;
  for (uint32_t glyph = 0; glyph < count && at < b.size(); ++glyph) {
    bool in_sequence = false;
    while (at < b.size()) {
      const uint8_t lead = b[at];
      if (lead == 0xFF) {
        ++at;
        break;
      }
      if (lead == 0xFE) {
        in_sequence = true;
        ++at;
        continue;
      }
      const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
      char32_t u = extra == 0 ? lead : (lead & (0x3F >> extra));
      for (int i = 1; i <= extra && at + i < b.size(); ++i) u = (u << 6) | (b[at + i] & 0x3F);
      at += 1 + extra;
      if (!in_sequence) font.glyph_of.emplace(u, static_cast<int>(glyph));
    }
  }
  return true;
}

std::optional<PsfFont> LoadPsf(const std::string& path, std::string* error) {
  auto bytes = ReadGzip(path, error);
  if (!bytes) return std::nullopt;
  PsfFont font;
  const auto& b = *bytes;
  bool ok = false;
  if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {
    ok = ParsePsf1(b, font, error);
  } else if (b.size() >= 4 && b[0] == 0x72 && b[1] == 0xB5 && b[2] == 0x4A && b[3] == 0x86) {
    ok = ParsePsf2(b, font, error);
  } else {
    *error = "not a PSF font";
  }
  if (!ok) {
    *error = path + ": " + *error;
    return std::nullopt;
  }
  return font;
}

// The same shapes under other names, tried when a font has no glyph under the first one.
std::vector<char32_t> CodePointsOf(uint8_t code) {
  const char32_t u = orb::platform::Cp437ToUnicode(code);
  if (u == U'\u25BA') return {u, U'\u25B6'};  // black right-pointing pointer / triangle
  if (u == U'\u25C4') return {u, U'\u25C0'};  // black left-pointing pointer / triangle
  return {u};
}

bool IsBlank(int code) {
  return code == 0 || code == ' ' || code == 0xFF;
}

// Which codes of code page 437 each of the font's bitmaps stands for. A font that draws two
// different characters alike (double box lines as single ones, a triangle as an arrow, a Greek
// capital as a line character) cannot tell them apart; another font must.
using CodesOfBitmap = std::map<std::string, std::vector<int>>;

std::string BitmapOf(const PsfFont& font, int glyph) {
  const auto* bits = &font.glyphs[static_cast<size_t>(glyph) * font.bytes_per_glyph];
  return std::string(reinterpret_cast<const char*>(bits), font.bytes_per_glyph);
}

CodesOfBitmap CodesOfBitmaps(const PsfFont& font) {
  CodesOfBitmap codes;
  for (int code = 0; code < 256; ++code) {
    const auto found =
        font.glyph_of.find(orb::platform::Cp437ToUnicode(static_cast<uint8_t>(code)));
    if (found != font.glyph_of.end()) codes[BitmapOf(font, found->second)].push_back(code);
  }
  return codes;
}

bool IsLineOrBlock(int code) {
  return code >= 0xB0 && code <= 0xDF;
}

// True when no other character is drawn like `code`. When a line or block character shares its
// bitmap with a letter, the bitmap is the line's, and the letter must look elsewhere.
bool StandsOnlyFor(const CodesOfBitmap& codes, const std::string& bitmap, int code) {
  const auto found = codes.find(bitmap);
  if (found == codes.end()) return true;
  for (int other : found->second) {
    if (other == code || (IsBlank(other) && IsBlank(code))) continue;
    if (IsLineOrBlock(code) && !IsLineOrBlock(other)) continue;
    return false;
  }
  return true;
}

struct NamedFont {
  std::string name;
  PsfFont font;
  CodesOfBitmap codes_of_bitmap;
};

// Why a code's glyph is a stand-in, by code.
using StandInNotes = std::map<int, std::string>;

std::string CodePointName(unsigned u) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", u);
  return name;
}

// The 256 glyphs of code page 437, `height` rows of 8 pixels each, bit 7 leftmost. Each code
// takes the first font's glyph that stands for that character alone; failing that, a shared
// one; failing that, a hollow box. The stand-ins are noted in *notes.
std::vector<uint8_t> Cp437Glyphs(const std::vector<NamedFont>& fonts, int height,
                                 StandInNotes* notes, std::string* error) {
  for (const NamedFont& f : fonts) {
    if (f.font.width != 8 || f.font.height != height) {
      *error = f.name + ": glyphs are " + std::to_string(f.font.width) + " x " +
               std::to_string(f.font.height) + ", not 8 x " + std::to_string(height);
      return {};
    }
  }
  std::vector<uint8_t> out;
  for (int code = 0; code < 256; ++code) {
    const NamedFont* chosen = nullptr;
    int glyph = -1;
    const NamedFont* shared = nullptr;
    int shared_glyph = -1;
    for (const NamedFont& f : fonts) {
      for (char32_t u : CodePointsOf(static_cast<uint8_t>(code))) {
        const auto found = f.font.glyph_of.find(u);
        if (found == f.font.glyph_of.end()) continue;
        if (StandsOnlyFor(f.codes_of_bitmap, BitmapOf(f.font, found->second), code)) {
          chosen = &f;
          glyph = found->second;
          break;
        }
        if (shared == nullptr) {
          shared = &f;
          shared_glyph = found->second;
        }
      }
      if (chosen != nullptr) break;
    }
    const unsigned u =
        static_cast<unsigned>(orb::platform::Cp437ToUnicode(static_cast<uint8_t>(code)));
    if (chosen == nullptr && shared != nullptr) {
      (*notes)[code] = CodePointName(u) + " shares its glyph with another character in " +
                       shared->name.substr(shared->name.find_last_of('/') + 1);
      chosen = shared;
      glyph = shared_glyph;
    }
    if (chosen == nullptr) {
      (*notes)[code] = "no font has " + CodePointName(u) + ", drawn as a box";
      for (int row = 0; row < height; ++row) {
        const bool edge = row == 1 || row == height - 2;
        const bool inside = row > 1 && row < height - 2;
        out.push_back(edge ? 0x7E : inside ? 0x42 : 0x00);
      }
      continue;
    }
    const uint8_t* bits =
        &chosen->font.glyphs[static_cast<size_t>(glyph) * chosen->font.bytes_per_glyph];
    out.insert(out.end(), bits, bits + height);
  }
  return out;
}

// Fonts named in a comma-separated list, in order of preference.
std::optional<std::vector<NamedFont>> LoadFonts(const std::string& list, std::string* error) {
  std::vector<NamedFont> fonts;
  size_t start = 0;
  while (start <= list.size()) {
    const size_t comma = std::min(list.find(',', start), list.size());
    const std::string name = list.substr(start, comma - start);
    start = comma + 1;
    if (name.empty()) continue;
    auto font = LoadPsf(name, error);
    if (!font) return std::nullopt;
    auto codes = CodesOfBitmaps(*font);
    fonts.push_back(NamedFont{name, std::move(*font), std::move(codes)});
  }
  if (fonts.empty()) {
    *error = "no font named";
    return std::nullopt;
  }
  return fonts;
}

void WriteTable(std::ofstream& out, const char* name, const std::vector<uint8_t>& glyphs,
                int height, const StandInNotes& notes) {
  out << "extern const std::array<std::array<uint8_t, " << height << ">, 256> " << name
      << " = {{\n";
  for (int code = 0; code < 256; ++code) {
    out << "    {{";
    for (int row = 0; row < height; ++row) {
      char hex[8];
      std::snprintf(hex, sizeof hex, "0x%02X", glyphs[code * height + row]);
      out << (row ? ", " : "") << hex;
    }
    out << "}},  // " << code;
    const auto note = notes.find(code);
    if (note != notes.end()) out << ": " << note->second;
    out << "\n";
  }
  out << "}};\n\n";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr,
                 "usage: psf_to_cp437 <8x8 fonts> <8x14 fonts> <output .cpp>\n"
                 "  (each a comma-separated list of PSF fonts, the preferred first)\n");
    return 2;
  }
  std::string error;
  const auto fonts8 = LoadFonts(argv[1], &error);
  const auto fonts14 = fonts8 ? LoadFonts(argv[2], &error) : std::nullopt;
  if (!fonts8 || !fonts14) {
    std::fprintf(stderr, "psf_to_cp437: %s\n", error.c_str());
    return 1;
  }
  StandInNotes notes8, notes14;
  const auto glyphs8 = Cp437Glyphs(*fonts8, 8, &notes8, &error);
  const auto glyphs14 = glyphs8.empty() ? glyphs8 : Cp437Glyphs(*fonts14, 14, &notes14, &error);
  if (glyphs8.empty() || glyphs14.empty()) {
    std::fprintf(stderr, "psf_to_cp437: %s\n", error.c_str());
    return 1;
  }
  std::ofstream out(argv[3]);
  out << "// Made at build time by tools/psf_to_cp437 from the console fonts\n// " << argv[1]
      << "\n// " << argv[2]
      << "\n#include \"platform/cp437_font.h\"\n\nnamespace orb::platform {\n\n";
  WriteTable(out, "kCp437Font8x8", glyphs8, 8, notes8);
  WriteTable(out, "kCp437Font8x14", glyphs14, 14, notes14);
  out << "}  // namespace orb::platform\n";
  out.close();
  if (!out) {
    std::fprintf(stderr, "psf_to_cp437: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
