// Small services many commands use: the window caption, the progress strip,
// a file-name look-up.
#pragma once

#include <QString>

namespace wz {

class DataPlaces;
class VantleBar;
namespace design {
class Document;
}
namespace editor {
using design::Document;
}

// Makes `name` the current file name unless it is a bookmark or the redo
// file, whose loads keep the name of the chart they came from.
void setChartName(editor::Document& doc, const DataPlaces& places, const QString& name);
// The window caption for the document's file name.
QString chartCaption(const editor::Document& doc);

void resetProgress(VantleBar* strip);
// done / total x 100 when both are above 0; nothing otherwise.
void showProgress(VantleBar* strip, int16_t total, int16_t done);

// The name, without folder, of an existing file; empty when there is none.
QString fileNameOf(const QString& path);

}  // namespace wz
