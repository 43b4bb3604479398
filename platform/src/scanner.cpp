/*
 * Loads the SANE scanner library at run time, binds its entry points into a table of function
 * pointers, and wraps devices and open scanners in platform types. ScannerLibrary owns the loaded
 * library and its init and exit, and each ScanHandle it opens is given that same function table. A
 * handle looks its options up by name on every call and reads or writes them through
 * sane_control_option. scan drives start, parameters and read frame by frame into a FrameSink,
 * then always ends with a cancel.
 */
#include "platform/scanner.h"

#include <dlfcn.h>
#include <sane/sane.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <thread>

namespace platform {

// One pointer per SANE entry point, typed from the declarations in sane.h so each cast in bind
// matches its function; all stay null until bindAll fills them.
struct ScannerLibrary::Api {
  decltype(&sane_init) init = nullptr;
  decltype(&sane_exit) exit = nullptr;
  decltype(&sane_get_devices) getDevices = nullptr;
  decltype(&sane_open) open = nullptr;
  decltype(&sane_close) close = nullptr;
  decltype(&sane_get_option_descriptor) descriptor = nullptr;
  decltype(&sane_control_option) control = nullptr;
  decltype(&sane_get_parameters) parameters = nullptr;
  decltype(&sane_start) start = nullptr;
  decltype(&sane_read) read = nullptr;
  decltype(&sane_cancel) cancel = nullptr;
};

namespace {

// How long scan waits before sane_cancel; every scan pays it once, whether it finished, failed or
// was cancelled.
constexpr std::chrono::milliseconds ReaderSettleTime(50);

// Maps SANE codes one to one; Unavailable is never produced here and stays for calls made while
// the library is not ready.
ScanStatus statusOf(SANE_Status s) {
  switch (s) {
    case SANE_STATUS_GOOD:
      return ScanStatus::Good;
    case SANE_STATUS_UNSUPPORTED:
      return ScanStatus::Unsupported;
    case SANE_STATUS_CANCELLED:
      return ScanStatus::Cancelled;
    case SANE_STATUS_DEVICE_BUSY:
      return ScanStatus::DeviceBusy;
    case SANE_STATUS_INVAL:
      return ScanStatus::Invalid;
    case SANE_STATUS_EOF:
      return ScanStatus::Eof;
    case SANE_STATUS_JAMMED:
      return ScanStatus::Jammed;
    case SANE_STATUS_NO_DOCS:
      return ScanStatus::NoDocs;
    case SANE_STATUS_COVER_OPEN:
      return ScanStatus::CoverOpen;
    case SANE_STATUS_IO_ERROR:
      return ScanStatus::IoError;
    case SANE_STATUS_NO_MEM:
      return ScanStatus::NoMem;
    case SANE_STATUS_ACCESS_DENIED:
      return ScanStatus::AccessDenied;
  }
  return ScanStatus::IoError;  // a status newer than our header
}

// Single-channel red, green and blue frames keep their channel; gray and any other frame type
// become Gray.
FrameFormat formatOf(SANE_Frame f) {
  switch (f) {
    case SANE_FRAME_RGB:
      return FrameFormat::Rgb;
    case SANE_FRAME_RED:
      return FrameFormat::Red;
    case SANE_FRAME_GREEN:
      return FrameFormat::Green;
    case SANE_FRAME_BLUE:
      return FrameFormat::Blue;
    default:
      return FrameFormat::Gray;
  }
}

// dlsym gives a void pointer that is cast to the exact function pointer type; a missing symbol
// leaves the pointer null and returns false.
template <typename F>
bool bind(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(library, name));
  return function != nullptr;
}

// The && chain stops at the first missing symbol, so a library lacking any of the eleven leaves
// the object not ready.
bool bindAll(void* library, ScannerLibrary::Api& a) {
  return bind(library, "sane_init", a.init) && bind(library, "sane_exit", a.exit) &&
         bind(library, "sane_get_devices", a.getDevices) && bind(library, "sane_open", a.open) &&
         bind(library, "sane_close", a.close) &&
         bind(library, "sane_get_option_descriptor", a.descriptor) &&
         bind(library, "sane_control_option", a.control) &&
         bind(library, "sane_get_parameters", a.parameters) &&
         bind(library, "sane_start", a.start) && bind(library, "sane_read", a.read) &&
         bind(library, "sane_cancel", a.cancel);
}

// SANE device fields may be null; each one becomes an empty string instead.
std::string textOf(SANE_String_Const s) { return s ? s : ""; }

}  // namespace

