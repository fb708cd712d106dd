#pragma once

#include <QSize>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>
#include <utility>

#include "camera/camera_selection.h"
#include "framework/types.h"

class QSettings;

// The camera and the resolution the user last confirmed.
struct RememberedChoices {
  RememberedChoices() = default;
  RememberedChoices(QString camera, QSize resolution)
      : camera(std::move(camera)), resolution(resolution) {}
  // The size of the setting confirmed with the camera; its frame rate is not kept.
  RememberedChoices(QString camera, const TVideoCaptureSetting& setting)
      : RememberedChoices(std::move(camera), QSize(setting.Width, setting.Height)) {}

  QString camera;  // empty: nothing remembered
  QSize resolution;
  friend bool operator==(const RememberedChoices&, const RememberedChoices&) = default;
};

// Keeps RememberedChoices between runs in QSettings. A file that cannot be read, or holds
// anything but sound values, reads as nothing remembered.
class ChoiceStore {
 public:
  // The user's settings of this application.
  ChoiceStore();
  // An INI file of the caller's.
  explicit ChoiceStore(const QString& fileName);
  ~ChoiceStore();

  RememberedChoices Load() const;
  // False when the settings could not be written.
  bool Save(const RememberedChoices& choices);

 private:
  std::unique_ptr<QSettings> settings_;
};

// What a run starts with: the camera that "front" selects (an index into the cameras, -1 for the
// usual choice) and the resolution to capture at (nothing: the usual 640 x 480).
struct StartChoice {
  int camera = -1;
  std::optional<QSize> resolution;
  friend bool operator==(const StartChoice&, const StartChoice&) = default;
};

// The command line wins; otherwise the remembered camera and its resolution, when that camera is
// connected (names compared without the space around them) and not infrared. A remembered
// resolution belongs to its camera and is not used with another.
StartChoice ChooseAtStart(int cameraFromCommandLine, std::optional<QSize> resolutionFromCommandLine,
                          const RememberedChoices& remembered,
                          const QVector<CameraDeviceInfo>& cameras);
