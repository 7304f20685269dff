// Our soft edge against GEGL's two matting operations on composites with a known alpha: the
// same marks, as a trimap for GEGL and through our engine's mask for us. One table of the error
// over the band, the time and the peak memory at 1 and 12 megapixels.
#include "bench/matte/Composite.h"
#include "bench/matte/GeglRun.h"
#include "bench/peers/Peer.h"
#include "bench/peers/ResidentPeak.h"
#include "bench/Stopwatch.h"
#include "host/SoftEdge.h"
#include "image/PixelLayout.h"

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace velmora;
using namespace velmora::matte;

struct Size {
    const char* label;
    std::int32_t width;
    std::int32_t height;
};
constexpr Size kOneMegapixel{"1 MP", 1224, 816};
constexpr Size kTwelveMegapixels{"12 MP", 4240, 2832};

struct Options {
    std::vector<std::pair<std::string, std::string>> pairs;
    std::string folder;
    std::vector<int> radii{host::kDefaultSoftEdgeRadius};
    double geglTimeout = 300;
    bool gegl = true;
    bool large = true;
};

const char* const kUsage =
    "usage: matte-bench --out FOLDER --pair FOREGROUND BACKGROUND [--pair ...] [--radii R,R,...] "
    "[--gegl-timeout SECONDS] [--no-gegl] [--no-12mp]";

bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--pair" && i + 2 < argc) {
            options.pairs.emplace_back(argv[i + 1], argv[i + 2]);
            i += 2;
        } else if (argument == "--out" && i + 1 < argc) {
            options.folder = argv[++i];
        } else if (argument == "--radii" && i + 1 < argc) {
            options.radii.clear();
            for (char* at = argv[++i]; *at != 0;) {
                options.radii.push_back(static_cast<int>(std::strtol(at, &at, 10)));
                if (*at == ',')
                    ++at;
            }
        } else if (argument == "--gegl-timeout" && i + 1 < argc) {
            options.geglTimeout = std::strtod(argv[++i], nullptr);
        } else if (argument == "--no-gegl") {
            options.gegl = false;
        } else if (argument == "--no-12mp") {
            options.large = false;
        } else {
            return false;
        }
    }
    return !options.pairs.empty() && !options.folder.empty();
}

// Error of an alpha against the truth over the band: the sum of absolute differences and the
// mean of squared ones, alpha from 0 to 1.
struct Error {
    double sad = 0;
    double mse = 0;
};

Error errorOver(const Composite& truth, const std::function<double(std::size_t)>& alpha) {
    Error error;
    std::size_t count = 0;
    for (std::size_t i = 0; i < truth.marks.size(); ++i)
        if (truth.marks[i] == 1) {
            const double difference = alpha(i) - truth.alpha[i];
            error.sad += std::abs(difference);
            error.mse += difference * difference;
            ++count;
        }
    error.mse /= static_cast<double>(std::max<std::size_t>(count, 1));
    return error;
}

// One method on one composite: its error, time and peak, or why it has none.
struct Result {
    Error error;
    double seconds = 0;
    double peakBytes = 0;
    std::string note;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::unique_ptr<peers::PeerScene> engineInput(const Composite& composite) {
    auto input = std::make_unique<peers::PeerScene>();
    input->image.create(composite.width, composite.height, FormatBgr, Depth8, RowOrderTopDown);
    input->markMap.create(composite.width, composite.height, FormatGray, Depth8, RowOrderTopDown);
    if (!input->image.valid || !input->markMap.valid)
        std::abort();
    for (std::int32_t y = 0; y < composite.height; ++y)
        for (std::int32_t x = 0; x < composite.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * composite.width + x;
            for (std::size_t c = 0; c < 3; ++c)
                input->image.rows[y][3 * x + c] = composite.rgb[3 * i + 2 - c];
            input->markMap.rows[y][x] = composite.marks[i];
        }
    return input;
}

void writeGrey(const std::string& path, std::int32_t width, std::int32_t height,
               const std::function<std::uint8_t(std::size_t)>& value) {
    QImage image(width, height, QImage::Format_Grayscale8);
    for (std::int32_t y = 0; y < height; ++y)
        for (std::int32_t x = 0; x < width; ++x)
            image.scanLine(y)[x] = value(static_cast<std::size_t>(y) * width + x);
    image.save(QString::fromStdString(path));
}

// GEGL's matte from its output file, 0 to 1; empty when it cannot be read.
std::vector<float> readGeglMatte(const std::string& path, std::size_t pixels) {
    const QImage read = QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_Grayscale16);
    if (read.isNull() || static_cast<std::size_t>(read.width()) * read.height() != pixels)
        return {};
    std::vector<float> alpha;
    alpha.reserve(pixels);
    for (int y = 0; y < read.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint16_t*>(read.constScanLine(y));
        for (int x = 0; x < read.width(); ++x)
            alpha.push_back(static_cast<float>(row[x] / 65535.0));
    }
    return alpha;
}

