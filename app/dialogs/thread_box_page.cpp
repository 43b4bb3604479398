/*
 * Builds one catalogue tab: a filter line above a list with one checkable entry per thread,
 * painted in that thread's colour. A wrapped note is added when the catalogue is empty or lost
 * entries on load. The filter line's textChanged runs filterEntries on that list, which hides rows
 * and does not remove them, so row i still means thread i for ThreadBox. A typed maker's number
 * such as "B5200" is also mapped through PrintedNumbers to the prefix the catalogue stores.
 */
#include "thread_box_page.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include "platform/rgb.h"
#include "thread_catalogue.h"

namespace wz {

namespace {

void fill(QListWidget& list, const ThreadCatalogue& catalogue) {
  for (const CatalogueThread& thread : catalogue.threads) {
    auto* item = new QListWidgetItem(thread.text(), &list);
    // Entries can be ticked but not selected, so only the check state carries the choice.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
    item->setBackground(platform::toQColor(thread.colour));
    // whiteTextOn chooses between white and black text from the thread's colour.
    item->setForeground(whiteTextOn(thread.colour) ? Qt::white : Qt::black);
  }
}

QLabel* note(const QString& name, const QString& text) {
  auto* label = new QLabel(text);
  label->setObjectName(name);
  label->setWordWrap(true);
  // The note is selectable so its file path can be copied.
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);
  return label;
}

QString emptyText(const CatalogueInfo& info, const QString& userFolder) {
  return QCoreApplication::translate(
             "wz::ThreadBox",
             "This catalogue has no threads yet. To use a list of your own, save it as\n%1\n"
             "It is read when Weftanza Studio next starts. The script make_catalogue.py in the "
             "program's THREADS folder turns a CSV list (number,name,r,g,b) into such a file.")
      .arg(userFolder + QString::fromLatin1(info.fileName) + QStringLiteral(".Threads"));
}

QString skippedText(const ThreadCatalogue& catalogue) {
  return QCoreApplication::translate(
             "wz::ThreadBox",
             "%1 of the entries in %2 were left out: their numbers are longer than "
             "%3 characters, or they come after the first %4.")
      .arg(catalogue.skipped)
      .arg(catalogue.path)
      .arg(MaxThreadNumberLength)
      .arg(MaxCatalogueThreads);
}

struct PrintedNumber {
  const char* printed;
  const char* stored;
};
// Numbers as the makers print them where the catalogues store another form
// (make_catalogue.py's renamings), so the printed one finds the thread too.
constexpr PrintedNumber PrintedNumbers[] = {{"B5200", "DMC   5200 "}};

QString storedForm(const QString& typed) {
  // Only a whole, case-blind match counts; anything else returns an empty string, which
  // filterEntries ignores.
  for (const PrintedNumber& p : PrintedNumbers)
    if (typed.compare(QLatin1String(p.printed), Qt::CaseInsensitive) == 0)
      return QLatin1String(p.stored);
  return {};
}

}  // namespace

QWidget* makeCataloguePage(const CatalogueInfo& info, const ThreadCatalogue& catalogue,
                           const QString& userFolder, QListWidget*& list) {
  const QString name = QString::fromLatin1(info.listName);
  auto* page = new QWidget;
  auto* layout = new QVBoxLayout(page);
  auto* find = new QLineEdit;
  find->setObjectName(QStringLiteral("txtFind_") + name);
  find->setPlaceholderText(QCoreApplication::translate("wz::ThreadBox", "Find a number or a name"));
  find->setAccessibleName(find->placeholderText());
  find->setClearButtonEnabled(true);
  list = new QListWidget;
  list->setObjectName(name);
  list->setAccessibleName(catalogueCaption(info));
  list->setSelectionMode(QAbstractItemView::NoSelection);
  list->setUniformItemSizes(true);
  fill(*list, catalogue);
  QObject::connect(find, &QLineEdit::textChanged, list,
                   [list](const QString& text) { filterEntries(*list, text); });
  layout->addWidget(find);
  // Notes sit between the filter line and the list, and appear only when there is something to
  // report.
  if (catalogue.threads.empty())
    layout->addWidget(note(QStringLiteral("lblEmpty_") + name, emptyText(info, userFolder)));
  if (catalogue.skipped > 0)
    layout->addWidget(note(QStringLiteral("lblSkipped_") + name, skippedText(catalogue)));
  layout->addWidget(list, 1);
  return page;
}

void filterEntries(QListWidget& list, const QString& filter) {
  const QString wanted = filter.trimmed();
  const QString stored = storedForm(wanted);
  for (int i = 0; i < list.count(); ++i) {
    QListWidgetItem* item = list.item(i);
    const QString text = item->text();
    // An empty filter shows every row. Otherwise "green" shows "Green" and "Bright Green" as
    // substrings, and "B5200" also shows a row starting, in exact case, with "DMC   5200 ".
    const bool shown = wanted.isEmpty() || text.contains(wanted, Qt::CaseInsensitive) ||
                       (!stored.isEmpty() && text.startsWith(stored));
    item->setHidden(!shown);
  }
}

}  // namespace wz
