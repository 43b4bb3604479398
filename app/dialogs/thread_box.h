// frmThreadBox, the thread box: the ten thread catalogues as tabs of
// checkable entries in the threads' colours; OK appends the ticked threads
// to the palette. The catalogues come from the ThreadCatalogues model; the
// lists only show them, entry i being thread i of its catalogue.
#pragma once

#include <QDialog>
#include <array>

#include "thread_catalogue.h"

class QLabel;
class QListWidget;

namespace wz {

class DataPlaces;

class ThreadBox : public QDialog {
  Q_OBJECT

 public:
  ThreadBox(const ThreadCatalogues& catalogues, const DataPlaces& places,
            QWidget* parent = nullptr);

  // The palette index of the last thread OK appended; 0 when none.
  int lastAppended() const { return m_lastAppended; }
  // The list of catalogue `number` (1..10, as in catalogueTable()).
  QListWidget* list(int number) const { return m_lists.at(number - 1); }
  QLabel* countLine() const { return m_count; }

  void accept() override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void updateCount();
  // False when the palette filled up: later lists are left alone.
  bool appendTicked(int number);
  void untickAll();

  const ThreadCatalogues& m_catalogues;
  std::array<QListWidget*, CatalogueCount> m_lists{};
  QLabel* m_count = nullptr;
  int m_lastAppended = 0;
};

}  // namespace wz
