#pragma once

#include "UiTestSupport.h"
#include "automation/SessionPlayer.h"
#include "dialog/ExtractApp.h"
#include "image/ColorImage.h"
#include "resources/RegisterResources.h"
#include "tests/tools/DiscScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmora::test {

// A photo-like test image: a textured orange disc of `radius` centred in a blue-grey gradient.
void makeDiscScene(ColorImage& image, std::int32_t width, std::int32_t height, std::int32_t radius);
// The test image at the disc scene's size and radius.
inline void makeDiscScene(ColorImage& image) {
    makeDiscScene(image, testing::kDiscWidth, testing::kDiscHeight, testing::kDiscRadius);
}

// Byte 0 of every pixel, row by row: the mask's value.
std::vector<std::uint8_t> maskBytes(const ColorImage& mask);

// Every byte of the raster's pixels, row by row.
std::vector<std::uint8_t> bytesOf(const Raster& raster);

// Intersection over union of the mask's object with the disc of makeDiscScene.
double discOverlap(const ColorImage& mask, std::int32_t radius);

// What a test sees of an open editing dialog, and a player to act on it as the user does.
class DialogSession {
public:
    explicit DialogSession(ExtractDialog& dialog) : m_dialog(dialog), m_player(dialog) {}

    ExtractDialog& dialog() { return m_dialog; }
    // Plays script lines; a problem fails the test.
    void play(const std::string& script);
    bool enabled(int id) const;
    bool checked(int id) const;
    std::string text(int id) const;
    int selection(int id) const;

private:
    ExtractDialog& m_dialog;
    automation::SessionPlayer m_player;
};

// One run of the dialog on `image`: `during` runs once the dialog is open; a dialog it leaves open
// is cancelled. True when the run ended with OK (the mask is then in `image`).
bool runDialog(ExtractApp& app, ColorImage& image, const std::function<void(DialogSession&)>& during);

// A test of the editing dialog: the toolkit and the resources once for the suite, and the app with
// the image it runs on, the disc scene unless the test makes another. `Base` is ::testing::Test or
// a parameterised test.
template <typename Base = ::testing::Test>
class DiscDialogTest : public Base {
protected:
    static void SetUpTestSuite() {
        ui::test::startGui();
        res::registerResources();
    }
    void SetUp() override { makeDiscScene(image); }

    ColorImage image;
    ExtractApp app;
};

}  // namespace velmora::test
