#include "calc/param_file_init.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "params/param_file.h"
#include "platform/file_write.h"
#include "platform/program_path.h"

namespace orb::calc {

InitOutcome InitParamFile(const std::string& param_path) {
  const std::optional<std::string> delivered = platform::FindDeliveredFile(params::kParamFileName);
  if (!delivered) {
    return {1,
            "orbexe: no delivered " + std::string(params::kParamFileName) + " (looked for " +
                platform::DeliveredFilePath(params::kParamFileName, platform::OwnExecutablePath()) +
                ")"};
  }
  std::ifstream in(*delivered, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in) return {1, "orbexe: cannot read " + *delivered + ": " + std::strerror(errno)};
  const auto failed = platform::CreateFileExclusively(param_path, text.str());
  if (!failed) return {0, "orbexe: " + param_path + " copied from " + *delivered};
  if (failed->kind == platform::FileWriteError::Kind::kNameTaken) {
    return {1, "orbexe: " + param_path +
                   " is already here; --init never replaces it (remove it first to start "
                   "again from the delivered parameters)"};
  }
  return {1, "orbexe: cannot make " + param_path + ": " + std::strerror(failed->error)};
}

namespace {

bool NothingOfTheName(const std::string& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found;
}

}  // namespace

std::optional<std::string> MissingParamFileAdvice(const std::string& param_path) {
  if (!NothingOfTheName(param_path)) return std::nullopt;
  const std::string start = "no " + param_path + " here to read the parameters from: ";
  if (!platform::FindDeliveredFile(params::kParamFileName))
    return start + "--param-file FILE names one";
  return start +
         "\"orbexe --init\" copies the delivered one into this folder, or --param-file "
         "FILE names another";
}

std::optional<std::string> MissingParamFileNotice(const std::string& param_path) {
  if (!NothingOfTheName(param_path)) return std::nullopt;
  const std::optional<std::string> delivered = platform::FindDeliveredFile(params::kParamFileName);
  if (!delivered) return std::nullopt;
  return "orbexe: no " + param_path +
         " in this folder, where the calculator keeps its parameters.\n"
         "\"orbexe --init\" copies the delivered one here to start from:\n  " +
         *delivered;
}

}  // namespace orb::calc
