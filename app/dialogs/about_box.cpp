/*
 * Builds the About dialog: a small stitch picture drawn in code, the title, the version, wrapped
 * licence and credits labels, an OK button and a System Info button. System Info finds a program
 * through findSystemInfoProgram, which checks the setting first and then the candidate list on
 * PATH. It then starts the program through m_starter, which by default is a detached QProcess
 * start and can be replaced with setStarter. If no program is found or it fails to start, a
 * message is shown and the dialog stays open. Escape and the close button accept the dialog
 * instead of rejecting it.
 */
#include "about_box.h"

#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#include "dialog_buttons.h"
#include "prompter.h"
#include "settings_names.h"

namespace wz {

namespace {

// A fixed pixel width for the licence and credits labels, giving word wrap a width to work from.
// The fixed-size layout then takes its height from the wrapped text.
constexpr int TextWidth = 440;

// QT_TRANSLATE_NOOP only marks the string for translation under the context "wz::AboutBox". The
// tr() calls in the class translate it when it is used, so the context must match the class name.
const char* const Unavailable =
    QT_TRANSLATE_NOOP("wz::AboutBox", "System Information Is Unavailable At This Time");

const char* const LicenceText = QT_TRANSLATE_NOOP(
    "wz::AboutBox",
    "Licence: GPL-3.0-or-later (the GNU General Public License, version 3 or any later "
    "version). This program comes with no warranty.");

// Each "\n" starts a new line in the wrapped credits label.
const char* const CreditsText = QT_TRANSLATE_NOOP(
    "wz::AboutBox",
    "Thread colour data:\n"
    "\u2022 DMC stranded cotton: color data: craft-color-codes by MakeBead "
    "(https://makebead.com), licensed under CC-BY-4.0.\n"
    "\u2022 Anchor, Madeira and Coates (J&P Coats) stranded cotton: from KDE KXStitch "
    "(https://github.com/KDE/kxstitch), copyright 2003-2015 Stephen Allewell, licensed under "
    "GPL-2.0-or-later.\n"
    "\u2022 Anchor Tapisserie wool and DMC tapestry wool: tapestry-wool colours from the Stitch "
    "This! database by Martin Faulks (https://github.com/pastewort/Stitch-This), whose author "
    "says: \"This code is free. It must remain free.\"\n"
    "\u2022 Ten DMC tapestry-wool colours: glasnt/ih (https://github.com/glasnt/ih), "
    "copyright (c) 2019 Katie McLaughlin, under the BSD-3-Clause licence; its notice is in the "
    "help file.\n"
    "Thread numbers and colour names are the makers' product identifiers and trademarks.");

// A few cross stitches on a cloth grid.
QPixmap programPicture() {
  // Six by six cells of 8 pixels. The extra pixel puts the last grid line, at 48, inside the
  // 49-pixel pixmap.
  constexpr int Cell = 8, Cells = 6;
  QPixmap picture(Cell * Cells + 1, Cell * Cells + 1);
  picture.fill(QColor(250, 246, 236));
  QPainter p(&picture);
  p.setPen(QColor(200, 194, 180));
  for (int i = 0; i <= Cells; ++i) {
    p.drawLine(i * Cell, 0, i * Cell, Cells * Cell);
    p.drawLine(0, i * Cell, Cells * Cell, i * Cell);
  }
  // Each string is one row of cells: '.' is left empty, 'r' is drawn in the first pen colour and
  // any other letter in the second.
  static const char* const rows[Cells] = {".rr.r.", "rrrrrr", "rrrrrr",
                                          ".rrrr.", "..rr..", ".g..g."};
  // Antialiasing is turned on only after the grid is drawn, so the grid lines stay sharp while the
  // crosses are smoothed.
  p.setRenderHint(QPainter::Antialiasing);
  for (int r = 0; r < Cells; ++r)
    for (int c = 0; c < Cells; ++c) {
      if (rows[r][c] == '.') continue;
      p.setPen(QPen(rows[r][c] == 'r' ? QColor(186, 32, 58) : QColor(46, 120, 60), 2));
      // The cross is inset by one pixel on each side so it does not cover the grid lines. For
      // example, column 1 spans pixels 9 to 14.
      const QRect cell(c * Cell + 1, r * Cell + 1, Cell - 2, Cell - 2);
      p.drawLine(cell.topLeft(), cell.bottomRight());
      p.drawLine(cell.topRight(), cell.bottomLeft());
    }
  return picture;
}

// The text can be selected and copied with the mouse but not edited.
QLabel* wrappedLabel(const QString& name, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  label->setWordWrap(true);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

// The default starter passes no arguments; QProcess::startDetached returns false when the program
// cannot be started.
bool startDetached(const QString& program) { return QProcess::startDetached(program, {}); }

}  // namespace

const QStringList& systemInfoCandidates() {
  // Built once; the order of the list is the order of the search.
  static const QStringList names = {"hardinfo", "kinfocenter", "gnome-system-monitor"};
  return names;
}

QString findSystemInfoProgram() {
  QString named = settings::text(settings::SystemInfoProgram);
  // QString::trimmed only removes whitespace and would leave a trailing zero character in place,
  // so it is chopped first.
  if (named.endsWith(QChar(0))) named.chop(1);  // stored with its terminating zero
  named = named.trimmed();
  // When the setting is empty, the first candidate found on PATH wins, and finding none gives an
  // empty result.
  if (named.isEmpty()) {
    for (const QString& candidate : systemInfoCandidates()) {
      const QString path = QStandardPaths::findExecutable(candidate);
      if (!path.isEmpty()) return path;
    }
    return {};
  }
  // A name without a slash is looked up on PATH; findExecutable returns empty when it is not
  // found. Anything with a slash is treated as a path and is returned as an absolute path only if
  // it is an executable regular file.
  if (!named.contains('/')) return QStandardPaths::findExecutable(named);
  const QFileInfo file(named);
  return file.isFile() && file.isExecutable() ? file.absoluteFilePath() : QString();
}

QString versionText() {
  // Each arg() replaces the lowest remaining marker. For example, 1, 4 and 2 give "Version 1.4.2".
  return AboutBox::tr("Version %1.%2.%3")
      .arg(WZ_VERSION_MAJOR)
      .arg(WZ_VERSION_MINOR)
      .arg(WZ_VERSION_PATCH);
}

AboutBox::AboutBox(QWidget* parent) : QDialog(parent), m_starter(startDetached) {
  setObjectName("frmAbout");
  setWindowTitle(tr("About Weftanza Studio"));

  picIcon = new QLabel;
  picIcon->setObjectName("picIcon");
  picIcon->setPixmap(programPicture());
  picIcon->setAlignment(Qt::AlignTop);

  lblTitle = new QLabel(QStringLiteral("Weftanza Studio"));
  lblTitle->setObjectName("lblTitle");
  QFont titleFont = lblTitle->font();
  // The title is bold and one and a half times the label's default point size.
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.5);
  titleFont.setBold(true);
  lblTitle->setFont(titleFont);
  lblVersion = new QLabel(versionText());
  lblVersion->setObjectName("lblVersion");
  lblLicence = wrappedLabel("lblLicence", tr(LicenceText));
  lblCredits = wrappedLabel("lblCredits", tr(CreditsText));
  lblLicence->setFixedWidth(TextWidth);
  lblCredits->setFixedWidth(TextWidth);

