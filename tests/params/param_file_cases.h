// What the parameter-file tests share: the delivered file's text and the message a load
// ends with.
#pragma once

#include <string>

#include "params/param_file.h"
#include "runtime/program_end.h"

namespace orb::params {

inline const std::string kDelivered =
    " 40.5 \r\n 74.5 \r\n 75 \r\n 6 \r\n 21 \r\n 45 \r\n 0 \r\n 300 \r\n 1100 \r\n .0121 \r\n"
    " .7395 \r\n 9 \r\n 18 \r\n 0 \r\n 97 \r\n 297 \r\n 0 \r\n 10 \r\n 5 \r\n";

// The message a load ends with, or "" when it succeeds.
inline std::string LoadMessage(const std::string& path, ParamSet& p, model::WorkingCopies& w) {
  try {
    ParamLoad(path, p, w);
  } catch (const runtime::ProgramEnd& end) {
    return end.what();
  }
  return "";
}

inline std::string LoadMessage(const std::string& path) {
  ParamSet p;
  model::WorkingCopies w;
  return LoadMessage(path, p, w);
}

}  // namespace orb::params
