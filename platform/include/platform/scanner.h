// The scanner interface: SANE, loaded at run time so that the program starts
// and runs without it (the scanner is then simply not there).
//
// One library per process: scannerLibrary() loads libsane.so.1 and runs
// sane_init on first use; SANE_CONFIG_DIR is read then, so set it before.
// A device handle may scan on a worker thread; cancel() may be called from
// any thread while it does. Nothing here knows about pictures: frames go to
// a FrameSink as the device delivers them.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class ScanStatus {
  Good,
  Unsupported,
  Cancelled,
  DeviceBusy,
  Invalid,
  Eof,
  Jammed,
  NoDocs,
  CoverOpen,
  IoError,
  NoMem,
  AccessDenied,
  Unavailable,  // no library, or no such device or option
};

struct ScanDevice {
  std::string name;  // what open() takes
  std::string vendor, model, type;
};

enum class FrameFormat { Gray, Rgb, Red, Green, Blue };

// One frame as the device describes it; `lines` is -1 when the device does
// not know the height before the data ends (hand-held scanners).
struct FrameParameters {
  FrameFormat format = FrameFormat::Gray;
  bool lastFrame = true;
  int bytesPerLine = 0;
  int pixelsPerLine = 0;
  int lines = 0;
  int depth = 8;
};

// Receives the frames of one scan, on the scanning thread. A false answer
// cancels the scan, which then ends with NoMem (the sink could not hold it).
class FrameSink {
 public:
  virtual ~FrameSink() = default;
  virtual bool beginFrame(const FrameParameters& frame) = 0;
  virtual bool appendData(const uint8_t* data, size_t size) = 0;
  virtual void endFrame() = 0;
};

class ScanHandle;

class ScannerLibrary {
 public:
  // Loads the library at `path` (a name the dynamic loader finds, or a
  // path) and initialises it.
  explicit ScannerLibrary(const std::string& path);
  ~ScannerLibrary();
  ScannerLibrary(const ScannerLibrary&) = delete;
  ScannerLibrary& operator=(const ScannerLibrary&) = delete;

  // True when the library loaded and initialised.
  bool available() const { return m_ready; }
  // The devices SANE finds now (each call asks again).
  ScanStatus devices(std::vector<ScanDevice>& found) const;
  // Opens a device by name; nothing, with the reason in `status`, on failure.
  std::unique_ptr<ScanHandle> open(const std::string& name, ScanStatus& status) const;

  struct Api;

 private:
  void* m_library = nullptr;
  std::unique_ptr<Api> m_api;
  bool m_ready = false;
};

// The process's one SANE library ("libsane.so.1").
ScannerLibrary& scannerLibrary();

class ScanHandle {
 public:
  ScanHandle(const ScannerLibrary::Api& api, void* handle) : m_api(api), m_handle(handle) {}
  ~ScanHandle();
  ScanHandle(const ScanHandle&) = delete;
  ScanHandle& operator=(const ScanHandle&) = delete;

  // The choices of a text option with a list of values ("mode"); empty when
  // there is no such option or it takes any text.
  std::vector<std::string> choices(const std::string& option) const;
  // The values a number option offers: its list, or for a range a few
  // steps across it (always its ends); empty when there is no such option.
  std::vector<int> numberChoices(const std::string& option) const;
  // The option's current value as text or as a whole number.
  std::string text(const std::string& option) const;
  int number(const std::string& option) const;
  // Sets an option by name: text options take text, number, fixed and
  // yes/no options take a number. Inactive or unknown options give
  // Unavailable; values the device does not take give Invalid.
  ScanStatus set(const std::string& option, const std::string& value);
  ScanStatus set(const std::string& option, int value);

  // Scans one picture, every frame of it, into `sink`. Blocks until done,
  // cancelled or failed.
  ScanStatus scan(FrameSink& sink);
  // Stops a scan running on another thread, or the next one; it then ends
  // with Cancelled, as does every later scan through this handle.
  void cancel();

 private:
  int indexOf(const std::string& option) const;
  ScanStatus readFrame(FrameSink& sink);

  const ScannerLibrary::Api& m_api;
  void* m_handle;
  std::atomic<bool> m_cancelled{false};
};

}  // namespace platform
