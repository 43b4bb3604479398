#include "edit_sequence.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <array>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "design_engine.h"
#include "design_record.h"
#include "design_view.h"
#include "editor.h"
#include "engine.h"
#include "engine_text.h"
#include "main_window.h"
#include "prompter.h"
#include "scripted_prompter.h"
#include "settings_names.h"
#include "symbol_font.h"
#include "tool_table.h"

namespace wz::fuzz {

namespace {

// The bytes of one input, read front to back; zeros once they run out.
class Bytes {
 public:
  Bytes(const uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}
  bool left() const { return m_at < m_size; }
  int next() { return m_at < m_size ? m_data[m_at++] : 0; }
  int pick(int count) { return next() % count; }

 private:
  const uint8_t* m_data;
  std::size_t m_size;
  std::size_t m_at = 0;
};

// Where a step leaves the undo snapshot, and so what Undo right after it
// must bring back.
enum class Snapshot {
  None,       // no snapshot and no change: Undo still returns to the one before
  Before,     // taken before the change: Undo brings back the design before the step
  After,      // taken after the change: Undo brings back the design after the step
  KeptOfCut,  // the paste that ends a move keeps the snapshot taken before the cut
  Unknown,    // what Undo brings back is not checked
};

const char* const AreaEntries[] = {
    "mnuCopyArea",      "mnuCopyPaste",     "mnuMoveArea",    "mnuEraseArea",    "mnuEraseBSArea",
    "mnuEraseFKArea",   "mnuFlipMotifLR",   "mnuFlipMotifUD", "mnuRotateArea45", "mnuRotateArea90",
    "mnuRotateArea180", "mnuRotateArea270", "mnuNothing",     "mnuAreaReplace",  nullptr};
const char* const MotifTurns[] = {"mnuFlipLR",      "mnuFlipUD",       "mnuRotateMot45",
                                  "mnuRotateMot90", "mnuRotateMot180", "mnuRotateMot270"};
const char* const ShapeCommands[] = {"mnuFilledRect", "mnuHollowRect",    "mnuBeadRect",
                                     "mnuBackRect",   "mnuFilledCircles", "mnuHollowCircles",
                                     "mnuBackCircles"};
// Threads of the small catalogue the session's program folder holds.
const char* const CatalogueThreads[] = {"DMC    310", "DMC    321", "DMC   5200", "DMC  BLANC"};

// The drawing tools' commands: every tool of the table but the selection
// and the paste, which have steps of their own, and the shape variants.
std::vector<QString> drawingCommands() {
  std::vector<QString> names;
  for (const editor::ToolInfo& t : editor::toolTable())
    if (t.make && t.number != editor::SelectAreaTool && t.number != editor::PasteTool)
      names.push_back(QString::fromLatin1(t.command));
  for (const char* shape : ShapeCommands) names.push_back(QString::fromLatin1(shape));
  return names;
}

QString copyDataFiles(const QString& from, const QString& to) {
  QDir().mkpath(to + "THREADS");
  QStringList names = QDir(from).entryList({QStringLiteral("*.cur")}, QDir::Files);
  names << "WZSTUDIO.TXT"
        << "WZSTUDIO.Palette"
        << "WZSTUDIO.HLP";
  for (const QString& name : names) QFile::copy(from + name, to + name);
  QFile dmc(to + "THREADS/DMC.Threads");
  if (!dmc.open(QIODevice::WriteOnly)) return QStringLiteral("cannot write %1").arg(dmc.fileName());
  dmc.write(
      "\"DMC  BLANC\",\"White\",16777215\r\n\"DMC    310\",\"Black\",0\r\n"
      "\"DMC    321\",\"Red\",2431461\r\n\"DMC   5200\",\"Snow White\",16579836\r\n"
      "\"STOP\",\"\",0\r\n");
  return {};
}

}  // namespace

struct EditSession::Impl {
  QString appDir, chartPath;
  // The main window with undo levels on, and the one started with -NOUNDO.
  std::array<std::unique_ptr<Mainform>, 2> windows;
  Mainform* w = nullptr;
  ScriptedPrompter* prompter = nullptr;
  std::unique_ptr<Prompter> previousPrompter;
  std::vector<QString> tools = drawingCommands();
  QStringList played;
  QString failure;

