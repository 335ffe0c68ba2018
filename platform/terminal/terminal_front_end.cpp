#include "platform/terminal/terminal_front_end.h"

#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/cp437.h"
#include "platform/png_snapshot.h"
#include "platform/terminal/any_key_pause.h"
#include "platform/terminal/braille_renderer.h"
#include "platform/terminal/colour_table.h"
#include "platform/terminal/escape_delay.h"
#include "platform/terminal/graphics_setting.h"
#include "platform/terminal/key_decoder.h"
#include "platform/terminal/mouse_setting.h"
#include "platform/terminal/picture_frame.h"
#include "platform/terminal/pixel_painter.h"
#include "platform/terminal/pointer_cell.h"
#include "platform/terminal/size_notice.h"
#include "platform/terminal/terminal_restore.h"
#include "platform/terminal/terminal_type.h"
#include "platform/write_all.h"

extern char** environ;

namespace orb::platform {
namespace {

using terminal::ColourDepth;

// The shortest time between two pictures shown while the program polls the keyboard.
constexpr std::chrono::milliseconds kFrame{20};

// The text screen comes as CP437; curses needs the terminal's encoding to be UTF-8 for the
// line and block characters. Only the character type is taken from the environment, so
// numbers keep their C-locale decimal point everywhere else in the program.
void UseUtf8Characters() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// A terminfo string without its padding marks ("$<5>"), which only tputs understands; empty
// when the terminal has no such capability.
std::string TerminfoString(const char* name) {
  const char* value = tigetstr(name);
  // NOLINTNEXTLINE(performance-no-int-to-ptr): tigetstr's (char*)-1 for a capability not a string
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return {};
  std::string text;
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    text += *p;
  }
  return text;
}

// The mouse buttons whose presses reach the programs: a click is the press of the left one.
constexpr mmask_t kClickButtons = BUTTON1_PRESSED | BUTTON1_CLICKED;

// What endwin sends to leave the program's screen mode: plain attributes and colours, the
// normal cursor, the keypad in its local mode, the shell's own screen back; and the mouse
// reports off where they were asked for (xterm's modes, which every terminal that reports the
// mouse takes).
std::string ResetSequence(bool mouse) {
  std::string reset = mouse ? "\033[?1006l\033[?1000l" : "";
  for (const char* name : {"sgr0", "op", "cnorm", "rmkx", "rmcup"}) reset += TerminfoString(name);
  // Without a screen of its own the terminal keeps ours; the shell goes on below it.
  if (TerminfoString("rmcup").empty()) reset += "\r\n";
  return reset;
}

// Ctrl+S and Ctrl+Q reach the program as keys instead of stopping and starting the terminal's
// output: a stray Ctrl+S would freeze the screen until Ctrl+Q, which nobody on a PC knows to
// type. curses' program mode is taken from the terminal again so that it keeps this across
// child programs; its shell mode, restored at the end, still has flow control on.
void KeepFlowControlKeys(int fd) {
  termios modes{};
  if (tcgetattr(fd, &modes) != 0) return;
  modes.c_iflag &= ~IXON;
  tcsetattr(fd, TCSANOW, &modes);
  def_prog_mode();
}

// Ctrl+Z comes to the program as a key instead of stopping it (the terminal's suspend character
// is switched off), kept across child programs as flow control is.
void TakeSuspendKey(int fd) {
  termios modes{};
  if (tcgetattr(fd, &modes) != 0) return;
  modes.c_cc[VSUSP] = _POSIX_VDISABLE;
  tcsetattr(fd, TCSANOW, &modes);
  def_prog_mode();
}

// Binds the modified keys' sequences to our own key codes, also where terminfo names them under
// a code of its own.
void BindModifiedKeys() {
  for (const terminal::KeySequence& sequence : terminal::ModifiedKeySequences()) {
    const std::string bytes(sequence.bytes);
    define_key(bytes.c_str(), 0);
    define_key(bytes.c_str(), sequence.code);
  }
}

// Whether the terminal on fd still has this program's process group in its foreground. When
// the program that started us is killed, its shell takes the terminal back and leaves us in a
// background group of our own, where every read fails at once. A terminal that is not our
// controlling terminal (tcgetpgrp fails) has no foreground group to lose.
bool TerminalIsOurs(int fd) {
  const pid_t foreground = tcgetpgrp(fd);
  return foreground < 0 || foreground == getpgrp();
}

// Puts the cursor at (row, col), from 0. Every terminal with a pixel protocol takes the ANSI
// sequence.
std::string CursorTo(int row, int col) {
  return "\033[" + std::to_string(row + 1) + ";" + std::to_string(col + 1) + "H";
}

// A terminal that does not tell its cells' size in pixels is taken to have cells of this size.
constexpr int kDefaultCellWidth = 8;
constexpr int kDefaultCellHeight = 16;

// What the terminal shows at the moment.
enum class Shown { kNothing, kText, kSymbols, kPixels, kSizeNotice };

}  // namespace

