/*
 * Builds small executables with a help block appended and checks what the readme reader makes of
 * them. Records go through Block into a byte string, DosImage puts a load image before it, and
 * Open writes the result to disk and opens it. The reader keeps the file open in its Readme, so
 * levels and texts are read from disk after opening and before close_readme. The last test damages
 * the block in turn at its count, table, offsets, lengths and title.
 */
#include "viewer/readme.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"
#include "tests/viewer/block_bytes.h"

namespace orb::viewer {
namespace {

using testing::DosImage;
using testing::HeaderBytes;
using testing::RawRecord;
using testing::RecordBytes;

// A heading at the top with one topic under it, and a second top-level topic.
constexpr uint32_t kTexts = kHeaderSize + 3 * kTopicRecordSize + 1;
// The first two values place the text: offset from the block's start, then length. The third is
// the parent's number and the fourth the record's own, so 100 ties the second record to the first.
// Both top-level records have parent 0.
const std::vector<RawRecord> kRecords = {
    {kTexts, 0, 0, 100, 1, 1, 0, 0, "A.    First"},
    {kTexts, 5, 100, 0, 4, 2, 0, 0, "A.1.  One"},
    {kTexts + 5, 4, 0, 0, 3, 2, 0x4E, 0x1F, "B.    Two"},
};

// The count is passed apart from the records so that a header can contradict its table. The lone
// newline after the table is the 1 in kTexts; the five bytes of the first text follow, which puts
// the second at kTexts + 5.
std::string Block(const std::vector<RawRecord>& records, int16_t count) {
  std::string block = HeaderBytes("Test Manual", count, 0x2F);
  for (const RawRecord& r : records) block += RecordBytes(r);
  return block + "\n" + "\nabc\n" + "\nxy\n";
}

std::vector<std::string> Titles(const TopicLevel& level) {
  std::vector<std::string> titles;
  for (const TopicRecord& r : level.records) titles.emplace_back(TitleText(r.title));
  return titles;
}

struct Opened {
  bool ok;
  std::string printed;
};

// The directory is static because the readme goes on reading the file after this function returns.
Opened Open(Readme& readme, const std::string& file_bytes) {
  static testing::TempDir dir;
  const std::string path = dir.File("orbhelp");
  testing::WriteFile(path, file_bytes);
  std::ostringstream out;
  const bool ok = open_readme(readme, path, out);
  return {ok, out.str()};
}

// Where the block starts, and whether the file holds one: the image's size from its header.
TEST(OpenReadme, FindsTheBlockBehindTheLoadImage) {
  const std::string block = Block(kRecords, 3);
  struct Case {
    const char* what;
    std::string file;
    bool ok;
    bool message;
    uint64_t block_start;
  };
  // An image of 1124 bytes is two full pages of 512 and 100 bytes in a third, whereas 1536 fills
  // three pages exactly and so has a last-page count of 0. Failures come in two kinds: with fewer
  // than 16 bytes behind the image the message is printed, while a header cut short fails without
  // one.
  const Case cases[] = {
      {"last page used in full (count 0)", DosImage(1536) + block, true, false, 1536},
      {"last page used up to 100 bytes", DosImage(1124) + block, true, false, 1124},
      {"just the header behind the image", DosImage(600) + HeaderBytes("T", 0), true, false, 600},
      {"16 bytes pass the size test, but no whole header", DosImage(600) + std::string(16, 'x'),
       false, false, 0},
      {"15 bytes behind the image", DosImage(600) + std::string(15, 'x'), false, true, 0},
      {"the bare image", DosImage(600), false, true, 0},
      {"an image said to be longer than the file", DosImage(600).substr(0, 500), false, true, 0},
      {"no pages but a last-page count", std::string("MZ\x64\0\0\0", 6) + block, false, true, 0},
      {"a file too short for the header words", "MZ\x01", false, true, 0},
  };
  for (const Case& c : cases) {
    Readme readme;
    const Opened opened = Open(readme, c.file);
    EXPECT_EQ(opened.ok, c.ok) << c.what;
    EXPECT_EQ(opened.printed, c.message ? "Readme error: no attached data.\n" : "") << c.what;
    EXPECT_EQ(readme.file.is_open(), c.ok) << c.what;
    // The 0 given as block start in the failing cases is only a filler and is not compared.
    if (c.ok) {
      EXPECT_EQ(readme.block_start, c.block_start) << c.what;
    }
  }
}

TEST(OpenReadme, AFileThatCannotBeReadFailsSilently) {
  testing::TempDir dir;
  // A directory exists under its path but cannot be read as a file, so it must fail just like a
  // missing one.
  for (const std::string& path : {dir.File("missing"), dir.path().string()}) {
    Readme readme;
    std::ostringstream out;
    EXPECT_FALSE(open_readme(readme, path, out)) << path;
    EXPECT_EQ(out.str(), "") << path;
  }
}

TEST(OpenReadme, KeepsTheHeader) {
  Readme readme;
  ASSERT_TRUE(Open(readme, DosImage(700) + Block(kRecords, 3)).ok);
  EXPECT_EQ(TitleText(readme.header.title), "Test Manual");
  EXPECT_EQ(readme.header.title_attr, 0x2F);
  EXPECT_EQ(readme.topic_count, 3);
  close_readme(readme);
  EXPECT_FALSE(readme.file.is_open());
  // A closed readme gives an empty level and no text at all, which differs from the empty string a
  // heading gives.
  EXPECT_EQ(read_topic_level(readme, 0).records.size(), 0u);
  EXPECT_EQ(read_topic_text(readme, DecodeTopicRecord(RecordBytes(kRecords[1]))), std::nullopt);
}

TEST(ReadTopicLevel, ListsOneLevelInTableOrder) {
  Readme readme;
  ASSERT_TRUE(Open(readme, DosImage(700) + Block(kRecords, 3)).ok);
  struct Case {
    uint16_t parent;
    std::vector<std::string> titles;
    int longest;
  };
  for (const Case& c :
       {Case{0, {"A.    First", "B.    Two"}, 11}, Case{100, {"A.1.  One"}, 9}, Case{200, {}, 0}}) {
    const TopicLevel level = read_topic_level(readme, c.parent);
    EXPECT_EQ(Titles(level), c.titles) << c.parent;
    EXPECT_EQ(level.longest_title, c.longest) << c.parent;
  }
  const TopicRecord two = read_topic_level(readme, 0).records[1];
  EXPECT_EQ(two.frame_attr, 0x4E);
  EXPECT_EQ(two.text_attr, 0x1F);
  EXPECT_EQ(two.width, 3);
}

TEST(ReadTopicText, ReadsTheRecordsBytes) {
  Readme readme;
  ASSERT_TRUE(Open(readme, DosImage(700) + Block(kRecords, 3)).ok);
  const TopicLevel top = read_topic_level(readme, 0);
  // Offsets count from the block, not the file: the 700 bytes of image have to be added to kTexts
  // to reach this text.
  EXPECT_EQ(read_topic_text(readme, read_topic_level(readme, 100).records[0]), "\nabc\n");
  EXPECT_EQ(read_topic_text(readme, top.records[1]), "\nxy\n");
}

// A heading's text is never shown, so its length is never trusted.
TEST(ReadTopicText, AHeadingsTextIsNeverRead) {
  Readme readme;
  std::vector<RawRecord> records = kRecords;
  records[0].text_length = 60000;
  records[0].text_offset = 0xFFFFFF00;
  ASSERT_TRUE(Open(readme, DosImage(700) + Block(records, 3)).ok);
  EXPECT_EQ(read_topic_text(readme, read_topic_level(readme, 0).records[0]), "");
}

// A damaged block shows what it holds: the records that are whole in the file, texts cut where
// the file ends, titles no longer than their field.
TEST(ReadmeDamaged, ShowsWhatTheFileHolds) {
  // Each change works on a fresh copy of the table, so damage does not carry over between cases.
  auto with = [](auto change) {
    std::vector<RawRecord> records = kRecords;
    change(records);
    return records;
  };
  const std::string good = Block(kRecords, 3);
  struct Case {
    const char* what;
    std::string block;
    int topic_count;
    std::vector<std::string> top_titles;
    std::string last_top_text;  // of the last top-level record, when there is one
  };
  // The count of 32767 comes down to 3 because the 10 bytes after the table are too few for
  // another record. The offset 0xFFFFFFF0 plus the block start of 700 would wrap in 32 bits to
  // 684, inside the image, yet must give no text. Of the length 0x10002 only the low 16 bits
  // count, leaving 2 bytes.
  const Case cases[] = {
      {"negative count", Block(kRecords, -1), 0, {}, ""},
      {"count of 32767 over three records",
       Block(kRecords, 32767),
       3,
       {"A.    First", "B.    Two"},
       "\nxy\n"},
      {"table cut in its third record",
       good.substr(0, kHeaderSize + 2 * kTopicRecordSize + 40),
       2,
       {"A.    First"},
       ""},
      {"text past the end of the file",
       Block(with([](auto& r) { r[2].text_offset = 5000; }), 3),
       3,
       {"A.    First", "B.    Two"},
       ""},
      {"text running past the end",
       Block(with([](auto& r) { r[2].text_length = 900; }), 3),
       3,
       {"A.    First", "B.    Two"},
       "\nxy\n"},
      {"offset near the 32-bit limit",
       Block(with([](auto& r) { r[2].text_offset = 0xFFFFFFF0; }), 3),
       3,
       {"A.    First", "B.    Two"},
       ""},
      {"length beyond 16 bits",
       Block(with([](auto& r) { r[2].text_length = 0x10002; }), 3),
       3,
       {"A.    First", "B.    Two"},
       "\nx"},
      {"title filling its field",
       Block(with([](auto& r) { r[2].title = std::string(70, 'T'); }), 3),
       3,
       {"A.    First", std::string(60, 'T')},
       "\nxy\n"},
  };
  for (const Case& c : cases) {
    Readme readme;
    ASSERT_TRUE(Open(readme, DosImage(700) + c.block).ok) << c.what;
    EXPECT_EQ(readme.topic_count, c.topic_count) << c.what;
    const TopicLevel top = read_topic_level(readme, 0);
    EXPECT_EQ(Titles(top), c.top_titles) << c.what;
    // With a negative count there are no records, and back() on an empty vector is undefined.
    if (top.records.empty()) continue;
    EXPECT_EQ(read_topic_text(readme, top.records.back()), c.last_top_text) << c.what;
    // The expected width comes from the titles as cut, so the 70-letter title must count as 60.
    int longest = 0;
    for (const std::string& title : c.top_titles) longest = std::max<int>(longest, title.size());
    EXPECT_EQ(top.longest_title, longest) << c.what;
  }
}

}  // namespace
}  // namespace orb::viewer
