#pragma once

#include "automation/SessionPlayer.h"
#include "dialog/ExtractApp.h"
#include "image/ColorImage.h"

#include <functional>
#include <string>
#include <vector>

namespace velmora::test {

// A photo-like test image: a textured orange disc of `radius` centred in a blue-grey gradient.
void makeDiscScene(ColorImage& image, std::int32_t width, std::int32_t height, std::int32_t radius);

// Script points along the circle of `radius` around the image centre, closing where they began.
std::string ringPoints(std::int32_t width, std::int32_t height, std::int32_t radius);

// Byte 0 of every pixel, row by row: the mask's value.
std::vector<std::uint8_t> maskBytes(const ColorImage& mask);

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

}  // namespace velmora::test