struct TerminalFrontEnd::Session {
  Session(Machine& machine_in, TerminalOptions options_in)
      : machine(machine_in),
        screen(machine_in.screen),
        keyboard(machine_in.keyboard),
        options(options_in) {}
  ~Session();

  // Sets up the terminal; returns a message for the user when it cannot.
  std::string Start();
  void SetUpColours();
  void BuildTables();

  void Show();
  // Whether a frame has passed since the screen was last shown.
  bool FrameDue() const;
  void DrawScreen();
  void DrawSymbols(const GraphicsScreen& graphics);
  // The picture, or only its character rows that changed since it was last sent.
  void DrawPixels(const GraphicsScreen& graphics, int rows, bool whole);
  void TakeSnapshot();
  void DrawSizeNotice(int cols, int rows);
  void ShowCursor(bool visible);
  // Moves the keys typed into the keyboard; with wait, blocks until one came or other_fd (when
  // not -1) has one of other_events, or until the time until (when set) has come. True when
  // other_fd has.
  bool ReadKeys(bool wait, int other_fd = -1, short other_events = 0,
                std::optional<std::chrono::steady_clock::time_point> until = std::nullopt);
  // Moves the keys typed into the keyboard; whether there was one. read_failed tells whether
  // the read that found no more failed.
  bool DrainInput();
  // A mouse event curses read: a press of the left button on the PC's screen joins the keyboard
  // as a click. Whether it did.
  bool TakeMouseEvent();

  void Suspend();
  void Resume();

  Machine& machine;
  TextScreen& screen;  // the machine's
  Keyboard& keyboard;  // the machine's
  TerminalOptions options;
  std::unique_ptr<terminal::PixelPainter> painter;  // null: graphics in symbols
  SnapshotWriter snapshots;
  terminal::SymbolPicture symbols{};
  std::vector<uint8_t> sent_pixels;  // the picture as last sent in pixels
  int sent_mode = -1;
  SCREEN* term = nullptr;
  bool armed = false;
  const int in_fd = STDIN_FILENO;
  const int out_fd = STDOUT_FILENO;
  ColourDepth depth = ColourDepth::kMonochrome;
  std::array<wchar_t, 256> glyph{};      // by CP437 byte
  std::array<attr_t, 256> video_attr{};  // by attribute byte
  std::array<short, 256> colour_pair{};  // by attribute byte
  std::string clear_sequence;
  uint64_t shown_revision = 0;
  std::chrono::steady_clock::time_point shown_at{};
  Shown shown = Shown::kNothing;
  bool repaint = true;
  int cursor_shown = -1;
  bool suspended = false;
  bool read_failed = false;
  bool mouse = false;  // the terminal reports clicks (ORB_MOUSE is not off)
  // Where the PC's cells stand among the terminal's, as shown last; none under the size notice.
  terminal::PictureFrame pointer_frame;
};

