// The scanner source end to end with SANE's test device, configured in a
// folder of this run's own (its dll.conf lists only `test`).
#include "scanner_source.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QListWidget>
#include <QProcess>
#include <QProgressDialog>
#include <QSet>
#include <QTimer>

#include "app_fixture.h"
#include "engine_text.h"
#include "image_buffer.h"
#include "platform/scanner.h"
#include "sane_test_backend.h"
#include "scan_dialogs.h"
#include "scan_job.h"

namespace wz {
namespace {

using platform::ScanStatus;

// This runs as a namespace-scope initialiser, before main and before anything can initialise SANE.
// It sets two devices, 8-bit grey at 25 dpi, solid white, over a 20 × 30 area, and the first test
// asserts the result.
const bool configured = test::useSaneTestBackend(
    "number_of_devices 2\nmode Gray\ndepth 8\nresolution 25.0\n"
    "test-picture \"Solid white\"\nbr_x 20.0\nbr_y 30.0\n");

platform::ScannerLibrary& sane() { return platform::scannerLibrary(); }

// The test device keeps its options from one opening to the next: each
// test starts from test.conf's.
void resetTestDevice(platform::ScanHandle& h) {
  // These values repeat test.conf's, and they switch off the read-failure, limit, delay and
  // hand-held options that later tests turn on.
  h.set("read-return-value", "Default");
  h.set("read-limit", 0);
  h.set("read-delay", 0);
  h.set("hand-scanner", 0);
  h.set("mode", "Gray");
  h.set("depth", 8);
  h.set("resolution", 25);
  h.set("test-picture", "Solid white");
  h.set("br-x", 20);
  h.set("br-y", 30);
}

std::unique_ptr<platform::ScanHandle> openTest(const char* name = "test:0") {
  ScanStatus s;
  auto handle = sane().open(name, s);
  EXPECT_EQ(s, ScanStatus::Good);
  // A failed open returns null, which callers must check; only an opened device is reset.
  if (handle) resetTestDevice(*handle);
  return handle;
}

// One scan's device options. threePass is only applied in Color mode, and handHeld sets the
// hand-scanner option, which the tests use for frames of unknown height.
struct ScanSetup {
  const char* mode;
  int depth;
  const char* picture;
  bool threePass = false;
  bool handHeld = false;
};

void apply(platform::ScanHandle& h, const ScanSetup& s) {
  ASSERT_EQ(h.set("mode", s.mode), ScanStatus::Good);
  ASSERT_EQ(h.set("depth", s.depth), ScanStatus::Good);
  ASSERT_EQ(h.set("test-picture", s.picture), ScanStatus::Good);
  // three-pass is set only in Color mode; in Gray it is left as it was.
  if (std::string(s.mode) == "Color") {
    ASSERT_EQ(h.set("three-pass", s.threePass), ScanStatus::Good);
  }
  ASSERT_EQ(h.set("hand-scanner", s.handHeld), ScanStatus::Good);
  // BGR makes the blue frame come first, so the passes arrive in an order other than red, green,
  // blue.
  if (s.threePass) {
    ASSERT_EQ(h.set("three-pass-order", "BGR"), ScanStatus::Good);
  }
}

// Opens test:0, applies the setup and runs a job to its end. It returns a null picture only when
// the device will not open; a bad status is reported but the picture is still returned.
QImage scan(const ScanSetup& setup) {
  auto handle = openTest();
  if (!handle) return {};
  apply(*handle, setup);
  ScanJob job(*handle);
  job.start();
  job.waitForEnd();
  EXPECT_EQ(job.status(), ScanStatus::Good) << setup.mode << ' ' << setup.depth;
  return job.picture();
}

class ScannerSourceTest : public test::AppTest {};

// A library that cannot be loaded must make every call report Unavailable: no device list and no
// handle.
TEST(ScannerLibraryTest, MissingLibraryLeavesTheScannerAway) {
  ASSERT_TRUE(configured);
  platform::ScannerLibrary missing("libwz-no-such-sane.so.1");
  EXPECT_FALSE(missing.available());
  std::vector<platform::ScanDevice> devices;
  EXPECT_EQ(missing.devices(devices), ScanStatus::Unavailable);
  ScanStatus s;
  EXPECT_EQ(missing.open("test:0", s), nullptr);
  EXPECT_EQ(s, ScanStatus::Unavailable);
}

// number_of_devices 2 gives exactly test:0 and test:1, in that order. A name the configuration
// does not list opens nothing, and that status counts as a source error.
TEST(ScannerLibraryTest, ListsTheConfiguredDevicesOnly) {
  ASSERT_TRUE(scannerAvailable());
  std::vector<platform::ScanDevice> devices;
  ASSERT_EQ(sane().devices(devices), ScanStatus::Good);
  ASSERT_EQ(devices.size(), 2u);
  EXPECT_EQ(devices[0].name, "test:0");
  EXPECT_EQ(devices[1].name, "test:1");
  ScanStatus s;
  EXPECT_EQ(sane().open("test:9", s), nullptr);
  EXPECT_EQ(outcomeOf(s, true), ScanOutcome::SourceError);
}

// Every kind of frame the test device sends gives the picture it drew.
TEST(ScannerLibraryTest, EveryFrameKindGivesThePicture) {
  // Grey and colour at depths 1, 8 and 16, one three-pass case and one hand-held case; each is
  // checked at its first and last pixel.
  const struct {
    ScanSetup setup;
    QRgb colour;
  } cases[] = {
      {{"Gray", 8, "Solid white"}, qRgb(255, 255, 255)},
      {{"Gray", 1, "Solid black"}, qRgb(0, 0, 0)},
      {{"Gray", 1, "Solid white"}, qRgb(255, 255, 255)},
      {{"Gray", 16, "Solid white"}, qRgb(255, 255, 255)},
      {{"Color", 8, "Solid white"}, qRgb(255, 255, 255)},
      {{"Color", 1, "Solid white"}, qRgb(255, 255, 255)},
      {{"Color", 16, "Solid black"}, qRgb(0, 0, 0)},
      {{"Color", 8, "Solid white", true}, qRgb(255, 255, 255)},
      {{"Gray", 8, "Solid black", false, true}, qRgb(0, 0, 0)},
  };
  for (const auto& c : cases) {
    const QImage img = scan(c.setup);
    ASSERT_FALSE(img.isNull()) << c.setup.mode << ' ' << c.setup.depth;
    // 30 mm at 25 dpi is about 29.5 lines; needing more than 5 shows the frame was not cut short,
    // hand-held ones included.
    EXPECT_GT(img.height(), 5);
    EXPECT_EQ(img.pixel(0, 0), c.colour) << c.setup.mode << ' ' << c.setup.depth;
    EXPECT_EQ(img.pixel(img.width() - 1, img.height() - 1), c.colour) << c.setup.mode;
  }
}

// What SANE's own scanning program reads from the same device.
QImage scanimage(const ScanSetup& s) {
  // The child process inherits SANE_CONFIG_DIR, so it reads the same test.conf; options not passed
  // here come from that file. A run that does not finish in waitForFinished's default time, or
  // exits non-zero, gives a null image.
  QProcess p;
  p.start("scanimage",
          {"-d", "test:0", "--mode", s.mode, "--depth", QString::number(s.depth), "--test-picture",
           s.picture, s.handHeld ? "--hand-scanner=yes" : "--hand-scanner=no", "--format=pnm"});
  if (!p.waitForFinished() || p.exitCode() != 0) return {};
  return QImage::fromData(p.readAllStandardOutput(), "PPM").convertToFormat(QImage::Format_RGB32);
}

// Allows each channel to differ by one, so a high byte kept by one reader and a value rounded by
// the other still match: 0x12FF keeps 0x12, but rounds to 0x13.
bool sameWithin1(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > 1 || std::abs(qGreen(p) - qGreen(q)) > 1 ||
          std::abs(qBlue(p) - qBlue(q)) > 1)
        return false;
    }
  return true;
}

