// The re-created PC shown on a web page (Emscripten): the screen drawn on the page's canvas
// and copied as text into its accessible element, the browser's key events turned into PC
// keys, and the programs' blocking waits turned into waits for the browser's events (Asyncify),
// so a wait for a key costs no processor time. One front end per page.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/front_end.h"
#include "platform/machine.h"
#include "platform/web/in_process_interpreter.h"
#include "platform/web/screen_picture.h"

namespace orb::platform {

class WebFrontEnd : public FrontEnd, public MachineView {
 public:
  // Checks a parameter file the user loaded into the page (at path) and takes it over; returns
  // the message to show, and whether it was taken.
  struct UploadResult {
    bool taken = false;
    std::string message;
  };
  using UploadCheck = std::function<UploadResult(const std::string& path)>;

  // working_folder: written back to the browser's storage whenever a file in it changed.
  WebFrontEnd(Machine& machine, std::string working_folder, UploadCheck upload_check);

  void Sync(bool wait) override;
  // The page's event wait with the time left as its timeout: the browser paints and takes
  // events meanwhile, and no processor time goes by waiting.
  void SyncFor(std::chrono::milliseconds timeout) override;
  void Show() override;
  void ShowFrame() override;
  void Suspend() override {}
  void Resume() override {}

  Machine& shown() override { return *machine_; }
  void Show(Machine& machine) override;

 private:
  // Takes the page's events: keys into the keyboard, loaded files to the check.
  void TakeEvents();
  void Draw(bool force);
  // Tells the page's screen reader what changed on the screen since the program last waited
  // for a key, and hands it the whole screen to read on demand.
  void Announce();
  void KeepStorage();
  // Milliseconds until the blinking things change, or -1 when nothing blinks.
  int BlinkWait() const;

  Machine* machine_;
  std::string working_folder_;
  UploadCheck upload_check_;
  std::string stored_state_;
  ScreenPicture picture_;
  std::vector<std::string> rows_;
  TextScreen announced_;
  std::string reading_;
  uint64_t drawn_text_revision_ = 0;
  uint64_t drawn_graphics_revision_ = 0;
  int drawn_mode_ = -1;
  const Machine* drawn_machine_ = nullptr;
  BlinkPhase drawn_phase_;
  double last_yield_ms_ = 0;
  double last_frame_ms_ = 0;
};

// Sleeps by giving the browser back its event loop.
class PageClock : public SystemClock {
 public:
  void Sleep(std::chrono::microseconds length) override;
};

}  // namespace orb::platform
