#include "desktop/choice_store.h"

#include <QSettings>

namespace {

const QString kCamera = QStringLiteral("camera/name");
const QString kWidth = QStringLiteral("camera/width");
const QString kHeight = QStringLiteral("camera/height");

// The largest frame side any camera plausibly has; anything beyond is a damaged file.
constexpr int kMaxSide = 16384;

}  // namespace

ChoiceStore::ChoiceStore() : settings_(std::make_unique<QSettings>()) {}

ChoiceStore::ChoiceStore(const QString& fileName)
    : settings_(std::make_unique<QSettings>(fileName, QSettings::IniFormat)) {}

ChoiceStore::~ChoiceStore() = default;

RememberedChoices ChoiceStore::Load() const {
  if (settings_->status() != QSettings::NoError) return {};
  const QVariant name = settings_->value(kCamera);
  if (name.typeId() != QMetaType::QString) return {};
  // A frame rate stored by earlier versions is left where it is and not read.
  bool okW = false, okH = false;
  const int w = settings_->value(kWidth).toInt(&okW);
  const int h = settings_->value(kHeight).toInt(&okH);
  if (!okW || !okH || w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return {};
  const QString camera = name.toString().trimmed();
  if (camera.isEmpty()) return {};
  return {camera, QSize(w, h)};
}

bool ChoiceStore::Save(const RememberedChoices& choices) {
  settings_->setValue(kCamera, choices.camera);
  settings_->setValue(kWidth, choices.resolution.width());
  settings_->setValue(kHeight, choices.resolution.height());
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

StartChoice ChooseAtStart(int cameraFromCommandLine, std::optional<QSize> resolutionFromCommandLine,
                          const RememberedChoices& remembered,
                          const QVector<CameraDeviceInfo>& cameras) {
  // Space around a name is no part of it: a driver may pad the name it lists, and a settings
  // file edited by hand may hold spaces or a line break around the one stored.
  const QString name = remembered.camera.trimmed();
  int rememberedIndex = -1;
  for (int i = 0; i < cameras.size() && rememberedIndex < 0; ++i)
    if (!name.isEmpty() && cameras[i].description.trimmed() == name) rememberedIndex = i;
  StartChoice c;
  // An infrared node is never taken for the camera unless asked for on the command line.
  if (cameraFromCommandLine >= 0)
    c.camera = cameraFromCommandLine;
  else if (rememberedIndex >= 0 && !cameras[rememberedIndex].infrared)
    c.camera = rememberedIndex;
  c.resolution = resolutionFromCommandLine;
  if (!c.resolution && c.camera >= 0 && c.camera == rememberedIndex)
    c.resolution = remembered.resolution;
  return c;
}
