// The plug-in in GIMP: every case runs in one headless gimp-console session and is compared with
// filterhost on the same input and session script, pixel for pixel.

#include "tests/filterhost/FilterhostRun.h"
#include "tests/gimp/GimpSession.h"
#include "tests/tools/TempDir.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>

namespace velmora::testing {
namespace {

constexpr char kPixels[] = "plug-in-velmora-mask-extract";
constexpr char kLayerMask[] = "plug-in-velmora-mask-extract-layer-mask";
constexpr char kParameterData[] = "\"velmora-mask-extract-parameters\"";
// The filtered rectangle of the rectangle, ellipse and offset cases, X, Y, W, H in the layer.
constexpr int kRect[4] = {8, 6, 50, 40};

class GimpPluginTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!GimpSession::installed()) {
            skipReason() = "gimp-console-2.10 is not installed (apt-get install gimp)";
            return;
        }
        dir() = std::make_unique<TempDir>();
        makeInputs();
        session() = std::make_unique<GimpSession>(dir()->path() / "session");
        if (const std::string problem = session()->prepare(); !problem.empty()) {
            skipReason() = problem;
            return;
        }
        session()->run(cases());
        std::cout << "the GIMP session took " << session()->seconds() << " s\n";
    }
    static void TearDownTestSuite() {
        session().reset();
        dir().reset();
    }
    void SetUp() override {
        if (!skipReason().empty())
            GTEST_SKIP() << skipReason();
    }
    void TearDown() override {
        if (HasFailure() && session())
            std::cerr << "GIMP's output:\n" << session()->output() << '\n';
    }

    static std::string& skipReason() {
        static std::string reason;
        return reason;
    }
    static std::unique_ptr<TempDir>& dir() {
        static std::unique_ptr<TempDir> folder;
        return folder;
    }
    static std::unique_ptr<GimpSession>& session() {
        static std::unique_ptr<GimpSession> gimp;
        return gimp;
    }
    static std::string path(const std::string& name) { return dir()->file(name); }
    static std::string text(const std::string& name) { return '"' + path(name) + '"'; }
    static QImage image(const std::string& name) {
        return QImage(QString::fromStdString(path(name))).convertToFormat(QImage::Format_RGBA8888);
    }

    // filterhost's standard error, after "filterhost: ".
    static std::string filterhost(const std::string& arguments) {
        const std::string errors = path("filterhost.err");
        const std::string line = "QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=" + quoted(dir()->path().string()) +
                                 " timeout 120 " + quoted(VELMORA_FILTERHOST) + " run " +
                                 quoted(VELMORA_PLUGIN_MODULE) + ' ' + arguments + " > /dev/null 2> " + quoted(errors);
        std::system(line.c_str());
        const std::string said = readAll(errors);
        const std::string prefix = "filterhost: ";
        return said.starts_with(prefix) ? said.substr(prefix.size(), said.find('\n') - prefix.size()) : said;
    }

    static void makeInputs() {
        discScene(QImage::Format_RGB888).save(QString::fromStdString(path("disc.png")));
        discScene(QImage::Format_RGBA8888).save(QString::fromStdString(path("disc-rgba.png")));
        discScene(QImage::Format_RGB888)
            .convertToFormat(QImage::Format_Grayscale8)
            .save(QString::fromStdString(path("disc-grey.png")));
        std::filesystem::copy_file(std::string(VELMORA_SOURCE_FOLDER) + "/samples/sample.ppm", path("sample.ppm"));
        std::string sample;
        for (std::istringstream lines(readAll(std::string(VELMORA_SOURCE_FOLDER) + "/samples/sample-session.txt"));
             std::getline(lines, sample);)
            if (!sample.starts_with("shot "))
                writeFile(path("sample.txt"), readAll(path("sample.txt")) + sample + '\n');
        writeFile(path("disc.txt"), discSegmented() + "\nclick ok\n");
        writeFile(path("rect.txt"), discSegmented(kRect[0], kRect[1]) + "\nclick ok\n");
        writeFile(path("cancel.txt"), discSegmented() + "\nclick cancel\n");
        writeFile(path("open.txt"), discSegmented() + "\n");
        writeFile(path("bad.txt"), "select brush-size 6\nstroke 20,20 30,30\nwobble 3\n");
        const std::string rect = std::to_string(kRect[0]) + ',' + std::to_string(kRect[1]) + ',' +
                                 std::to_string(kRect[2]) + ',' + std::to_string(kRect[3]);
        filterhost(words(quoted(path("disc.png")), "-o", quoted(path("fh-disc.png")), "--cutout",
                         quoted(path("fh-cutout.png")), "--script", quoted(path("disc.txt"))));
        filterhost(words(quoted(path("disc.png")), "-o", quoted(path("fh-soft.png")), "--cutout",
                         quoted(path("fh-soft-cutout.png")), "--soft-edge", "--script", quoted(path("disc.txt"))));
        filterhost(words(quoted(path("disc.png")), "-o", quoted(path("fh-rect.png")), "--cutout",
                         quoted(path("fh-rect-cutout.png")), "--rect", rect, "--script", quoted(path("rect.txt"))));
        filterhost(words(quoted(path("disc-rgba.png")), "-o", quoted(path("fh-rgba.png")), "--script",
                         quoted(path("disc.txt"))));
        filterhost(words(quoted(path("sample.ppm")), "-o", quoted(path("fh-sample.png")), "--script",
                         quoted(path("sample.txt"))));
        greyRefusal() = filterhost(
            words(quoted(path("disc-grey.png")), "-o", quoted(path("x.png")), "--script", quoted(path("disc.txt"))));
        QImage wide(40000, 2, QImage::Format_RGB888);
        wide.fill(Qt::gray);
        wide.save(QString::fromStdString(path("wide.png")));
        tooWide() = filterhost(
            words(quoted(path("wide.png")), "-o", quoted(path("x.png")), "--script", quoted(path("disc.txt"))));
        badLine() = filterhost(
            words(quoted(path("disc.png")), "-o", quoted(path("x.png")), "--script", quoted(path("bad.txt"))));
        leftOpen() = filterhost(
            words(quoted(path("disc.png")), "-o", quoted(path("x.png")), "--script", quoted(path("open.txt"))));
    }
    static std::string& greyRefusal() {
        static std::string line;
        return line;
    }
    static std::string& tooWide() {
        static std::string line;
        return line;
    }
    static std::string& badLine() {
        static std::string line;
        return line;
    }
    static std::string& leftOpen() {
        static std::string line;
        return line;
    }

    // Script-Fu: the file opened as `image` with its layer `layer`, `body`, and the image deleted.
    static std::string opened(const std::string& file, const std::string& body) {
        return "(let* ((image (car (gimp-file-load RUN-NONINTERACTIVE " + text(file) + ' ' + text(file) +
               ")))\n       (layer (car (gimp-image-get-active-drawable image))))\n" + body +
               "\n(gimp-image-delete image))";
    }
    static std::string filtered(const char* procedure, const std::string& script) {
        return std::string("(") + procedure + " RUN-NONINTERACTIVE image layer " +
               (script.empty() ? std::string("\"\"") : text(script)) + ")\n";
    }
    // The layer-mask procedure with its edge: -1 hard, 0 soft.
    static std::string masked(const std::string& script, int edge) {
        return std::string("(") + kLayerMask + " RUN-NONINTERACTIVE image layer " + text(script) + ' ' +
               std::to_string(edge) + ")\n";
    }
    static std::string saved(const std::string& file) {
        return "(file-png-save2 RUN-NONINTERACTIVE image layer " + text(file) + ' ' + text(file) +
               " 0 1 0 0 0 0 0 0 1)\n";
    }
    static std::string selectRect(const char* kind, int dx, int dy) {
        return std::string("(gimp-image-select-") + kind + " image CHANNEL-OP-REPLACE " +
               std::to_string(kRect[0] + dx) + ' ' + std::to_string(kRect[1] + dy) + ' ' + std::to_string(kRect[2]) +
               ' ' + std::to_string(kRect[3]) + ")\n";
    }
    // A loaded image counts as changed; every undo step changes it again.
    static constexpr char kClean[] = "(gimp-image-clean-all image)\n";
    static std::string markDirty() {
        return "(mark (if (= 0 (car (gimp-image-is-dirty image))) \"clean\" \"changed\"))\n";
    }
    static std::string markOk() { return "(mark \"ok\")\n"; }
    static std::string parameterByte() {
        return "(number->string (vector-ref (cadr (gimp-procedural-db-get-data " + std::string(kParameterData) +
               ")) 0))";
    }

    static std::vector<GimpCase> cases() {
        return {
            // First, so that its first call is the session's first.
            {"parameters", opened("disc.png", filtered(kPixels, "cancel.txt") + "(define first " + parameterByte() +
                                                  ")\n(gimp-procedural-db-set-data " + kParameterData +
                                                  " 4 #(240 0 0 0))\n" + filtered(kPixels, "cancel.txt") +
                                                  "(mark (string-append first \" \" " + parameterByte() + "))")},
            {"sample",
             opened("sample.ppm", kClean + filtered(kPixels, "sample.txt") + saved("gimp-sample.png") + markDirty())},
            {"rect", opened("disc.png", selectRect("rectangle", 0, 0) + filtered(kPixels, "rect.txt") +
                                            saved("gimp-rect.png") + markOk())},
            {"layer-mask", opened("disc.png", masked("disc.txt", -1) + "(gimp-layer-remove-mask layer MASK-APPLY)\n" +
                                                  saved("gimp-layer-mask.png") + markOk())},
            {"soft-edge", opened("disc.png", masked("disc.txt", 0) + "(gimp-layer-remove-mask layer MASK-APPLY)\n" +
                                                 saved("gimp-soft-edge.png") + markOk())},
            {"soft-edge-radius", opened("disc.png", masked("disc.txt", 99) + markOk())},
            {"alpha", opened("disc-rgba.png", filtered(kPixels, "disc.txt") + saved("gimp-rgba.png") + markOk())},
            {"ellipse", opened("disc.png", "(gimp-context-set-antialias FALSE)\n" + selectRect("ellipse", 0, 0) +
                                               filtered(kPixels, "rect.txt") + saved("gimp-ellipse.png") +
                                               "(gimp-context-set-foreground '(0 0 0))\n"
                                               "(gimp-drawable-fill layer FILL-FOREGROUND)\n"
                                               "(gimp-drawable-edit-fill layer FILL-WHITE)\n" +
                                               saved("gimp-ellipse-shape.png") + markOk())},
            {"cancel",
             opened("disc.png", kClean + filtered(kPixels, "cancel.txt") + saved("gimp-cancel.png") + markDirty())},
            {"offsets",
             "(let* ((image (car (gimp-image-new 100 80 RGB)))\n"
             "       (layer (car (gimp-file-load-layer RUN-NONINTERACTIVE image " +
                 text("disc.png") +
                 "))))\n"
                 "(gimp-image-insert-layer image layer 0 0)\n(gimp-layer-set-offsets layer 30 20)\n" +
                 selectRect("rectangle", 30, 20) + filtered(kPixels, "rect.txt") + saved("gimp-offsets.png") +
                 markOk() + "(gimp-image-delete image))"},
            {"16-bit", opened("disc.png", "(gimp-image-convert-precision image PRECISION-U16-GAMMA)\n" +
                                              filtered(kPixels, "disc.txt") +
                                              "(gimp-image-convert-precision image PRECISION-U8-GAMMA)\n" +
                                              saved("gimp-16-bit.png") + markOk())},
            {"float-linear", opened("disc.png", "(gimp-image-convert-precision image PRECISION-FLOAT-LINEAR)\n" +
                                                    filtered(kPixels, "disc.txt") +
                                                    "(gimp-image-convert-precision image PRECISION-U8-GAMMA)\n" +
                                                    saved("gimp-float-linear.png") + markOk())},
            {"existing-mask",
             opened("disc.png", "(gimp-layer-add-mask layer (car (gimp-layer-create-mask layer ADD-MASK-WHITE)))\n" +
                                    selectRect("rectangle", 0, 0) + masked("rect.txt", -1) +
                                    "(gimp-layer-remove-mask layer MASK-APPLY)\n" + saved("gimp-existing-mask.png") +
                                    markOk())},
            {"outside", opened("disc.png",
                               "(gimp-image-resize image 200 100 0 0)\n(gimp-image-select-rectangle image "
                               "CHANNEL-OP-REPLACE 100 60 20 20)\n" +
                                   filtered(kPixels, "disc.txt") + markOk())},
            {"too-wide",
             "(let* ((image (car (gimp-image-new 40000 2 RGB)))\n"
             "       (layer (car (gimp-layer-new image 40000 2 RGB-IMAGE \"wide\" 100 LAYER-MODE-NORMAL))))\n"
             "(gimp-image-insert-layer image layer 0 0)\n" +
                 filtered(kPixels, "disc.txt") + markOk() + "(gimp-image-delete image))"},
            {"channel", opened("disc.png",
                               "(define channel (car (gimp-channel-new image 64 48 \"c\" 50 '(0 0 0))))\n"
                               "(gimp-image-insert-channel image channel 0 0)\n"
                               "(plug-in-velmora-mask-extract-layer-mask RUN-NONINTERACTIVE image channel " +
                                   text("disc.txt") + " 0)\n" + markOk())},
            {"interactive-headless",
             opened("disc.png", "(plug-in-velmora-mask-extract RUN-INTERACTIVE image layer \"\")\n" + markOk())},
            {"grey",
             opened("disc.png", "(gimp-image-convert-grayscale image)\n" + filtered(kPixels, "disc.txt") + markOk())},
            {"bad-line", opened("disc.png", filtered(kPixels, "bad.txt") + markOk())},
            {"left-open", opened("disc.png", filtered(kPixels, "open.txt") + saved("gimp-left-open.png") + markOk())},
            {"no-script", opened("disc.png", filtered(kPixels, "") + markOk())},
        };
    }
};

