#include "calc/site_list.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "calc/batch_options.h"
#include "platform/file_write.h"
#include "platform/open_file.h"
#include "runtime/number_argument.h"
#include "runtime/number_value.h"

namespace orb::calc {
namespace {

// One record of the file: its fields, unquoted, and the line it starts on.
struct CsvRecord {
  std::vector<std::string> fields;
  int line = 0;
  bool blank = false;  // nothing but blanks on its line(s)
};

enum class CsvRead { kRecord, kEnd, kUnclosedQuote, kTooLong };

// Splits RFC 4180 text into records, piece by piece as it comes. A quoted field may hold
// the separator, line ends and doubled quotes; a record ends at CR LF, LF or a lone CR. A
// quote that is never closed is reported, and so is a record longer than kMaxSiteRowBytes.
class CsvReader {
 public:
  explicit CsvReader(const std::function<std::string_view()>& more, char separator = ',')
      : more_(more), separator_(separator) {}

  // The line of the problem after kUnclosedQuote (the opening quote's) or kTooLong.
  int problem_line() const { return problem_line_; }
  // The bytes of the last record as they stood in the text (at most the bound and a line end).
  const std::string& raw() const { return raw_; }
  void set_separator(char separator) { separator_ = separator; }

  CsvRead Next(CsvRecord& record) {
    record = CsvRecord{};
    raw_.clear();
    if (Peek() < 0) return CsvRead::kEnd;
    record.line = line_;
    size_ = 0;
    std::string field;
    if (line_ == 1 && !bom_checked_) SkipByteOrderMark(field);
    bool quoted_any = false;
    for (int c; (c = Peek()) >= 0;) {
      if (c == '"' && OnlyBlanks(field)) {
        field.clear();
        quoted_any = true;
        const int opened = line_;
        const CsvRead read = ReadQuoted(field);
        if (read == CsvRead::kUnclosedQuote) problem_line_ = opened;
        if (read != CsvRead::kRecord) return read;
        continue;
      }
      if (c == '\r' || c == '\n') {
        TakeLineEnd();
        break;
      }
      if (!Count()) return CsvRead::kTooLong;
      Advance();
      if (c == separator_) {
        record.fields.push_back(std::move(field));
        field.clear();
      } else {
        field += static_cast<char>(c);
      }
    }
    record.fields.push_back(std::move(field));
    record.blank = !quoted_any && record.fields.size() == 1 && OnlyBlanks(record.fields[0]);
    return CsvRead::kRecord;
  }

 private:
  bool OnlyBlanks(std::string_view s) const {
    return s.find_first_not_of(separator_ == '\t' ? " " : " \t") == std::string_view::npos;
  }

  // The next byte, or -1 at the end of the text.
  int Peek() {
    while (pos_ >= piece_.size()) {
      if (ended_) return -1;
      piece_ = more_();
      pos_ = 0;
      ended_ = piece_.empty();
    }
    return static_cast<unsigned char>(piece_[pos_]);
  }
  void Advance() { raw_ += piece_[pos_++]; }

  // One more byte of the record; false once the record is too long.
  bool Count() {
    if (++size_ <= kMaxSiteRowBytes) return true;
    problem_line_ = line_;
    return false;
  }

  // A spreadsheet's UTF-8 export may begin with a byte order mark; a part of one is text.
  void SkipByteOrderMark(std::string& field) {
    bom_checked_ = true;
    for (const char b : std::string_view("\xEF\xBB\xBF")) {
      if (Peek() != static_cast<unsigned char>(b)) return;
      field += b;
      Advance();
    }
    field.clear();
  }

  void TakeLineEnd() {
    const bool cr = Peek() == '\r';
    Advance();
    if (cr && Peek() == '\n') Advance();
    ++line_;
  }

  // From an opening quote to its closing one; what follows it, up to the next comma or line
  // end, is kept with the field (and makes it no number).
  CsvRead ReadQuoted(std::string& field) {
    if (!Count()) return CsvRead::kTooLong;
    Advance();
    for (int c; (c = Peek()) >= 0;) {
      if (c == '\r' || c == '\n') {
        if (!Count()) return CsvRead::kTooLong;
        field += '\n';
        TakeLineEnd();
        continue;
      }
      if (!Count()) return CsvRead::kTooLong;
      Advance();
      if (c == '"') {
        if (Peek() != '"') return CsvRead::kRecord;
        if (!Count()) return CsvRead::kTooLong;
        Advance();
      }
      field += static_cast<char>(c);
    }
    return CsvRead::kUnclosedQuote;
  }