// RTLD_NOW resolves every symbol at load, so a broken library fails here and not at its first
// call. m_ready is true only when loading, binding and sane_init all succeed, and every other
// method checks it first.
ScannerLibrary::ScannerLibrary(const std::string& path) : m_api(std::make_unique<Api>()) {
  m_library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!m_library || !bindAll(m_library, *m_api)) return;
  SANE_Int version = 0;
  m_ready = m_api->init(&version, nullptr) == SANE_STATUS_GOOD;
}

// exit is called only after a successful init, not merely after binding.
ScannerLibrary::~ScannerLibrary() {
  if (m_ready) m_api->exit();
  // The library stays mapped: backends may have left threads or handlers.
}

// SANE_FALSE asks for network devices as well as local ones. The list belongs to the library and
// ends at a null entry, so its strings are copied into ScanDevice at once.
ScanStatus ScannerLibrary::devices(std::vector<ScanDevice>& found) const {
  found.clear();
  if (!m_ready) return ScanStatus::Unavailable;
  const SANE_Device** list = nullptr;
  const SANE_Status s = m_api->getDevices(&list, SANE_FALSE);
  if (s != SANE_STATUS_GOOD) return statusOf(s);
  for (int i = 0; list && list[i]; ++i)
    found.push_back({textOf(list[i]->name), textOf(list[i]->vendor), textOf(list[i]->model),
                     textOf(list[i]->type)});
  return ScanStatus::Good;
}

// status is Unavailable when the library is not ready and otherwise the mapped sane_open result; a
// handle comes back only on Good.
std::unique_ptr<ScanHandle> ScannerLibrary::open(const std::string& name,
                                                 ScanStatus& status) const {
  status = ScanStatus::Unavailable;
  if (!m_ready) return nullptr;
  SANE_Handle handle = nullptr;
  status = statusOf(m_api->open(name.c_str(), &handle));
  if (status != ScanStatus::Good) return nullptr;
  return std::make_unique<ScanHandle>(*m_api, handle);
}

// Built on first use and destroyed at process exit, which is when sane_exit runs.
ScannerLibrary& scannerLibrary() {
  static ScannerLibrary library("libsane.so.1");
  return library;
}

ScanHandle::~ScanHandle() { m_api.close(m_handle); }

// SANE option 0 holds the option count, so the search starts at 1 and runs until descriptor gives
// null. The first option of that name decides: if it is inactive, the result is -1 and the search
// does not go on.
int ScanHandle::indexOf(const std::string& option) const {
  for (int i = 1;; ++i) {
    const SANE_Option_Descriptor* d = m_api.descriptor(m_handle, i);
    if (!d) return -1;
    if (d->name && option == d->name) return SANE_OPTION_IS_ACTIVE(d->cap) ? i : -1;
  }
}

// Only string-list constraints give choices, read up to the list's null terminator; any other
// option gives an empty list.
std::vector<std::string> ScanHandle::choices(const std::string& option) const {
  std::vector<std::string> result;
  const int i = indexOf(option);
  const SANE_Option_Descriptor* d = i < 0 ? nullptr : m_api.descriptor(m_handle, i);
  if (!d || d->constraint_type != SANE_CONSTRAINT_STRING_LIST) return result;
  for (int k = 0; d->constraint.string_list[k]; ++k) result.push_back(d->constraint.string_list[k]);
  return result;
}

