// The free-format numeric read of a file (BASIC's INPUT #): number after number, separated
// by line ends, blanks or commas. This is how "orb.dft" is read.
#pragma once

#include <cstddef>
#include <istream>
#include <memory>
#include <sstream>
#include <string>

namespace orb::runtime {

enum class ReadStatus {
  kOk,
  // No number left: only blanks and line ends remain (a DOS end-of-file mark, Ctrl-Z, ends
  // the data too).
  kEnd,
  // The field is not a number ("abc", "12abc", "1e", or a field longer than any number).
  kNotANumber,
  // The field is a number beyond the single-precision range ("1e40").
  kOutOfRange,
};

struct NumberRead {
  ReadStatus status = ReadStatus::kEnd;
  float value = 0;
  // Line of the field, from 1, and the field as it stands in the text (at most
  // NumberReader::kLongestField characters of it), for messages.
  int line = 0;
  std::string field;

  bool ok() const { return status == ReadStatus::kOk; }
};

class NumberReader {
 public:
  // The package writes a number in at most 14 characters; a number written by hand with
  // every digit a single can use still fits. A longer field is no number, so it is never
  // held whole, however much of it there is.
  static constexpr size_t kLongestField = 64;

  explicit NumberReader(std::string text);
  // Reads the stream as the numbers are asked for, and no further than they need. A byte
  // order mark at its start is skipped.
  explicit NumberReader(std::istream& in);

  // The next number. Blanks and line ends before a field are skipped; a field ends at a
  // blank, a comma or a line end, and one comma after it (blanks around it allowed) is
  // taken with it. An empty field between two commas reads as 0, as INPUT # has it. After a
  // bad field the reader has moved past it, so reading may go on; a field longer than
  // kLongestField ends the reading there (what follows it is not read).
  NumberRead Next();

 private:
  // The next character, or -1 at the end of the stream.
  int Peek();
  void Take();
  // Some editors begin a UTF-8 file with a byte order mark; it is no part of the first field.
  void SkipByteOrderMark();

  std::unique_ptr<std::istringstream> owned_;
  std::streambuf* in_;
  // What was taken from the stream while looking for the byte order mark and is not one.
  std::string looked_at_;
  int line_ = 1;
  bool ended_ = false;
};

}  // namespace orb::runtime