std::string TerminalFrontEnd::Session::Start() {
  if (!isatty(in_fd) || !isatty(out_fd)) {
    return "ORB needs a terminal: its standard input and output must both be one.";
  }
  const char* term_name = std::getenv("TERM");
  if (term_name == nullptr || *term_name == '\0') {
    return "ORB cannot use this terminal: TERM is not set.";
  }
  termios saved{};
  if (tcgetattr(out_fd, &saved) != 0) {
    return std::string("ORB cannot read the terminal's settings: ") + std::strerror(errno);
  }
  armed = terminal::ArmRestore(out_fd, saved);
  if (!armed) return "ORB already shows its screen in this terminal.";
  UseUtf8Characters();
  // The terminal type is looked up on its own first: a newterm that fails keeps memory.
  const std::string refused =
      std::string("ORB cannot use this terminal: the terminal type \"") + term_name + "\" ";
  std::string unknown = refused + "is not known here.";
  switch (terminal::CheckTerminalType(term_name, out_fd)) {
    case terminal::TerminalTypeFit::kUsable:
      break;
    case terminal::TerminalTypeFit::kUnknown:
      return unknown;
    case terminal::TerminalTypeFit::kNoCursorMoves:
      return refused + "cannot move the cursor about the screen.";
  }
  term = newterm(nullptr, stdout, stdin);
  if (term == nullptr) return unknown;
  set_term(term);
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  set_escdelay(terminal::EscapeDelayFromSetting(std::getenv("ESCDELAY")));
  if (terminal::MouseWantedFromSetting(std::getenv("ORB_MOUSE"))) {
    // Presses come at once, not first waited on to see whether a release makes them a click.
    mouseinterval(0);
    mouse = mousemask(kClickButtons, nullptr) != 0;
  }
  BindModifiedKeys();
  KeepFlowControlKeys(in_fd);
  if (options.suspend_key_is_a_key) TakeSuspendKey(in_fd);
  SetUpColours();
  BuildTables();
  clear_sequence = TerminfoString("clear");
  terminal::SetResetSequence(ResetSequence(mouse));
  terminal::SetRestoreNeeded(true);
  ShowCursor(false);
  return {};
}

TerminalFrontEnd::Session::~Session() {
  if (term != nullptr) {
    // A picture drawn past curses goes with the program's screen.
    if (shown == Shown::kPixels && !suspended) WriteAll(out_fd, painter->Erase());
    if (!suspended) endwin();
    terminal::SetRestoreNeeded(false);
    delscreen(term);
  }
  if (armed) terminal::DisarmRestore();
}

void TerminalFrontEnd::Session::SetUpColours() {
  const bool colours = has_colors() && start_color() == OK;
  depth = terminal::ChooseColourDepth(colours, colours ? COLORS : 0, colours ? COLOR_PAIRS : 0);
  if (depth == ColourDepth::kMonochrome) return;
  // Pair 0 is black on black like every other pair, not the terminal's own default colours,
  // so that cells of attribute 0 are black whatever the terminal's background.
  assume_default_colors(COLOR_BLACK, COLOR_BLACK);
  for (int pair = 1; pair < terminal::PairCount(depth); ++pair) {
    const terminal::PairColours colours_of_pair = terminal::ColoursOfPair(depth, pair);
    init_pair(static_cast<short>(pair), colours_of_pair.fg, colours_of_pair.bg);
  }
}

void TerminalFrontEnd::Session::BuildTables() {
  for (int byte = 0; byte < 256; ++byte) {
    const auto u = static_cast<wchar_t>(Cp437ToUnicode(static_cast<uint8_t>(byte)));
    // A glyph the terminal would draw wider or narrower than one cell would shift the row.
    glyph[byte] = wcwidth(u) == 1 ? u : L'?';
    const terminal::CellStyle style = terminal::StyleOf(static_cast<uint8_t>(byte), depth);
    video_attr[byte] = (style.bold ? A_BOLD : A_NORMAL) | (style.blink ? A_BLINK : A_NORMAL) |
                       (style.reverse ? A_REVERSE : A_NORMAL);
    colour_pair[byte] = static_cast<short>(style.pair);
  }
}

