// Notice: the one message routine. It shows a message at a screen position and, by its mode,
// makes it blink, waits for a key and wipes it again.
#pragma once

#include <string>

#include "ui/ui.h"

namespace orb::ui {

inline constexpr const char* kPressReturn = "PRESS RETURN TO CONTINUE....";

// Modes:
//   0  Msg in the current colours with a block after it; waits; wipes Msg and the block.
//   1  Msg blinking (31 on 0); waits; wipes it in 7 on 0.
//   2  Msg blinking, "PRESS RETURN TO CONTINUE...." when Msg is empty (Msg is set to it);
//      waits; the message stays.
//   3  Msg blinking; does not wait; the message stays.
//   4  Msg reversed (0 on 7); waits; wipes it.
//   other: shows nothing and waits.
// Waiting takes one key, of any kind, and throws it away. Modes 1-4 leave the colours 7 on 0.
void Notice(Ui& ui, int Row, int Col, std::string& Msg, int Mode);

// For messages the caller does not need back.
inline void Notice(Ui& ui, int Row, int Col, const std::string& Msg, int Mode) {
  std::string text = Msg;
  Notice(ui, Row, Col, text, Mode);
}

}  // namespace orb::ui
