#pragma once

#include <QHash>
#include <QIcon>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

class TBitmap;

// The style book: the eight named icon images of the overlay controls.
//
// Every image is a 128 x 128 bitmap with alpha: an opaque cream disc with a near-black ring, the
// corners outside the disc transparent, and the image's symbol on the disc. The drawings are SVG
// files compiled into the program (the resources of src/CMakeLists.txt); they are rendered once,
// when the book is constructed, into 128 x 128 images that do not depend on any screen's scale, and
// looked up by name afterwards. The set is read-only.
//
// Fixed relations, exact to the pixel: all eight share one alpha mask and one frame (the disc and
// ring of icons/frame.svg, rendered once under every symbol); "camera_back" is "camera_front"
// mirrored left to right; "camera_off" is "camera_on" with the bar drawn over it.
class ImageBook {
 public:
  static constexpr int kImageSize = 128;

  // The book of the artwork compiled into the program (":/icons").
  ImageBook();
  // The book drawn from another folder holding frame.svg and <name>.svg (for tests). A drawing
  // that is missing or is not a valid SVG leaves its name (and, for camera_front, camera_back)
  // out of the book; without the frame the book is empty.
  explicit ImageBook(const QString& directory);

  // If `name` is one of Names(), assigns its 128 x 128 image (TPixelFormat::ARGB32PM) to `out`
  // and returns true. Otherwise, and for an image whose drawing could not be rendered, `out` is
  // left as it was and the result is false. Names are matched exactly (case-sensitive).
  bool FindImage(const QString& name, TBitmap& out) const;
  // The same image drawn for `pixels` x `pixels` device pixels, so that an icon shown larger than
  // 128 pixels stays sharp: the 128 x 128 image up to that size, above it drawn afresh from the
  // same artwork with the same relations. The latest size drawn is kept.
  bool FindImage(const QString& name, int pixels, TBitmap& out) const;

  // The eight names in stored order: eye_snake, eye_human, camera_on, camera_off, settings,
  // about_icon, camera_front, camera_back.
  static QStringList Names();

 private:
  QString directory_;
  QHash<QString, QImage> images_;
  mutable int largeSize_ = 0;
  mutable QHash<QString, QImage> large_;
};

// The pixel sizes held by ApplicationIcon(): 16, 24, 32, 48, 64, 96, 128, 192, 256.
QList<int> ApplicationIconSizes();

// The program's icon (the reptile eye of "eye_snake" alone, on a transparent background) at every
// size of ApplicationIconSizes(), for QApplication::setWindowIcon. Needs a QGuiApplication.
QIcon ApplicationIcon();
