/*
 * Builds the thread box dialog and turns its ticks into palette appends. The constructor gets one
 * page per catalogue from makeCataloguePage, in catalogueTable order. It keeps each page's list in
 * m_lists and connects its itemChanged to updateCount, so the count line follows the ticks. accept
 * walks the lists in catalogue order through appendTicked, stops at the first full palette and
 * then unticks everything; reject only unticks.
 */
#include "thread_box.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "data_places.h"
#include "palette.h"
#include "palette_file.h"
#include "platform/rgb.h"
#include "thread_append.h"
#include "thread_box_page.h"

namespace wz {

namespace {

const char* const Caption = QT_TRANSLATE_NOOP("wz::ThreadBox", "Threads Box");

// The picture on the left: a few skeins of the first catalogue's colours.
QLabel* picture(const ThreadCatalogue& threads) {
  // Twelve swatches are sampled evenly: swatch i uses thread i*count/12, so with 4 threads
  // swatches 0 to 2 show thread 0 and 3 to 5 show thread 1. Each band is (320-16)/12 = 25 pixels
  // less a 4-pixel gap.
  constexpr int Width = 56, Height = 320, Skeins = 12;
  QPixmap pixmap(Width, Height);
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  const int count = int(threads.threads.size());
  // The count > 0 test paints nothing for an empty catalogue, where there is no thread to index.
  for (int i = 0; i < Skeins && count > 0; ++i) {
    painter.fillRect(8, 8 + i * (Height - 16) / Skeins, Width - 16, (Height - 16) / Skeins - 4,
                     platform::toQColor(threads.threads[size_t(i * count / Skeins)].colour));
  }
  auto* label = new QLabel;
  label->setObjectName(QStringLiteral("picThreads"));
  label->setPixmap(pixmap);
  label->setAlignment(Qt::AlignTop);
  return label;
}

QPushButton* button(const QString& name, const QString& text) {
  auto* b = new QPushButton(text);
  b->setObjectName(name);
  return b;
}

int tickedIn(const QListWidget& list) {
  int n = 0;
  for (int i = 0; i < list.count(); ++i) n += list.item(i)->checkState() == Qt::Checked;
  return n;
}

}  // namespace

ThreadBox::ThreadBox(const ThreadCatalogues& catalogues, const DataPlaces& places, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_catalogues(catalogues) {
  setObjectName(QStringLiteral("frmThreadBox"));
  setWindowTitle(tr(Caption));
  auto* tabs = new QTabWidget;
  tabs->setObjectName(QStringLiteral("tabThreads"));
  // Every catalogue's tab shows whole: the box is as wide as the tabs need.
  tabs->setUsesScrollButtons(false);
  tabs->tabBar()->setElideMode(Qt::ElideNone);
  const QString userFolder = places.writable() + QStringLiteral("THREADS/");
  for (const CatalogueInfo& info : catalogueTable()) {
    // The reference lets makeCataloguePage store the new list straight into m_lists.
    QListWidget*& list = m_lists[size_t(info.number - 1)];
    tabs->addTab(makeCataloguePage(info, catalogues.catalogue(info.number), userFolder, list),
                 catalogueCaption(info));
    // This is connected after the page is filled, so the unticked states set while filling do not
    // run updateCount.
    connect(list, &QListWidget::itemChanged, this, &ThreadBox::updateCount);
  }
  m_count = new QLabel;
  m_count->setObjectName(QStringLiteral("Label2"));
  m_count->setFrameShape(QFrame::Panel);
  m_count->setFrameShadow(QFrame::Sunken);
  auto* ok = button(QStringLiteral("btnOK"), tr("OK"));
  auto* cancel = button(QStringLiteral("btnCancel"), tr("Cancel"));
  // Enter in a filter box must not end the box.
  ok->setAutoDefault(false);
  cancel->setAutoDefault(false);
  connect(ok, &QPushButton::clicked, this, &ThreadBox::accept);
  connect(cancel, &QPushButton::clicked, this, &ThreadBox::reject);

  auto* right = new QVBoxLayout;
  right->addWidget(
      new QLabel(tr("Select the thread/s you require, then click on OK "
                    "to add your selection to the pallete.")));
  right->addWidget(tabs, 1);
  right->addWidget(m_count);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  right->addLayout(buttons);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(picture(catalogues.catalogue(1)));
  layout->addLayout(right, 1);
  resize(620, 520);
}

void ThreadBox::showEvent(QShowEvent* event) {
  // Each showing starts with an empty count line and the plain caption, because appendTicked
  // rewrites the title while adding.
  m_count->clear();
  setWindowTitle(tr(Caption));
  QDialog::showEvent(event);
}

// Every ticked entry counts, the first of each list too.
void ThreadBox::updateCount() {
  // Palette threads plus every tick are counted against MaxThreads; a result of exactly zero still
  // shows the spaces line.
  int n = design::palette().count();
  for (const QListWidget* list : m_lists) n += tickedIn(*list);
  m_count->setText(MaxThreads - n >= 0
                       ? tr("There are : %1 spaces left in the palette.").arg(MaxThreads - n)
                       : tr("You have selected more colours than the palette can hold."));
}

bool ThreadBox::appendTicked(int number) {
  const QListWidget& list = *m_lists[size_t(number - 1)];
  const auto& threads = m_catalogues.catalogue(number).threads;
  // Row i is thread i because filtering only hides rows; bounding the loop by both sizes keeps i
  // valid for each.
  for (int i = 0; i < list.count() && i < int(threads.size()); ++i) {
    if (list.item(i)->checkState() != Qt::Checked) continue;
    switch (appendCatalogueThread(threads[size_t(i)])) {
      // A full palette ends this list, and the false return ends every later list too.
      case AppendOutcome::Full:
        return false;
      case AppendOutcome::Appended:
        setWindowTitle(tr("Thread Box - Adding : ") + threads[size_t(i)].trimmedNumber());
        // The newest thread is the palette's last, so its index is the count.
        m_lastAppended = design::palette().count();
        break;
      case AppendOutcome::Skipped:
        break;
    }
  }
  return true;
}

void ThreadBox::untickAll() {
  for (QListWidget* list : m_lists) {
    // The blocker keeps each untick from running updateCount.
    const QSignalBlocker quiet(list);
    for (int i = 0; i < list->count(); ++i) list->item(i)->setCheckState(Qt::Unchecked);
  }
}

void ThreadBox::accept() {
  // The wait cursor is restored even when a full palette ends the loop early, and before unticking
  // and closing.
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (int number = 1; number <= CatalogueCount; ++number)
    if (!appendTicked(number)) break;
  QApplication::restoreOverrideCursor();
  untickAll();
  QDialog::accept();
}

void ThreadBox::reject() {
  untickAll();
  QDialog::reject();
}

}  // namespace wz