namespace {

// Fixed-point values are rounded half up, for example 299.6 becomes 300; plain integers and
// booleans pass through unchanged.
int wholeOf(SANE_Word w, SANE_Value_Type type) {
  return type == SANE_TYPE_FIXED ? int(SANE_UNFIX(w) + 0.5) : int(w);
}

// The bounds plus the usual resolutions strictly inside them; for example, a range of 50 to 600
// gives 50, 75, 100, 150, 200, 300 and 600. A range with min equal to max gives just one entry.
std::vector<int> rangeSteps(const SANE_Range& r, SANE_Value_Type type) {
  const int low = wholeOf(r.min, type), high = wholeOf(r.max, type);
  std::vector<int> steps{low};
  for (int v : {75, 100, 150, 200, 300, 600, 1200})
    if (v > low && v < high) steps.push_back(v);
  if (high > low) steps.push_back(high);
  return steps;
}

}  // namespace

// In a word list the first word holds the count and the entries follow it; an option with no
// constraint offers only its current value.
std::vector<int> ScanHandle::numberChoices(const std::string& option) const {
  const int i = indexOf(option);
  const SANE_Option_Descriptor* d = i < 0 ? nullptr : m_api.descriptor(m_handle, i);
  if (!d || (d->type != SANE_TYPE_INT && d->type != SANE_TYPE_FIXED)) return {};
  if (d->constraint_type == SANE_CONSTRAINT_RANGE) return rangeSteps(*d->constraint.range, d->type);
  std::vector<int> result;
  if (d->constraint_type == SANE_CONSTRAINT_WORD_LIST)
    for (int k = 1; k <= d->constraint.word_list[0]; ++k)
      result.push_back(wholeOf(d->constraint.word_list[k], d->type));
  else
    result.push_back(number(option));
  return result;
}

std::string ScanHandle::text(const std::string& option) const {
  const int i = indexOf(option);
  const SANE_Option_Descriptor* d = i < 0 ? nullptr : m_api.descriptor(m_handle, i);
  if (!d || d->type != SANE_TYPE_STRING || d->size <= 0) return {};
  // One byte more than the option size, all zeroed, so the string stays terminated even if the
  // backend fills the whole option.
  std::vector<char> value(size_t(d->size) + 1, '\0');
  if (m_api.control(m_handle, i, SANE_ACTION_GET_VALUE, value.data(), nullptr) != SANE_STATUS_GOOD)
    return {};
  return value.data();
}

// Array options are read whole, since size is a multiple of a word, but only the first element is
// returned; any failure gives 0.
int ScanHandle::number(const std::string& option) const {
  const int i = indexOf(option);
  const SANE_Option_Descriptor* d = i < 0 ? nullptr : m_api.descriptor(m_handle, i);
  if (!d || d->size < int(sizeof(SANE_Word))) return 0;
  std::vector<SANE_Word> value(size_t(d->size) / sizeof(SANE_Word));
  if (m_api.control(m_handle, i, SANE_ACTION_GET_VALUE, value.data(), nullptr) != SANE_STATUS_GOOD)
    return 0;
  return wholeOf(value[0], d->type);
}

ScanStatus ScanHandle::set(const std::string& option, const std::string& value) {
  const int i = indexOf(option);
  const SANE_Option_Descriptor* d = i < 0 ? nullptr : m_api.descriptor(m_handle, i);
  if (!d || d->type != SANE_TYPE_STRING) return ScanStatus::Unavailable;
  // The option size counts the terminating NUL, so a size of 8 holds at most 7 characters.
  if (int(value.size()) >= d->size) return ScanStatus::Invalid;
  std::vector<char> buffer(size_t(d->size), '\0');
  std::copy(value.begin(), value.end(), buffer.begin());
  return statusOf(m_api.control(m_handle, i, SANE_ACTION_SET_VALUE, buffer.data(), nullptr));
}

