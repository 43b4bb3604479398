#include "help_window.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>

#include "platform/plain_file.h"

namespace wz {

namespace {

// A help page is a few hundred kilobytes; a file far larger is no help file.
constexpr qint64 MaxHelpBytes = qint64(16) << 20;

// A browser that reads what a help page names (its pictures, the pages it
// links to) by the help file's own rules: only plain files on this machine,
// of at most MaxHelpBytes. A page naming a device, a pipe or a huge file
// would otherwise have the window read it without end. A name refused gets
// an empty resource, not none: given none, the page itself would read the
// file.
class HelpBrowser : public QTextBrowser {
 public:
  using QTextBrowser::QTextBrowser;

  QVariant loadResource(int type, const QUrl& name) override {
    const bool text = type == QTextDocument::HtmlResource ||
                      type == QTextDocument::StyleSheetResource ||
                      type == QTextDocument::MarkdownResource;
    const QUrl url = source().resolved(name);
    std::optional<QByteArray> bytes;
    if (url.isLocalFile() || url.isRelative()) {
      QString path = url.isLocalFile() ? url.toLocalFile() : url.path();
      if (QFileInfo(path).isRelative()) path = m_folder + '/' + path;
      bytes = platform::readPlainFile(path, MaxHelpBytes);
    }
    const QByteArray read = bytes.value_or(QByteArray());
    return text ? QVariant(QString::fromUtf8(read)) : QVariant(read);
  }
  // Where names relative to the page are found: the help file's folder.
  void setFolder(const QString& folder) { m_folder = folder; }

 private:
  QString m_folder;
};

}  // namespace

void showHelpWindow(QWidget* owner, const QString& helpFile) {
  static QPointer<HelpBrowser> window;
  if (!window) {
    window = new HelpBrowser(owner);
    window->setWindowFlag(Qt::Window);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setObjectName("helpWindow");
    window->setWindowTitle(QCoreApplication::translate("wz::Commands", "Weftanza Studio Help"));
    window->resize(640, 720);
  }
  window->setFolder(QFileInfo(helpFile).absolutePath());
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
