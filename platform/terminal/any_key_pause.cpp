#include "platform/terminal/any_key_pause.h"

#include <termios.h>
#include <unistd.h>

#include <cerrno>

#include "platform/write_all.h"

namespace orb::platform::terminal {

void PauseForAnyKey(int in_fd, int out_fd, std::string_view text) {
  WriteAll(out_fd, text);
  termios saved{};
  const bool is_tty = isatty(in_fd) && tcgetattr(in_fd, &saved) == 0;
  if (is_tty) {
    termios raw = saved;
    raw.c_lflag &= ~(ICANON | ECHO);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    tcsetattr(in_fd, TCSANOW, &raw);
  }
  char buf[16];
  while (read(in_fd, buf, sizeof buf) < 0 && errno == EINTR) {
  }
  if (is_tty) tcsetattr(in_fd, TCSANOW, &saved);
}

}  // namespace orb::platform::terminal
