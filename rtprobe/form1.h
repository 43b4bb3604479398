// Form1: the runtime check window. Showing it at all proves that the run-time
// support the main program needs is installed.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace rtprobe {

class Form1 : public QWidget {
  Q_OBJECT
 public:
  Form1();

  QPushButton* okButton() const { return m_ok; }
  QLabel* label() const { return m_label; }

 private:
  QLabel* m_label;
  QPushButton* m_ok;
};

// Twips (1/1440 inch) to pixels at the screen's logical resolution.
int twipsToPixels(int twips, qreal dotsPerInch);

}  // namespace rtprobe
