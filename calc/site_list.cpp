#include "calc/site_list.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "calc/number_argument.h"

namespace orb::calc {
namespace {

// One record of the file: its fields, unquoted, and the line it starts on.
struct CsvRecord {
  std::vector<std::string> fields;
  int line = 0;
  bool blank = false;  // nothing but blanks on its line(s)
};

// Splits RFC 4180 text into records. A quoted field may hold commas, line ends and doubled
// quotes; a record ends at CR LF, LF or a lone CR. A quote that is never closed is reported.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {
    // A spreadsheet's UTF-8 export may begin with a byte order mark.
    if (text_.starts_with("\xEF\xBB\xBF")) text_.remove_prefix(3);
  }

  bool AtEnd() const { return pos_ >= text_.size(); }
  int line() const { return line_; }

  // The next record; false (with the line of the opening quote) for an unclosed quote.
  bool Next(CsvRecord& record, int& unclosed_line) {
    record = CsvRecord{};
    record.line = line_;
    std::string field;
    bool quoted_any = false;
    for (;;) {
      if (AtEnd()) break;
      const char c = text_[pos_];
      if (c == '"' && OnlyBlanks(field)) {
        field.clear();
        quoted_any = true;
        const int opened = line_;
        if (!ReadQuoted(field)) {
          unclosed_line = opened;
          return false;
        }
        continue;
      }
      if (c == ',') {
        record.fields.push_back(std::move(field));
        field.clear();
        ++pos_;
        continue;
      }
      if (c == '\r' || c == '\n') {
        TakeLineEnd();
        break;
      }
      field += c;
      ++pos_;
    }
    record.fields.push_back(std::move(field));
    record.blank = !quoted_any && record.fields.size() == 1 && OnlyBlanks(record.fields[0]);
    return true;
  }

 private:
  static bool OnlyBlanks(std::string_view s) {
    return s.find_first_not_of(" \t") == std::string_view::npos;
  }

  void TakeLineEnd() {
    if (text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
  }

  // From an opening quote to its closing one; what follows it, up to the next comma or line
  // end, is kept with the field (and makes it no number).
  bool ReadQuoted(std::string& field) {
    ++pos_;
    while (!AtEnd()) {
      const char c = text_[pos_];
      if (c == '"') {
        if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '"') {
          field += '"';
          pos_ += 2;
          continue;
        }
        ++pos_;
        return true;
      }
      if (c == '\r' || c == '\n') {
        field += '\n';
        TakeLineEnd();
        continue;
      }
      field += c;
      ++pos_;
    }
    return false;
  }

  std::string_view text_;
  size_t pos_ = 0;
  int line_ = 1;
};

const char* const kCoordinateNames[] = {"latitude", "longitude", "standard meridian"};

}  // namespace

std::variant<std::vector<Site>, std::string> ParseSiteList(std::string_view text,
                                                           const std::string& file_name) {
  std::vector<Site> sites;
  CsvReader reader(text);
  bool first_row = true;
  while (!reader.AtEnd()) {
    CsvRecord record;
    int unclosed_line = 0;
    if (!reader.Next(record, unclosed_line))
      return file_name + ", line " + std::to_string(unclosed_line) + ": a quote is not closed";
    if (record.blank) continue;
    const std::string where = file_name + ", line " + std::to_string(record.line) + ": ";
    std::vector<NumberArgument> numbers;
    bool any_number = false;
    for (const std::string& field : record.fields) {
      numbers.push_back(ReadNumberArgument(field));
      any_number = any_number || numbers.back().value.has_value();
    }
    const bool header = first_row && !any_number;
    first_row = false;
    if (header) continue;
    if (record.fields.size() != 3) {
      return where + std::to_string(record.fields.size()) +
             (record.fields.size() == 1 ? " field" : " fields") +
             ", a site has 3 (latitude, longitude, standard meridian)";
    }
    for (size_t k = 0; k < 3; ++k)
      if (!numbers[k].value) return where + kCoordinateNames[k] + ": " + numbers[k].problem;
    sites.push_back({*numbers[0].value, *numbers[1].value, *numbers[2].value});
  }
  if (sites.empty()) return file_name + ": no sites in the file";
  return sites;
}

std::variant<std::vector<Site>, std::string> LoadSiteList(const std::string& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!ec && std::filesystem::is_directory(status)) return path + ": a folder, not a file";
  std::ifstream in(path, std::ios::binary);
  if (!in) return path + ": " + std::strerror(errno);
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return path + ": " + std::strerror(errno);
  return ParseSiteList(text.str(), path);
}

}  // namespace orb::calc
