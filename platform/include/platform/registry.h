// A store of named text values under named keys, standing in for the system
// registry. Key and value names are matched in any letter case.
//
// The store is one text file, by default <config>/weftanza/registry, where
// <config> is $XDG_CONFIG_HOME or else ~/.config. Each write replaces the
// file whole (new file, then rename), so a crash never leaves it half written,
// and changes only the line of the value it sets, so that lines the store
// does not understand (a hand edit) are kept. Writers of several processes
// take turns through a lock on <file>.lock, so that none loses another's
// values.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace platform {

class Registry {
 public:
  // The store at the default place; empty when neither XDG_CONFIG_HOME nor
  // HOME is set, in which case reads find nothing and writes do nothing.
  static Registry userStore();
  explicit Registry(std::filesystem::path file) : m_file(std::move(file)) {}

  // Whether the key exists. Reading never creates anything.
  bool keyExists(const std::string& key) const;
  // The value, or nothing when the key or the value does not exist.
  std::optional<std::string> read(const std::string& key, const std::string& name) const;
  // Creates key and value as needed; returns false when the store cannot be
  // written (the store on disk is then unchanged).
  bool write(const std::string& key, const std::string& name, const std::string& value);

  // Called with the store's file after each write that fails, in the
  // writing thread, so that the program can tell the user; writes made
  // through the engine have no other way to report. The watcher must not
  // write to a store itself. Once replaced (an empty one stops the calls),
  // the old watcher is called no more.
  using FailureWatcher = std::function<void(const std::filesystem::path&)>;
  static void watchFailures(FailureWatcher watcher);

 private:
  bool writeLocked(const std::string& key, const std::string& name, const std::string& value);

  std::filesystem::path m_file;
};

}  // namespace platform