void TerminalFrontEnd::Session::Show() {
  int rows = 0;
  int cols = 0;
  getmaxyx(stdscr, rows, cols);
  const bool fits = terminal::HoldsScreen(cols, rows);
  const bool graphics = machine.screen_mode() != graphics_mode::kText;
  const Shown wanted = !fits       ? Shown::kSizeNotice
                       : !graphics ? Shown::kText
                       : painter   ? Shown::kPixels
                                   : Shown::kSymbols;
  if (wanted != shown) {
    if (shown == Shown::kPixels) {
      // The picture was written past curses: take it away, and let curses send every cell.
      WriteAll(out_fd, painter->Erase());
      clearok(curscr, TRUE);
    }
    repaint = true;
  }
  const uint64_t revision = graphics ? machine.graphics.revision() : screen.revision();
  if (!repaint && (!fits || revision == shown_revision)) return;
  shown_at = std::chrono::steady_clock::now();
  // Erasing only clears curses' picture of the screen; the refresh still sends only the cells
  // that differ from what the terminal shows.
  if (repaint) werase(stdscr);
  shown = wanted;
  if (wanted == Shown::kPixels) {
    // curses clears the terminal once; the picture itself goes past it.
    const bool whole = repaint;
    if (repaint) wrefresh(stdscr);
    repaint = false;
    DrawPixels(machine.graphics, rows, whole);
    shown_revision = revision;
    return;
  }
  pointer_frame = terminal::CellForCell(kTextCols, kTextRows);
  if (wanted == Shown::kSizeNotice) {
    pointer_frame = {};
    DrawSizeNotice(cols, rows);
  } else if (wanted == Shown::kSymbols) {
    DrawSymbols(machine.graphics);
    shown_revision = revision;
  } else {
    DrawScreen();
  }
  repaint = false;
  wrefresh(stdscr);
}

void TerminalFrontEnd::Session::DrawScreen() {
  std::array<cchar_t, kTextCols> line{};
  for (int row = 1; row <= kTextRows; ++row) {
    for (int col = 1; col <= kTextCols; ++col) {
      const Cell& cell = screen.at(row, col);
      const wchar_t text[2] = {glyph[cell.ch], L'\0'};
      setcchar(&line[col - 1], text, video_attr[cell.attr], colour_pair[cell.attr], nullptr);
    }
    // Whole rows, which never wrap or scroll, not even into the bottom right corner.
    mvwadd_wchnstr(stdscr, row - 1, 0, line.data(), kTextCols);
  }
  shown_revision = screen.revision();
  ShowCursor(screen.cursor_visible());
  // After the last column the PC's cursor waits on it for the next character.
  wmove(stdscr, screen.row() - 1, std::min(screen.col(), kTextCols) - 1);
}

void TerminalFrontEnd::Session::DrawSymbols(const GraphicsScreen& graphics) {
  terminal::RenderSymbols(graphics, symbols);
  std::array<cchar_t, GraphicsScreen::kCols> line{};
  for (int row = 0; row < GraphicsScreen::kRows; ++row) {
    for (int col = 0; col < GraphicsScreen::kCols; ++col) {
      const terminal::SymbolCell& cell = symbols[row * GraphicsScreen::kCols + col];
      const uint8_t attr = MakeAttribute(cell.fg, cell.bg);
      auto u = static_cast<wchar_t>(cell.ch);
      if (u != L' ' && wcwidth(u) != 1) u = L'?';
      const wchar_t text[2] = {u, L'\0'};
      setcchar(&line[col], text, video_attr[attr], colour_pair[attr], nullptr);
    }
    mvwadd_wchnstr(stdscr, row, 0, line.data(), GraphicsScreen::kCols);
  }
  // The typing at a prompt shows where it goes.
  ShowCursor(graphics.cursor_visible());
  wmove(stdscr, graphics.row() - 1, std::min(graphics.col(), GraphicsScreen::kCols) - 1);
}

