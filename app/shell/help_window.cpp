#include "help_window.h"

#include <QFile>
#include <QPointer>
#include <QTextBrowser>

namespace wz {

void showHelpWindow(QWidget* owner, const QString& helpFile) {
  static QPointer<QTextBrowser> window;
  if (!window) {
    window = new QTextBrowser(owner);
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName("helpWindow");
    window->setWindowTitle(QStringLiteral("Weftanza Studio Help"));
    window->resize(640, 720);
  }
  QFile file(helpFile);
  if (file.open(QIODevice::ReadOnly))
    window->setHtml(QString::fromUtf8(file.readAll()));
  else
    window->setPlainText(QStringLiteral("The help file %1 cannot be found.").arg(helpFile));
  window->show();
  window->raise();
}

}  // namespace wz
