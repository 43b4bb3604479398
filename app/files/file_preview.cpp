/*
 * Finds, reads and draws the picture that stands for a file while the user moves through the
 * chooser's list. browse maps a path to its preview source (a chart's or old pattern's thumbnail,
 * or the picture itself), readPreviewImage loads it, and show hands the image to the PreviewArea
 * and writes its size into the label. The area keeps its own copy of the image and, on each
 * repaint, places it with previewPlacement inside its fixed 141 by 153 pixels.
 */
#include "file_preview.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include "picture_io.h"

namespace wz {

namespace {

constexpr int AreaWidth = 141, AreaHeight = 153;

const QStringList PictureSuffixes = {".BMP", ".JPG", ".PCX", ".DIB", ".TGA", ".PNG"};

}  // namespace

// Only the last five characters are compared, without case, so the dot stays: "Rose.chart" and
// "ROSE.CHART" give "Rose.BMP" and "ROSE.BMP".
std::optional<QString> thumbnailFileName(const QString& chartPath) {
  if (chartPath.right(5).compare(QStringLiteral("CHART"), Qt::CaseInsensitive) != 0)
    return std::nullopt;
  return chartPath.left(chartPath.size() - 5) + QStringLiteral("BMP");
}

std::optional<QString> previewSource(const QString& path) {
  if (auto thumbnail = thumbnailFileName(path)) return thumbnail;
  const QString upper = path.toUpper();
  // The test uses the upper-cased copy, but the result is cut from the path as given, keeping its
  // dot: "old.wzw" gives "old.BMP".
  if (upper.endsWith(QStringLiteral(".WZW"))) return path.left(path.size() - 3) + "BMP";
  for (const QString& suffix : PictureSuffixes)
    if (upper.endsWith(suffix)) return path;
  return std::nullopt;
}

QImage readPreviewImage(const QString& path) {
  // A chart saved without a thumbnail has no BMP beside it; the null image this returns makes the
  // area show "No Preview".
  if (!QFileInfo(path).isFile()) return {};
  return readPicture(path).image;
}

// Example in the 141x153 area: 100x50 fits and goes to (20, 51). 300x150 does not: the ratios are
// 0.47 and 1.02, so 0.47 gives 141x70 at (0, 0). The max with 1 keeps a very thin picture at least
// one pixel wide and high.
QRect previewPlacement(QSize picture, QSize area) {
  if (picture.width() <= area.width() && picture.height() <= area.height())
    return QRect(
        QPoint((area.width() - picture.width()) / 2, (area.height() - picture.height()) / 2),
        picture);
  const double ratio =
      std::min(double(area.width()) / picture.width(), double(area.height()) / picture.height());
  return QRect(0, 0, std::max(1, int(picture.width() * ratio)),
               std::max(1, int(picture.height() * ratio)));
}

PreviewArea::PreviewArea(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pic"));
  // previewPlacement is given this size on every repaint, so the area must not stretch with the
  // layout.
  setFixedSize(AreaWidth, AreaHeight);
}

void PreviewArea::setPicture(const QImage& image) {
  m_image = image;
  update();
}

void PreviewArea::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The background is filled first so that nothing of the previous picture stays behind a smaller
  // one or the text.
  p.fillRect(rect(), palette().window());
  if (m_image.isNull()) {
    p.drawText(rect(), Qt::AlignCenter, PreviewArea::tr("No Preview"));
    return;
  }
  p.drawImage(previewPlacement(m_image.size(), size()), m_image);
}

FilePreview::FilePreview(QWidget* parent)
    : QGroupBox(tr("Preview"), parent),
      label(new QLabel(this)),
      pic(new PreviewArea(this)),
      chkThumbnail(new QCheckBox(tr("Save Thumbnail"), this)) {
  setObjectName(QStringLiteral("Fram"));
  label->setObjectName(QStringLiteral("lblPicture"));
  chkThumbnail->setObjectName(QStringLiteral("chkThumbnail"));
  // The box starts checked and hidden here; nothing in this file shows it.
  chkThumbnail->setChecked(true);
  chkThumbnail->hide();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(chkThumbnail);
  layout->addWidget(label);
  layout->addWidget(pic);
  layout->addStretch();
}

void FilePreview::show(const QImage& image) {
  pic->setPicture(image);
  // A null image resets the label to "Picture:"; a real one gives its size, e.g. " (300x150)".
  label->setText(image.isNull()
                     ? tr("Picture:")
                     : QStringLiteral(" (%1x%2)").arg(image.width()).arg(image.height()));
}

void FilePreview::browse(const QString& path) {
  const std::optional<QString> source = previewSource(path);
  show(source ? readPreviewImage(*source) : QImage());
}

}  // namespace wz
