// Exported chart-data-block and settings functions.
#include <algorithm>
#include <cstring>

#include "chart_data_block.h"
#include "settings_store.h"
#include "wze32/wze32.h"

using namespace wz::engine;

int32_t SaveData(const char* fileName) { return saveDataBlock(fileName) ? 1 : 0; }
int32_t LoadData(const char* fileName) { return loadDataBlock(fileName) ? 1 : 0; }

void GetWZSetting(const char* name, char* buffer, int32_t* length) {
  // The program's buffer holds 260 characters: keep a longer value's start.
  const std::string value = readSetting(name);
  const std::size_t n = std::min<std::size_t>(value.size(), wze32::SettingBufferSize - 1);
  std::memcpy(buffer, value.data(), n);
  buffer[n] = 0;
  *length = static_cast<int32_t>(n);
}

void SetWZSetting(const char* name, const char* value) { writeSetting(name, value); }
