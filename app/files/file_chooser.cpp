/*
 * Picks files through Qt's dialog or the engine's own, according to numbered styles. Each style in
 * the table sets the title, filter, initial name, extension, starting folder and whether a preview
 * pane appears. GetFile looks the style up and, by the chooser's mode, runs defaultMode, which
 * loops until a save target may be replaced, or engineMode. Each chooser remembers the last
 * folders chosen for charts, pictures and motifs, and ThumbnailWanted keeps the thumbnail choice
 * of style 0.
 */
#include "file_chooser.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>

#include "engine_dialogs.h"
#include "file_preview.h"
#include "prompter.h"

namespace wz {

namespace {

// Room for the list beside the preview.
constexpr QSize ChooserSize(860, 480);

// A filter is pairs joined by '|': a description, then its patterns separated by ';'; nameFilters
// reads them that way.
const QString ChartsFilter = QStringLiteral("Weftanza Studio Patterns (*.CHART)|*.CHART");
const QString OxsFilter = QStringLiteral("Open Cross-Stitch (*.oxs)|*.oxs");
const QString PatternsFilter =
    ChartsFilter + QStringLiteral("|Weftanza Orvelle Patterns (*.WZW)|*.WZW");
// What Open reads: besides the program's own, other programs' OXS files.
const QString OpenFilter = PatternsFilter + '|' + OxsFilter;
const QString ImagesFilter =
    QStringLiteral("Images (bmp/jpg/pcx/dib/tga/png) |*.bmp;*.pcx;*.tga;*.dib;*.jpg;*.png");
const QString PalettesFilter = QStringLiteral("Weftanza Studio Palettes |*.PALETTE");
const QString MotifsFilter = QStringLiteral("Weftanza Studio Motifs |*.MOTIF");

// A style is found by its number, not its place in the table. An initial name starting with '*' is
// a pattern, so Qt's dialog never preselects it.
const ChooserStyle Styles[] = {
    {0, true, QT_TRANSLATE_NOOP("wz::FileChooser", "Save As"), ChartsFilter, "*.CHART", ".CHART",
     ChooserFolder::Charts, true},
    {1, false, QT_TRANSLATE_NOOP("wz::FileChooser", "Open"), OpenFilter, "*.CHART", "",
     ChooserFolder::Charts, true},
    {2, false, QT_TRANSLATE_NOOP("wz::FileChooser", "Open"), ImagesFilter, "", "",
     ChooserFolder::Pictures, true},
    {3, true, QT_TRANSLATE_NOOP("wz::FileChooser", "Save As"), "Bitmaps |*.bmp", "*.BMP", ".BMP",
     ChooserFolder::Pictures, false},
    {4, true, QT_TRANSLATE_NOOP("wz::FileChooser", "Save As"), PalettesFilter, "*.PALETTE",
     ".PALETTE", ChooserFolder::Palettes, false},
    {5, false, QT_TRANSLATE_NOOP("wz::FileChooser", "Open"), PalettesFilter, "*.PALETTE", "",
     ChooserFolder::Palettes, false},
    {6, true, QT_TRANSLATE_NOOP("wz::FileChooser", "Save As"), MotifsFilter, "*.MOTIF", ".MOTIF",
     ChooserFolder::Motifs, false},
    {7, false, QT_TRANSLATE_NOOP("wz::FileChooser", "Open"), MotifsFilter, "*.MOTIF", "",
     ChooserFolder::Motifs, false},
    {PngPictureStyle, true, QT_TRANSLATE_NOOP("wz::FileChooser", "Save Picture"),
     "PNG Pictures |*.png", "*.png", ".png", ChooserFolder::Pictures, false},
    {OxsStyle, true, QT_TRANSLATE_NOOP("wz::FileChooser", "Export as Open Cross-Stitch"), OxsFilter,
     "*.oxs", ".oxs", ChooserFolder::Charts, false},
    {99, false, QT_TRANSLATE_NOOP("wz::FileChooser", "Choose a file to DELETE :"), PatternsFilter,
     "*.CHART", "", ChooserFolder::Charts, true},
    {999, true, QT_TRANSLATE_NOOP("wz::FileChooser", "Save Picture.(Extension governs type)"),
     ImagesFilter, "*.*", "", ChooserFolder::Pictures, false},
};

// The filters' descriptions as the chooser shows them, translated there.
[[maybe_unused]] const char* const FilterDescriptions[] = {
    QT_TRANSLATE_NOOP("wz::FileChooser", "Weftanza Studio Patterns (*.CHART)"),
    QT_TRANSLATE_NOOP("wz::FileChooser", "Weftanza Orvelle Patterns (*.WZW)"),
    QT_TRANSLATE_NOOP("wz::FileChooser", "Open Cross-Stitch (*.oxs)"),
    QT_TRANSLATE_NOOP("wz::FileChooser", "Images (bmp/jpg/pcx/dib/tga/png)"),
    QT_TRANSLATE_NOOP("wz::FileChooser", "Weftanza Studio Palettes"),
    QT_TRANSLATE_NOOP("wz::FileChooser", "Weftanza Studio Motifs"),
    QT_TRANSLATE_NOOP("wz::FileChooser", "Bitmaps"),
    QT_TRANSLATE_NOOP("wz::FileChooser", "PNG Pictures")};

// The plain dialog's filters: the engine's names, images for bitmaps too.
QString plainDialogFilter(int style) {
  // Styles 6 and 7, and any other not listed, fall to the motifs filter.
  switch (style) {
    case 0:
      return QStringLiteral("Weftanza Studio Charts (*.CHART)|*.CHART");
    case 1:
      return QStringLiteral(
                 "Weftanza Studio Charts (*.CHART)|*.CHART|Weftanza Orvelle Charts "
                 "(*.WZW)|*.WZW|") +
             OxsFilter;
    case 99:
      return QStringLiteral(
          "Weftanza Studio Charts (*.CHART)|*.CHART|Weftanza Orvelle Charts (*.WZW)|*.WZW");
    case OxsStyle:
      return OxsFilter;
    case 2:
    case 3:
      return ImagesFilter;
    case 4:
    case 5:
      return PalettesFilter;
    default:
      return MotifsFilter;
  }
}

// Puts the preview beside the dialog's own controls.
FilePreview* attachPreview(QFileDialog& dialog) {
  auto* preview = new FilePreview(&dialog);
  // The preview takes a new column spanning every row of Qt's grid; if the layout is not a grid,
  // the preview is parented but not placed.
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
    grid->addWidget(preview, 0, grid->columnCount(), grid->rowCount(), 1);
  return preview;
}

// A path not yet on disk needs no question; otherwise only a Yes answer allows the replace.
bool replaceAllowed(const QString& path) {
  if (!QFileInfo::exists(path)) return true;
  return prompter().message(QCoreApplication::translate(
                                "wz::FileChooser", "%1 already exists.\nDo you want to replace it?")
                                .arg(QFileInfo(path).fileName()),
                            DefaultTitle, MsgIcon::Exclamation,
                            MsgButtons::YesNo) == MsgAnswer::Yes;
}

}  // namespace

// An unknown number gives null, which GetFile turns into an empty path.
const ChooserStyle* chooserStyle(int istyle) {
  for (const ChooserStyle& s : Styles)
    if (s.style == istyle) return &s;
  return nullptr;
}

// Each description is translated and followed by its patterns, joined by spaces in brackets,
// unless it already ends with them. So "Weftanza Studio Palettes |*.PALETTE" becomes "Weftanza
// Studio Palettes (*.PALETTE)", while the untranslated charts description, already ending
// "(*.CHART)", is kept as it is. A trailing unpaired part is dropped; with no pair at all the list
// is just "All Files (*)".
QStringList nameFilters(const QString& filter) {
  QStringList result;
  const QStringList parts = filter.split('|');
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString description =
        QCoreApplication::translate("wz::FileChooser", parts[i].trimmed().toUtf8().constData());
    const QString patterns = parts[i + 1].split(';', Qt::SkipEmptyParts).join(' ');
    result << (description.endsWith('(' + patterns + ')')
                   ? description
                   : description + QStringLiteral(" (") + patterns + ')');
  }
  if (result.isEmpty()) result << QCoreApplication::translate("wz::FileChooser", "All Files (*)");
  return result;
}

