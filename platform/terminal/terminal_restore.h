// Puts the terminal back the way it was found when the program ends without passing through
// the front end's destructor: std::exit, an uncaught exception, SIGINT, SIGTERM, SIGHUP,
// SIGQUIT and SIGABRT, or a crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL). After a signal the process
// ends as the signal would have ended it, so its parent sees status 128 + signal number and a
// crash still dumps its core.
//
// Signal handlers can reach nothing but process-wide state, so this is the one place of the
// package that keeps some: the saved terminal modes and the reset sequences, captured while
// the terminal is set up. Restoring writes them with write(2) and tcsetattr(3), both safe in
// a signal handler. Stop (SIGTSTP) and continue are left to curses, which handles them.
#pragma once

#include <termios.h>

#include <string_view>

namespace orb::platform::terminal {

// Installs the handlers for the terminal on fd, whose modes as found are saved. Call it before
// curses starts, so that curses leaves these signals to us. Signals that were ignored when
// the program started stay ignored. Returns false when the handlers are armed already.
bool ArmRestore(int fd, const termios& saved);

// The control sequences that leave the program's screen mode, once curses knows them.
void SetResetSequence(std::string_view reset);

// Whether the terminal is now in the program's mode and needs restoring on an abrupt end. It
// is not while a child program has the terminal, nor after the front end gave it back.
void SetRestoreNeeded(bool needed);

// Gives the signals and the terminate handler back to what they were before ArmRestore.
void DisarmRestore();

// Restores the terminal now if it needs it. Safe in a signal handler.
void RestoreNow();

// Restores the terminal and ends the process as signal_number ends it: by the signal with its
// default action, or with status 128 + signal_number when the signal is ignored. Safe in a
// signal handler.
[[noreturn]] void EndAsSignalWould(int signal_number);

}  // namespace orb::platform::terminal