  // What the checks expect.
  std::optional<DesignRecord> undoTarget;
  std::optional<DesignRecord> redoTarget;  // one level: the redo file's design
  std::vector<DesignRecord> redoStack;     // a history: the states Redo returns to
  bool moveAwaitingPaste = false, armedNotPasted = false, justArmed = false;
  // The design an Escape from the armed paste brings back.
  std::optional<DesignRecord> armedDesign;
  bool noUndo = false, history = false;
  // Set by a step that takes a snapshot and then marks the design unchanged.
  bool storedThoughClean = false;

  editor::Editor& ed() { return w->editor(); }

  Mainform& window(bool withoutUndo) {
    auto& slot = windows[withoutUndo ? 1 : 0];
    if (!slot) {
      AppState state;
      state.AppDir = appDir;
      state.NoUndo = withoutUndo;
      freshPrompter();
      slot = std::make_unique<Mainform>(state);
      slot->load();
      slot->show();
      slot->resize(800, 600);
      QApplication::processEvents();
      slot->LayoutDesignView();
    }
    return *slot;
  }

  // Each step gets a prompter of its own: answers a step did not use do not
  // reach the next.
  void freshPrompter() {
    auto scripted = std::make_unique<ScriptedPrompter>();
    prompter = scripted.get();
    std::unique_ptr<Prompter> old = setPrompter(std::move(scripted));
    if (!previousPrompter) previousPrompter = std::move(old);
  }

  void fail(const QString& what) {
    if (failure.isEmpty())
      failure = what + QStringLiteral("\nsteps: ") + played.join(QStringLiteral("; "));
  }

  // --- the mouse on the design view, at fractional view cells ---
  void mouse(QEvent::Type type, double x, double y, Qt::MouseButton button, Qt::MouseButtons held,
             Qt::KeyboardModifiers mods) {
    const double z = ed().view.ZoomPixels;
    const QPointF at(x * z, y * z);
    QMouseEvent e(type, at, w->designView()->mapToGlobal(at), button, held, mods);
    QApplication::sendEvent(w->designView(), &e);
  }
  // A position in view cells a little beyond the design on every side, so
  // that the limits are crossed too.
  QPointF position(Bytes& in) {
    const int b1 = in.next(), b2 = in.next();
    return {b1 % (eng::boundsX() + 2) + 0.25 * ((b1 / 37) % 4) + 0.1,
            b2 % (eng::boundsY() + 2) + 0.25 * ((b2 / 37) % 4) + 0.1};
  }
  // Press, up to three moves and a release.
  void stroke(Bytes& in, Qt::MouseButton button, Qt::KeyboardModifiers mods) {
    QPointF p = position(in);
    mouse(QEvent::MouseButtonPress, p.x(), p.y(), button, button, mods);
    for (int moves = in.pick(4); moves > 0; --moves) {
      p = position(in);
      mouse(QEvent::MouseMove, p.x(), p.y(), Qt::NoButton, button, mods);
    }
    mouse(QEvent::MouseButtonRelease, p.x(), p.y(), button, Qt::NoButton, mods);
  }
  void click(QPointF p, Qt::KeyboardModifiers mods) {
    mouse(QEvent::MouseMove, p.x(), p.y(), Qt::NoButton, Qt::NoButton, mods);
    mouse(QEvent::MouseButtonPress, p.x(), p.y(), Qt::LeftButton, Qt::LeftButton, mods);
    mouse(QEvent::MouseButtonRelease, p.x(), p.y(), Qt::LeftButton, Qt::NoButton, mods);
  }
  static Qt::MouseButton button(int b) { return b & 1 ? Qt::RightButton : Qt::LeftButton; }
  static Qt::KeyboardModifiers shift(int b) { return b & 2 ? Qt::ShiftModifier : Qt::NoModifier; }

