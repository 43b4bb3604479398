/*
 * Loads a design file into the engine for batch work and saves it back. designFileKind decides the
 * kind from whether the file exists, its chart signature, its first 4096 bytes and a ".wzw"
 * suffix. loadDesignFile starts the engine with an empty design for charts and OXS; the WZW loader
 * starts it itself with the default palette before matching threads. Each loader fills the
 * Document's header fields and CurrentFileName and returns a BatchLoad of success, an error text
 * and a notice. A ".oxs" name saves as OXS through QSaveFile; any other name saves as a chart.
 */
#include "batch_design.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "app_dir.h"
#include "chart_design.h"
#include "chart_file.h"
#include "chart_save.h"
#include "data_places.h"
#include "design_engine.h"
#include "design_reset.h"
#include "engine.h"
#include "grid.h"
#include "oxs_design.h"
#include "oxs_file.h"
#include "palette.h"
#include "palette_file.h"
#include "platform/whole_file.h"
#include "thread_catalogue.h"
#include "wzw_design.h"
#include "wzw_file.h"

namespace wz {

namespace {

// The palette size that every batch run starts with before any file is read.
constexpr int16_t StartPalette = 50;
// Only this much of the file's head is read to tell OXS from old-format patterns.
constexpr qint64 HeadBytes = 4096;

// The engine as the main window starts it, with an empty design; the
// palette file, when given, is read as the window reads its default one.
void startEngine(const QString& appDir, editor::Document& doc, const QString& palette = {}) {
  // The engine library must be bound from AppDir before any palette or grid call below.
  eng::bindEngineLibrary((appDir + EngineLibraryName).toStdString());
  design::palette().setCount(StartPalette);
  if (!palette.isEmpty()) loadDefaultPalette(palette);
  editor::ToolState tools;
  editor::resetDesign(doc, tools);
}

BatchLoad loadChart(const QString& appDir, const QString& path, editor::Document& doc) {
  ChartReading reading = readChartFile(path);
  // A header read without problems still counts as Damaged when the grid's data block will not
  // load; either way the caller gets the same message.
  if (reading.problem == ChartProblem::None && !design::grid().loadDataBlock(path))
    reading.problem = ChartProblem::Damaged;
  if (reading.problem != ChartProblem::None)
    return {false, QStringLiteral("%1 is not a chart this program can read.").arg(path), {}};
  // A chart that carries no palette block takes the default palette file from AppDir.
  if (!reading.contents->hasBlock) loadDefaultPalette(appDir + DefaultPaletteFile);
  takeChartHeader(doc, *reading.contents);
  doc.CurrentFileName = path;
  return {true, {}, {}};
}

BatchLoad loadOxs(const QString& appDir, const QString& path, editor::Document& doc) {
  const OxsReading reading = readOxsFile(path);
  if (!reading.chart)
    return {false, QStringLiteral("%1 cannot be read: %2.").arg(path, reading.problem), {}};
  ThreadCatalogues catalogues;
  catalogues.load(DataPlaces(appDir));
  // Fitting maps the OXS threads onto the loaded catalogues; what it had to change becomes the
  // load's notice.
  OxsFitting fitting = fitOxsChart(*reading.chart, catalogues);
  designIntoEngine(fitting.design);
  doc.ChartComments = fitting.design.comments;
  doc.HolesPerInch = fitting.design.holesPerInch;
  doc.DesignBackStitches = std::move(fitting.design.lines);
  doc.DesignFrenchKnots = std::move(fitting.design.knots);
  doc.CurrentFileName = path;
  return {true, {}, fittingReport(fitting.changes)};
}

QString wzwProblemText(WzwProblem problem) {
  switch (problem) {
    case WzwProblem::BadVersion:
      return QStringLiteral("it is an old-format pattern of another version");
    case WzwProblem::TooManyThreads:
      return QStringLiteral("the old-format pattern has more than %1 threads").arg(MaxWzwThreads);
    case WzwProblem::Damaged:
    // Damaged and None both fall through to the damaged text below.
    case WzwProblem::None:
      break;
  }
  return QStringLiteral("the old-format pattern is damaged");
}

QString unknownThreadsNotice(const QStringList& keys, WzwMaker maker) {
  // No unknown threads means no notice.
  if (keys.isEmpty()) return {};
  return QStringLiteral(
             "Threads not in the %1 catalogue, taken as black threads without a name: %2")
      .arg(wzwMakerName(maker), keys.join(QStringLiteral(", ")));
}

// As the window imports a pattern: the palette the program starts with is
// replaced thread by thread, so the spare entries of the chart written from
// it are the same whichever way the pattern came in.
BatchLoad loadWzw(const QString& appDir, const QString& path, editor::Document& doc,
                  WzwMaker maker) {
  const WzwReading reading = readWzwFile(path);
  if (!reading.pattern)
    return {false,
            QStringLiteral("%1 cannot be read: %2.").arg(path, wzwProblemText(reading.problem)),
            {}};
  const DataPlaces places(appDir);
  // The file is read before the engine starts, so an unreadable pattern returns without touching
  // the engine. loadDesignFile does not start the engine for WZW, so this call is the only start.
  startEngine(appDir, doc, places.defaultPaletteToRead());
  ThreadCatalogues catalogues;
  catalogues.load(places);
  QStringList unknown;
  const std::optional<std::vector<WzwDesignThread>> threads =
      findWzwThreads(*reading.pattern, catalogues.catalogue(wzwCatalogueNumber(maker)), maker,
                     [&unknown](const QString& key) { return unknown << key, true; });
  if (!threads)
    return {false, QStringLiteral("the old-format pattern's threads could not be found"), {}};
  // doc.GridColour is read after resetDesign has set up the document.
  ChartContents design = putWzwDesign(*reading.pattern, *threads, doc.GridColour);
  takeChartHeader(doc, design);
  doc.CurrentFileName = path;
  return {true, {}, unknownThreadsNotice(unknown, maker)};
}

QString saveOxs(const QString& path, const editor::Document& doc) {
  const DesignParts parts = designFromEngine(doc.DesignBackStitches, doc.DesignFrenchKnots,
                                             doc.HolesPerInch, doc.ChartComments);
  const QByteArray xml = writeOxs(oxsChartOf(parts, QFileInfo(path).completeBaseName()));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  // A short write cancels the QSaveFile, so the file already on disc stays as it was.
  if (file.write(xml) != xml.size()) {
    file.cancelWriting();
    return file.errorString();
  }
  // A full disc must not put a short file in the old one's place.
  return platform::commitWhole(file) ? QString() : file.errorString();
}

QString saveChart(const QString& path, const editor::Document& doc) {
  const SaveOutcome outcome = writeDesignChart(path, doc);
  return outcome.saved ? QString() : outcome.reason;
}

}  // namespace

QString wzwMakerList() {
  QStringList names;
  for (WzwMaker maker : WzwMakers) names << wzwMakerName(maker);
  const QString last = names.takeLast();
  // Three makers A, B and C give "A, B or C".
  return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

std::optional<WzwMaker> readWzwMaker(const QString& name, QString& problem) {
  const std::optional<WzwMaker> maker = wzwMakerNamed(name);
  if (!maker)
    problem = QStringLiteral("unknown maker \"%1\": an old-format pattern's threads are %2")
                  .arg(name, wzwMakerList());
  return maker;
}

DesignFileKind designFileKind(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return DesignFileKind::Missing;
  // The signature check comes before opening the file. A folder, or a file that cannot be opened,
  // is Unknown.
  if (hasChartSignature(path)) return DesignFileKind::Chart;
  QFile file(path);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) return DesignFileKind::Unknown;
  const QByteArray head = file.read(HeadBytes);
  if (looksLikeOxs(head)) return DesignFileKind::Oxs;
  // The ".wzw" suffix alone is enough to try the old format; readWzwFile then decides whether it
  // really is one.
  if (looksLikeWzw(head) || info.suffix().compare(QStringLiteral("wzw"), Qt::CaseInsensitive) == 0)
    return DesignFileKind::Wzw;
  return DesignFileKind::Unknown;
}

BatchLoad loadDesignFile(const QString& appDir, const QString& path, editor::Document& doc,
                         WzwMaker maker) {
  switch (designFileKind(path)) {
    case DesignFileKind::Missing:
      return {false, QStringLiteral("%1 does not exist.").arg(path), {}};
    case DesignFileKind::Unknown:
      return {
          false,
          QStringLiteral("%1 is not a chart, an old-format pattern or an Open Cross-Stitch file.")
              .arg(path),
          {}};
    case DesignFileKind::Chart:
      startEngine(appDir, doc);
      return loadChart(appDir, path, doc);
    case DesignFileKind::Oxs:
      startEngine(appDir, doc);
      return loadOxs(appDir, path, doc);
    case DesignFileKind::Wzw:
      return loadWzw(appDir, path, doc, maker);
  }
  return {};
}

QString saveDesignFile(const QString& path, const editor::Document& doc) {
  // The suffix test ignores case, so "ROSE.OXS" saves as OXS; any other name is written as a
  // chart.
  return path.endsWith(QStringLiteral(".oxs"), Qt::CaseInsensitive) ? saveOxs(path, doc)
                                                                    : saveChart(path, doc);
}

}  // namespace wz
