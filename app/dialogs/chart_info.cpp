/*
 * Builds the Chart Information dialog from ChartFacts. A size frame holds the lines from
 * chartSizeLines and the thread count, and a comments frame holds the trimmed comments for
 * editing. comments() reads the editor and trims it again; the editor is a member widget of the
 * dialog, so it can still be read after the dialog has closed.
 */
#include "chart_info.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

#include "latin1_fields.h"
#include "text_limits.h"

namespace wz {

namespace {

// The most characters that can be typed into the comments.
constexpr int CommentsLimit = 512;

// One decimal, halves away from zero as the program has always shown sizes.
QString oneDecimal(double value) { return QString::number(std::round(value * 10) / 10, 'f', 1); }

// A zero or negative count shows "0.0" instead of dividing. For example, 140 stitches at 14 gives
// "10.0".
QString inches(int stitches, double hpi) { return oneDecimal(hpi > 0 ? stitches / hpi : 0); }

// The count is an int here, so it is shown without a decimal.
QString otherCount(int w, int h, int hpi) {
  return ChartInfoDialog::tr("%1hpi:   %2 x %3 inches.")
      .arg(hpi)
      .arg(inches(w, hpi), inches(h, hpi));
}

QLabel* named(const QString& name, const QString& text = {}) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  return label;
}

QGroupBox* boldFrame(const QString& name, const QString& caption) {
  auto* frame = new QGroupBox(caption);
  frame->setObjectName(name);
  QFont bold = frame->font();
  bold.setBold(true);
  frame->setFont(bold);
  return frame;
}

// Only the frame's caption is bold.
void plainContents(QGroupBox* frame) {
  // A group box's bold font is inherited by its children. Widgets added to the frame's layout
  // become its direct children, so this must run after they are added.
  for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QFont plain = child->font();
    plain.setBold(false);
    child->setFont(plain);
  }
}

}  // namespace

ChartSizeLines chartSizeLines(int w, int h, float hpi) {
  ChartSizeLines lines;
  // For example, 140 by 70 stitches at 14 reads "140 x 70 stitches, (which is roughly 10.0 x 5.0
  // inches on 14.0 holes per inch.)".
  lines.current = ChartInfoDialog::tr(
                      "%1 x %2 stitches, (which is roughly %3 x %4 inches on %5 holes "
                      "per inch.)")
                      .arg(w)
                      .arg(h)
                      .arg(inches(w, hpi), inches(h, hpi), oneDecimal(hpi));
  lines.at14 = otherCount(w, h, 14);
  lines.at18 = otherCount(w, h, 18);
  lines.at20 = otherCount(w, h, 20);
  return lines;
}

QString trimmedComments(const QString& text) {
  // Only spaces are removed, not tabs or line breaks. Text made only of spaces gives an empty
  // string.
  qsizetype first = 0, end = text.size();
  while (first < end && text[first] == ' ') ++first;
  while (end > first && text[end - 1] == ' ') --end;
  return text.mid(first, end - first);
}

ChartInfoDialog::ChartInfoDialog(const ChartFacts& facts, QWidget* parent) : QDialog(parent) {
  setObjectName("frmInfo");
  setWindowTitle(tr("Chart Information"));
  // With CustomizeWindowHint and only the title hint, the title bar shows no close button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* ok = new QPushButton(tr("OK"));
  ok->setObjectName("Command1");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sizeFrame(facts));
  layout->addWidget(commentsFrame(facts.comments));
  layout->addWidget(ok, 0, Qt::AlignRight);
  // Sized from every line's own size: the wrapped line then has the height
  // its width needs, in any font.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QWidget* ChartInfoDialog::sizeFrame(const ChartFacts& facts) {
  const ChartSizeLines lines = chartSizeLines(facts.width, facts.height, facts.holesPerInch);
  ATCurrent = named("ATCurrent", lines.current);
  ATCurrent->setWordWrap(true);
  at14hpi = named("at14hpi", lines.at14);
  At18HPI = named("At18HPI", lines.at18);
  At20HPI = named("At20HPI", lines.at20);
  // The thread count is shown as a plain number.
  lblColsUsed = named("lblColsUsed", QString::number(facts.threads));

  QGroupBox* frame = boldFrame("Frame1", tr("Chart Size"));
  auto* column = new QVBoxLayout(frame);
  column->addWidget(ATCurrent);
  column->addWidget(named("Label1", tr("Other:")));
  column->addWidget(at14hpi);
  column->addWidget(At18HPI);
  column->addWidget(At20HPI);
  auto* colours = new QHBoxLayout;
  colours->addWidget(named("Label3", tr("Colours:")));
  colours->addWidget(lblColsUsed, 1);
  column->addLayout(colours);
  plainContents(frame);
  return frame;
}

QWidget* ChartInfoDialog::commentsFrame(const QString& comments) {
  txtComments = new QPlainTextEdit(trimmedComments(comments));
  txtComments->setObjectName("txtComments");
  // Limits typing to CommentsLimit characters; keepLatin1 is applied below.
  limitTyping(txtComments, CommentsLimit);
  // Tab leaves the comments for OK: the window works from the keyboard alone.
  txtComments->setTabChangesFocus(true);
  keepLatin1(txtComments);
  QGroupBox* frame = boldFrame("Frame2", tr("Chart Comments:"));
  (new QVBoxLayout(frame))->addWidget(txtComments);
  plainContents(frame);
  return frame;
}

// Trims again on reading, so spaces typed at either end never reach the chart.
QString ChartInfoDialog::comments() const { return trimmedComments(txtComments->toPlainText()); }

}  // namespace wz