  void dispatch(const QString& name) {
    played << name;
    w->dispatchTool(name);
  }

  // --- the steps; each returns where it left the undo snapshot ---
  Snapshot drawingStroke(Bytes& in) {
    const QString& tool = tools[std::size_t(in.pick(int(tools.size())))];
    const int b = in.next();
    dispatch(tool);
    played.last() += QStringLiteral(" stroke %1").arg(b & 3);
    stroke(in, button(b), shift(b));
    return ed().tools.CurrentTool == editor::EyedropperTool ? Snapshot::None : Snapshot::Before;
  }

  Snapshot selectArea(Bytes& in) {
    const int entries = int(std::size(AreaEntries));
    const char* entry = AreaEntries[in.pick(entries)];
    if (entry && QByteArray(entry) == "mnuAreaReplace") scriptReplace(in);
    prompter->chooseMenuEntry(entry ? std::optional<QString>(entry) : std::nullopt);
    dispatch(QStringLiteral("btnSelect"));
    played.last() += QStringLiteral(" then ") + (entry ? entry : "no entry");
    stroke(in, Qt::LeftButton, Qt::NoModifier);
    if (armed() && QByteArray(entry ? entry : "") == "mnuMoveArea") moveAwaitingPaste = true;
    return Snapshot::Before;
  }

  // Whether the step just played armed the paste tool with a snapshot.
  bool armed() {
    if (ed().tools.CurrentTool != editor::PasteTool) return false;
    moveAwaitingPaste = false;
    armedNotPasted = justArmed = true;
    return true;
  }

  Snapshot paste(Bytes& in) {
    const int b = in.next();
    const QPointF at = position(in);
    if (ed().tools.CurrentTool != editor::PasteTool) {
      dispatch(QStringLiteral("btnPaste"));
      if (!armed()) return Snapshot::Before;
    }
    played << QStringLiteral("paste click %1").arg(b & 2);
    const bool endsMove = std::exchange(moveAwaitingPaste, false);
    armedNotPasted = false;
    click(at, shift(b));
    return endsMove ? Snapshot::KeptOfCut : Snapshot::Before;
  }

  Snapshot turnMotif(Bytes& in) {
    dispatch(QString::fromLatin1(MotifTurns[in.pick(int(std::size(MotifTurns)))]));
    armed();
    return Snapshot::Before;
  }

  Snapshot moveDesign(Bytes& in) {
    switch (in.pick(4)) {
      case 0:
        dispatch(QStringLiteral("mnuAutocentre"));
        return Snapshot::Before;
      case 1:
        dispatch(QStringLiteral("mnuAutoHome"));
        return Snapshot::Before;
      default: {
        // Yes records a bookmark instead of cropping.
        const bool bookmark = in.next() & 1;
        prompter->answer(bookmark ? MsgAnswer::Yes : MsgAnswer::No);
        dispatch(QStringLiteral("mnuCrop"));
        played.last() += bookmark ? " bookmark" : " crop";
        return Snapshot::Before;
      }
    }
  }

  Snapshot pickColour(Bytes& in) {
    ed().tools.CurrentColour = int16_t(1 + in.pick(eng::maxPal()));
    played << QStringLiteral("thread %1").arg(ed().tools.CurrentColour);
    return Snapshot::None;
  }

  void scriptReplace(Bytes& in) {
    const int threads = eng::maxPal() + 1;
    prompter->act({WindowAction::Pick, "ccSource", QString::number(in.pick(threads))});
    prompter->act({WindowAction::Pick, "ccDest", QString::number(in.pick(threads))});
    prompter->act({WindowAction::Pick, "Combo1", QString::number(in.pick(4))});
    prompter->act({WindowAction::Press, "Command1", {}});
  }

