/*
 * Holds the help text and answers the command lines that end without showing the manual. The
 * parsed request alone picks the answer, and the result is either an exit status or nothing, which
 * tells the caller to go on to the viewer. Only the two streams passed in are written.
 */
#include "viewer/usage.h"

#include "platform/package_notice.h"

namespace orb::viewer {
namespace {

// Kept beside the man page orbhelp(1) and the README's settings table: the variables the
// viewer and its terminal read.
constexpr const char* kHelpText =
    "The manual viewer of ORB: the user's guide it carries, as lists of topics and pages.\n"
    "\n"
    "  /s, -s      sub-screen mode: the lists open over the screen as it is, and the\n"
    "              screen is left as it was found (the calculator's Help item starts\n"
    "              \"OrbHelp /s\"); without it the viewer paints its own desktop\n"
    "  -h, --help  print this help and exit\n"
    "  --version   print the version, the copyright and the licence, and exit\n"
    "Only the first argument is read; \"--\" ends the options (the manual is shown).\n"
    "\n"
    "Keys: the arrows, PgUp and PgDn move, Enter opens, Esc goes back; in a page also\n"
    "Home, End, Ctrl+PgUp, Ctrl+PgDn, Ctrl+W, Ctrl+Z, and P prints the topic.\n"
    "\n"
    "Settings (environment variables):\n"
    "  MMMODE       B...: monochrome attributes on any adapter; M...: those, and the\n"
    "               monochrome adapter's text page\n"
    "  ORB_ADAPTER  mono or colour (default colour): the display adapter\n"
    "  ORB_PRINTER  where the printer LPT1 prints: a file (appended to) or |command\n"
    "               (default |lp when lp is on PATH, else the file LPT1.PRN)\n"
    "  ESCDELAY     milliseconds Esc waits for the rest of a key's sequence (default 25)\n"
    "  ORB_MOUSE    off: the mouse stays the terminal's; else a click chooses as Enter does\n"
    "  TERM         the terminal's type\n"
    "\n"
    "Exit status: 0 done; 1 no manual attached, its own file unreadable, no usable\n"
    "terminal, or standard output could not be written; 2 a bad option.\n";

}  // namespace

// A failed write does not change the returned status; it shows only in the stream's state, which
// the caller has to look at for the exit status 1 the help text promises.
std::optional<int> AnswerWithoutViewing(const CommandLine& line, std::ostream& out,
                                        std::ostream& err) {
  switch (line.request) {
    case Request::kView:
      return std::nullopt;
    case Request::kHelp:
      // kUsageLine has no line feed of its own, while kHelpText ends with one.
      out << kUsageLine << '\n' << kHelpText;
      return 0;
    case Request::kVersion:
      out << platform::VersionText("orbhelp");
      return 0;
    case Request::kUnknownOption:
      // Goes to err, so output redirected from out stays free of the complaint.
      err << "orbhelp: unknown option \"" << line.unknown_option << "\"\n" << kUsageLine << '\n';
      return kBadUsageStatus;
  }
  // Reached only by a request value outside the cases above, which then shows the manual like
  // kView.
  return std::nullopt;
}

}  // namespace orb::viewer
