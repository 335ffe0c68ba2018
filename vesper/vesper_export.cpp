/*
 * Draws a scene without a terminal and writes it as PNG, SVG or animated GIF. ExportVesper builds
 * the site and scene from the parameter file and the command, draws once for the still pictures,
 * then has AnimationGif draw the scenes that AnimationScenes collects by playing the motion to its
 * end. One GraphicsScreen serves all of them, so the still pictures must be written before the
 * animation draws over it.
 */
#include "vesper/vesper_export.h"

#include <string>

#include "params/param_file.h"
#include "platform/gif_animation.h"
#include "platform/png_snapshot.h"
#include "platform/svg_picture.h"
#include "runtime/program_end.h"
#include "ui/display_values.h"
#include "vesper/scene_calendar.h"
#include "vesper/vesper_motion.h"
#include "vesper/view_draw.h"

namespace orb::vesper {
namespace {

void Say(FILE* errors, const std::string& message) {
  std::fprintf(errors, "vesper: %s\n", message.c_str());
}

}  // namespace

std::vector<VesperScene> AnimationScenes(const VesperSite& site, const VesperScene& start) {
  VesperScene scene = start;
  if (scene.view == VesperView::kYear) {
    scene.month = 1;
    scene.day = 1;
    scene.marks_to_date = true;  // the analemma grows from January to December
  } else {
    // Playing begins at the start of the day's span, whatever clock time the scene came with.
    scene.clock_minutes = PlaySpanOf(site, scene).from;
  }
  VesperMotion motion;
  motion.speed = kAnimationSpeed;
  StartPlay(site, scene, motion);
  // The starting scene is a frame of its own, so the list is never empty.
  std::vector<VesperScene> scenes = {scene};
  // Ends only when StepPlay clears playing, so this motion must not be one that loops.
  while (motion.playing) {
    StepPlay(site, scene, motion);
    scenes.push_back(scene);
  }
  return scenes;
}

std::optional<std::string> AnimationGif(platform::GraphicsScreen& screen, const VesperSite& site,
                                        const VesperScene& start, std::string* error) {
  const std::vector<VesperScene> scenes = AnimationScenes(site, start);
  platform::GifAnimation animation(screen.width(), screen.height(),
                                   platform::ScreenPalette(screen.mode()));
  for (size_t i = 0; i < scenes.size(); ++i) {
    DrawView(screen, site, scenes[i]);
    animation.AddFrame(screen.pixels(),
                       i + 1 == scenes.size() ? kLastFrameDelay : platform::kGifFrameDelay);
  }
  return animation.Finish(error);
}

int ExportVesper(platform::Machine& machine, const VesperCommand& command, FILE* errors) {
  ui::DisplayValues display;
  ui::ScreenSetup(machine, display);
  params::ParamSet params;
  model::WorkingCopies working;
  try {
    params::ParamLoad(command.param_path, params, working);
  } catch (const runtime::ProgramEnd& end) {
    // The file, not the command line, is at fault: its one line, without the usage.
    std::fprintf(errors, "vesper: %s\n", end.what());
    return 2;
  }
  const VesperSite site = SiteFrom(params);
  VesperScene scene;
  ApplySceneOptions(command.scene, scene);
  // orb.dft's date where none was given, as the screen takes it.
  if (!command.scene.month) SetFileDate(scene, params.Month(), params.Day());
  // GraphMode is read from display, so ScreenSetup has to come first.
  machine.SetScreenMode(display.GraphMode);
  platform::GraphicsScreen& screen = machine.graphics;
  // Shapes are kept only for a picture in vectors.
  screen.RecordDrawing(!command.svg_path.empty());
  // Recording must be switched before this call, since the SVG is made from the shapes drawn here.
  DrawView(screen, site, scene);
  std::string error;
  if (!command.png_path.empty() && !platform::WritePng(screen, command.png_path, &error)) {
    Say(errors, error);
    return 1;
  }
  // A failure here leaves a PNG already written in place and skips the GIF.
  if (!command.svg_path.empty() && !platform::WriteSvg(screen, command.svg_path, &error)) {
    Say(errors, error);
    return 1;
  }
  if (command.gif_path.empty()) return 0;
  // The animation needs pixels only; recording on would gather the shapes of every frame.
  screen.RecordDrawing(false);
  const auto gif = AnimationGif(screen, site, scene, &error);
  if (!gif || !platform::WriteGif(*gif, command.gif_path, &error)) {
    Say(errors, error);
    return 1;
  }
  return 0;
}

}  // namespace orb::vesper
