/*
 * Runs a scan from the device list to the image buffer. acquireScan lists the devices, picks a
 * name with scanDevice, opens it, lets `prepare` adjust it, asks options with chooseOptions, then
 * scans with scanWithProgress, which runs a ScanJob behind a modal progress window and hands back
 * its picture. Each failure returns through report, which shows the message, while outcomeOf turns
 * a device status into an outcome. The device name, mode and resolution live in settings shared by
 * the option and chooser dialogs.
 */
#include "scanner_source.h"

#include <QProgressDialog>

#include "decoded_picture.h"
#include "engine_text.h"
#include "image_buffer.h"
#include "platform/scanner.h"
#include "prompter.h"
#include "scan_dialogs.h"
#include "scan_job.h"

namespace wz {

using platform::ScanStatus;

bool scannerAvailable() { return platform::scannerLibrary().available(); }

bool scannerListed() {
  std::vector<platform::ScanDevice> devices;
  // A failed listing counts as no device, whatever it left in `devices`.
  return platform::scannerLibrary().devices(devices) == ScanStatus::Good && !devices.empty();
}

// Cancelled passes through as itself in both phases, so no message follows. Any other failure is
// SourceError while opening and Failed afterwards: an IoError from open becomes SourceError, the
// same IoError from the scan becomes Failed.
ScanOutcome outcomeOf(ScanStatus status, bool opening) {
  if (status == ScanStatus::Good) return ScanOutcome::Taken;
  if (status == ScanStatus::Cancelled) return ScanOutcome::Cancelled;
  return opening ? ScanOutcome::SourceError : ScanOutcome::Failed;
}

QString scanDevice(const std::vector<platform::ScanDevice>& devices) {
  const QString stored = eng::pathSetting(ScanDeviceSetting);
  // The stored name is returned only while it is listed, so a device that has vanished falls back
  // to the first one listed.
  for (const platform::ScanDevice& d : devices)
    if (QString::fromStdString(d.name) == stored) return stored;
  // The empty result is what acquireScan reads as "no scanner".
  return devices.empty() ? QString() : QString::fromStdString(devices.front().name);
}

bool selectScanSource(QWidget* parent) {
  std::vector<platform::ScanDevice> devices;
  if (platform::scannerLibrary().devices(devices) != ScanStatus::Good || devices.empty())
    return false;
  ScanSourceDialog dialog(devices, eng::pathSetting(ScanDeviceSetting), parent);
  // Accepting with no choice counts as cancelling and leaves the setting unchanged.
  if (prompter().showModal(dialog) != QDialog::Accepted || dialog.chosen().isEmpty()) return false;
  eng::setPathSetting(ScanDeviceSetting, dialog.chosen());
  return true;
}

namespace {

// Only the two failure outcomes show a message; Taken and Cancelled pass silently.
ScanOutcome report(ScanOutcome outcome) {
  if (outcome == ScanOutcome::Failed) showMessage(ScanFailedText, MsgIcon::Information);
  if (outcome == ScanOutcome::SourceError) showMessage(ScanSourceErrorText, MsgIcon::Critical);
  return outcome;
}

// Asks the options and sets them; Cancelled when the user declined.
ScanStatus chooseOptions(QWidget* parent, platform::ScanHandle& device) {
  // An empty or non-numeric stored resolution reaches the dialog as 0.
  ScanOptionsDialog dialog(device, eng::setting(ScanModeSetting),
                           eng::setting(ScanResolutionSetting).toInt(), parent);
  if (prompter().showModal(dialog) != QDialog::Accepted) return ScanStatus::Cancelled;
  // Both values are stored once the dialog is accepted, before the device takes them, so a value
  // the device rejects is remembered anyway.
  eng::setSetting(ScanModeSetting, dialog.mode());
  eng::setSetting(ScanResolutionSetting, QString::number(dialog.resolution()));
  // Devices without these options scan as they are.
  ScanStatus s =
      dialog.mode().isEmpty() ? ScanStatus::Good : device.set("mode", dialog.mode().toStdString());
  // An Unavailable mode still lets the resolution be set; any other mode failure skips it and is
  // returned.
  if (s == ScanStatus::Unavailable) s = ScanStatus::Good;
  if (s == ScanStatus::Good && dialog.resolution() > 0)
    s = device.set("resolution", dialog.resolution());
  return s == ScanStatus::Unavailable ? ScanStatus::Good : s;
}

ScanStatus scanWithProgress(QWidget* parent, platform::ScanHandle& device, QImage& picture) {
  ScanJob job(device);
  QProgressDialog progress(QObject::tr("Scanning..."), QObject::tr("Cancel"), 0, 100, parent);
  progress.setObjectName("frmScanProgress");
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(0);
  // With auto reset off, reaching 100 does not reset the dialog, a reset that would also clear the
  // wasCanceled() flag read below.
  progress.setAutoClose(false);
  progress.setAutoReset(false);
  QObject::connect(&job, &ScanJob::progress, &progress, &QProgressDialog::setValue);
  QObject::connect(&progress, &QProgressDialog::canceled, &job, &ScanJob::cancel);
  job.start();
  progress.show();
  // The picture is read only once the job has ended.
  job.waitForEnd();
  picture = job.picture();
  // The user's Cancel stands even when the device ended some other way.
  return progress.wasCanceled() ? ScanStatus::Cancelled : job.status();
}

}  // namespace

ScanOutcome acquireScan(QWidget* parent, ImageBuffer& target, const PrepareDevice& prepare) {
  platform::ScannerLibrary& sane = platform::scannerLibrary();
  std::vector<platform::ScanDevice> devices;
  const ScanStatus listed = sane.devices(devices);
  const QString name = scanDevice(devices);
  // Only a listing that is Good or Unavailable shows "No scanner was found", followed by "Scan
  // failed". A listing that failed some other way gives only the source error at the next line.
  if ((listed == ScanStatus::Good || listed == ScanStatus::Unavailable) && name.isEmpty()) {
    showMessage(NoScannerText, MsgIcon::Information);
    return report(ScanOutcome::Failed);
  }
  if (listed != ScanStatus::Good) return report(ScanOutcome::SourceError);
  ScanStatus status;
  std::unique_ptr<platform::ScanHandle> device = sane.open(name.toStdString(), status);
  if (!device) return report(outcomeOf(status, true));
  // Runs before the options dialog, which is built on the same device.
  if (prepare) prepare(*device);
  status = chooseOptions(parent, *device);
  if (status != ScanStatus::Good) return report(outcomeOf(status, true));
  QImage picture;
  status = scanWithProgress(parent, *device, picture);
  // A scan that ends well but delivers nothing has failed all the same.
  if (status == ScanStatus::Good && picture.isNull()) status = ScanStatus::IoError;
  if (status != ScanStatus::Good) return report(outcomeOf(status, false));
  // As with photos read from files: a chart needs no more.
  if (std::max(picture.width(), picture.height()) > MaxPictureSide)
    picture = picture.scaled(MaxPictureSide, MaxPictureSide, Qt::KeepAspectRatio,
                             Qt::SmoothTransformation);
  // The buffer is touched only here, so each earlier return leaves it as it was.
  target.setPicture(picture);
  return ScanOutcome::Taken;
}

}  // namespace wz
