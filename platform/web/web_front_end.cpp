/*
 * Runs the machine's screen and keyboard against the browser page. Events are pulled from the
 * page's queue into the keyboard, and Draw sends a frame only when the screen or the blink phase
 * differs from what was last drawn. The waits suspend the program until the page has an event or a
 * timeout passes, then take events and draw again until the keyboard holds something. Before it
 * blocks, Sync also reports changes to the screen reader and has a changed folder stored.
 */
#include "platform/web/web_front_end.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "platform/web/browser_keys.h"
#include "platform/web/canvas_cell.h"
#include "platform/web/screen_announcement.h"
#include "platform/web/working_folder.h"

// The page's half of the front end is orb_page.js: its event queue, canvas and text element;
// screen_reader.js takes what screen readers are told.
// clang-format off
EM_JS(char*, page_take_event, (), {
  const event = Module.orbTakeEvent();
  return event === null ? 0 : allocateUTF8(event);
});
// Suspends the C++ caller until the page's promise settles, so the machine and its keyboard may be
// used again only after it returns.
EM_ASYNC_JS(void, page_wait_for_event, (int timeout_ms), {
  await Module.orbWaitForEvent(timeout_ms);
});
// The pixels are passed as a view of the program's memory, not a copy. Null rows mean that the
// text is the same as last time.
EM_JS(void, page_draw, (const uint8_t* rgba, int width, int height, const char* rows,
                         int graphics, const char* label), {
  Module.orbDraw(HEAPU8.subarray(rgba, rgba + width * height * 4), width, height,
                 rows ? UTF8ToString(rows) : null, graphics, UTF8ToString(label));
});
EM_JS(void, page_announce, (const char* announcement, const char* reading), {
  Module.orbAnnounce(UTF8ToString(announcement), reading ? UTF8ToString(reading) : null);
});
EM_JS(void, page_store, (), { Module.orbStore(); });
EM_JS(void, page_upload_result, (int taken, const char* message), {
  Module.orbUploadResult(taken, UTF8ToString(message));
});
// clang-format on

