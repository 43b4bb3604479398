// The editor works on the design's document.
#pragma once

#include "design_document.h"

namespace wz::editor {

using design::Document;
using design::footerForPage;
using design::NewChartName;

}  // namespace wz::editor
