#include "help_window.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextBrowser>

#include "platform/plain_file.h"

namespace wz {

void showHelpWindow(QWidget* owner, const QString& helpFile) {
  static QPointer<QTextBrowser> window;
  if (!window) {
    window = new QTextBrowser(owner);
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName("helpWindow");
    window->setWindowTitle(QCoreApplication::translate("wz::Commands", "Weftanza Studio Help"));
    window->resize(640, 720);
  }
  // A help page is a few hundred kilobytes; a file far larger is no help file.
  constexpr qint64 MaxHelpBytes = qint64(16) << 20;
  if (const std::optional<QByteArray> text = platform::readPlainFile(helpFile, MaxHelpBytes))
    window->setHtml(QString::fromUtf8(*text));
  else
    window->setPlainText(
        QCoreApplication::translate("wz::Commands", "The help file %1 cannot be found.")
            .arg(helpFile));
  window->show();
  window->raise();
}

}  // namespace wz
