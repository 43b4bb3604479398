// frmInfo: the finished size of the design at the cloth's count and at 14,
// 18 and 20 holes per inch, the number of threads, and the chart's comments
// to edit. The caller reads comments() after it has closed, however it was
// closed.
#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

namespace wz {

struct ChartSizeLines {
  QString current, at14, at18, at20;
};

// The size lines of a design `w` by `h` stitches on `hpi` holes per inch.
ChartSizeLines chartSizeLines(int w, int h, float hpi);

// Comments as kept: surrounding blanks removed (chart files pad them).
QString trimmedComments(const QString& text);

struct ChartFacts {
  int width = 0, height = 0;  // stitches
  float holesPerInch = 14;
  int threads = 0;
  QString comments;
};

class ChartInfoDialog : public QDialog {
  Q_OBJECT
 public:
  explicit ChartInfoDialog(const ChartFacts& facts, QWidget* parent = nullptr);

  QString comments() const;

  QLabel* ATCurrent;
  QLabel* at14hpi;
  QLabel* At18HPI;
  QLabel* At20HPI;
  QLabel* lblColsUsed;
  QPlainTextEdit* txtComments;

 private:
  QWidget* sizeFrame(const ChartFacts& facts);
  QWidget* commentsFrame(const QString& comments);
};

}  // namespace wz
