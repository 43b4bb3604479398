#include "recovery_offer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include "chart_design.h"
#include "chart_file.h"
#include "data_places.h"
#include "document.h"
#include "editor.h"
#include "grid.h"
#include "loaded_design.h"
#include "message_file.h"
#include "palette_file.h"
#include "prompter.h"
#include "recovery_store.h"
#include "shell_services.h"

namespace wz {

namespace {

enum class Offer { Recovered, Next, Stop };

// When the copy was last changed, as its .info says, else its file's time.
QString changedTime(const RecoveryStore& store) {
  const std::optional<RecoveryInfo> info = store.readInfo();
  const QDateTime at = info ? info->changed : QFileInfo(store.chartPath()).lastModified();
  return at.toString(QStringLiteral("yyyy-MM-dd hh:mm"));
}

// Whole-file check first, into a scratch design: the design in memory
// changes only once the engine has taken its block.
bool readable(const QString& path) { return readChartFile(path).problem == ChartProblem::None; }

bool openCopy(CommandContext& c, const RecoveryStore& store) {
  ChartReading reading = readChartFile(store.chartPath());
  if (reading.problem != ChartProblem::None || !design::grid().loadDataBlock(store.chartPath()))
    return false;
  ChartContents& chart = *reading.contents;
  if (!chart.hasBlock) loadDefaultPalette(c.places.defaultPaletteToRead());
  takeChartHeader(c.editor.doc, chart);
  const std::optional<RecoveryInfo> info = store.readInfo();
  const QString path = info ? info->path : QString();
  setChartName(c.editor.doc, c.places, path.isEmpty() ? editor::NewChartName : path);
  showLoadedDesign(c);
  c.editor.StoreUndo();
  c.editor.doc.ChartDirty = 1;
  return true;
}

// A copy that cannot be read is kept aside and never offered. When it cannot
// be moved there (a full disk cannot make the folder), it goes back under
// its run's name, to be set aside at a later start; when not even that
// works, it stays this run's claimed copy, which nothing writes over, and
// no other copy is claimed.
Offer setAside(RecoveryStore& store, const QString& orphan, const QString& time) {
  if (const std::optional<QString> kept = store.setAside()) {
    showMessage(damagedRecoveryReport(time, *kept), MsgIcon::Exclamation);
    return Offer::Next;
  }
  const bool givenBack = store.release();
  showMessage(damagedRecoveryReport(time, givenBack ? orphan : store.chartPath()),
              MsgIcon::Exclamation);
  return givenBack ? Offer::Next : Offer::Stop;
}

Offer offerOne(CommandContext& c, RecoveryStore& store, const QString& orphan) {
  if (!store.claim(orphan)) return Offer::Next;  // another copy took it first
  const QString time = changedTime(store);
  if (!readable(store.chartPath())) return setAside(store, orphan, time);
  const std::optional<RecoveryInfo> info = store.readInfo();
  const QString name = info && !info->path.isEmpty()
                           ? info->path
                           : QCoreApplication::translate("wz::Recovery", "unnamed");
  switch (prompter().message(recoveryQuestion(name, time), DefaultTitle, MsgIcon::Question,
                             MsgButtons::YesNoCancel)) {
    case MsgAnswer::Yes:
      if (openCopy(c, store)) {
        store.answered();
        return Offer::Recovered;
      }
      return setAside(store, orphan, time);
    case MsgAnswer::No:
      store.answered();
      store.remove();
      return Offer::Next;
    default:
      store.release();  // when it cannot be, the copy stays claimed, still kept
      return Offer::Stop;
  }
}

}  // namespace

QString recoveryQuestion(const QString& name, const QString& time) {
  return QCoreApplication::translate(
             "wz::Recovery",
             "Weftanza Studio did not close normally. Recover the design you were "
             "working on (%1, changed at %2)?")
      .arg(name, time);
}

QString damagedRecoveryReport(const QString& time, const QString& path) {
  return QCoreApplication::translate("wz::Recovery",
                                     "A recovery copy from %1 could not be read; it was kept as %2")
      .arg(time, path);
}

bool offerRecovery(CommandContext& c, RecoveryStore& store) {
  store.removeLeftovers();
  for (const QString& orphan : store.orphans()) {
    const Offer offer = offerOne(c, store, orphan);
    if (offer == Offer::Recovered) return true;
    if (offer == Offer::Stop) return false;
  }
  return false;
}

}  // namespace wz
