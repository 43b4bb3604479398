/*
 * Turns a numeric dialog style into a platform file-dialog request by a linear search of a fixed
 * table, and copies a chosen path into a fixed-size caller buffer. Each row gives open or save,
 * the filter string, the default extension and the preview kind, and the title follows from open
 * or save. Styles 8 and 99 share one filter and have no default extension.
 */
#include "file_dialogs.h"

#include <cstring>

namespace wz::engine {

namespace {

using Preview = platform::FileDialogRequest::Preview;

struct StyleRow {
  int style;
  bool save;
  const char* filter;
  const char* extension;
  Preview preview;
};

constexpr const char* ChartsAndMotifs =
    "Weftanza Studio Charts (*.CHART)|*.CHART|Weftanza Studio Motifs (*.MOTIF)|*.MOTIF|"
    "Bitmaps (*.BMP)|*.BMP";

// Style numbers are looked up by value, not position, so 99 can follow 8.
const StyleRow Rows[] = {
    {0, true, "Weftanza Studio Charts(*.CHART)|*.CHART", "CHART", Preview::Clipboard},
    {1, false, "Weftanza Studio Charts (*.CHART)|*.CHART|Weftanza Orvelle Charts (*.WZW)|*.WZW",
     "CHART", Preview::SelectedFile},
    {2, false, "Images (bmp/jpg/pcx/dib/tga/png) |*.bmp;*.pcx;*.tga;*.dib;*.jpg;*.png", "BMP",
     Preview::SelectedFile},
    {3, true, "Bitmaps (*.BMP)|*.BMP", "BMP", Preview::SelectedFile},
    {4, true, "Weftanza Studio Palettes |*.PALETTE", "PALETTE", Preview::None},
    {5, false, "Weftanza Studio Palettes |*.PALETTE", "PALETTE", Preview::None},
    {6, true, "Weftanza Studio Motifs |*.MOTIF", "MOTIF", Preview::None},
    {7, false, "Weftanza Studio Motifs |*.MOTIF", "MOTIF", Preview::None},
    {8, false, ChartsAndMotifs, "", Preview::None},
    {99, false, ChartsAndMotifs, "", Preview::None},
};

}  // namespace

std::optional<platform::FileDialogRequest> newFileNameRequest(int style) {
  for (const StyleRow& row : Rows) {
    if (row.style != style) continue;
    platform::FileDialogRequest r;
    r.save = row.save;
    r.title = row.save ? "Save As" : "Open";
    r.filter = row.filter;
    r.defaultExtension = row.extension;
    r.preview = row.preview;
    // Only style 0 gets the preview box, whose tick GetNewFileName reports back.
    r.previewBox = style == 0;
    return r;
  }
  // For an unknown style no dialog is shown and GetNewFileName returns 0.
  return std::nullopt;
}

bool copyPath(const std::string& path, char* buffer, int capacity) {
  // The terminator must fit too: a 259-character path needs a capacity of 260.
  if (path.size() + 1 > std::size_t(capacity)) return false;
  std::memcpy(buffer, path.c_str(), path.size() + 1);
  return true;
}

}  // namespace wz::engine
