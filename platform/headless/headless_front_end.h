// A front end without a terminal: keys come from a script, and the screen is read back
// from the machine by the test. Every test of a screen runs on it.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/front_end.h"
#include "platform/machine.h"
#include "platform/png_snapshot.h"
#include "platform/text_screen.h"

namespace orb::platform {

class HeadlessFrontEnd : public FrontEnd {
 public:
  // How the script's keys meet the program's polls; a wait always gets the next key.
  enum class Typing {
    // As a person types, slower than the program polls: the poll after a key finds the
    // keyboard empty, so two equal keys in a row are two presses and not one key held down
    // (the menus tell the two apart by that empty poll).
    kEmptyPollBetweenKeys,
    // Each poll takes the script's next key, as keys typed ahead are.
    kKeyOnEveryPoll,
  };

  // Connects itself to machine, whose keyboard gets the script's keys.
  HeadlessFrontEnd(Machine& machine, Typing typing) : machine_(machine), typing_(typing) {
    machine_.Connect(this);
  }

  // Keys typed one by one, reaching the program as the typing model says.
  void Type(std::initializer_list<std::string> keys);
  void Type(const std::string& key) { script_.push_back(Entry{{KeyEvent{key, std::nullopt}}}); }
  // A click (or tap) on the text cell at row, col, reaching the program as a key does.
  void Click(int row, int col) {
    script_.push_back(Entry{{KeyEvent{keys::kClick, platform::Click{row, col}}}});
  }
  // n frames' time passing with no key typed: each ends one timed wait (SyncFor) with no key,
  // a fake clock that makes an animation's frames the same on every run. A wait for a key
  // lets them pass; a poll finds no key in them and leaves them. When the script has run out,
  // a timed wait ends it (ScriptEnded) as a wait for a key does.
  void PassFrames(int n) {
    for (int i = 0; i < n; ++i) script_.push_back(Entry{{}, true});
  }
  // Every character of text as a key of its own, then Enter when enter is set.
  void TypeText(std::string_view text, bool enter = true);
  // Keys that arrive together, before the program reads the first of them.
  void TypeAhead(const std::vector<std::string>& keys);
  // Ends the script (ScriptEnded) also at a poll, once the script has run out and the program
  // has polled `polls` times more: a program left alone that goes on drawing (the year graphs
  // poll before each day) ends as one left waiting does. Unset, polls never end it.
  void EndScriptAfterIdlePolls(long polls) { idle_polls_left_ = polls; }

  // Snapshots of the machine's graphics screen into `directory` (none when it is empty), each
  // time the program waits for a key on a graphics screen whose picture changed; named after
  // machine.snapshot_label. SnapshotDirectoryFromEnvironment() gives the user's ORB_SNAPSHOTS.
  void TakeSnapshots(std::string directory) {
    snapshot_writer_ = SnapshotWriter(std::move(directory));
  }
  // The files written so far, oldest first.
  const std::vector<std::string>& snapshots() const { return snapshots_; }
  // Why the last snapshot could not be written; empty when it was.
  const std::string& snapshot_error() const { return snapshot_writer_.error(); }

  // Keeps a copy of screen each time the program shows it at once (Show: an animation's steps).
  void KeepShownScreens(const TextScreen& screen) { shown_source_ = &screen; }
  const std::vector<TextScreen>& shown_screens() const { return shown_screens_; }
  int shows() const { return shows_; }

  // The script's entries not yet reached: keys, and frames to pass.
  size_t keys_left() const { return script_.size(); }
  int suspends() const { return suspends_; }
  int resumes() const { return resumes_; }
  int syncs() const { return syncs_; }

  void Sync(bool wait) override;
  // The script's next keys arrive during the wait, as if typed while it lasts; with none left,
  // only fd ends it.
  bool SyncUntil(int fd, short events) override;
  // The script's next entry: a frame that passes, or the keys typed during it.
  void SyncFor(std::chrono::milliseconds timeout) override;
  void Show() override;
  void Suspend() override { ++suspends_; }
  void Resume() override { ++resumes_; }

 private:
  Machine& machine_;
  Typing typing_;
  // Keys typed together (none: a poll's worth of nothing), or a frame's time passing.
  struct Entry {
    std::vector<KeyEvent> keys;
    bool frame = false;
  };
  // Drops the frames at the script's front: their time passes while the program waits.
  void PassWaitingFrames();
  std::deque<Entry> script_;
  SnapshotWriter snapshot_writer_;
  std::vector<std::string> snapshots_;
  bool delivered_last_time_ = false;
  long idle_polls_left_ = -1;  // -1: no limit
  int suspends_ = 0;
  int resumes_ = 0;
  int syncs_ = 0;
  int shows_ = 0;
  // Moves the script's first entry into the keyboard.
  void Deliver();
  const TextScreen* shown_source_ = nullptr;
  std::vector<TextScreen> shown_screens_;
};

}  // namespace orb::platform
