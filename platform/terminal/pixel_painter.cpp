#include "platform/terminal/pixel_painter.h"

#include <chafa.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/graphics_palette.h"

namespace orb::platform::terminal {
namespace {

bool Speaks(const ChafaTermInfo* info, PixelProtocol protocol) {
  switch (protocol) {
    case PixelProtocol::kKitty:
      return chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1);
    case PixelProtocol::kIterm2:
      return chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE);
    case PixelProtocol::kSixels:
      return chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS);
  }
  return false;
}

// The best protocol the terminal is known to speak: kitty's and iTerm2's keep every colour
// exact; sixels come last.
std::optional<PixelProtocol> BestProtocol(const ChafaTermInfo* info) {
  for (PixelProtocol p : {PixelProtocol::kKitty, PixelProtocol::kIterm2, PixelProtocol::kSixels}) {
    if (Speaks(info, p)) return p;
  }
  return std::nullopt;
}

ChafaPixelMode ChafaModeOf(PixelProtocol protocol) {
  switch (protocol) {
    case PixelProtocol::kKitty:
      return CHAFA_PIXEL_MODE_KITTY;
    case PixelProtocol::kIterm2:
      return CHAFA_PIXEL_MODE_ITERM2;
    case PixelProtocol::kSixels:
      break;
  }
  return CHAFA_PIXEL_MODE_SIXELS;
}

}  // namespace

struct PixelPainter::Chafa {
  ~Chafa() {
    if (info != nullptr) chafa_term_info_unref(info);
  }
  ChafaTermInfo* info = nullptr;
  std::vector<uint8_t> rgb;
};

std::unique_ptr<PixelPainter> PixelPainter::Create(GraphicsDisplay setting, char** envp) {
  if (setting == GraphicsDisplay::kSymbols) return nullptr;
  auto chafa = std::make_unique<Chafa>();
  ChafaTermDb* db = chafa_term_db_get_default();
  chafa->info = chafa_term_db_detect(db, envp);
  std::optional<PixelProtocol> protocol = BestProtocol(chafa->info);
  if (!protocol) {
    if (setting == GraphicsDisplay::kAuto) return nullptr;
    // Asked for pixels in a terminal the database does not know for them: sixels, the protocol
    // most terminals that have one share.
    ChafaTermInfo* fallback = chafa_term_db_get_fallback_info(db);
    chafa_term_info_supplement(chafa->info, fallback);
    chafa_term_info_unref(fallback);
    protocol = PixelProtocol::kSixels;
  }
  return std::unique_ptr<PixelPainter>(new PixelPainter(std::move(chafa), *protocol));
}

PixelPainter::PixelPainter(std::unique_ptr<Chafa> chafa, PixelProtocol protocol)
    : chafa_(std::move(chafa)), protocol_(protocol) {}

PixelPainter::~PixelPainter() = default;

std::string PixelPainter::Paint(const GraphicsScreen& screen, int first_row, int row_count,
                                int cell_cols, int cell_rows, int cell_width, int cell_height) {
  const int width = screen.width();
  const int top = std::clamp(first_row * GraphicsScreen::kCellHeight, 0, screen.height());
  const int bottom =
      std::clamp((first_row + row_count) * GraphicsScreen::kCellHeight, top, screen.height());
  const int height = bottom - top;
  if (height == 0 || cell_rows <= 0 || cell_cols <= 0) return {};
  std::vector<uint8_t>& rgb = chafa_->rgb;
  rgb.resize(static_cast<size_t>(width) * height * 3);
  Rgb palette[16];
  for (int c = 0; c < 16; ++c) palette[c] = PixelColour(screen.mode(), static_cast<uint8_t>(c));
  const uint8_t* pixels = screen.pixels().data() + static_cast<size_t>(top) * width;
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    const Rgb& colour = palette[pixels[i] & 15];
    rgb[3 * i] = colour.r;
    rgb[3 * i + 1] = colour.g;
    rgb[3 * i + 2] = colour.b;
  }
  if (protocol_ != PixelProtocol::kSixels) {
    // These terminals scale the picture to the cells they are told: no pixel need be made up,
    // and none is lost.
    cell_width = (width + cell_cols - 1) / cell_cols;
    cell_height = (height + cell_rows - 1) / cell_rows;
  }
  ChafaCanvasConfig* config = chafa_canvas_config_new();
  chafa_canvas_config_set_geometry(config, cell_cols, cell_rows);
  chafa_canvas_config_set_cell_geometry(config, cell_width, cell_height);
  chafa_canvas_config_set_pixel_mode(config, ChafaModeOf(protocol_));
  chafa_canvas_config_set_canvas_mode(config, CHAFA_CANVAS_MODE_TRUECOLOR);
  // Sixels hold a palette of their own; the 16 colours fit it without dithering.
  chafa_canvas_config_set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
  ChafaCanvas* canvas = chafa_canvas_new(config);
  chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGB8, rgb.data(), width, height, width * 3);
  GString* printed = chafa_canvas_print(canvas, chafa_->info);
  std::string out(printed->str, printed->len);
  g_string_free(printed, TRUE);
  chafa_canvas_unref(canvas);
  chafa_canvas_config_unref(config);
  return out;
}

std::string PixelPainter::Erase() const {
  // Kitty's graphics command "delete all images that are visible".
  if (protocol_ == PixelProtocol::kKitty) return "\033_Ga=d\033\\";
  return {};
}

}  // namespace orb::platform::terminal