// Case-blind: "rose.chart" with ".CHART" is kept, "rose" becomes "rose.CHART", and an empty
// extension leaves any name alone.
QString withExtension(const QString& name, const QString& extension) {
  if (extension.isEmpty() || name.endsWith(extension, Qt::CaseInsensitive)) return name;
  return name + extension;
}

FileChooser::FileChooser(const DataPlaces& places, int16_t AltDialog)
    : m_places(places), m_mode(AltDialog) {}

// A remembered folder wins over the places' default. Palettes always open in the writable folder,
// since remember never stores one for them.
QString FileChooser::folder(ChooserFolder which) const {
  switch (which) {
    case ChooserFolder::Charts:
      return m_charts.isEmpty() ? m_places.chartsFolder() : m_charts;
    case ChooserFolder::Pictures:
      return m_pictures.isEmpty() ? m_places.picturesFolder() : m_pictures;
    case ChooserFolder::Motifs:
      return m_motifs.isEmpty() ? m_places.motifsFolder() : m_motifs;
    case ChooserFolder::Palettes:
      break;
  }
  return m_places.writable();
}

void FileChooser::remember(ChooserFolder which, const QString& chosen) {
  const QString dir = QFileInfo(chosen).absolutePath() + '/';
  if (which == ChooserFolder::Charts) m_charts = dir;
  if (which == ChooserFolder::Pictures) m_pictures = dir;
  if (which == ChooserFolder::Motifs) m_motifs = dir;
}