// 16-bit colour, 16-bit grey and a hand-held 8-bit colour scan, each compared with scanimage's
// output.
TEST(ScannerLibraryTest, SixteenBitsAndUnknownHeightsReadAsScanimageReadsThem) {
  const ScanSetup setups[] = {{"Color", 16, "Color pattern"},
                              {"Gray", 16, "Color pattern"},
                              {"Color", 8, "Color pattern", false, true}};
  for (const ScanSetup& s : setups) {
    const QImage reference = scanimage(s);
    ASSERT_FALSE(reference.isNull()) << "scanimage " << s.mode << ' ' << s.depth;
    EXPECT_TRUE(sameWithin1(scan(s), reference)) << s.mode << ' ' << s.depth;
  }
}

// Three passes (blue first) draw the same pattern as one pass; one-bit
// line art the same grid as eight bits.
TEST(ScannerLibraryTest, ThreePassAndOneBitMatchOnePassOfEight) {
  // Unlike the comparison with scanimage, equality here is exact, pixel for pixel.
  const QImage plain = scan({"Color", 8, "Color pattern"});
  ASSERT_FALSE(plain.isNull());
  EXPECT_EQ(scan({"Color", 8, "Color pattern", true}), plain);
  EXPECT_EQ(scan({"Gray", 1, "Grid"}), scan({"Gray", 8, "Grid"}));
}

