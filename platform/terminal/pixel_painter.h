// The graphics screen at its full resolution in a terminal that speaks a pixel protocol
// (kitty, iTerm2 or sixels), through libchafa. This file and its .cpp are the only ones that
// include chafa's headers.
#pragma once

#include <memory>
#include <string>

#include "platform/graphics_screen.h"
#include "platform/terminal/graphics_setting.h"

namespace orb::platform::terminal {

enum class PixelProtocol { kKitty, kIterm2, kSixels };

class PixelPainter {
 public:
  // The painter for this terminal, judged by chafa's terminal database from the environment
  // envp; null when the picture is to be drawn in symbols (the setting says so, or auto finds
  // no protocol).
  static std::unique_ptr<PixelPainter> Create(GraphicsDisplay setting, char** envp);
  ~PixelPainter();
  PixelPainter(const PixelPainter&) = delete;
  PixelPainter& operator=(const PixelPainter&) = delete;

  PixelProtocol protocol() const { return protocol_; }

  // The bytes that draw the character rows first_row .. first_row + row_count - 1 (from 0) of
  // the screen over cell_cols x cell_rows terminal cells of cell_width x cell_height pixels,
  // from the cursor's position. Sixels are made at the terminal's size; kitty and iTerm2 get
  // the pixels at (at least) the screen's own resolution and scale them to the cells
  // themselves.
  std::string Paint(const GraphicsScreen& screen, int first_row, int row_count, int cell_cols,
                    int cell_rows, int cell_width, int cell_height);
  // What takes the picture away before text is drawn again (kitty keeps its images on a layer
  // of their own); empty for the protocols whose pictures text overwrites.
  std::string Erase() const;

 private:
  struct Chafa;
  PixelPainter(std::unique_ptr<Chafa> chafa, PixelProtocol protocol);
  std::unique_ptr<Chafa> chafa_;
  PixelProtocol protocol_;
};

}  // namespace orb::platform::terminal