  Snapshot paletteCommand(Bytes& in) {
    switch (in.pick(10)) {
      case 0: {
        const char* thread = CatalogueThreads[in.pick(int(std::size(CatalogueThreads)))];
        prompter->act({WindowAction::Tick, "DMC_List", QString::fromLatin1(thread) + " on"});
        dispatch(QStringLiteral("mnuNewThread"));
        return Snapshot::Before;
      }
      case 1: {
        const bool yes = in.next() & 1;
        prompter->answer(yes ? MsgAnswer::Yes : MsgAnswer::No);
        dispatch(QStringLiteral("mnuRemoveCurrent"));
        played.last() += yes ? " yes" : " no";
        // The removal commands take their snapshot after the removal, so
        // Undo does not bring a removed thread back: the engine's removal
        // renumbers the undo copy's cells but leaves its palette as it was,
        // so the snapshot taken before would no longer fit the design.
        return Snapshot::After;
      }
      case 2:
        dispatch(QStringLiteral("mnuRemoveUnused"));
        return Snapshot::After;
      case 3:
        dispatch(QStringLiteral("mnuSortByUsage"));
        return Snapshot::Before;
      case 4:
        dispatch(QStringLiteral("mnuSortByNumber"));
        return Snapshot::Before;
      case 5:
        dispatch(QStringLiteral("mnuSortHue"));
        return Snapshot::Before;
      case 6:
        scriptReplace(in);
        dispatch(QStringLiteral("mnuReplace"));
        return Snapshot::Before;
      case 7:
        dispatch(QStringLiteral("mnuRemoveAll"));
        return Snapshot::Before;
      case 8:
        dispatch(QStringLiteral("mnuAltWhite"));
        return Snapshot::Before;
      default:
        dispatch(QStringLiteral("mnuAltOrig"));
        return Snapshot::Before;
    }
  }

  Snapshot stretchForKnitting(Bytes& in) {
    const int across = 5 + in.pick(5), up = 5 + in.pick(5);
    prompter->act({WindowAction::Set, "txtAcross", QString::number(across)});
    prompter->act({WindowAction::Set, "txtUp", QString::number(up)});
    prompter->act({WindowAction::Press, "cmdOK", {}});
    prompter->answer(MsgAnswer::Yes);
    dispatch(QStringLiteral("mnuKnitConvert"));
    played.last() += QStringLiteral(" %1/%2").arg(across).arg(up);
    return Snapshot::Before;
  }

  Snapshot newDesign(Bytes& in) {
    const int across = 3 + in.pick(14), down = 3 + in.pick(12);
    eng::setSetting(settings::DefStitchesX, QString::number(across));
    eng::setSetting(settings::DefStitchesY, QString::number(down));
    prompter->answer(MsgAnswer::No);  // no save of the design before
    dispatch(QStringLiteral("mnuNew"));
    played.last() += QStringLiteral(" %1 x %2").arg(across).arg(down);
    // The new design starts unchanged, after the snapshot of the old one.
    storedThoughClean = true;
    return Snapshot::Before;
  }

  void escape() {
    played << QStringLiteral("Escape");
    const bool armedPaste = ed().tools.CurrentTool == editor::PasteTool && armedNotPasted;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(w->designView(), &press);
    // Escape from a paste not yet made brings back the design as it was
    // armed (after a move, as it was before the cut).
    if (armedPaste && armedDesign && !noUndo) {
      const QString d = firstDifference(*armedDesign, recordDesign(ed()));
      if (!d.isEmpty()) fail(QStringLiteral("after Escape from a paste, ") + d);
    }
    armedNotPasted = false;
  }

  void undo() {
    armedNotPasted = false;
    const DesignRecord before = recordDesign(ed());
    const bool writesRedoFile = !history && !noUndo && !ed().undo.restored();
    const int stepsBack = ed().history().backSteps();
    dispatch(QStringLiteral("btnUndo"));
    const DesignRecord after = recordDesign(ed());
    if (noUndo) {
      // With -NOUNDO, Undo changes nothing.
      const QString d = firstDifference(before, after);
      if (!d.isEmpty()) fail(QStringLiteral("Undo with undo off: ") + d);
      return;
    }
    if (undoTarget) {
      const QString d = firstDifference(*undoTarget, after);
      if (!d.isEmpty()) fail(QStringLiteral("after Undo, ") + d);
    }
    if (history) {
      if (ed().history().backSteps() < stepsBack) redoStack.push_back(before);
      undoTarget.reset();  // a further step back is not checked
    } else if (writesRedoFile) {
      redoTarget = before;
    }
  }