// Each read-return-value makes the device's reads return that status. The job must report it
// unchanged, and every one counts as a failed scan.
TEST(ScannerLibraryTest, DeviceFailuresAreFailedScans) {
  const struct {
    const char* returned;
    ScanStatus status;
    ScanOutcome outcome;
  } cases[] = {
      {"SANE_STATUS_JAMMED", ScanStatus::Jammed, ScanOutcome::Failed},
      {"SANE_STATUS_NO_DOCS", ScanStatus::NoDocs, ScanOutcome::Failed},
      {"SANE_STATUS_IO_ERROR", ScanStatus::IoError, ScanOutcome::Failed},
      {"SANE_STATUS_COVER_OPEN", ScanStatus::CoverOpen, ScanOutcome::Failed},
      {"SANE_STATUS_NO_MEM", ScanStatus::NoMem, ScanOutcome::Failed},
  };
  for (const auto& c : cases) {
    auto handle = openTest();
    ASSERT_TRUE(handle);
    ASSERT_EQ(handle->set("read-return-value", c.returned), ScanStatus::Good);
    ScanJob job(*handle);
    job.start();
    job.waitForEnd();
    EXPECT_EQ(job.status(), c.status) << c.returned;
    EXPECT_EQ(outcomeOf(job.status(), false), c.outcome) << c.returned;
  }
}

// The prompter's script picks Color and 75 dpi in the options window, then presses Scan; the
// customiser switches the device to the colour pattern.
TEST_F(ScannerSourceTest, ScansIntoTheBufferWithTheStoredDeviceAndOptions) {
  eng::setPathSetting(ScanDeviceSetting, "test:1");
  QApplication::clipboard()->setText("the user's own");
  prompter_->act({WindowAction::Pick, "cmbMode", "Color"});
  prompter_->act({WindowAction::Pick, "cmbResolution", "75"});
  prompter_->act({WindowAction::Press, "btnScan", {}});
  ImageBuffer buffer;
  const auto colourPattern = [](platform::ScanHandle& h) {
    h.set("test-picture", "Color pattern");
  };
  EXPECT_EQ(acquireScan(nullptr, buffer, colourPattern), ScanOutcome::Taken);
  EXPECT_TRUE(prompter_->shown().empty());
  // 20 mm at 75 dpi.
  EXPECT_NEAR(buffer.ImageWidth(), 59, 1);
  QSet<QRgb> colours;
  for (int y = 0; y < buffer.ImageHeight(); ++y)
    for (int x = 0; x < buffer.ImageWidth(); ++x) colours.insert(buffer.Picture().pixel(x, y));
  // Solid white would give one colour; four or more show the colour pattern arrived.
  EXPECT_GE(colours.size(), 4);
  // The scan must not pass through the clipboard: the user's text is still there.
  EXPECT_EQ(QApplication::clipboard()->text(), "the user's own");
  // The mode and resolution chosen in the options window are kept as settings for the next scan.
  EXPECT_EQ(eng::setting(ScanModeSetting), "Color");
  EXPECT_EQ(eng::setting(ScanResolutionSetting), "75");
}

TEST_F(ScannerSourceTest, FailuresShowScanFailedAndLeaveTheBuffer) {
  ImageBuffer buffer;
  // A 3 × 3, 24-bit picture is set up beforehand so the test can see that a failure leaves it
  // untouched.
  buffer.CreateImage(24, 3, 3, 0);
  const auto jam = [](platform::ScanHandle& h) {
    h.set("read-return-value", "SANE_STATUS_JAMMED");
  };
  EXPECT_EQ(acquireScan(nullptr, buffer, jam), ScanOutcome::Failed);
  ASSERT_EQ(prompter_->shown().size(), 1u);
  EXPECT_EQ(prompter_->shown()[0].text, "Scan failed");
  EXPECT_EQ(prompter_->shown()[0].icon, MsgIcon::Information);
  EXPECT_EQ(buffer.ImageWidth(), 3);
}