// Pixels equal, counting those that differ.
void expectSameImage(const QImage& actual, const QImage& expected) {
    ASSERT_FALSE(actual.isNull());
    ASSERT_FALSE(expected.isNull());
    ASSERT_EQ(actual.size(), expected.size());
    int differing = 0;
    for (int y = 0; y < actual.height(); ++y)
        for (int x = 0; x < actual.width(); ++x)
            differing += actual.pixel(x, y) != expected.pixel(x, y) ? 1 : 0;
    EXPECT_EQ(differing, 0);
}

TEST_F(GimpPluginTest, ResultsEqualFilterhostsOnTheSameInputAndSession) {
    const struct {
        const char* name;
        const char* gimp;
        const char* filterhost;
    } results[] = {
        {"sample", "gimp-sample.png", "fh-sample.png"},
        {"rect", "gimp-rect.png", "fh-rect.png"},
        {"layer-mask", "gimp-layer-mask.png", "fh-cutout.png"},
        {"alpha", "gimp-rgba.png", "fh-rgba.png"},
        {"soft-edge", "gimp-soft-edge.png", "fh-soft-cutout.png"},
        {"offsets", "gimp-offsets.png", "fh-rect.png"},
        {"16-bit", "gimp-16-bit.png", "fh-disc.png"},
        {"float-linear", "gimp-float-linear.png", "fh-disc.png"},
    };
    for (const auto& result : results) {
        SCOPED_TRACE(result.name);
        EXPECT_NE(session()->marker(result.name), "failed");
        EXPECT_NE(session()->marker(result.name), "missing");
        expectSameImage(image(result.gimp), image(result.filterhost));
    }
    EXPECT_EQ(session()->marker("sample"), "changed");
}

