/*
 * Runs the viewer in a fixed order: screen set up, desktop painted unless in sub-screen mode,
 * topic list shown, manual closed, desktop cleared.
 */
#include "viewer/orbhelp.h"

#include "viewer/desktop.h"
#include "viewer/screen_init.h"
#include "viewer/topic_list.h"
#include "viewer/viewer_run.h"

namespace orb::viewer {

void RunOrbHelp(ScreenLayer& s, Readme& readme, PrinterChannel& printer, bool sub_screen) {
  screen_init(s);
  if (!sub_screen) PaintDesktop(s, readme.header);
  ViewerRun run{s, readme, printer, {}};
  show_topics(run, 0, kTopListTitle);
  close_readme(readme);
  if (!sub_screen) ClearDesktop(s);
}

}  // namespace orb::viewer