  auto* texts = new QVBoxLayout;
  texts->addWidget(lblTitle);
  texts->addWidget(lblVersion);
  texts->addSpacing(8);
  texts->addWidget(lblLicence);
  texts->addWidget(lblCredits);
  auto* top = new QHBoxLayout;
  top->addWidget(picIcon, 0, Qt::AlignTop);
  top->addSpacing(8);
  top->addLayout(texts, 1);

  auto* line = new QFrame;
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);

  // As the default button, OK is pressed by Enter.
  cmdOK = namedButton("cmdOK", tr("OK"));
  cmdOK->setDefault(true);
  cmdSysInfo = namedButton("cmdSysInfo", tr("&System Info..."));
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
  // StartSysInfo never closes the dialog.
  connect(cmdSysInfo, &QPushButton::clicked, this, &AboutBox::StartSysInfo);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdOK);
  buttons->addWidget(cmdSysInfo);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(line);
  layout->addLayout(buttons);
  // The dialog takes its layout's size and cannot be resized; with the text labels at a fixed
  // width, the wrapped text sets the height.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void AboutBox::StartSysInfo() {
  const QString program = findSystemInfoProgram();
  // When no program is found, the starter is not called. Both kinds of failure show the same
  // message.
  if (program.isEmpty() || !m_starter(program)) showMessage(tr(Unavailable));
}

// Escape and the title bar's close button come here, so the dialog always ends as Accepted.
void AboutBox::reject() { accept(); }

}  // namespace wz