void TerminalFrontEnd::Session::DrawPixels(const GraphicsScreen& graphics, int rows, bool whole) {
  winsize size{};
  int cell_width = kDefaultCellWidth;
  int cell_height = kDefaultCellHeight;
  if (ioctl(out_fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0 &&
      size.ws_xpixel > 0 && size.ws_ypixel > 0) {
    cell_width = size.ws_xpixel / size.ws_col;
    cell_height = size.ws_ypixel / size.ws_row;
  }
  // The picture takes the 4:3 shape of the adapter's monitor within the 80 x 25 cells of the
  // PC's screen; in a terminal of just 25 rows within one row less, since the cursor moves on
  // below a picture and a 26th row would scroll it away.
  const terminal::PictureFrame frame = terminal::FitPicture(
      GraphicsScreen::kCols, std::min(GraphicsScreen::kRows, rows - 1), cell_width, cell_height);
  pointer_frame = frame;
  const std::vector<uint8_t>& pixels = graphics.pixels();
  // Where the picture shown is kept cell for cell, only the character rows that changed go
  // again: typing at a prompt sends one row, not the screen.
  int first_row = 0;
  int last_row = GraphicsScreen::kRows - 1;
  if (!whole && frame.rows == GraphicsScreen::kRows && sent_mode == graphics.mode() &&
      sent_pixels.size() == pixels.size()) {
    const size_t row_bytes = static_cast<size_t>(graphics.width()) * GraphicsScreen::kCellHeight;
    const auto row_changed = [&](int row) {
      const size_t from = row * row_bytes;
      const size_t to = std::min(from + row_bytes, pixels.size());
      return !std::equal(pixels.begin() + from, pixels.begin() + to, sent_pixels.begin() + from);
    };
    while (first_row <= last_row && !row_changed(first_row)) ++first_row;
    while (last_row >= first_row && !row_changed(last_row)) --last_row;
  } else {
    // A whole picture over the old one: kitty keeps every image until it is deleted.
    WriteAll(out_fd, painter->Erase());
  }
  std::string out;
  if (first_row <= last_row) {
    const int row_count = last_row - first_row + 1;
    const int cell_rows = frame.rows == GraphicsScreen::kRows ? row_count : frame.rows;
    out += CursorTo(frame.row + first_row, frame.col);
    out += painter->Paint(graphics, first_row, row_count, frame.cols, cell_rows, cell_width,
                          cell_height);
    sent_pixels = pixels;
    sent_mode = graphics.mode();
  }
  // The cursor in the cell over its place in the picture.
  const int cursor_row = frame.row + (graphics.row() - 1) * frame.rows / GraphicsScreen::kRows;
  const int cursor_col = frame.col + (std::min(graphics.col(), GraphicsScreen::kCols) - 1) *
                                         frame.cols / GraphicsScreen::kCols;
  out += CursorTo(cursor_row, cursor_col);
  ShowCursor(graphics.cursor_visible());
  WriteAll(out_fd, out);
}

void TerminalFrontEnd::Session::TakeSnapshot() {
  if (machine.screen_mode() == graphics_mode::kText) return;
  snapshots.Take(machine.graphics, machine.snapshot_label);
}

void TerminalFrontEnd::Session::DrawSizeNotice(int cols, int rows) {
  constexpr uint8_t kNoticeAttribute = 0x07;
  wattr_set(stdscr, video_attr[kNoticeAttribute], colour_pair[kNoticeAttribute], nullptr);
  for (const terminal::NoticeLine& line : terminal::SizeNotice(cols, rows)) {
    mvwaddnstr(stdscr, line.row, line.col, line.text.c_str(), static_cast<int>(line.text.size()));
  }
  wattr_set(stdscr, A_NORMAL, 0, nullptr);
  ShowCursor(false);
}

void TerminalFrontEnd::Session::ShowCursor(bool visible) {
  const int wanted = visible ? 1 : 0;
  if (wanted == cursor_shown) return;
  curs_set(wanted);
  cursor_shown = wanted;
}

bool TerminalFrontEnd::Session::DrainInput() {
  bool got_key = false;
  wint_t ch = 0;
  int kind = 0;
  for (;;) {
    errno = 0;  // curses says only ERR; the read's own error tells a failure from no key
    kind = wget_wch(stdscr, &ch);
    if (kind == ERR) break;
    const bool function_key = kind == KEY_CODE_YES;
    if (function_key && ch == KEY_RESIZE) {
      // The terminal may have rearranged what it shows: send every cell again.
      clearok(curscr, TRUE);
      repaint = true;
      Show();
      continue;
    }
    // A key typed while the size notice hides the screen is dropped: it was typed at a screen
    // the user could not see, and kept for later it would act on one not yet seen either.
    if (shown == Shown::kSizeNotice) continue;
    if (function_key && ch == KEY_MOUSE) {
      got_key = TakeMouseEvent() || got_key;
      continue;
    }
    const terminal::LineFeed line_feed =
        options.line_feed_is_a_key ? terminal::LineFeed::kKey : terminal::LineFeed::kEnter;
    if (auto key = terminal::DecodeKey(static_cast<int>(ch), function_key, line_feed)) {
      keyboard.Push(std::move(*key));
      got_key = true;
    }
  }
  read_failed = errno == EIO;
  return got_key;
}

bool TerminalFrontEnd::Session::TakeMouseEvent() {
  MEVENT event{};
  if (getmouse(&event) != OK || !mouse || (event.bstate & kClickButtons) == 0) return false;
  const std::optional<Click> at =
      terminal::PcCellAt(pointer_frame, kTextCols, kTextRows, event.y, event.x);
  if (!at) return false;
  keyboard.PushClick(*at);
  return true;
}

bool TerminalFrontEnd::Session::ReadKeys(
    bool wait, int other_fd, short other_events,
    std::optional<std::chrono::steady_clock::time_point> until) {
  // A resize is announced by SIGWINCH, which curses turns into KEY_RESIZE on the next read.
  // It stays blocked except inside ppoll, so one arriving between the last read and the wait
  // still wakes the wait.
  sigset_t winch;
  sigset_t previous;
  sigemptyset(&winch);
  sigaddset(&winch, SIGWINCH);
  sigprocmask(SIG_BLOCK, &winch, &previous);
  sigset_t unblocked = previous;
  sigdelset(&unblocked, SIGWINCH);
  bool lost = false;
  bool input_reported = false;
  bool other_ready = false;
  while (!DrainInput() && wait) {
    // Input said to be there that no read gives: the terminal has gone to another process
    // group, which reading it cannot change. Waiting on would wake at once, for ever.
    if (input_reported && (read_failed || !TerminalIsOurs(in_fd))) {
      lost = true;
      break;
    }
    std::array<pollfd, 2> watched{{{in_fd, POLLIN, 0}, {other_fd, other_events, 0}}};
    const nfds_t count = other_fd >= 0 ? 2 : 1;
    timespec left{};
    if (until) {
      const auto now = std::chrono::steady_clock::now();
      if (now >= *until) break;
      const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(*until - now).count();
      left.tv_sec = static_cast<time_t>(ns / 1000000000);
      left.tv_nsec = static_cast<long>(ns % 1000000000);
    }
    const bool polled = ppoll(watched.data(), count, until ? &left : nullptr, &unblocked) > 0;
    input_reported = polled && watched[0].revents != 0;
    // A terminal that hung up says it has input too, but reading it gives nothing, at once and
    // for ever: the keys typed before are read above, and then nothing more will come.
    if (input_reported && (watched[0].revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) {
      lost = true;
      break;
    }
    if (count == 2 && watched[1].revents != 0) {
      other_ready = true;
      break;
    }
  }
  sigprocmask(SIG_SETMASK, &previous, nullptr);
  // End as the terminal's SIGHUP would have ended us, even where it is ignored (nohup) or where
  // no hang-up comes (the terminal taken away): the parameters saved so far stay, nothing is
  // saved half-way.
  if (lost) terminal::EndAsSignalWould(SIGHUP);
  return other_ready;
}

void TerminalFrontEnd::Session::Suspend() {
  if (suspended) return;
  // Keys typed for us must not go to the child.
  flushinp();
  keyboard.Flush();
  if (shown == Shown::kPixels) WriteAll(out_fd, painter->Erase());
  shown = Shown::kNothing;
  def_prog_mode();
  endwin();
  terminal::SetRestoreNeeded(false);
  suspended = true;
  // The child starts on a clear screen.
  if (!clear_sequence.empty()) {
    WriteAll(out_fd, clear_sequence);
  }
}

void TerminalFrontEnd::Session::Resume() {
  if (!suspended) return;
  suspended = false;
  reset_prog_mode();
  // What was typed for the child and it did not read is not for us.
  flushinp();
  terminal::SetRestoreNeeded(true);
  // Nothing the child left may stay: every cell is sent again.
  clearok(curscr, TRUE);
  repaint = true;
  cursor_shown = -1;
  Show();
}

TerminalFrontEnd::TerminalFrontEnd(Machine& machine, TerminalOptions options)
    : session_(std::make_unique<Session>(machine, options)) {
  session_->painter = terminal::PixelPainter::Create(
      terminal::GraphicsDisplayFromSetting(std::getenv("ORB_GRAPHICS")), environ);
  session_->snapshots = SnapshotWriter::FromEnvironment();
  const std::string error = session_->Start();
  if (!error.empty()) {
    session_.reset();
    throw std::runtime_error(error);
  }
  machine.Connect(this);
}

std::unique_ptr<TerminalFrontEnd> TerminalFrontEnd::Open(Machine& machine, std::string* error,
                                                         TerminalOptions options) {
  try {
    return std::make_unique<TerminalFrontEnd>(machine, options);
  } catch (const std::runtime_error& e) {
    if (error != nullptr) *error = e.what();
    return nullptr;
  }
}

TerminalFrontEnd::~TerminalFrontEnd() {
  session_->machine.Connect(nullptr);
  const std::string snapshot_error = session_->snapshots.error();
  session_.reset();
  // Said once the terminal is back, where it can be read.
  if (!snapshot_error.empty()) std::fprintf(stderr, "ORB snapshots: %s\n", snapshot_error.c_str());
}

bool TerminalFrontEnd::Session::FrameDue() const {
  return std::chrono::steady_clock::now() - shown_at >= kFrame;
}

void TerminalFrontEnd::Sync(bool wait) {
  if (wait) {
    session_->Show();
    session_->TakeSnapshot();
  }
  session_->ReadKeys(wait);
}

void TerminalFrontEnd::SyncFor(std::chrono::milliseconds timeout) {
  const auto until = std::chrono::steady_clock::now() + timeout;
  session_->Show();
  session_->ReadKeys(true, -1, 0, until);
}

void TerminalFrontEnd::ShowFrame() {
  // At most once a frame: the year graphs draw a day of their curves at a time, and a picture
  // sent for each would take seconds to finish.
  if (session_->FrameDue()) session_->Show();
}

bool TerminalFrontEnd::SyncUntil(int fd, short events) {
  session_->Show();
  return session_->ReadKeys(true, fd, events);
}

void TerminalFrontEnd::Show() {
  session_->Show();
}

void TerminalFrontEnd::Suspend() {
  session_->Suspend();
}

void TerminalFrontEnd::Resume() {
  session_->Resume();
}

void TerminalFrontEnd::PauseAfterFailedChild() {
  terminal::PauseForAnyKey(session_->in_fd, session_->out_fd,
                           "\r\nPress any key to return to ORB...");
}

std::string TerminalFrontEnd::graphics_display() const {
  if (!session_->painter) return "symbols";
  switch (session_->painter->protocol()) {
    case terminal::PixelProtocol::kKitty:
      return "kitty";
    case terminal::PixelProtocol::kIterm2:
      return "iterm2";
    case terminal::PixelProtocol::kSixels:
      break;
  }
  return "sixels";
}

int TerminalFrontEnd::colour_count() const {
  switch (session_->depth) {
    case ColourDepth::kSixteen:
      return 16;
    case ColourDepth::kEight:
      return 8;
    case ColourDepth::kMonochrome:
      break;
  }
  return 2;
}

}  // namespace orb::platform
