#include "batch_design.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "app_dir.h"
#include "chart_commands.h"
#include "chart_file.h"
#include "chart_save.h"
#include "data_places.h"
#include "design_engine.h"
#include "design_reset.h"
#include "engine.h"
#include "oxs_design.h"
#include "oxs_file.h"
#include "palette.h"
#include "palette_file.h"
#include "platform/whole_file.h"
#include "thread_catalogue.h"

namespace wz {

namespace {

constexpr int16_t StartPalette = 50;
constexpr qint64 HeadBytes = 4096;

// The engine as the main window starts it, with an empty design.
void startEngine(const QString& appDir, editor::Document& doc) {
  eng::bindEngineLibrary((appDir + EngineLibraryName).toStdString());
  design::palette().setCount(StartPalette);
  editor::ToolState tools;
  editor::resetDesign(doc, tools);
}

BatchLoad loadChart(const QString& appDir, const QString& path, editor::Document& doc) {
  ChartReading reading = readChartFile(path);
  if (reading.problem == ChartProblem::None &&
      eng::LoadData(QFile::encodeName(path).constData()) == 0)
    reading.problem = ChartProblem::Damaged;
  if (reading.problem != ChartProblem::None)
    return {false, QStringLiteral("%1 is not a chart this program can read.").arg(path), {}};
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
  OxsFitting fitting = fitOxsChart(*reading.chart, catalogues);
  designIntoEngine(fitting.design);
  doc.ChartComments = fitting.design.comments;
  doc.HolesPerInch = fitting.design.holesPerInch;
  doc.DesignBackStitches = std::move(fitting.design.lines);
  doc.DesignFrenchKnots = std::move(fitting.design.knots);
  doc.CurrentFileName = path;
  return {true, {}, fitting.changes};
}

QString saveOxs(const QString& path, const editor::Document& doc) {
  const DesignParts parts = designFromEngine(doc.DesignBackStitches, doc.DesignFrenchKnots,
                                             doc.HolesPerInch, doc.ChartComments);
  const QByteArray xml = writeOxs(oxsChartOf(parts, QFileInfo(path).completeBaseName()));
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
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

DesignFileKind designFileKind(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return DesignFileKind::Missing;
  if (hasChartSignature(path)) return DesignFileKind::Chart;
  QFile file(path);
  if (!info.isFile() || !file.open(QIODevice::ReadOnly)) return DesignFileKind::Unknown;
  return looksLikeOxs(file.read(HeadBytes)) ? DesignFileKind::Oxs : DesignFileKind::Unknown;
}

BatchLoad loadDesignFile(const QString& appDir, const QString& path, editor::Document& doc) {
  switch (designFileKind(path)) {
    case DesignFileKind::Missing:
      return {false, QStringLiteral("%1 does not exist.").arg(path), {}};
    case DesignFileKind::Unknown:
      return {
          false, QStringLiteral("%1 is not a chart or an Open Cross-Stitch file.").arg(path), {}};
    case DesignFileKind::Chart:
      startEngine(appDir, doc);
      return loadChart(appDir, path, doc);
    case DesignFileKind::Oxs:
      startEngine(appDir, doc);
      return loadOxs(appDir, path, doc);
  }
  return {};
}

QString saveDesignFile(const QString& path, const editor::Document& doc) {
  return path.endsWith(QStringLiteral(".oxs"), Qt::CaseInsensitive) ? saveOxs(path, doc)
                                                                    : saveChart(path, doc);
}

}  // namespace wz