  const std::function<std::string_view()>& more_;
  char separator_;
  std::string raw_;
  std::string_view piece_;
  size_t pos_ = 0;
  bool ended_ = false;
  bool bom_checked_ = false;
  int line_ = 1;
  size_t size_ = 0;  // bytes of the record so far
  int problem_line_ = 0;
};

const char* const kCoordinateNames[] = {"latitude", "longitude", "standard meridian"};

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

// A header's field: a word, not a number, nor what reads as a number that is not finite
// ("nan", "-inf", "Infinity": a spreadsheet's failed formula), which is a row gone wrong.
bool IsWord(std::string_view field) {
  if (runtime::ParseNumber(field).found) return false;
  std::string word;
  for (const char c : field)
    if (c != ' ' && c != '\t')
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (word.starts_with('+') || word.starts_with('-')) word.erase(0, 1);
  return word != "nan" && word != "inf" && word != "infinity" && !word.starts_with("nan(");
}

// A file's first row that is not blank says how it is separated: one field that splits at
// tabs makes it a tab-separated file (a spreadsheet's other export, or a paste from one).
// The row is then read again that way, and so is every row after it.
void TakeSeparatorFrom(CsvRecord& first, CsvReader& reader) {
  if (first.fields.size() != 1 || reader.raw().find('\t') == std::string::npos) return;
  bool given = false;
  const std::function<std::string_view()> row = [&] {
    if (given) return std::string_view();
    given = true;
    return std::string_view(reader.raw());
  };
  CsvRecord tabbed;
  if (CsvReader(row, '\t').Next(tabbed) != CsvRead::kRecord || tabbed.fields.size() < 2) return;
  tabbed.line = first.line;
  first = std::move(tabbed);
  reader.set_separator('\t');
}

// The pieces of an open file as read() gives them, waiting (without spinning) when standard
// input was left non-blocking by the one who started the program.
class FileReader {
 public:
  explicit FileReader(int fd) : fd_(fd) {}
  int error() const { return error_; }

  std::string_view Piece() {
    for (;;) {
      const ssize_t n = read(fd_, buffer_.data(), buffer_.size());
      if (n >= 0) return {buffer_.data(), static_cast<size_t>(n)};
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) {
        pollfd readable{fd_, POLLIN, 0};
        if (poll(&readable, 1, -1) >= 0 || errno == EINTR) continue;
      }
      error_ = errno;
      return {};
    }
  }

 private:
  int fd_;
  int error_ = 0;
  std::array<char, 65536> buffer_{};
};

SiteListResult ReadSiteFile(int fd, const std::string& file_name) {
  FileReader reader(fd);
  const std::function<std::string_view()> more = [&reader] { return reader.Piece(); };
  SiteListResult sites = ParseSiteList(more, file_name);
  if (reader.error() != 0) return file_name + ": " + std::strerror(reader.error());
  return sites;
}

}  // namespace

SiteListResult ParseSiteList(const std::function<std::string_view()>& more,
                             const std::string& file_name) {
  std::vector<Site> sites;
  CsvReader reader(more);
  bool first_row = true;
  CsvRecord record;
  for (CsvRead read; (read = reader.Next(record)) != CsvRead::kEnd;) {
    const std::string line = std::to_string(reader.problem_line());
    if (read == CsvRead::kUnclosedQuote)
      return std::string(file_name).append(", line ").append(line).append(
          ": a quote is not closed");
    if (read == CsvRead::kTooLong) {
      return std::string(file_name)
          .append(", line ")
          .append(line)
          .append(" is too long (a row holds at most ")
          .append(std::to_string(kMaxSiteRowBytes))
          .append(" bytes)");
    }
    if (record.blank) continue;
    if (first_row) TakeSeparatorFrom(record, reader);
    const bool header =
        first_row && std::all_of(record.fields.begin(), record.fields.end(), IsWord);
    first_row = false;
    if (header) continue;
    const std::string where = file_name + ", line " + std::to_string(record.line) + ": ";
    if (record.fields.size() != 3 && record.fields.size() != 4) {
      return where + std::to_string(record.fields.size()) +
             (record.fields.size() == 1 ? " field" : " fields") +
             ", a site has 3 (latitude, longitude, standard meridian) and may have a 4th, its "
             "name";
    }
    runtime::NumberArgument numbers[3];
    for (size_t k = 0; k < 3; ++k) {
      numbers[k] = runtime::ReadNumberArgument(record.fields[k]);
      if (!numbers[k].value) return where + kCoordinateNames[k] + ": " + numbers[k].problem;
    }
    const std::string outside = runtime::LimitProblem(record.fields[0], *numbers[0].value,
                                                      kLatitudeLowest, kLatitudeHighest);
    if (!outside.empty()) return std::string(where).append("latitude: ").append(outside);
    std::string name = record.fields.size() == 4 ? Trimmed(record.fields[3]) : std::string();
    // The name stands on the site's heading line, which a line end would break.
    if (std::any_of(name.begin(), name.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; })) {
      return where + "name: " + runtime::Quoted(name) +
             " holds a line end or another control character";
    }
    sites.push_back({*numbers[0].value, *numbers[1].value, *numbers[2].value, std::move(name)});
  }
  if (sites.empty()) return file_name + ": no sites in the file";
  return sites;
}

SiteListResult ParseSiteList(std::string_view text, const std::string& file_name) {
  bool given = false;
  const std::function<std::string_view()> more = [&] {
    if (given) return std::string_view();
    given = true;
    return text;
  };
  return ParseSiteList(more, file_name);
}

SiteListResult LoadSiteList(const std::string& path) {
  constexpr int kStandardInput = 0;
  if (path == "-") return ReadSiteFile(kStandardInput, "standard input");
  // Non-blocking, so that a named pipe without a writer cannot hold the run; the descriptor's
  // own status then says what was opened.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return path + ": " + std::strerror(errno);
  const platform::OpenFile file(fd);
  struct stat status {};
  if (fstat(fd, &status) != 0) return path + ": " + std::strerror(errno);
  if (!S_ISREG(status.st_mode))
    return path + ": " + platform::KindOfNonFile(status.st_mode) + ", not a file";
  return ReadSiteFile(fd, path);
}

}  // namespace orb::calc