// Modes 1 and 2 use the engine's dialogs; any other mode uses Qt's.
QString FileChooser::GetFile(QWidget* f, int istyle, const QImage& thumbnail) {
  const ChooserStyle* s = chooserStyle(istyle);
  if (!s) return {};
  if (m_mode == 1 || m_mode == 2) return engineMode(*s, thumbnail);
  return defaultMode(f ? f : QApplication::activeWindow(), *s, thumbnail);
}

QString FileChooser::defaultMode(QWidget* owner, const ChooserStyle& s, const QImage& thumbnail) {
  // A new dialog each time round, so that declining to replace an existing file reopens the
  // chooser instead of returning.
  for (;;) {
    QFileDialog dialog(owner,
                       QCoreApplication::translate("wz::FileChooser", s.title.toUtf8().constData()),
                       folder(s.folder));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Qt's own question is off because it would check the name before withExtension adds the
    // extension.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.resize(ChooserSize);  // asked below, with the extension
    dialog.setAcceptMode(s.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(s.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setNameFilters(nameFilters(s.filter));
    if (!s.initialName.isEmpty() && !s.initialName.startsWith('*'))
      dialog.selectFile(s.initialName);
    FilePreview* preview = s.preview ? attachPreview(dialog) : nullptr;
    // Only style 0, saving a chart, shows the thumbnail box, restored from the last choice, and
    // previews the design's thumbnail. Other preview styles start blank and follow the file under
    // the cursor.
    if (preview && s.style == 0) {
      preview->chkThumbnail->show();
      preview->chkThumbnail->setChecked(ThumbnailWanted);
      preview->show(thumbnail);
    } else if (preview) {
      preview->show({});
      QObject::connect(&dialog, &QFileDialog::currentChanged, preview, &FilePreview::browse);
    }
    const std::optional<QString> chosen = prompter().chooseFile(dialog);
    if (!chosen || chosen->isEmpty()) return {};
    // Remembered before the replace question, so a reopened dialog starts in the folder just
    // visited.
    remember(s.folder, *chosen);
    const QString path = withExtension(*chosen, s.extension);
    if (s.save && !replaceAllowed(path)) continue;
    if (preview && s.style == 0) ThumbnailWanted = preview->chkThumbnail->isChecked();
    return path;
  }
}

QString FileChooser::engineMode(const ChooserStyle& s, const QImage& thumbnail) {
  // The engine's dialogs add no extension and offer no thumbnail but the
  // preview dialog's own box, which previews the clipboard.
  if (s.style == 999) return {};
  // The engine knows nothing of PNG pictures: its plain dialog asks.
  if (s.style == PngPictureStyle) {
    const QString path = eng::getFileName({}, s.filter, true).path;
    return path.isEmpty() ? path : withExtension(path, s.extension);
  }
  // Mode 1 puts the thumbnail on the clipboard for the engine's preview box and opens its new-file
  // dialog in the style's folder. Mode 2 uses the plain dialog with the initial name and
  // plainDialogFilter.
  if (s.style == 0 && m_mode == 1 && !thumbnail.isNull())
    QApplication::clipboard()->setImage(thumbnail);
  const eng::FileChoice choice =
      m_mode == 1 ? eng::getNewFileName(s.style, folder(s.folder))
                  : eng::getFileName(s.initialName, plainDialogFilter(s.style), s.save);
  // Empty means cancelled. Engine choices get no extension added, and the thumbnail tick comes
  // from the engine's answer.
  if (choice.path.isEmpty()) return {};
  if (s.style == 0) ThumbnailWanted = choice.previewTicked;
  return choice.path;
}

}  // namespace wz
