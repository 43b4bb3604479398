#include "tool_selection.h"

#include <QBitmap>
#include <QCursor>
#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QWidget>

#include "action_bar.h"
#include "app_state.h"

namespace wz {

QString cursorFileOf(int tool) {
  switch (tool) {
    case 0:
    case 5:
    case 12:
    case 17:
      return QStringLiteral("draw.cur");
    case 1:
      return QStringLiteral("topr.cur");
    case 2:
      return QStringLiteral("botr.cur");
    case 3:
      return QStringLiteral("topl.cur");
    case 4:
      return QStringLiteral("botl.cur");
    case 6:
      return QStringLiteral("rect.cur");
    case 7:
      return QStringLiteral("circ.cur");
    case 8:
      return QStringLiteral("fill.cur");
    case 9:
      return QStringLiteral("select.cur");
    case 10:
      return QStringLiteral("paste.cur");
    case 13:
      return QStringLiteral("knot.cur");
    case 14:
      return QStringLiteral("magic.cur");
    case 16:
      return QStringLiteral("eyedrop.cur");
    default:
      return {};
  }
}

namespace {

// A cursor file's picture and hot spot; a blank cursor when it cannot be read.
QCursor loadCursor(const QString& path) {
  QImageReader reader(path, "cur");
  const QImage image = reader.read();
  if (image.isNull()) {
    QPixmap blank(32, 32);
    blank.fill(Qt::transparent);
    return QCursor(blank);
  }
  // The hot spot sits in the file's directory entry.
  QFile file(path);
  int hx = 0, hy = 0;
  if (file.open(QIODevice::ReadOnly)) {
    const QByteArray head = file.read(14);
    if (head.size() == 14) {
      hx = uchar(head[10]) | uchar(head[11]) << 8;
      hy = uchar(head[12]) | uchar(head[13]) << 8;
    }
  }
  return QCursor(QPixmap::fromImage(image), hx, hy);
}

}  // namespace

void SelectTool(AppState& state, QWidget* designView, int tool) {
  state.CurrentTool = static_cast<int16_t>(tool);
  if (designView) designView->setCursor(loadCursor(state.AppDir + cursorFileOf(tool)));
}

void checkOnly(platform::ActionBar& bar, const QString& bandName, const QString& name) {
  platform::Band* band = bar.band(bandName);
  if (!band) return;
  for (int i = 0; i < band->count(); ++i) band->tool(i)->setChecked(band->tool(i)->name() == name);
}

void ShowModeText(platform::ActionBar& bar, const QString& text) {
  if (platform::Band* status = bar.band("bndStatus"))
    if (platform::Tool* field = status->tool("status")) field->setCaption(text);
  bar.refresh();
}

void ShowInfoText(platform::ActionBar& bar, const QString& text) {
  if (platform::Band* status = bar.band("bndStatus"))
    if (platform::Tool* field = status->tool("infoline")) field->setCaption(text);
  bar.refresh();
}

}  // namespace wz