// Only single-word options are accepted, so array options are refused by the size check. Fixed
// options take the number in whole units, and for booleans any nonzero value means true.
ScanStatus ScanHandle::set(const std::string& option, int value) {
  const int i = indexOf(option);
  const SANE_Option_Descriptor* d = i < 0 ? nullptr : m_api.descriptor(m_handle, i);
  if (!d || d->type == SANE_TYPE_STRING || d->type == SANE_TYPE_BUTTON ||
      d->type == SANE_TYPE_GROUP || d->size != int(sizeof(SANE_Word)))
    return ScanStatus::Unavailable;
  SANE_Word word = d->type == SANE_TYPE_FIXED  ? SANE_FIX(value)
                   : d->type == SANE_TYPE_BOOL ? (value ? SANE_TRUE : SANE_FALSE)
                                               : SANE_Word(value);
  return statusOf(m_api.control(m_handle, i, SANE_ACTION_SET_VALUE, &word, nullptr));
}

// The sink may refuse a frame or its data, which is reported as NoMem. endFrame runs only after a
// clean EOF; any error returns with the frame left open.
ScanStatus ScanHandle::readFrame(FrameSink& sink) {
  SANE_Parameters p{};
  SANE_Status s = m_api.parameters(m_handle, &p);
  if (s != SANE_STATUS_GOOD) return statusOf(s);
  const FrameParameters frame{formatOf(p.format),
                              p.last_frame != SANE_FALSE,
                              p.bytes_per_line,
                              p.pixels_per_line,
                              p.lines,
                              p.depth};
  if (!sink.beginFrame(frame)) return ScanStatus::NoMem;
  std::vector<SANE_Byte> buffer(64 * 1024);
  for (;;) {
    SANE_Int length = 0;
    s = m_api.read(m_handle, buffer.data(), SANE_Int(buffer.size()), &length);
    if (s == SANE_STATUS_EOF) break;
    if (s != SANE_STATUS_GOOD) return statusOf(s);
    if (length > 0 && !sink.appendData(buffer.data(), size_t(length))) return ScanStatus::NoMem;
  }
  sink.endFrame();
  return ScanStatus::Good;
}

// Each frame needs its own sane_start; three-pass scanners send red, green and blue as separate
// frames, and the loop stops after the frame marked last or at the first failure. m_cancelled is
// never reset, so a handle once cancelled returns Cancelled from every later scan.
ScanStatus ScanHandle::scan(FrameSink& sink) {
  if (m_cancelled) return ScanStatus::Cancelled;
  ScanStatus status = ScanStatus::Good;
  for (bool last = false; !last && status == ScanStatus::Good;) {
    status = statusOf(m_api.start(m_handle));
    SANE_Parameters p{};
    if (status == ScanStatus::Good && m_api.parameters(m_handle, &p) == SANE_STATUS_GOOD)
      last = p.last_frame != SANE_FALSE;
    if (status == ScanStatus::Good) status = readFrame(sink);
  }
  // Ends the scan (also after the last frame, as SANE asks). Some backends
  // stop their reader thread at once, wherever it is; one stopped inside
  // the memory allocator (starting up, or freeing its buffer as it ends)
  // leaves a lock taken for good and the process hangs. A moment's wait
  // lets the reader get past those points: it will have ended, or be
  // waiting to write.
  std::this_thread::sleep_for(ReaderSettleTime);
  m_api.cancel(m_handle);
  // A cancel overrides whatever status the read loop ended with.
  return m_cancelled ? ScanStatus::Cancelled : status;
}

// The flag is set before sane_cancel, so a read that ends because of this cancel is reported by
// scan as Cancelled.
void ScanHandle::cancel() {
  m_cancelled = true;
  m_api.cancel(m_handle);
}

}  // namespace platform
