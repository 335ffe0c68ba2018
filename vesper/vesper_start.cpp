/*
 * Carries parsed options into the program's state; a month's presence alone marks the date as
 * given.
 */
#include "vesper/vesper_start.h"

namespace orb::vesper {

void ApplyStartOptions(const VesperCommand& command, Vesper& v) {
  ApplySceneOptions(command.scene, v.scene);
  v.date_given = command.scene.month.has_value();
  v.param_path = command.param_path;
  v.motion.loop_at_end = command.loop;
}

}  // namespace orb::vesper