// A side-by-side picture of a crop around the hairiest part of the band: the composite, the true
// alpha, then each matte, every panel twice the size.
void writeCrops(const std::string& path, const Composite& composite, const std::vector<std::vector<float>>& mattes) {
    constexpr std::int32_t kCrop = 160;
    std::int32_t bestX = 0, bestY = 0;
    int best = -1;
    for (std::int32_t y = 0; y + kCrop <= composite.height; y += 16)
        for (std::int32_t x = 0; x + kCrop <= composite.width; x += 16) {
            int partial = 0;
            for (std::int32_t dy = 0; dy < kCrop; dy += 4)
                for (std::int32_t dx = 0; dx < kCrop; dx += 4) {
                    const float a = composite.alpha[static_cast<std::size_t>(y + dy) * composite.width + x + dx];
                    partial += a > 0.02f && a < 0.98f;
                }
            if (partial > best) {
                best = partial;
                bestX = x;
                bestY = y;
            }
        }
    const auto panels = static_cast<std::int32_t>(mattes.size() + 2);
    constexpr std::int32_t kGap = 4;
    QImage sheet(panels * (2 * kCrop + kGap) - kGap, 2 * kCrop, QImage::Format_RGB888);
    sheet.fill(Qt::white);
    for (std::int32_t panel = 0; panel < panels; ++panel)
        for (std::int32_t y = 0; y < 2 * kCrop; ++y)
            for (std::int32_t x = 0; x < 2 * kCrop; ++x) {
                const std::size_t i = static_cast<std::size_t>(bestY + y / 2) * composite.width + bestX + x / 2;
                std::uint8_t* out = sheet.scanLine(y) + 3 * (panel * (2 * kCrop + kGap) + x);
                for (std::size_t c = 0; c < 3; ++c) {
                    const double a = panel == 1 ? composite.alpha[i] : panel > 1 ? mattes[panel - 2][i] : 0;
                    out[c] = panel == 0 ? composite.rgb[3 * i + c] : static_cast<std::uint8_t>(std::lround(255 * a));
                }
            }
    sheet.save(QString::fromStdString(path));
}

struct Row {
    std::string method;
    std::string size;
    std::vector<Result> results;  // one per pair
};

