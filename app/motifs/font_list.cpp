#include "font_list.h"

#include <QFontDatabase>
#include <algorithm>

namespace wz::motifs {

TTFontList::TTFontList(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("TTFontList"));
  setUniformItemSizes(false);
  fill();
}

void TTFontList::fill() {
  QStringList families;
  for (const QString& family : QFontDatabase::families())
    if (!family.trimmed().isEmpty()) families << family;
  families.sort(Qt::CaseInsensitive);
  families.removeDuplicates();
  for (const QString& family : families) {
    auto* item = new QListWidgetItem(family, this);
    item->setFont(QFont(family, m_fontSize));
  }
}

void TTFontList::setFontSize(int16_t points) {
  m_fontSize = std::max<int16_t>(points, 1);
  for (int i = 0; i < count(); ++i) {
    QFont f = item(i)->font();
    f.setPointSize(m_fontSize);
    item(i)->setFont(f);
  }
}

QString TTFontList::List(int i) const {
  return i >= 0 && i < count() ? item(i)->text() : QString();
}

int TTFontList::indexOf(const QString& family) const {
  const auto found = findItems(family, Qt::MatchFixedString);
  return found.isEmpty() ? -1 : row(found.first());
}

}  // namespace wz::motifs
