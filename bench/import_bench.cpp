// How close a chart comes to its photo: the picture import's whole pipeline
// as the wizard runs it (reading, taking the picture with its 255-colour
// reduction, the 236-colour reduction of the working picture, resampling,
// reduction to the threads wanted with diffusion, the nearest DMC thread)
// beside ImageMagick's resize and quantisation with Floyd–Steinberg
// followed by the same nearest-thread rule, in the same run.
//
// Fidelity: the photo resampled to the chart's size and the chart in its
// threads' colours, both blurred by a Gaussian of one cell (the eye at a
// distance), compared by mean CIEDE2000. Reported as counters (dE, and for
// our pipeline the ratio to ImageMagick's), with a table at the end.
// Photos are made by ImageMagick at start (fractal plasma, its built-in
// rose photograph, its logo), so the run needs `convert` on PATH.
//
// Also timed: a 4000 x 3000 photo, as PNG and as JPEG, to a 999-cell chart of
// 90 threads, our pipeline beside ImageMagick's resize, quantise and remap.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <cstdio>
#include <map>

#include "chart_conversion.h"
#include "colour_spaces.h"
#include "image_buffer.h"
#include "picture_io.h"
#include "thread_catalogue.h"

namespace {

using namespace wz;

struct Photo {
  const char* name;
  QStringList make;  // convert's arguments before the output file
};

const std::vector<Photo>& photos() {
  static const std::vector<Photo> list = {
      {"plasma", {"-size", "1200x900", "-seed", "11", "plasma:fractal", "-blur", "0x1"}},
      {"plasma-sky", {"-size", "1000x1000", "-seed", "5", "plasma:steelblue-khaki"}},
      {"rose", {"rose:", "-filter", "Lanczos", "-resize", "1050x690!"}},
      {"logo", {"logo:"}},
  };
  return list;
}

QTemporaryDir& folder() {
  static QTemporaryDir dir;
  return dir;
}

bool convertTool(const QStringList& arguments) {
  return QProcess::execute(QStringLiteral("convert"), arguments) == 0;
}

QString photoPath(const Photo& photo) {
  const QString path = folder().filePath(QString::fromLatin1(photo.name) + ".png");
  if (!QFile::exists(path)) convertTool(QStringList(photo.make) << path);
  return path;
}

// The big photo as ImageMagick writes it (PNG, 16 bits a channel) and as a
// camera would (JPEG).
QString bigPhoto(const QString& suffix) {
  const QString png = folder().filePath("big.png");
  if (!QFile::exists(png))
    convertTool({"-size", "4000x3000", "-seed", "3", "plasma:fractal", "-blur", "0x2", png});
  if (suffix == "png") return png;
  const QString path = folder().filePath("big." + suffix);
  if (!QFile::exists(path)) convertTool({png, "-depth", "8", "-quality", "92", path});
  return path;
}

const std::vector<ThreadCandidate>& dmc() {
  static const std::vector<ThreadCandidate> list = [] {
    std::vector<ThreadCandidate> out;
    for (const CatalogueThread& t :
         readCatalogueFile(QStringLiteral(WZ_APPDIR "/THREADS/DMC.Threads")).threads)
      out.push_back({t.colour, t.trimmedNumber(), t.name});
    return out;
  }();
  return list;
}

QImage threadPicture(const ConvertedChart& chart) {
  QImage out(chart.width, chart.height, QImage::Format_RGB32);
  for (int y = 0; y < chart.height; ++y)
    for (int x = 0; x < chart.width; ++x)
      out.setPixel(x, y, qRgbOf(dmc()[chart.added[chart.cell(x, y) - 1]].colour));
  return out;
}

// Each colour of a quantised picture as its nearest thread.
QImage asThreads(const QImage& picture) {
  const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
  std::map<QRgb, QRgb> thread;
  QImage out(rgb.size(), QImage::Format_RGB32);
  for (int y = 0; y < rgb.height(); ++y)
    for (int x = 0; x < rgb.width(); ++x) {
      const QRgb c = rgb.pixel(x, y) & 0xFFFFFF;
      auto it = thread.find(c);
      if (it == thread.end()) {
        const int j = matchThreads({colourOf(c)}, dmc()).front();
        it = thread.emplace(c, qRgbOf(dmc()[j].colour)).first;
      }
      out.setPixel(x, y, it->second);
    }
  return out;
}

// Channels as floats, blurred by a Gaussian of one pixel (edges repeated).
std::vector<float> blurred(const QImage& image) {
  const int w = image.width(), h = image.height();
  float kernel[7];
  float sum = 0;
  for (int i = -3; i <= 3; ++i) sum += kernel[i + 3] = std::exp(-0.5f * float(i * i));
  for (float& k : kernel) k /= sum;
  std::vector<float> in(size_t(w) * h * 3), across(in.size()), out(in.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const QRgb c = image.pixel(x, y);
      float* p = &in[(size_t(y) * w + x) * 3];
      p[0] = float(qRed(c)), p[1] = float(qGreen(c)), p[2] = float(qBlue(c));
    }
  auto pass = [&](const std::vector<float>& from, std::vector<float>& to, bool horizontal) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        for (int ch = 0; ch < 3; ++ch) {
          float v = 0;
          for (int i = -3; i <= 3; ++i) {
            const int sx = horizontal ? std::clamp(x + i, 0, w - 1) : x;
            const int sy = horizontal ? y : std::clamp(y + i, 0, h - 1);
            v += kernel[i + 3] * from[(size_t(sy) * w + sx) * 3 + ch];
          }
          to[(size_t(y) * w + x) * 3 + ch] = v;
        }
  };
  pass(in, across, true);
  pass(across, out, false);
  return out;
}

