#include "runtime/number_reader.h"

#include <string_view>

#include "runtime/number_value.h"

namespace orb::runtime {
namespace {

constexpr int kEndOfFileMark = 0x1a;
constexpr int kEndOfStream = -1;

bool IsBlank(int c) {
  return c == ' ' || c == '\t';
}
bool IsLineEnd(int c) {
  return c == '\r' || c == '\n';
}
bool EndsField(int c) {
  return IsBlank(c) || IsLineEnd(c) || c == ',' || c == kEndOfFileMark || c == kEndOfStream;
}

}  // namespace

NumberReader::NumberReader(std::string text)
    : owned_(std::make_unique<std::istringstream>(std::move(text))), in_(owned_->rdbuf()) {
  SkipByteOrderMark();
}

NumberReader::NumberReader(std::istream& in) : in_(in.rdbuf()) {
  SkipByteOrderMark();
}

void NumberReader::SkipByteOrderMark() {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  while (looked_at_.size() < kMark.size() && in_ != nullptr &&
         in_->sgetc() == std::streambuf::traits_type::to_int_type(kMark[looked_at_.size()])) {
    looked_at_ += static_cast<char>(in_->sbumpc());
  }
  if (looked_at_ == kMark) looked_at_.clear();
}

int NumberReader::Peek() {
  if (ended_ || in_ == nullptr) return kEndOfStream;
  if (!looked_at_.empty()) return static_cast<unsigned char>(looked_at_.front());
  const std::streambuf::int_type c = in_->sgetc();
  if (std::streambuf::traits_type::eq_int_type(c, std::streambuf::traits_type::eof())) {
    return kEndOfStream;
  }
  return static_cast<unsigned char>(std::streambuf::traits_type::to_char_type(c));
}

void NumberReader::Take() {
  if (!looked_at_.empty()) {
    looked_at_.erase(0, 1);
  } else {
    in_->sbumpc();
  }
}

NumberRead NumberReader::Next() {
  for (int c = Peek(); IsBlank(c) || IsLineEnd(c); c = Peek()) {
    Take();
    // CR LF, a lone LF and a lone CR each end one line.
    if (c == '\n' || (c == '\r' && Peek() != '\n')) ++line_;
  }
  NumberRead read;
  read.line = line_;
  if (Peek() == kEndOfStream || Peek() == kEndOfFileMark) {
    ended_ = true;
    return read;
  }
  for (int c = Peek(); !EndsField(c); c = Peek()) {
    if (read.field.size() == kLongestField) {
      ended_ = true;
      read.status = ReadStatus::kNotANumber;
      return read;
    }
    read.field += static_cast<char>(c);
    Take();
  }
  while (IsBlank(Peek())) Take();
  if (Peek() == ',') Take();

  if (read.field.empty()) {
    read.status = ReadStatus::kOk;
    return read;
  }
  const NumberValue v = ParseNumber(read.field);
  if (!v.found || v.length != read.field.size()) {
    read.status = ReadStatus::kNotANumber;
  } else if (!v.fits_single) {
    read.status = ReadStatus::kOutOfRange;
  } else {
    read.status = ReadStatus::kOk;
    read.value = v.single;
  }
  return read;
}

}  // namespace orb::runtime