  void redo() {
    armedNotPasted = false;
    const DesignRecord before = recordDesign(ed());
    std::optional<DesignRecord> expected;
    if (history && !redoStack.empty() && ed().canRedo()) {
      expected = redoStack.back();
      redoStack.pop_back();
    } else if (!history && redoTarget) {
      expected = redoTarget;
    }
    prompter->answer(MsgAnswer::Ok);
    dispatch(QStringLiteral("mnuRedo"));
    const DesignRecord after = recordDesign(ed());
    if (expected) {
      const QString d = firstDifference(*expected, after);
      if (!d.isEmpty()) fail(QStringLiteral("after Redo, ") + d);
    }
    // A history steps back to the design before Redo; the redo file, loaded,
    // is its own snapshot.
    if (history && expected)
      undoTarget = before;
    else if (!history && expected)
      undoTarget = after;
    else
      undoTarget.reset();
    redoTarget.reset();
  }

  void saveAndReload() {
    const DesignRecord before = recordDesign(ed());
    prompter->chooseNext(chartPath);
    prompter->answer(MsgAnswer::Yes);  // replace the file of the step before
    dispatch(QStringLiteral("saveas"));
    prompter->chooseNext(chartPath);
    prompter->answer(MsgAnswer::No);
    const std::size_t shownBefore = prompter->shown().size();
    dispatch(QStringLiteral("open"));
    // A chart the program saved opens again: a message here says it did not.
    if (prompter->shown().size() > shownBefore)
      fail(QStringLiteral("saved and opened again, the program said: ") +
           prompter->shown().back().text);
    const DesignRecord after = recordDesign(ed());
    const QString d = firstDifference(before, after);
    if (!d.isEmpty()) fail(QStringLiteral("saved and opened again, ") + d);
    redoStack.clear();
    // The opened chart is its own snapshot. In a history, Open is a step of
    // its own only when it changed the design, padded comments included, so
    // where Undo goes from there is not checked.
    if (history) {
      undoTarget.reset();
      return;
    }
    undoTarget = after;
  }

  void setUndoTarget(Snapshot s, const DesignRecord& before) {
    switch (s) {
      case Snapshot::None:
      case Snapshot::KeptOfCut:
        return;
      case Snapshot::Before:
        undoTarget = before;
        break;
      case Snapshot::After:
        undoTarget = recordDesign(ed());
        break;
      case Snapshot::Unknown:
        undoTarget.reset();
        break;
    }
    redoStack.clear();
  }

  // One step of changes: the snapshot it takes, if any, comes from the
  // changed flag (every snapshot sets it); a change without one is a fault.
  void change(Bytes& in, int op) {
    const DesignRecord before = recordDesign(ed());
    ed().doc.ChartDirty = 0;
    justArmed = false;
    Snapshot s = Snapshot::Unknown;
    switch (op) {
      case 0:
      case 1:
      case 2:
        s = drawingStroke(in);
        break;
      case 3:
        s = selectArea(in);
        break;
      case 4:
        s = paste(in);
        break;
      case 5:
        s = turnMotif(in);
        break;
      case 6:
        s = moveDesign(in);
        break;
      case 7:
        s = pickColour(in);
        break;
      case 8:
        s = paletteCommand(in);
        break;
      case 9:
        s = stretchForKnitting(in);
        break;
      default:
        s = newDesign(in);
        break;
    }
    if (justArmed) armedDesign = moveAwaitingPaste ? before : recordDesign(ed());
    const bool stored = ed().doc.ChartDirty != 0 || std::exchange(storedThoughClean, false);
    if (!stored && s != Snapshot::KeptOfCut) {
      const QString d = firstDifference(before, recordDesign(ed()));
      if (!d.isEmpty()) fail(QStringLiteral("changed without an undo snapshot: ") + d);
      return;
    }
    if (noUndo) return;
    // In a history a snapshot with nothing changed after it is no step of
    // its own: Undo goes back past it, to the step before.
    if (history && firstDifference(before, recordDesign(ed())).isEmpty()) {
      redoStack.clear();
      return;
    }
    if (history && s == Snapshot::After) s = Snapshot::Unknown;
    setUndoTarget(s, before);
    redoTarget.reset();
  }

