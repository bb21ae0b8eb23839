/*
 * Keeps one random id of 32 lowercase hex digits in a text file and returns the same one on later
 * runs. A first line in any other form, or a file that cannot be read, leads to a fresh id that
 * replaces the contents.
 */
#include "app/installation.h"

#include <sodium.h>

#include <fstream>

#include "engine/log.h"

namespace app {
namespace {

constexpr std::size_t kIdBytes = 16;

bool IsId(const std::string& text) {
  if (text.size() != kIdBytes * 2) return false;
  for (char c : text) {
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return true;
}

std::string NewId() {
  unsigned char bytes[kIdBytes];
  randombytes_buf(bytes, sizeof bytes);
  // 16 bytes give 32 digits, plus one place for the closing zero.
  char hex[kIdBytes * 2 + 1];
  sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
  return hex;
}

}  // namespace

std::string InstallationId(const std::string& path) {
  std::string id;
  if (std::ifstream in(path); in && std::getline(in, id) && IsId(id)) return id;
  if (sodium_init() < 0) engine::Log::Error("libsodium did not start; the device id is not random");
  id = NewId();
  std::ofstream out(path, std::ios::trunc);
  out << id << '\n';
  if (!out) engine::Log::Warning("cannot store the device id in " + path + "; it lasts for this run only");
  return id;
}

}  // namespace app