void printTable(const std::vector<Row>& rows) {
    std::printf("| Method | Size | SAD (thousands) | MSE (x 10^3) | Time | Peak memory |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const Row& row : rows) {
        double sad = 0, mse = 0, seconds = 0, peak = 0;
        std::string note;
        for (const Result& result : row.results) {
            sad += result.error.sad / 1000;
            mse += 1000 * result.error.mse;
            seconds += result.seconds / static_cast<double>(row.results.size());
            peak = std::max(peak, result.peakBytes);
            if (!result.note.empty())
                note = result.note;
        }
        const double n = static_cast<double>(row.results.size());
        if (!note.empty()) {
            std::printf("| %s | %s | %s | | %.0f s | %.0f MB |\n", row.method.c_str(), row.size.c_str(), note.c_str(),
                        seconds, peak / 1e6);
            continue;
        }
        const std::string time = seconds < 1 ? std::to_string(static_cast<int>(std::lround(seconds * 1000))) + " ms"
                                             : std::to_string(seconds).substr(0, 5) + " s";
        std::printf("| %s | %s | %.2f | %.2f | %s | %.0f MB |\n", row.method.c_str(), row.size.c_str(), sad / n,
                    mse / n, time.c_str(), peak / 1e6);
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        std::fprintf(stderr, "%s\n", kUsage);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    std::filesystem::create_directories(options.folder);
    std::vector<Size> sizes{kOneMegapixel};
    if (options.large)
        sizes.push_back(kTwelveMegapixels);
    std::map<std::string, Row> rows;
    std::vector<std::string> order;
    const auto add = [&](const std::string& method, const Size& size, const Result& result) {
        const std::string key = method + "/" + size.label;
        if (!rows.count(key)) {
            rows[key] = {method, size.label, {}};
            order.push_back(key);
        }
        rows[key].results.push_back(result);
        std::fprintf(stderr, "%s, %s: SAD %.2f k, MSE %.3f e-3, %.3f s, %.0f MB %s\n", method.c_str(), size.label,
                     result.error.sad / 1000, 1000 * result.error.mse, result.seconds, result.peakBytes / 1e6,
                     result.note.c_str());
    };
    for (std::size_t pair = 0; pair < options.pairs.size(); ++pair) {
        const QImage foreground = coveringPhoto(options.pairs[pair].first, kOneMegapixel.width, kOneMegapixel.height);
        const QImage background = coveringPhoto(options.pairs[pair].second, kOneMegapixel.width, kOneMegapixel.height);
        if (foreground.isNull() || background.isNull()) {
            std::fprintf(stderr, "matte-bench: cannot read %s or %s\n", options.pairs[pair].first.c_str(),
                         options.pairs[pair].second.c_str());
            return 2;
        }
        const Composite small = makeComposite(foreground, background, static_cast<std::uint32_t>(pair + 1));
        for (const Size& size : sizes) {
            const Composite composite = size.width == small.width ? small : tiled(small, size.width, size.height);
            const std::size_t pixels = composite.alpha.size();
            const std::string stem =
                options.folder + "/pair" + std::to_string(pair + 1) + "-" + std::to_string(size.width);
            // Our engine from the marks to its mask, as the dialog's Segment does.
            Result maskResult;
            std::unique_ptr<peers::PeerScene> input = engineInput(composite);
            const std::unique_ptr<peers::Peer> engine = peers::makeEnginePeer(false);
            peers::ResidentPeak peak;
            peak.start();
            bench::Stopwatch watch;
            engine->run(*input);
            maskResult.seconds = watch.lap();
            maskResult.peakBytes = static_cast<double>(peak.growth());
            std::vector<std::uint8_t> mask = engine->takeMask();
            for (std::uint8_t& value : mask)
                value = value != 0 ? 255 : 0;
            input.reset();
            maskResult.error = errorOver(composite, [&](std::size_t i) { return mask[i] / 255.0; });
            add("our mask alone", size, maskResult);
            std::vector<std::vector<float>> crops{std::vector<float>(mask.begin(), mask.end())};
            for (float& value : crops[0])
                value /= 255;
            const host::SoftEdgePixels image{composite.rgb.data(), composite.width, composite.height,
                                             static_cast<std::size_t>(composite.width) * 3, 3};
            // As the hosts give it: without the engine's frame along the image's edge.
            const pluginapi::Rect16 whole{0, 0, static_cast<std::int16_t>(composite.height),
                                          static_cast<std::int16_t>(composite.width)};
            std::vector<std::uint8_t> band(pixels);
            std::transform(composite.marks.begin(), composite.marks.end(), band.begin(),
                           [](std::uint8_t mark) -> std::uint8_t { return mark == 1; });
            for (const bool painted : {false, true})
                for (const int radius : options.radii) {
                    Result result;
                    std::vector<double> times;
                    std::vector<std::uint8_t> matte;
                    for (int run = 0; run < 5; ++run) {
                        peak.start();
                        watch.lap();
                        matte = host::softEdgeMatte(image, host::maskWithoutFrame(mask, composite.width, whole), radius,
                                                    painted ? band.data() : nullptr);
                        times.push_back(watch.lap());
                        result.peakBytes = std::max(result.peakBytes, static_cast<double>(peak.growth()));
                    }
                    result.seconds = median(times);
                    result.error = errorOver(composite, [&](std::size_t i) { return matte[i] / 255.0; });
                    add(std::string("our matte, ") + (painted ? "painted band" : "band near the mask") + ", radius " +
                            std::to_string(radius),
                        size, result);
                    if (!painted && radius == options.radii.front()) {
                        if (size.width == kOneMegapixel.width) {
                            writeGrey(stem + "-mask.png", composite.width, composite.height,
                                      [&](std::size_t i) { return mask[i]; });
                            writeGrey(stem + "-matte.png", composite.width, composite.height,
                                      [&](std::size_t i) { return matte[i]; });
                        }
                        crops.emplace_back(matte.begin(), matte.end());
                        for (float& value : crops.back())
                            value /= 255;
                    }
                }
            if (options.gegl) {
                const std::string picture = stem + "-composite.png", trimap = stem + "-trimap.png";
                QImage(composite.rgb.data(), composite.width, composite.height, composite.width * 3,
                       QImage::Format_RGB888)
                    .save(QString::fromStdString(picture));
                writeGrey(trimap, composite.width, composite.height, [&](std::size_t i) -> std::uint8_t {
                    return composite.marks[i] == 2 ? 255 : composite.marks[i] == 1 ? 128 : 0;
                });
                const GeglRun bare = runGegl("", picture, trimap, stem + "-bare.png", options.geglTimeout);
                std::fprintf(stderr, "gegl reading and writing alone, %s: %.3f s, %.0f MB\n", size.label, bare.seconds,
                             static_cast<double>(bare.peakBytes) / 1e6);
                for (const char* operation : {"gegl:matting-global", "gegl:matting-levin"}) {
                    const std::string output = stem + "-" + std::string(operation).substr(5) + ".png";
                    const GeglRun run = runGegl(operation, picture, trimap, output, options.geglTimeout);
                    Result result;
                    result.seconds = run.seconds;
                    result.peakBytes = static_cast<double>(run.peakBytes);
                    const std::vector<float> matte =
                        run.finished ? readGeglMatte(output, pixels) : std::vector<float>{};
                    if (run.timedOut)
                        result.note = "time-out";
                    else if (matte.empty())
                        result.note = "failed";
                    else
                        result.error = errorOver(composite, [&](std::size_t i) { return matte[i]; });
                    add(operation, size, result);
                    if (!matte.empty())
                        crops.push_back(matte);
                }
            }
            if (size.width == kOneMegapixel.width)
                writeCrops(stem + "-crop.png", composite, crops);
        }
    }
    std::vector<Row> table;
    for (const std::string& key : order)
        table.push_back(rows[key]);
    printTable(table);
    return 0;
}
