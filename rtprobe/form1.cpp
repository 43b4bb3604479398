#include "form1.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <cmath>

namespace rtprobe {

namespace {

constexpr int TwipsPerInch = 1440;

const char* const LabelText =
    "As you can see this message, the run-time support that Weftanza Studio needs "
    "is already installed on this system. Weftanza Studio can now be installed.";

}  // namespace

int twipsToPixels(int twips, qreal dotsPerInch) {
  return static_cast<int>(std::lround(twips * dotsPerInch / TwipsPerInch));
}

Form1::Form1() {
  setObjectName("Form1");
  setWindowTitle("Rtprobe Application");
  setAttribute(Qt::WA_DeleteOnClose);
  const qreal dpi = screen() ? screen()->logicalDotsPerInchX() : 96.0;
  auto px = [dpi](int twips) { return twipsToPixels(twips, dpi); };

  setFixedSize(px(3165), px(1920));
  // The window was laid out for an 8-point dialog font.
  QFont small = font();
  small.setPointSize(8);
  setFont(small);

  m_label = new QLabel(tr(LabelText), this);
  m_label->setObjectName("Label1");
  m_label->setWordWrap(true);
  m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_label->setGeometry(px(135), px(135), px(2940), px(960));

  m_ok = new QPushButton("OK", this);
  m_ok->setObjectName("OK");
  m_ok->setGeometry(px(810), px(1350), px(1365), px(420));
  m_ok->setDefault(true);
  connect(m_ok, &QPushButton::clicked, qApp, &QApplication::closeAllWindows);
  connect(m_ok, &QPushButton::clicked, qApp, &QApplication::quit);

  // The empty object container of the original window: holds nothing and
  // takes no input, so it is left out of sight.
  auto* ole = new QWidget(this);
  ole->setObjectName("OLE1");
  ole->setAttribute(Qt::WA_TransparentForMouseEvents);
  ole->hide();
}

}  // namespace rtprobe
