/*
 * A child widget filled with the back colour stretches from the left edge over the shown share of
 * the width. setPercentage cuts the value to steps of 20 and moves and repaints the child only
 * when the step changes; a resize places it again. A mouse release and a double click become the
 * Click and DblClick signals.
 */
#include "vantle_bar.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPalette>
#include <algorithm>
#include <cmath>

namespace wz {

namespace {

constexpr int Step = 20;

}  // namespace

VantleBar::VantleBar(QWidget* parent) : QWidget(parent), m_bar(new QWidget(this)) {
  m_bar->setObjectName("Picture1");
  m_bar->setEnabled(false);
  m_bar->setAutoFillBackground(true);
  setBackColor(QApplication::palette().color(QPalette::Button));
  placeBar();
}

void VantleBar::setPercentage(double value) {
  value = std::clamp(value, 0.0, 100.0);
  const int rounded = static_cast<int>(std::nearbyint(value));
  // 59.6 rounds to 60 and stays 60; 59.4 rounds to 59 and falls to 40.
  const float length = static_cast<float>((rounded / Step) * Step);
  // The same step changes nothing and counts no repaint.
  if (length == m_percentage) return;
  m_percentage = length;
  placeBar();
  m_bar->repaint();
  ++m_repaints;
}

void VantleBar::setBackColor(const QColor& colour) {
  m_backColor = colour;
  QPalette p = m_bar->palette();
  p.setColor(QPalette::Window, colour);
  m_bar->setPalette(p);
}

void VantleBar::placeBar() {
  // A 150-pixel bar at 40 gives a 60-pixel child.
  m_bar->setGeometry(0, 0, static_cast<int>(std::lround(width() * m_percentage / 100.0)), height());
}

void VantleBar::resizeEvent(QResizeEvent*) { placeBar(); }
void VantleBar::mouseReleaseEvent(QMouseEvent*) { emit Click(); }
void VantleBar::mouseDoubleClickEvent(QMouseEvent*) { emit DblClick(); }

}  // namespace wz