TEST_F(GimpPluginTest, TheMaskGoesInsideTheEllipseOnlyAndCancelChangesNothing) {
    ASSERT_EQ(session()->marker("ellipse"), "ok");
    const QImage result = image("gimp-ellipse.png");
    const QImage shape = image("gimp-ellipse-shape.png");
    const QImage input = image("disc.png");
    const QImage rect = image("fh-rect.png");
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < input.height(); ++y)
        for (int x = 0; x < input.width(); ++x) {
            const int coverage = qRed(shape.pixel(x, y));
            if (coverage == 0) {
                ++outside;
                EXPECT_EQ(result.pixel(x, y), input.pixel(x, y)) << x << ',' << y;
            } else if (coverage == 255) {
                ++inside;
                EXPECT_EQ(result.pixel(x, y), rect.pixel(x, y)) << x << ',' << y;
            }
        }
    EXPECT_GT(inside, 1000);
    EXPECT_GT(outside, 1000);

    EXPECT_EQ(session()->marker("cancel"), "clean");
    expectSameImage(image("gimp-cancel.png"), input);
}

TEST_F(GimpPluginTest, RefusalsAreFilterhostsAndTheImageStays) {
    EXPECT_EQ(session()->marker("grey"), "failed");
    EXPECT_NE(session()->output().find("disc.png: " + greyRefusal().substr(greyRefusal().find(": ") + 2)),
              std::string::npos)
        << greyRefusal();
    // A line that does not parse, and a script that ends with the dialog open, each named by its line.
    const struct {
        std::string line;
        std::string start;
    } scriptProblems[] = {{badLine(), path("bad.txt") + ":3: "}, {leftOpen(), path("open.txt") + ":6: "}};
    for (const auto& problem : scriptProblems) {
        SCOPED_TRACE(problem.line);
        EXPECT_TRUE(problem.line.starts_with(problem.start));
        EXPECT_NE(session()->output().find(problem.line), std::string::npos);
    }
    EXPECT_EQ(session()->marker("bad-line"), "failed");
    EXPECT_EQ(session()->marker("left-open"), "failed");
    // filterhost names the file, GIMP the image.
    EXPECT_NE(session()->output().find("[Untitled]: " + tooWide().substr(tooWide().find(": ") + 2)), std::string::npos)
        << tooWide();
    const struct {
        const char* name;
        const char* message;
    } refusals[] = {
        {"no-script", "disc.png: a call from a script has no one at the dialog"},
        {"outside", "disc.png: the selection does not touch the layer"},
        {"too-wide", "[Untitled]: 40000 x 2 pixels: wider or higher than 32767"},
        {"channel", "disc.png: the drawable is not a layer"},
        {"soft-edge-radius", "disc.png: the soft edge's radius must be -1 (none), 0 (the default) or 1 to 64, not 99"},
        {"interactive-headless", "disc.png: no display to show the dialog on"},
    };
    for (const auto& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        EXPECT_EQ(session()->marker(refusal.name), "failed");
        EXPECT_NE(session()->output().find(refusal.message), std::string::npos);
    }
}

// A mask the layer has already keeps what it holds outside the selection.
TEST_F(GimpPluginTest, AnExistingLayerMaskChangesInsideTheSelectionOnly) {
    ASSERT_EQ(session()->marker("existing-mask"), "ok");
    const QImage result = image("gimp-existing-mask.png");
    const QImage input = image("disc.png");
    const QImage cutout = image("fh-rect-cutout.png");
    ASSERT_EQ(result.size(), input.size());
    const QRect rect(kRect[0], kRect[1], kRect[2], kRect[3]);
    for (int y = 0; y < input.height(); ++y)
        for (int x = 0; x < input.width(); ++x) {
            const QRgb expected = rect.contains(x, y) ? cutout.pixel(x, y) : input.pixel(x, y);
            ASSERT_EQ(result.pixel(x, y), expected) << x << ',' << y;
        }
}

TEST_F(GimpPluginTest, ASecondCallInTheSessionKeepsTheParameterBlock) {
    // 12 after the session's first run; a block the session holds is the next run's, not made again.
    EXPECT_EQ(session()->marker("parameters"), "12 240");
}

}  // namespace
}  // namespace velmora::testing