namespace orb::platform {
namespace {

constexpr int kCursorBlinkMs = 267;  // the cursor turns on and off twice a second
constexpr int kTextBlinkMs = 533;    // blinking characters half as fast
// A program that polls the keyboard while it draws still lets the page take its events and
// paint this often, and a drawing that takes long is drawn on the canvas as often.
constexpr double kPollYieldMs = 50;

// At 600 ms, 600 / 533 = 1 is odd, so blinking characters are hidden, while 600 / 267 = 2 is even,
// so the cursor is on.
BlinkPhase PhaseNow() {
  const auto ms = static_cast<int64_t>(emscripten_get_now());
  return BlinkPhase{(ms / kTextBlinkMs) % 2 == 0, (ms / kCursorBlinkMs) % 2 == 0};
}

}  // namespace

// stored_state_ is read through working_folder_, which must therefore stay declared before it. The
// folder as found counts as already stored, so the first store waits for a change.
WebFrontEnd::WebFrontEnd(Machine& machine, std::string working_folder, UploadCheck upload_check)
    : machine_(&machine),
      working_folder_(std::move(working_folder)),
      upload_check_(std::move(upload_check)),
      stored_state_(FolderState(working_folder_)) {
  machine_->Connect(this);
}

void WebFrontEnd::Show(Machine& machine) {
  machine_ = &machine;
  machine.Connect(this);
  Draw(true);
}

void WebFrontEnd::TakeEvents() {
  // The page's string is allocated on the heap for this caller, so it is copied and freed before
  // anything else happens.
  while (char* raw = page_take_event()) {
    const std::string event(raw);
    std::free(raw);
    // "k<ctrl><alt><shift><key>" for a key, "p<x>,<y>" for a click or tap on the canvas's pixel
    // (x, y), "u<path>" for a loaded file.
    if (event.size() >= 4 && event[0] == 'k') {
      // "k010x" is Alt with x. The size check above covers the three flags; the key's name is
      // whatever follows them.
      const BrowserModifiers modifiers{event[1] == '1', event[2] == '1', event[3] == '1'};
      if (auto key = DosKey(std::string_view(event).substr(4), modifiers))
        machine_->keyboard.Push(std::move(*key));
    } else if (int x = 0, y = 0;
               event[0] == 'p' && std::sscanf(event.c_str(), "p%d,%d", &x, &y) == 2) {
      if (const std::optional<Click> at = CellAtCanvasPixel(*machine_, x, y))
        machine_->keyboard.PushClick(*at);
    } else if (event.size() > 1 && event[0] == 'u') {
      const UploadResult result = upload_check_(event.substr(1));
      // Stored at once, not at the program's next wait.
      if (result.taken) KeepStorage();
      page_upload_result(result.taken, result.message.c_str());
    }
  }
}

void WebFrontEnd::Draw(bool force) {
  const Machine& m = *machine_;
  // With nothing blinking the phase stays at its default, so passing time alone causes no redraw.
  const BlinkPhase phase = ScreenBlinks(m) ? PhaseNow() : BlinkPhase{};
  const int mode = m.screen_mode();
  // Revisions are compared only for the screen on show, and a different machine or mode counts as
  // a change whatever its revision.
  const bool changed =
      &m != drawn_machine_ || mode != drawn_mode_ ||
      (mode == graphics_mode::kText ? m.screen.revision() != drawn_text_revision_
                                    : m.graphics.revision() != drawn_graphics_revision_);
  const bool phase_changed =
      phase.blink_on != drawn_phase_.blink_on || phase.cursor_on != drawn_phase_.cursor_on;
  if (!force && !changed && !phase_changed) return;
  DrawScreen(m, phase, picture_);
  std::string text;
  if (changed || force) {
    std::vector<std::string> rows = ScreenRows(m);
    // A changed revision can leave the characters alone, as a new colour does; the text is then
    // not sent again.
    if (rows != rows_) {
      rows_ = std::move(rows);
      for (const std::string& row : rows_) text += row + "\n";
    }
  }
  page_draw(picture_.rgba.data(), picture_.width, picture_.height,
            text.empty() ? nullptr : text.c_str(), mode != graphics_mode::kText,
            m.snapshot_label.c_str());
  drawn_machine_ = &m;
  drawn_mode_ = mode;
  drawn_text_revision_ = m.screen.revision();
  drawn_graphics_revision_ = m.graphics.revision();
  drawn_phase_ = phase;
}

// Compares with the screen at the previous call, not the previous frame. Only a blocking Sync
// calls this, so what changes during polls and timed waits is told together at the next wait for a
// key.
void WebFrontEnd::Announce() {
  TextScreen shown = TextOnShow(*machine_);
  const std::string announcement = Announcement(announced_, shown);
  std::string reading = ScreenReading(shown);
  const bool new_reading = reading != reading_;
  if (!announcement.empty() || new_reading)
    page_announce(announcement.c_str(), new_reading ? reading.c_str() : nullptr);
  announced_ = std::move(shown);
  reading_ = std::move(reading);
}

void WebFrontEnd::KeepStorage() {
  std::string state = FolderState(working_folder_);
  if (state == stored_state_) return;
  stored_state_ = std::move(state);
  page_store();
}

int WebFrontEnd::BlinkWait() const {
  if (!ScreenBlinks(*machine_)) return -1;
  const auto ms = static_cast<int64_t>(emscripten_get_now());
  // At 1000 ms, 1000 % 267 = 199, so the wait is 68 + 1 = 69 ms. The extra one makes up for the
  // dropped fraction, so the wake does not fall just before the change.
  return static_cast<int>(kCursorBlinkMs - ms % kCursorBlinkMs) + 1;
}

void WebFrontEnd::Sync(bool wait) {
  TakeEvents();
  if (!wait) {
    // A poll between drawing steps: the browser gets its turn, to paint what ShowFrame drew and
    // to take the keys, now and then.
    const double now = emscripten_get_now();
    if (now - last_yield_ms_ < kPollYieldMs) return;
    // Even a sleep of 0 returns to the browser's event loop; a loop that only polls would
    // otherwise keep the page from painting and from queueing keys.
    emscripten_sleep(0);
    last_yield_ms_ = emscripten_get_now();
    TakeEvents();
    return;
  }
  Draw(false);
  Announce();
  KeepStorage();
  // A wake may bring only a blink or an event that gives no key, so the wait repeats until the
  // keyboard holds something.
  while (machine_->keyboard.empty()) {
    page_wait_for_event(BlinkWait());
    TakeEvents();
    Draw(false);
  }
  last_yield_ms_ = last_frame_ms_ = emscripten_get_now();
}

void WebFrontEnd::SyncFor(std::chrono::milliseconds timeout) {
  TakeEvents();
  Draw(false);
  KeepStorage();
  const double until = emscripten_get_now() + static_cast<double>(timeout.count());
  while (machine_->keyboard.empty()) {
    const double left = until - emscripten_get_now();
    if (left <= 0) break;
    const int blink = BlinkWait();
    // Rounded up, so that 0.2 ms left waits 1 ms instead of spinning on waits of 0.
    const int wait = static_cast<int>(left + 0.999);
    // Whichever comes first, the blink or the deadline; a blink of -1 is passed over.
    page_wait_for_event(blink >= 0 && blink < wait ? blink : wait);
    TakeEvents();
    Draw(false);
  }
  last_yield_ms_ = last_frame_ms_ = emscripten_get_now();
}

void WebFrontEnd::Show() {
  Draw(false);
}

void WebFrontEnd::ShowFrame() {
  const double now = emscripten_get_now();
  // A skipped frame is not lost: the drawn revisions stay as they were, so the next Draw still
  // sees the change.
  if (now - last_frame_ms_ < kPollYieldMs) return;
  Draw(false);
  last_frame_ms_ = now;
}

void PageClock::Sleep(std::chrono::microseconds length) {
  // Rounded up to whole milliseconds: 1500 microseconds sleep 2 ms.
  emscripten_sleep(static_cast<unsigned>((length.count() + 999) / 1000));
}

}  // namespace orb::platform