TEST_F(ScannerSourceTest, TheUsersCancelIsSilent) {
  ImageBuffer buffer;
  // First case: Cancel pressed in the options window, before any scan starts.
  prompter_->act({WindowAction::Press, "btnCancel", {}});
  EXPECT_EQ(acquireScan(nullptr, buffer, resetTestDevice), ScanOutcome::Cancelled);
  // A slow scan stopped from its progress window.
  const auto slow = [](platform::ScanHandle& h) {
    resetTestDevice(h);
    // A 16-byte read limit, a delay on each read and a 200 × 200 area keep the scan running long
    // enough for the timer to cancel it.
    h.set("read-limit", 1);
    h.set("read-limit-size", 16);
    h.set("read-delay", 1);
    h.set("read-delay-duration", 20000);
    h.set("br-x", 200);
    h.set("br-y", 200);
  };
  QTimer press;
  // Fires every 5 ms until the test ends; until the progress window named frmScanProgress is
  // shown, it finds nothing to cancel.
  QObject::connect(&press, &QTimer::timeout, [] {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* p = qobject_cast<QProgressDialog*>(w); p && p->objectName() == "frmScanProgress")
        p->cancel();
  });
  press.start(5);
  EXPECT_EQ(acquireScan(nullptr, buffer, slow), ScanOutcome::Cancelled);
  EXPECT_TRUE(prompter_->shown().empty()) << shownTexts().join('|').toStdString();
  // Bits per pixel stays 0: nothing was written into the empty buffer.
  EXPECT_EQ(buffer.BitsPerPixel(), 0);
}

TEST_F(ScannerSourceTest, TheChooserKeepsTheDevice) {
  // Row 1 is test:1; choosing it stores that name as the scan device setting.
  prompter_->act({WindowAction::Pick, "lstSources", "1"});
  prompter_->act({WindowAction::Press, "btnSelect", {}});
  ASSERT_TRUE(selectScanSource(nullptr));
  EXPECT_EQ(eng::pathSetting(ScanDeviceSetting), "test:1");
  std::vector<platform::ScanDevice> devices;
  sane().devices(devices);
  EXPECT_EQ(scanDevice(devices), "test:1");
  // A stored device that is not listed falls back to test:0, the first one listed.
  eng::setPathSetting(ScanDeviceSetting, "gone:0");
  EXPECT_EQ(scanDevice(devices), "test:0");
}

// The options open on the device's own resolution (test.conf's 25 dpi, a
// value between the range's steps), never on the range's lowest; a
// resolution the last scan stored comes first.
TEST_F(ScannerSourceTest, ScanOptionsOpenOnTheDevicesOwnResolution) {
  auto handle = openTest();
  ASSERT_TRUE(handle);
  // Opens the options window with `stored` as the last scan's resolution and reads the resolution
  // it starts on.
  const auto shown = [&](int stored) {
    ScanOptionsDialog dialog(*handle, QString(), stored);
    return dialog.findChild<QComboBox*>("cmbResolution")->currentText();
  };
  EXPECT_EQ(shown(0), "25");
  EXPECT_EQ(shown(75), "75");
  // 33 is not offered, so the device's own 25 is used.
  EXPECT_EQ(shown(33), "25") << "a stored value the device does not offer";
}

// Cases: a stored resolution that is offered comes first, then the device's own. With neither, the
// value nearest 150 is taken, and on a tie the first: 100 and 200 are both 50 away, so 100. An
// empty offer gives 0.
TEST(ScanOptionsTest, FirstResolutionWithoutTheDevicesOwn) {
  const struct {
    std::vector<int> offered;
    int stored, own, expected;
  } cases[] = {
      {{1, 75, 150, 300, 1200}, 0, 0, 150},  // none of the device's: 150, not the lowest
      {{1, 75, 150, 300, 1200}, 0, 300, 300},
      {{1, 75, 150, 300, 1200}, 75, 300, 75},
      {{100, 200, 400}, 0, 0, 100},  // nearest 150, the first of two as near
      {{300, 600}, 0, 0, 300},
      {{}, 75, 75, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(firstResolution(c.offered, c.stored, c.own), c.expected) << c.stored << ' ' << c.own;
}

// Every device SANE lists, by vendor, model and name, with the one stored
// chosen.
TEST_F(ScannerSourceTest, TheChooserListsEveryDevice) {
  std::vector<platform::ScanDevice> devices;
  ASSERT_EQ(sane().devices(devices), ScanStatus::Good);
  // Built with test:1 stored, so the list must open on row 1.
  ScanSourceDialog dialog(devices, "test:1");
  auto* list = dialog.findChild<QListWidget*>("lstSources");
  ASSERT_EQ(list->count(), 2);
  for (int i = 0; i < 2; ++i) {
    const QString row = list->item(i)->text();
    for (const std::string& part : {devices[i].vendor, devices[i].model, devices[i].name})
      EXPECT_TRUE(row.contains(QString::fromStdString(part))) << row.toStdString();
  }
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_EQ(dialog.chosen(), "test:1");
}

}  // namespace
}  // namespace wz