  void step(Bytes& in) {
    const int op = in.pick(16);
    switch (op) {
      case 11:
      case 12:
        undo();
        break;
      case 13:
        redo();
        break;
      case 14:
        saveAndReload();
        break;
      case 15:
        escape();
        break;
      default:
        change(in, op);
        break;
    }
    QApplication::processEvents();
    if (ed().tools.CurrentTool != editor::PasteTool) moveAwaitingPaste = armedNotPasted = false;
    const QString broken = brokenLimit(ed());
    if (!broken.isEmpty()) fail(broken);
  }

  // The same start every time: a new design of 12 x 10 cells with the
  // default palette, two stitches, a knot and a backstitch, no paste armed.
  void start(int mode) {
    noUndo = mode == 2;
    history = mode == 1;
    w = &window(noUndo);
    freshPrompter();
    w->dispatchTool(QStringLiteral("btnFull"));
    eng::setSetting(settings::DefStitchesX, QStringLiteral("12"));
    eng::setSetting(settings::DefStitchesY, QStringLiteral("10"));
    prompter->answer(MsgAnswer::No);
    w->dispatchTool(QStringLiteral("mnuNew"));
    ed().setUndoLevels(1);
    ed().setUndoLevels(history ? 3 : 1);
    eng::setFull(2, 3, 1);
    eng::setFull(5, 4, 2);
    ed().doc.DesignFrenchKnots.Add({}, 3.5f, 3.5f, 3, 0);
    ed().addBackStitch(1, 1, 4, 2, 2);
    ed().StoreUndo();
    ed().doc.ChartDirty = 0;
    w->RedrawDesign();
    undoTarget = recordDesign(ed());
    redoTarget.reset();
    redoStack.clear();
    moveAwaitingPaste = armedNotPasted = false;
    played.clear();
    failure.clear();
  }
};

EditSession::EditSession(const QString& builtAppDir, const QString& workFolder)
    : m(std::make_unique<Impl>()) {
  m->appDir = workFolder;
  m->chartPath = workFolder + "sequence.CHART";
  const QString copied = copyDataFiles(builtAppDir, workFolder);
  if (!copied.isEmpty()) qFatal("%s", qPrintable(copied));
  if (!loadSymbolFont(builtAppDir)) qFatal("the symbol font cannot be loaded");
}

EditSession::~EditSession() {
  for (auto& window : m->windows)
    if (window) window->editor().doc.ChartDirty = 0;
  m->windows = {};
  if (m->previousPrompter) setPrompter(std::move(m->previousPrompter));
}

QString EditSession::play(const uint8_t* data, std::size_t size) {
  Bytes in(data, size);
  m->start(in.pick(3));
  // Longer inputs add little that shorter ones would not find, and cost
  // seconds each under the sanitizers.
  constexpr int MostSteps = 40;
  for (int steps = 0; steps < MostSteps && in.left() && m->failure.isEmpty(); ++steps) {
    m->freshPrompter();
    m->step(in);
  }
  return m->failure;
}

QByteArray randomSequence(uint32_t seed, int steps) {
  std::mt19937 random(seed);
  QByteArray bytes;
  for (int i = 0; i < steps * 6; ++i) bytes += char(random() & 0xFF);
  return bytes;
}

}  // namespace wz::fuzz
