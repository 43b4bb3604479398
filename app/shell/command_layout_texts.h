// The toolbar-and-menu layout's texts in the user's language. The layout
// data names its captions and help texts in English; each is looked up in
// the installed translation where it is shown, and the program's own logic
// keeps working by tool names alone.
#pragma once

#include <QList>
#include <vector>

#include "action_bar.h"

namespace wz {

// The translation context of the layout's texts.
inline constexpr char CommandLayoutContext[] = "wz::CommandLayout";

// Every distinct band caption, tool caption and help text of the layout
// data, in the order they first appear there (generated from the data).
const std::vector<const char*>& commandLayoutTexts();

// `layout` with its band captions, tool captions and help texts translated;
// texts without a translation stay as they are.
QList<platform::BandSpec> translatedLayout(QList<platform::BandSpec> layout);

}  // namespace wz
