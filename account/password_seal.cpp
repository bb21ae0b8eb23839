/*
 * Turns passwords into storable text and back with libsodium's secretbox, under one key held by
 * the object. ForKeyFile gets that key through ReadKey; a missing or invalid file leads on to
 * RandomKey and WriteKey, an unreadable one to a key in memory only. Seal writes the prefix, then
 * base64 of nonce, tag and cipher text, and Open takes the same layout apart, so the two must
 * change together.
 */
#include "account/password_seal.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "engine/log.h"

namespace game {
namespace {

static_assert(PasswordSeal::kKeyBytes == crypto_secretbox_KEYBYTES);

// Marks the format, so that a later change of it can tell old values apart.
constexpr std::string_view kPrefix = "s1:";
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;

// sodium_init returns 1 when it has already run, so only a negative result is a failure. The
// static makes the call once; later calls just test the flag.
void InitSodium() {
  static const bool ready = sodium_init() >= 0;
  if (!ready) engine::Log::Error("password seal: libsodium failed to start");
}

PasswordSeal::Key RandomKey() {
  InitSodium();
  PasswordSeal::Key key;
  crypto_secretbox_keygen(key.data());
  return key;
}

std::string Describe(const std::string& path) { return "\"" + path + "\""; }

// Owns a descriptor, so that every return path closes it. Copying is deleted because two owners
// would close it twice.
class File {
 public:
  explicit File(int fd) : fd_(fd) {}
  ~File() {
    if (fd_ >= 0) close(fd_);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  int fd() const { return fd_; }
  bool ok() const { return fd_ >= 0; }

 private:
  int fd_;
};

enum class ReadResult { Read, Missing, Invalid, Unreadable };

ReadResult ReadKey(const std::string& path, PasswordSeal::Key& key) {
  File file(open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
  // errno still belongs to the failed open here. O_NOFOLLOW refuses a symbolic link at the path,
  // which counts as Unreadable, so ForKeyFile does not replace it.
  if (!file.ok()) return errno == ENOENT ? ReadResult::Missing : ReadResult::Unreadable;
  struct stat st {};
  if (fstat(file.fd(), &st) != 0) return ReadResult::Unreadable;
  if (!S_ISREG(st.st_mode) || st.st_size != static_cast<off_t>(key.size())) return ReadResult::Invalid;
  if ((st.st_mode & 077) != 0) {
    engine::Log::Warning("password seal: key file " + Describe(path) + " was readable by others; made private");
    if (fchmod(file.fd(), 0600) != 0) return ReadResult::Unreadable;
  }
  if (read(file.fd(), key.data(), key.size()) != static_cast<ssize_t>(key.size())) return ReadResult::Unreadable;
  return ReadResult::Read;
}

// Writes beside the target and renames over it, so that a crash never
// leaves a half-written key.
bool WriteKey(const std::string& path, const PasswordSeal::Key& key) {
  const std::string temp = path + ".new";
  // A crash may have left an old temporary file, and O_EXCL below would then fail on each later
  // attempt.
  unlink(temp.c_str());
  {
    File file(open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!file.ok()) return false;
    // The umask can remove bits from the mode given to open, so fchmod sets exactly 0600. fsync
    // must precede the rename, or the final name could point to data not yet on disk.
    if (fchmod(file.fd(), 0600) != 0 ||
        write(file.fd(), key.data(), key.size()) != static_cast<ssize_t>(key.size()) || fsync(file.fd()) != 0) {
      unlink(temp.c_str());
      return false;
    }
  }
  if (rename(temp.c_str(), path.c_str()) != 0) {
    unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace

PasswordSeal PasswordSeal::ForKeyFile(const std::string& keyPath) {
  Key key{};
  switch (ReadKey(keyPath, key)) {
    case ReadResult::Read:
      return PasswordSeal(key);
    case ReadResult::Invalid:
      engine::Log::Warning("password seal: key file " + Describe(keyPath) +
                           " is not a key; a new one replaces it and saved passwords must be typed again");
      break;
    case ReadResult::Unreadable:
      engine::Log::Error("password seal: cannot read key file " + Describe(keyPath) +
                         "; saved passwords are kept for this run only");
      // Returning before WriteKey leaves the existing file alone, so a later run that can read it
      // still opens the stored values.
      return Ephemeral();
    case ReadResult::Missing:
      break;
  }
  key = RandomKey();
  if (!WriteKey(keyPath, key)) {
    engine::Log::Error("password seal: cannot write key file " + Describe(keyPath) +
                       "; saved passwords are kept for this run only");
  }
  return PasswordSeal(key);
}

PasswordSeal PasswordSeal::Ephemeral() { return PasswordSeal(RandomKey()); }

// Each copy wipes its own key. A plain memset could be optimised away here, as the storage is
// about to die.
PasswordSeal::~PasswordSeal() { sodium_memzero(key_.data(), key_.size()); }

std::string PasswordSeal::Seal(std::string_view password) const {
  if (password.empty()) return "";
  InitSodium();
  // For "hunter22" the box has 24 bytes of nonce, 16 of tag and 8 of cipher text, 48 in all. That
  // makes 64 base64 characters, or 67 with the prefix.
  std::vector<unsigned char> box(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + password.size());
  unsigned char* nonce = box.data();
  randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
  crypto_secretbox_easy(box.data() + crypto_secretbox_NONCEBYTES,
                        reinterpret_cast<const unsigned char*>(password.data()), password.size(), nonce,
                        key_.data());
  std::string text(sodium_base64_encoded_len(box.size(), kBase64), '\0');
  sodium_bin2base64(text.data(), text.size(), box.data(), box.size(), kBase64);
  text.resize(text.size() - 1);  // the terminating NUL
  return std::string(kPrefix) + text;
}

std::optional<std::string> PasswordSeal::Open(std::string_view sealed) const {
  if (sealed.empty()) return std::string();
  if (!sealed.starts_with(kPrefix)) return std::nullopt;
  sealed.remove_prefix(kPrefix.size());
  if (sealed.empty()) return std::nullopt;
  InitSodium();
  std::vector<unsigned char> box(sealed.size());
  size_t length = 0;
  // The null end pointer makes any unparsed character a failure. The length check keeps the
  // subtractions below from wrapping: the least that passes is 40 bytes, which leaves an empty
  // password.
  if (sodium_base642bin(box.data(), box.size(), sealed.data(), sealed.size(), nullptr, &length, nullptr,
                        kBase64) != 0 ||
      length < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) {
    return std::nullopt;
  }
  const unsigned char* nonce = box.data();
  const unsigned char* cipher = box.data() + crypto_secretbox_NONCEBYTES;
  const size_t cipherLength = length - crypto_secretbox_NONCEBYTES;
  std::string password(cipherLength - crypto_secretbox_MACBYTES, '\0');
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(password.data()), cipher, cipherLength, nonce,
                                 key_.data()) != 0) {
    return std::nullopt;
  }
  return password;
}

}  // namespace game
