// The keys of the viewer's tables as the headless keyboard types them.
#pragma once

#include <string>

#include "platform/keys.h"

namespace orb::testing::viewer_keys {

using platform::keys::Extended;
using platform::keys::Scan;

// Enter types a carriage return and Ctrl+Enter a line feed, so the two must stay distinct. Ctrl
// with a letter types the letter's place in the alphabet: W is 23, 0x17.
inline const std::string kEnter = "\r";
inline const std::string kCtrlEnter = "\n";
inline const std::string kEsc = "\x1b";
inline const std::string kCtrlW = "\x17";
inline const std::string kCtrlZ = "\x1a";
inline const std::string kUp = Extended(Scan::Up);
inline const std::string kDown = Extended(Scan::Down);
inline const std::string kLeft = Extended(Scan::Left);
inline const std::string kRight = Extended(Scan::Right);
inline const std::string kPgUp = Extended(Scan::PageUp);
inline const std::string kPgDn = Extended(Scan::PageDown);
inline const std::string kHome = Extended(Scan::Home);
inline const std::string kEnd = Extended(Scan::End);
// Built from a character list because the first byte is NUL: a string made from a plain literal
// would end there and come out empty.
inline const std::string kCtrlPgUp = std::string{'\0', '\x84'};
inline const std::string kCtrlPgDn = std::string{'\0', '\x76'};

}  // namespace orb::testing::viewer_keys
