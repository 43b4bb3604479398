/*
 * Ties the current drawing tool to its cursor, keeps the check marks of the tools and view bands
 * in step with the chosen tool or view style, and writes the status band's texts. SelectTool sets
 * the tool on the editor and gives the design view a function that loads the cursor only once the
 * view shows. checkOnly and checkOneOf walk a band's tools by name, the second touching only the
 * names listed. A missing band changes nothing.
 */
#include "tool_selection.h"

#include <QBitmap>
#include <QCursor>
#include <QFile>
#include <QImageReader>
#include <QPixmap>

#include "action_bar.h"
#include "design_view.h"
#include "editor.h"
#include "tool_table.h"

namespace wz {

QString cursorFileOf(int tool) {
  const editor::ToolInfo* info = editor::toolInfo(tool);
  return info ? QString::fromLatin1(info->cursor) : QString();
}

namespace {

// A cursor file's picture and hot spot; a blank cursor when it cannot be read.
QCursor loadCursor(const QString& path) {
  // The format is given as cur, so only the cursor reader is used.
  QImageReader reader(path, "cur");
  // Only the cursor format: guessing from the content would load every image
  // format plugin first, before the program's first window.
  reader.setAutoDetectImageFormat(false);
  const QImage image = reader.read();
  // An unreadable file gives a fully transparent 32-pixel cursor rather than an arrow.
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
      // In a cursor file a 6-byte header comes before the first directory entry, whose bytes 4 to
      // 7 hold the hot spot as two little-endian 16-bit values: bytes 5 and 0 at offsets 10 and 11
      // give hx 5; a file shorter than 14 bytes keeps the spot at 0,0.
      hx = uchar(head[10]) | uchar(head[11]) << 8;
      hy = uchar(head[12]) | uchar(head[13]) << 8;
    }
  }
  return QCursor(QPixmap::fromImage(image), hx, hy);
}

}  // namespace

void SelectTool(editor::Editor& editor, const QString& appDir, DesignView* designView, int tool) {
  editor.useTool(tool);
  const QString file = appDir + cursorFileOf(tool);
  // The path is captured by value and read later; with no view only the editor's tool changes.
  if (designView) designView->setCursorWhenShown([file] { return loadCursor(file); });
}

void checkOnly(platform::ActionBar& bar, const QString& bandName, const QString& name) {
  platform::Band* band = bar.band(bandName);
  if (!band) return;
  // Every tool of the band is set, so checks left from before are cleared.
  for (int i = 0; i < band->count(); ++i) band->tool(i)->setChecked(band->tool(i)->name() == name);
}

void checkOneOf(platform::ActionBar& bar, const QString& bandName, const QStringList& choices,
                const QString& name) {
  platform::Band* band = bar.band(bandName);
  if (!band) return;
  for (int i = 0; i < band->count(); ++i) {
    platform::Tool* t = band->tool(i);
    // Tools whose names are not in `choices` keep their check state untouched.
    if (choices.contains(t->name())) t->setChecked(t->name() == name);
  }
}

namespace {

QStringList toolCommands() {
  QStringList names;
  for (const editor::ToolInfo& t : editor::toolTable()) names << QString::fromLatin1(t.command);
  return names;
}

}  // namespace

void do_tools(platform::ActionBar& bar, const QString& name) {
  checkOnly(bar, QStringLiteral("popTools"), name);
  // The command list is built from the tool table once, on the first call.
  static const QStringList tools = toolCommands();
  checkOneOf(bar, QStringLiteral("bndToolbar"), tools, name);
}

void checkViewStyle(platform::ActionBar& bar, const QString& name) {
  static const QStringList styles = {"btnColourBlock", "btnBlackSymbols", "btnColourSymbols",
                                     "btnSymbolsOnColour", "btnStitchedView"};
  checkOnly(bar, QStringLiteral("bndView"), name);
  checkOneOf(bar, QStringLiteral("popView"), styles, name);
}

void ShowModeText(platform::ActionBar& bar, const QString& text) {
  // A missing band or field skips the caption only; the bar is refreshed either way.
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
