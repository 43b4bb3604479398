#include <gtest/gtest.h>

#include "engine.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  wz::eng::bindEngineLibrary(WZE32_PATH);
  return RUN_ALL_TESTS();
}
