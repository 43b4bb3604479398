// Pictures of the tool-bar tools, drawn rather than shipped.
#pragma once

#include <QIcon>
#include <QString>

namespace wz {

// The picture of a tool, or a null icon for tools shown by caption.
QIcon toolIcon(const QString& name);

// The picture of the button that goes back to the design's top-left corner.
QIcon homeIcon();

}  // namespace wz
