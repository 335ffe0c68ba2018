// A printer port for tests: it keeps what it takes, and answers with the statuses a test
// lines up for it (a byte answered with the time-out bit is not taken).
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "platform/printer_port.h"

namespace orb::testing {

class RecordingPrinter : public platform::PrinterPort {
 public:
  uint8_t PrintChar(uint8_t byte) override {
    if (on_print) on_print();
    ++attempts;
    const uint8_t status = Next(byte_answers);
    if ((status & platform::printer_status::kTimeOut) == 0) job += static_cast<char>(byte);
    return status;
  }
  uint8_t EndJob() override {
    ++end_attempts;
    const uint8_t status = Next(end_answers);
    if ((status & platform::printer_status::kTimeOut) == 0) {
      printed.push_back(job);
      job.clear();
    }
    return status;
  }
  void DiscardJob() override {
    ++discards;
    job.clear();
  }

  std::function<void()> on_print;    // called as each byte comes, to look at the screen then
  std::deque<uint8_t> byte_answers;  // for the next bytes; then ready
  std::deque<uint8_t> end_answers;   // for the next job ends; then ready
  std::string job;                   // taken since the last job's end
  std::vector<std::string> printed;  // the jobs handed on
  int attempts = 0;
  int end_attempts = 0;
  int discards = 0;

 private:
  static uint8_t Next(std::deque<uint8_t>& answers) {
    if (answers.empty()) return platform::printer_status::kReady;
    const uint8_t status = answers.front();
    answers.pop_front();
    return status;
  }
};

}  // namespace orb::testing
