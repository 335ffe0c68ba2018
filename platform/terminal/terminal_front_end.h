// The re-created PC shown in a real terminal through ncursesw: the text screen drawn as
// Unicode in the 16 PC colours, keys decoded into PC keys, the terminal's size watched, and
// the terminal handed to child programs and restored on every way out.
//
// One front end at a time per process: curses and the signal handlers that restore the
// terminal are process-wide.
#pragma once

#include <memory>
#include <string>

#include "platform/front_end.h"
#include "platform/machine.h"
#include "platform/text_screen.h"

namespace orb::platform {

// What a program asks of the terminal beyond the usual.
struct TerminalOptions {
  // Ctrl+Z reaches the program as the key 26 instead of stopping it: the manual viewer scrolls
  // with it. Child programs and the shell afterwards still get the terminal's suspend key.
  bool suspend_key_is_a_key = false;
  // A line feed (Ctrl+J) reaches the program as the key 10, the PC's Ctrl+Enter, instead of
  // Enter: the manual viewer's lists end with it.
  bool line_feed_is_a_key = false;
};

class TerminalFrontEnd : public FrontEnd {
 public:
  // Takes over the terminal on standard input and output and connects itself to machine. Shows
  // the whole machine: its text screen, or its graphics screen while a graphics mode is on, in
  // pixels or in symbols as ORB_GRAPHICS says; and writes the snapshots ORB_SNAPSHOTS asks for
  // each time the program waits for a key on a graphics screen. Throws std::runtime_error with
  // a message for the user when there is no usable terminal.
  explicit TerminalFrontEnd(Machine& machine, TerminalOptions options = {});
  // The same, but returns null and sets *error instead of throwing.
  static std::unique_ptr<TerminalFrontEnd> Open(Machine& machine, std::string* error,
                                                TerminalOptions options = {});
  // Gives the terminal back as it was found.
  ~TerminalFrontEnd() override;

  TerminalFrontEnd(const TerminalFrontEnd&) = delete;
  TerminalFrontEnd& operator=(const TerminalFrontEnd&) = delete;

  void Sync(bool wait) override;
  bool SyncUntil(int fd, short events) override;
  void SyncFor(std::chrono::milliseconds timeout) override;
  void Show() override;
  void ShowFrame() override;
  void Suspend() override;
  void Resume() override;
  void PauseAfterFailedChild() override;

  // How many colours the screen is shown in: 16, 8, or 2 on a terminal without colours.
  int colour_count() const;
  // How the graphics screen is shown: "kitty", "iterm2", "sixels" or "symbols".
  std::string graphics_display() const;

 private:
  struct Session;
  std::unique_ptr<Session> session_;
};

}  // namespace orb::platform
