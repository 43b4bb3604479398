// The preview beside the file chooser's list ("Fram"): a label, the
// picture area "pic" and the box "Save Thumbnail" ("chkThumbnail"). While the
// user moves through charts, old patterns and pictures it shows each one's
// thumbnail or the picture itself.
#pragma once

#include <QGroupBox>
#include <QImage>

class QCheckBox;
class QLabel;

namespace wz {

// The thumbnail of a chart: the chart's name with its last five characters,
// in any case "chart", replaced by "BMP". Nothing for a name that does not
// end so. Writing, previewing and deleting thumbnails all use this.
std::optional<QString> thumbnailFileName(const QString& chartPath);

// The picture that stands for a file while browsing: a chart's or an old
// pattern's thumbnail, a picture itself; nothing for other files.
std::optional<QString> previewSource(const QString& path);

// Reads a picture for previewing, as the import reads it (large photos
// scaled down); a null image for a missing or unreadable file.
QImage readPreviewImage(const QString& path);

// Where a picture of `picture` size goes in an `area`: at its natural size
// and centred when it fits, else scaled down by the smaller of the two
// ratios, from the top-left corner.
QRect previewPlacement(QSize picture, QSize area);

class PreviewArea : public QWidget {
  Q_OBJECT
 public:
  explicit PreviewArea(QWidget* parent = nullptr);
  void setPicture(const QImage& image);
  const QImage& picture() const { return m_image; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage m_image;
};

class FilePreview : public QGroupBox {
  Q_OBJECT
 public:
  explicit FilePreview(QWidget* parent = nullptr);
  // Shows a picture, or "No Preview" for a null one; the label gives its size.
  void show(const QImage& image);
  // Shows the preview of the file the user moved onto.
  void browse(const QString& path);

  QLabel* label;
  PreviewArea* pic;
  QCheckBox* chkThumbnail;
};

}  // namespace wz
