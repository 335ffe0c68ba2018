// The new file that a writer fills beside a name before the name is given to it. Where the
// file system makes unnamed files (O_TMPFILE), it has no name until it is complete, so a kill
// leaves nothing behind; elsewhere it has a hidden one, ".<name>.<pid>.<n>", and the next
// write in that folder removes those whose process has ended.
#pragma once

#include <sys/types.h>

#include <string>

namespace orb::platform {

class FileBeside {
 public:
  // A new, empty file in path's folder, with mode less the umask. fd() < 0, with errno set,
  // when the folder takes no new file.
  FileBeside(const std::string& path, mode_t mode);
  FileBeside(const FileBeside&) = delete;
  FileBeside& operator=(const FileBeside&) = delete;
  // Closes it; a file that was not given the name is gone.
  ~FileBeside();

  int fd() const { return fd_; }

  // Gives it the name, in place of whatever has it. False, with errno set, when it cannot.
  bool Replace();
  // Gives it the name only if nothing has it: false with EEXIST when something does.
  bool TakeFreeName();

 private:
  // Links the unnamed file under name.
  bool LinkAs(const std::string& name) const;
  // The hidden name of the n-th attempt.
  std::string HiddenName(int n) const;

  std::string path_;
  int fd_ = -1;
  std::string hidden_;  // its name while it has one
};

// Removes from folder the hidden files of writers whose process has ended.
void RemoveStaleFilesBeside(const std::string& folder);

}  // namespace orb::platform
