// The scanner as a picture source: SANE's devices, the device kept in a
// setting, and a scan straight into an image buffer (the clipboard is
// never used). Messages go through the prompter seam.
#pragma once

#include <QString>
#include <functional>
#include <vector>

class QWidget;

// Declared only: the platform's scanner header is for those who talk to
// SANE themselves, and its names clash with the colour names beside them.
namespace platform {
enum class ScanStatus;
struct ScanDevice;
class ScanHandle;
}  // namespace platform

namespace wz {

class ImageBuffer;

// Settings: the chosen device (by SANE name), and the mode and resolution
// of the last scan.
inline const QString ScanDeviceSetting = QStringLiteral("ScanDevice");
inline const QString ScanModeSetting = QStringLiteral("ScanMode");
inline const QString ScanResolutionSetting = QStringLiteral("ScanResolution");

inline const QString ScanFailedText = QStringLiteral("Scan failed");
inline const QString ScanSourceErrorText = QStringLiteral("Error opening twain source");
inline const QString NoScannerText = QStringLiteral("No scanner was found");

// Taken: the buffer holds the scan. Cancelled: the user stopped it, and
// nothing was shown. Failed and SourceError: the message was shown.
enum class ScanOutcome { Taken, Cancelled, Failed, SourceError };

// Whether SANE loaded and initialised: the scanner commands can be offered.
bool scannerAvailable();
// Whether a scan can be made: SANE lists at least one device (asked anew).
bool scannerListed();

// How a SANE status ends a scan; `opening` for statuses of opening the
// device or setting its options, which count as the source's failures.
ScanOutcome outcomeOf(platform::ScanStatus status, bool opening);

// The device to scan with: the stored one while SANE lists it, else the
// first listed; empty when none is.
QString scanDevice(const std::vector<platform::ScanDevice>& devices);

// The device chooser (`frmSelectSource`): stores the device chosen. False
// when cancelled or when there is no scanner or device.
bool selectScanSource(QWidget* parent);

// Scans with the stored device: asks mode and resolution
// (`frmScanOptions`, remembered), scans on a worker thread behind a
// progress window with Cancel (`frmScanProgress`), and puts the picture
// in `target` (scaled down to MaxPictureSide a side when larger). Shows "Scan failed" (information)
// or "Error opening twain source" (error) for the failures, "No scanner was found" before "Scan
// failed" when SANE lists no device (or is missing); the buffer is then unchanged.
// `prepare`, when given, sets further options of the opened device first.
using PrepareDevice = std::function<void(platform::ScanHandle&)>;
ScanOutcome acquireScan(QWidget* parent, ImageBuffer& target, const PrepareDevice& prepare = {});

}  // namespace wz
