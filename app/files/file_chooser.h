// The file chooser (frmCcrp): every file name the program asks for goes
// through GetFile, which names a style (what kind of file, open or save) and
// gives back a full path, or nothing. The chooser remembers, for a run, the
// last folders used for charts, motifs and pictures.
#pragma once

#include <QImage>
#include <QString>
#include <cstdint>

#include "data_places.h"

class QWidget;

namespace wz {

// The style that saves a picture as PNG.
inline constexpr int PngPictureStyle = 8;
// Saving the design as an Open Cross-Stitch file.
inline constexpr int OxsStyle = 10;

enum class ChooserFolder { Charts, Pictures, Motifs, Palettes };

struct ChooserStyle {
  int style;
  bool save;
  QString title;
  QString filter;       // description|pattern pairs; patterns split by ';'
  QString initialName;  // what the name field starts with
  QString extension;    // added to a chosen name that does not end in it
  ChooserFolder folder;
  bool preview;  // the preview panel beside the list
};

// The style's row; nullptr for a style the program does not have.
const ChooserStyle* chooserStyle(int istyle);

// "Desc|*.a;*.b|Desc2|*.c" as the name filters a Qt file dialog takes, each
// description in the user's language.
QStringList nameFilters(const QString& filter);

class FileChooser {
 public:
  // `AltDialog` 1 and 2 use the engine's dialogs instead.
  FileChooser(const DataPlaces& places, int16_t AltDialog = 0);

  // Asks for a file in style `istyle`; the chosen path, or an empty text when
  // the user cancelled. `thumbnail` is the design's miniature, shown while
  // saving a chart (style 0). A save style adds its extension before asking
  // whether to replace an existing file. `f` owns the dialog (the active
  // window when null).
  QString GetFile(QWidget* f, int istyle, const QImage& thumbnail = {});

  // After a style-0 choice: whether the thumbnail is to be written.
  bool ThumbnailWanted = true;

  QString folder(ChooserFolder which) const;

 private:
  QString defaultMode(QWidget* owner, const ChooserStyle& s, const QImage& thumbnail);
  QString engineMode(const ChooserStyle& s, const QImage& thumbnail);
  void remember(ChooserFolder which, const QString& chosen);

  const DataPlaces& m_places;
  int16_t m_mode;
  QString m_charts, m_pictures, m_motifs;
};

// The name with the style's extension, when it does not end in it already
// (in any case).
QString withExtension(const QString& name, const QString& extension);

}  // namespace wz
