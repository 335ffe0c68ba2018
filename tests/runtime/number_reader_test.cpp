#include "runtime/number_reader.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

namespace orb::runtime {
namespace {

// The numbers up to the first read that is not one; a reader that stops moving on ends the
// test instead of hanging it.
std::vector<float> ReadAll(NumberReader& reader) {
  std::vector<float> values;
  for (NumberRead r = reader.Next(); r.ok() && values.size() < 100; r = reader.Next()) {
    values.push_back(r.value);
  }
  return values;
}

TEST(NumberReader, ReadsTheDeliveredParameterFile) {
  const std::vector<float> defaults = {40.5f,   74.5f, 75, 6, 21, 45,  0, 300, 1100, 0.0121f,
                                       0.7395f, 9,     18, 0, 97, 297, 0, 10,  5};
  std::string file;
  for (const char* line :
       {" 40.5 ", " 74.5 ", " 75 ", " 6 ", " 21 ", " 45 ", " 0 ", " 300 ", " 1100 ", " .0121 ",
        " .7395 ", " 9 ", " 18 ", " 0 ", " 97 ", " 297 ", " 0 ", " 10 ", " 5 "}) {
    file += std::string(line) + "\r\n";
  }
  std::istringstream in(file);
  NumberReader reader(in);
  EXPECT_EQ(ReadAll(reader), defaults);
  const NumberRead end = reader.Next();
  EXPECT_EQ(end.status, ReadStatus::kEnd);
  EXPECT_EQ(reader.Next().status, ReadStatus::kEnd);  // and stays at the end
}

TEST(NumberReader, SeparatesByBlanksCommasAndLineEnds) {
  NumberReader reader("1, 2 ,3\t4\n5\r6,\r\n  0007,-1E-07 2.5d1");
  EXPECT_EQ(ReadAll(reader), (std::vector<float>{1, 2, 3, 4, 5, 6, 7, -1e-07f, 25}));
}

TEST(NumberReader, AnEmptyFieldBetweenCommasIsZero) {
  NumberReader reader("1,,2");
  EXPECT_EQ(ReadAll(reader), (std::vector<float>{1, 0, 2}));
}

TEST(NumberReader, EndOfFileMarkEndsTheData) {
  NumberReader reader(
      "1\r\n2\r\n\x1a"
      "3\r\n");
  EXPECT_EQ(ReadAll(reader), (std::vector<float>{1, 2}));
  EXPECT_EQ(reader.Next().status, ReadStatus::kEnd);
}

TEST(NumberReader, ReportsBadFieldsWithTheirLineAndGoesOn) {
  NumberReader reader(" 40.5 \r\n abc \r\n 1e40 \r\n12abc\n1e\n 7 ");
  EXPECT_EQ(reader.Next().value, 40.5f);

  const NumberRead word = reader.Next();
  EXPECT_EQ(word.status, ReadStatus::kNotANumber);
  EXPECT_EQ(word.line, 2);
  EXPECT_EQ(word.field, "abc");

  const NumberRead huge = reader.Next();
  EXPECT_EQ(huge.status, ReadStatus::kOutOfRange);
  EXPECT_EQ(huge.line, 3);
  EXPECT_EQ(huge.field, "1e40");

  EXPECT_EQ(reader.Next().status, ReadStatus::kNotANumber);  // 12abc
  EXPECT_EQ(reader.Next().status, ReadStatus::kNotANumber);  // 1e
  const NumberRead last = reader.Next();
  EXPECT_TRUE(last.ok());
  EXPECT_EQ(last.value, 7);
  EXPECT_EQ(last.line, 6);
}

TEST(NumberReader, ShortFileEndsBeforeItsNumbers) {
  NumberReader reader(" 40.5 \r\n   \r\n");
  EXPECT_TRUE(reader.Next().ok());
  const NumberRead end = reader.Next();
  EXPECT_EQ(end.status, ReadStatus::kEnd);
  EXPECT_EQ(end.line, 3);
  NumberReader empty("");
  EXPECT_EQ(empty.Next().status, ReadStatus::kEnd);
}

// Some editors begin a UTF-8 file with a byte order mark; it is no part of the first field.
TEST(NumberReader, SkipsAByteOrderMarkAtTheStartOnly) {
  struct Case {
    std::string text;
    ReadStatus first;
    float value;
  };
  const std::string mark = "\xEF\xBB\xBF";
  for (const Case& c : {Case{mark + " 40.5 \r\n", ReadStatus::kOk, 40.5f},
                        Case{mark + "7", ReadStatus::kOk, 7}, Case{mark, ReadStatus::kEnd, 0},
                        Case{"\xEF\xBB" + std::string("7"), ReadStatus::kNotANumber, 0},
                        Case{mark + mark + "7", ReadStatus::kNotANumber, 0},
                        Case{" " + mark + "7", ReadStatus::kNotANumber, 0}}) {
    std::istringstream in(c.text);
    NumberReader reader(in);
    const NumberRead first = reader.Next();
    EXPECT_EQ(first.status, c.first) << c.text;
    EXPECT_EQ(first.value, c.value) << c.text;
  }
  NumberReader text(mark + "1 2");
  EXPECT_EQ(ReadAll(text), (std::vector<float>{1, 2}));
}

// A stream of "1\r\n" lines, 64 MB long, that counts what is taken from it.
class CountingLines : public std::streambuf {
 public:
  size_t taken() const { return taken_; }

 protected:
  int_type underflow() override {
    if (taken_ >= kLength) return traits_type::eof();
    for (size_t i = 0; i < chunk_.size(); i += 3) chunk_.replace(i, 3, "1\r\n");
    setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
    taken_ += chunk_.size();
    return traits_type::to_int_type(chunk_[0]);
  }

 private:
  static constexpr size_t kLength = 64 << 20;
  std::string chunk_ = std::string(size_t{3} * 1024, ' ');
  size_t taken_ = 0;
};

TEST(NumberReader, TakesFromAStreamOnlyWhatItsNumbersNeed) {
  CountingLines lines;
  std::istream in(&lines);
  NumberReader reader(in);
  for (int k = 0; k < 19; ++k) ASSERT_EQ(reader.Next().value, 1);
  EXPECT_LE(lines.taken(), 64u * 1024);
}

// However long a field is, the reader holds no more of it than a number can need, and
// reads no further: nothing after such a field can make the file good.
TEST(NumberReader, AFieldLongerThanAnyNumberIsNotANumber) {
  for (const std::string& field : {std::string(NumberReader::kLongestField + 1, '1'),
                                   std::string(1 << 20, '\0'), "1" + std::string(1 << 20, 'x')}) {
    std::istringstream in(" 7 \r\n" + field + " 8\r\n");
    NumberReader reader(in);
    EXPECT_EQ(reader.Next().value, 7);
    const NumberRead long_field = reader.Next();
    EXPECT_EQ(long_field.status, ReadStatus::kNotANumber);
    EXPECT_EQ(long_field.line, 2);
    EXPECT_TRUE(long_field.field == field.substr(0, NumberReader::kLongestField));
    EXPECT_EQ(reader.Next().status, ReadStatus::kEnd);
  }
  NumberReader longest(std::string(NumberReader::kLongestField - 2, '0') + "12");
  EXPECT_EQ(longest.Next().value, 12);
}

}  // namespace
}  // namespace orb::runtime
