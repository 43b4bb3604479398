#include "font_list.h"

#include <QFontDatabase>
#include <algorithm>

namespace wz::motifs {

TTFontList::TTFontList(QWidget* parent) : QListWidget(parent) {
  setObjectName(QStringLiteral("TTFontList"));
  setUniformItemSizes(false);
  fill();
}

namespace {

// A family several foundries supply is listed by Qt once per foundry, as
// "Family [Foundry]"; the user picks a family, whichever foundry draws it.
QString withoutFoundry(const QString& family) {
  const qsizetype bracket = family.lastIndexOf(QLatin1String(" ["));
  return (bracket > 0 && family.endsWith(']') ? family.left(bracket) : family).trimmed();
}

// A symbol font draws its own name as symbols: its row is drawn in the
// list's font instead.
bool writesLatin(const QString& family) {
  return QFontDatabase::writingSystems(family).contains(QFontDatabase::Latin);
}

}  // namespace

void TTFontList::fill() {
  QStringList families;
  for (const QString& family : QFontDatabase::families()) {
    const QString name = withoutFoundry(family);
    if (!name.isEmpty()) families << name;
  }
  families.sort(Qt::CaseInsensitive);
  families.removeDuplicates();
  for (const QString& family : families) {
    auto* item = new QListWidgetItem(family, this);
    QFont face = writesLatin(family) ? QFont(family) : font();
    face.setPointSize(m_fontSize);
    item->setFont(face);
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