double meanDifference(const QImage& photo, const QImage& chart) {
  const QImage reference =
      photo.convertToFormat(QImage::Format_RGB32)
          .scaled(chart.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  const std::vector<float> a = blurred(reference), b = blurred(chart);
  double total = 0;
  for (size_t i = 0; i < a.size(); i += 3)
    total +=
        ciede2000(cielabFromRgb(a[i], a[i + 1], a[i + 2]), cielabFromRgb(b[i], b[i + 1], b[i + 2]));
  return total / double(a.size() / 3);
}

ConversionOptions optionsFor(int threads) {
  ConversionOptions o;
  o.stitchesX = 140, o.stitchesY = 999, o.colours = threads;
  return o;
}

std::optional<ConvertedChart> ourChart(const QString& path, const ConversionOptions& o) {
  ImageBuffer pb0, pb1;
  pb0.FileName = path;
  if (!pb0.LoadFile() || !takeSourcePicture(pb0, pb1)) return std::nullopt;
  return convertPicture(pb0, pb1, o, dmc());
}

QImage imageMagickChart(const QString& path, QSize size, int threads, int run) {
  const QString out = folder().filePath(QStringLiteral("im-%1.png").arg(run));
  convertTool({path, "-resize", QStringLiteral("%1x%2!").arg(size.width()).arg(size.height()),
               "-dither", "FloydSteinberg", "-colors", QString::number(threads), "png24:" + out});
  return readPicture(out).image;
}

struct Row {
  double ours = 0, imageMagick = 0;
};
std::map<std::pair<std::string, int>, Row> table;

QSize chartSizeOf(const QString& path) {
  const DecodedPicture photo = readPicture(path);
  return chartPictureSize(photo.image.size(), 140, 999, 0, true);
}

void BM_Ours(benchmark::State& state, const Photo& photo) {
  const int threads = int(state.range(0));
  const QString path = photoPath(photo);
  std::optional<ConvertedChart> chart;
  for (auto _ : state) chart = ourChart(path, optionsFor(threads));
  if (!chart) return state.SkipWithError("conversion failed");
  const double d = meanDifference(readPicture(path).image, threadPicture(*chart));
  table[{photo.name, threads}].ours = d;
  state.counters["dE"] = d;
  state.counters["threads_used"] = double(chart->added.size());
}

void BM_ImageMagick(benchmark::State& state, const Photo& photo) {
  const int threads = int(state.range(0));
  const QString path = photoPath(photo);
  QImage chart;
  for (auto _ : state) chart = asThreads(imageMagickChart(path, chartSizeOf(path), threads, 0));
  if (chart.isNull()) return state.SkipWithError("convert failed");
  const double d = meanDifference(readPicture(path).image, chart);
  table[{photo.name, threads}].imageMagick = d;
  state.counters["dE"] = d;
}

void BM_BigPhotoOurs(benchmark::State& state, const char* suffix) {
  const QString path = bigPhoto(suffix);
  ConversionOptions o;
  o.stitchesX = o.stitchesY = 999, o.colours = 90;
  for (auto _ : state) benchmark::DoNotOptimize(ourChart(path, o));
}

void BM_BigPhotoImageMagick(benchmark::State& state, const char* suffix) {
  const QString path = bigPhoto(suffix);
  const QSize size = chartPictureSize(QSize(4000, 3000), 999, 999, 0, true);
  for (auto _ : state) benchmark::DoNotOptimize(asThreads(imageMagickChart(path, size, 90, 1)));
}

void registerAll() {
  for (const Photo& photo : photos()) {
    const std::string name = photo.name;
    benchmark::RegisterBenchmark(("Ours/" + name).c_str(), BM_Ours, photo)
        ->Arg(30)
        ->Arg(60)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("ImageMagick/" + name).c_str(), BM_ImageMagick, photo)
        ->Arg(30)
        ->Arg(60)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  }
  // Wall time: ImageMagick works in a process of its own.
  for (const char* suffix : {"png", "jpg"}) {
    const std::string name = std::string("BigPhoto999x90/") + suffix;
    benchmark::RegisterBenchmark((name + "/Ours").c_str(), BM_BigPhotoOurs, suffix)
        ->Iterations(3)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((name + "/ImageMagick").c_str(), BM_BigPhotoImageMagick, suffix)
        ->Iterations(3)
        ->UseRealTime()
        ->Unit(benchmark::kMillisecond);
  }
}

void printTable() {
  std::printf(
      "\nMean CIEDE2000 after a one-cell blur, 140 cells wide, DMC (goal: ours <= 0.8 x "
      "ImageMagick)\n");
  std::printf("%-12s %7s %10s %10s %7s\n", "photo", "threads", "ours", "IM", "ratio");
  for (const auto& [key, r] : table)
    std::printf("%-12s %7d %10.3f %10.3f %7.3f\n", key.first.c_str(), key.second, r.ours,
                r.imageMagick, r.ours / r.imageMagick);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  registerAll();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printTable();
  return 0;
}
