// Writing a file, the one way the programs write every file of theirs. A regular file, or a
// name nothing holds yet, is filled beside its place, flushed to the disk and renamed into the
// place once complete, so a failure leaves the old file whole. A symbolic link is followed to
// its target, whose folder takes the new file, so the link stays a link; the new file gets the
// old one's mode and owner. Where the owner cannot be kept, the file has other names (hard
// links, which a rename would split from it), or the folder takes no new file, the old file
// is rewritten in place instead, the space for the new bytes taken first.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace orb::platform {

// Why a file was not written.
struct FileWriteError {
  enum class Kind {
    kSystem,     // a call failed: error is its errno (ENOSPC, EACCES, ...)
    kNotAFile,   // a folder, device, pipe or socket has the name: found is its file type
    kNameTaken,  // CreateFileExclusively: something has the name already
    kWriter,     // the caller's writer gave up
  };
  Kind kind = Kind::kSystem;
  int error = 0;
  mode_t found = 0;
  std::string path;     // the name as given; "standard output" for "-"
  std::string message;  // "cannot write <path>: <why>"
};

// Writes the file's bytes into file. Returns false when it could not write them all: with
// *why set, or with errno set when the stream failed.
using FileWriter = std::function<bool(FILE* file, std::string* why)>;

// What may stand at the name besides a regular file.
enum class WriteTarget {
  kFileOnly,      // nothing: a folder, device or named pipe is refused (kNotAFile)
  kFileOrStream,  // a device or named pipe, opened and written where it is, never replaced;
                  // a pipe no one reads is refused at once, not waited on; and "-" for the
                  // standard output
};

// Writes path with write's bytes, as above. Nothing, or why not.
std::optional<FileWriteError> WriteFile(const std::string& path, WriteTarget target,
                                        const FileWriter& write);

// The same for bytes held in memory.
std::optional<FileWriteError> WriteFileText(const std::string& path, WriteTarget target,
                                            std::string_view bytes);

// Makes a file that must not replace one already there, and never shows half its bytes: they
// go into a new file beside it, which is then linked under the name. The link fails when the
// name is taken (by a file, a folder, a link even to nowhere), so a file made at the same
// moment by someone else is kept. The new file gets the mode a plain new file gets (0666 less
// the umask).
std::optional<FileWriteError> CreateFileExclusively(const std::string& path,
                                                    std::string_view bytes);

// The file a name finally stands for, following symbolic links (at most as many as the system
// itself follows); a relative link is taken from its own folder. The last name may not exist.
// Empty, with errno set, when a link cannot be read or the links go round.
std::string FollowLinks(const std::string& path);

// "a folder", "a named pipe", "a device", "a socket": what a name stands for that is no
// regular file, for "<name> is a folder, not a file".
const char* KindOfNonFile(mode_t mode);

}  // namespace orb::platform
