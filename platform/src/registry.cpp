#include "platform/registry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#include "registry_file.h"

namespace platform {

namespace {

using detail::RegistryKey;
using detail::sameName;

// Nothing when the file is there but cannot be read whole.
std::optional<std::string> readWholeFile(const std::filesystem::path& file) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

bool missing(const std::filesystem::path& file) {
  std::error_code ec;
  return std::filesystem::symlink_status(file, ec).type() == std::filesystem::file_type::not_found;
}

// Writers take turns: each holds an exclusive lock on <store>.lock from its
// read of the store to the rename of the new one, so that two running
// copies of the program never lose each other's values. The lock goes with
// the descriptor, however the process ends.
class WriteLock {
 public:
  explicit WriteLock(const std::filesystem::path& file)
      : m_fd(::open((file.string() + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (m_fd < 0) return;
    int result;
    while ((result = ::flock(m_fd, LOCK_EX)) != 0 && errno == EINTR) {
    }
    if (result != 0) {
      ::close(m_fd);
      m_fd = -1;
    }
  }
  ~WriteLock() {
    if (m_fd >= 0) ::close(m_fd);
  }
  WriteLock(const WriteLock&) = delete;
  WriteLock& operator=(const WriteLock&) = delete;
  bool held() const { return m_fd >= 0; }

 private:
  int m_fd;
};

// Writes a sibling file of a name no other writer uses, flushes it to disk
// and renames it over the store.
bool replaceFile(const std::filesystem::path& file, const std::string& text) {
  std::string name = file.string() + ".XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return false;
  const std::filesystem::path temp = name;
  bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ok = ::fsync(fd) == 0 && ok;
  ok = ::close(fd) == 0 && ok;
  if (ok && ::rename(temp.c_str(), file.c_str()) == 0) return true;
  ::unlink(temp.c_str());
  return false;
}

// Works on const and mutable lists alike.
template <class Keys>
auto findKey(Keys& keys, const std::string& name) -> decltype(&keys.front()) {
  for (auto& k : keys)
    if (sameName(k.name, name)) return &k;
  return nullptr;
}

// The watcher is called under its lock, so that once it has been replaced
// no call to the old one is still under way.
struct Watching {
  std::mutex lock;
  Registry::FailureWatcher watcher;
};

Watching& watching() {
  static Watching w;
  return w;
}

std::vector<RegistryKey> loadKeys(const std::filesystem::path& file) {
  const auto text = readWholeFile(file);
  return text ? detail::parseRegistry(*text) : std::vector<RegistryKey>{};
}

}  // namespace

Registry Registry::userStore() {
  std::filesystem::path config;
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg) {
    config = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    config = std::filesystem::path(home) / ".config";
  } else {
    return Registry({});
  }
  return Registry(config / "weftanza" / "registry");
}

bool Registry::keyExists(const std::string& key) const {
  if (m_file.empty()) return false;
  const auto keys = loadKeys(m_file);
  return findKey(keys, key) != nullptr;
}

std::optional<std::string> Registry::read(const std::string& key, const std::string& name) const {
  if (m_file.empty()) return std::nullopt;
  const auto keys = loadKeys(m_file);
  const RegistryKey* k = findKey(keys, key);
  if (!k) return std::nullopt;
  for (const auto& v : k->values)
    if (sameName(v.name, name)) return v.value;
  return std::nullopt;
}

bool Registry::write(const std::string& key, const std::string& name, const std::string& value) {
  if (m_file.empty()) return false;
  if (writeLocked(key, name, value)) return true;
  Watching& w = watching();
  const std::lock_guard<std::mutex> held(w.lock);
  if (w.watcher) w.watcher(m_file);
  return false;
}

void Registry::watchFailures(FailureWatcher watcher) {
  Watching& w = watching();
  const std::lock_guard<std::mutex> held(w.lock);
  w.watcher = std::move(watcher);
}

// A store that exists but cannot be read is never written over: the values
// in it would be lost with the one being written.
bool Registry::writeLocked(const std::string& key, const std::string& name,
                           const std::string& value) {
  std::error_code ec;
  std::filesystem::create_directories(m_file.parent_path(), ec);
  const WriteLock lock(m_file);
  if (!lock.held()) return false;
  const auto text = readWholeFile(m_file);
  if (!text && !missing(m_file)) return false;
  return replaceFile(m_file, detail::withValue(text.value_or(std::string()), key, name, value));
}

}  // namespace platform
