#include "chart_data_block.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

#include "engine_memory.h"
#include "grid_store.h"
#include "le_bytes.h"
#include "page_sparing.h"
#include "palette_store.h"

namespace wz::engine {

namespace {

constexpr int MaxColumnsWritten = 999;
// The most threads the program keeps in a palette.
constexpr int16_t MaxThreads = 90;

// A file descriptor closed on every path.
class File {
 public:
  File(const char* name, int flags) : m_fd(::open(name, flags | O_CLOEXEC, 0666)) {}
  ~File() {
    if (m_fd >= 0) ::close(m_fd);
  }
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  int fd() const { return m_fd; }
  bool ok() const { return m_fd >= 0; }

 private:
  int m_fd;
};

bool writeAll(int fd, const void* data, std::size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  while (size > 0) {
    const ssize_t n = ::write(fd, p, size);
    if (n <= 0) return false;
    p += n;
    size -= std::size_t(n);
  }
  return true;
}

bool readAt(int fd, off_t offset, void* data, std::size_t size) {
  auto* p = static_cast<uint8_t*>(data);
  while (size > 0) {
    const ssize_t n = ::pread(fd, p, size, offset);
    if (n <= 0) return false;
    p += n;
    offset += n;
    size -= std::size_t(n);
  }
  return true;
}

bool readI32(int fd, off_t offset, int32_t& value) {
  uint8_t bytes[4];
  if (!readAt(fd, offset, bytes, 4)) return false;
  value = loadI32(bytes);
  return true;
}

// Number of columns to write: up to the last used one, scanning from the
// right over the design's extent; 0 when no cell is used.
int columnsToWrite() {
  for (int x = passLimit(memory().boundsX); x >= 0; --x) {
    for (int y = passLimit(memory().boundsY); y >= 0; --y) {
      if (readCell(x, y).used()) return x + 1 < MaxColumnsWritten ? x + 1 : MaxColumnsWritten;
    }
  }
  return 0;
}

bool appendBlock(int fd, int columns) {
  uint8_t length[4];
  storeI32(length, static_cast<int32_t>(PaletteBytes));
  if (!writeAll(fd, length, 4) || !writeAll(fd, memory().palette, PaletteBytes)) return false;
  storeI32(length, columns * ColumnBytes);
  return writeAll(fd, length, 4) && writeAll(fd, memory().grid, std::size_t(columns) * ColumnBytes);
}

// The lengths of a block's two parts, checked against their limits and
// against the bytes the file holds.
struct BlockLayout {
  off_t palette = 0;  // where the palette bytes start
  int32_t paletteLength = 0;
  off_t grid = 0;
  int32_t gridLength = 0;
};

bool readLength(int fd, off_t at, off_t fileSize, std::size_t limit, int32_t& length) {
  return readI32(fd, at, length) && length >= 0 && std::size_t(length) <= limit &&
         at + 4 + length <= fileSize;
}

// The palette is always written whole: a shorter one would keep part of the
// previous design's palette, its thread count among it.
bool readLayout(int fd, off_t offset, off_t fileSize, BlockLayout& layout) {
  layout.palette = offset + 4;
  if (!readLength(fd, offset, fileSize, PaletteBytes, layout.paletteLength) ||
      std::size_t(layout.paletteLength) != PaletteBytes)
    return false;
  const off_t gridAt = layout.palette + layout.paletteLength;
  layout.grid = gridAt + 4;
  return readLength(fd, gridAt, fileSize, GridBytes, layout.gridLength) &&
         layout.gridLength % ColumnBytes == 0;
}

}  // namespace

bool saveDataBlock(const char* fileName) {
  const int columns = columnsToWrite();
  // A palette of threads is kept even when no cell uses one yet.
  if (columns == 0 && maxPal() <= 0) return true;
  File file(fileName, O_WRONLY | O_CREAT);
  if (!file.ok()) return false;
  const off_t start = ::lseek(file.fd(), 0, SEEK_END);
  if (start < 0) return false;
  if (appendBlock(file.fd(), columns)) return true;
  // Leave the file as the program wrote it rather than with half a block.
  if (::ftruncate(file.fd(), start) != 0) return false;
  return false;
}

bool loadDataBlock(const char* fileName) {
  File file(fileName, O_RDONLY);
  struct stat info {};
  if (!file.ok() || ::fstat(file.fd(), &info) != 0) return false;
  int32_t offset = 0;
  if (!readI32(file.fd(), 0, offset) || offset < 0) return false;
  if (offset >= info.st_size) {  // a design without stitches: nothing was appended
    clearGrid();
    return true;
  }
  BlockLayout layout;
  if (!readLayout(file.fd(), offset, info.st_size, layout)) return false;
  // The palette is read aside first, so that a failed read changes nothing.
  uint8_t palette[PaletteBytes];
  if (!readAt(file.fd(), layout.palette, palette, std::size_t(layout.paletteLength))) return false;
  // The palette count decides how many records later saves write: keep it to
  // what the program can hold.
  const int16_t count = loadI16(palette);
  if (count < 0 || count > MaxThreads) return false;
  uint8_t* grid = memory().grid;
  if (!readAt(file.fd(), layout.grid, grid, std::size_t(layout.gridLength))) {
    clearGrid();  // the file shrank under us: leave no half-read grid
    return false;
  }
  zeroSparingPages(grid + layout.gridLength, GridBytes - std::size_t(layout.gridLength));
  std::memcpy(memory().palette, palette, std::size_t(layout.paletteLength));
  return true;
}

}  // namespace wz::engine
