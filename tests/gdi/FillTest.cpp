#include "platform/gdi/Fill.h"
#include "tests/gdi/Canvas.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace velmora::gdi {
namespace {

using test::Canvas;
using test::Pixel;

constexpr Pixel kBackground{7, 7, 7};

struct Ink {
    Pixel colour;
    char mark;
};

// One character per pixel: '.' untouched, an ink's mark for its colour, '?' for anything else.
std::vector<std::string> picture(const Canvas& canvas, std::initializer_list<Ink> inks) {
    std::vector<std::string> rows;
    for (std::int32_t y = 0; y < canvas.height(); ++y) {
        std::string row;
        for (std::int32_t x = 0; x < canvas.width(); ++x) {
            char mark = canvas.at(x, y) == kBackground ? '.' : '?';
            for (const Ink& ink : inks)
                if (canvas.at(x, y) == ink.colour)
                    mark = ink.mark;
            row += mark;
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(FillRect, PaintsTheColourInBlueGreenRedOrderInsideTheBitmapOnly) {
    struct Case {
        Rect rect;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{1, 1, 3, 2}, {"....", ".##.", "...."}},
        {{-5, -5, 2, 2}, {"##..", "##..", "...."}},
        {{2, 1, 9, 9}, {"....", "..##", "..##"}},
        {{3, 1, 1, 3}, {"....", "....", "...."}},
    };
    for (const bool topDown : {true, false})
        for (const Case& c : cases) {
            Canvas canvas(4, 3, topDown);
            canvas.fill(kBackground);
            // The mode is for pens; a fill paints over whatever it finds.
            setROP2(canvas.context(), R2_XORPEN);
            ASSERT_TRUE(fillRect(canvas.context(), c.rect, Brush{rgb(200, 100, 50)}));
            EXPECT_EQ(picture(canvas, {{{50, 100, 200}, '#'}}), c.expected) << "top-down " << topDown;
        }
}

TEST(FillRect, DrawsOnlyIntoColourBitmaps) {
    Canvas indexed(4, 4, true, 8);
    EXPECT_FALSE(fillRect(indexed.context(), {0, 0, 4, 4}, Brush{rgb(1, 2, 3)}));
    EXPECT_EQ(indexed.index(0, 0), 0);
    auto fresh = createCompatibleDC(nullptr);
    EXPECT_FALSE(fillRect(*fresh, {0, 0, 1, 1}, Brush{}));
}

TEST(Draw3dRect, TopLeftEdgesInOneColourBottomRightInTheOther) {
    struct Case {
        const char* name;
        Rect rect;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"box", {1, 0, 5, 3}, {".LLLB.", ".L..B.", ".BBBB.", "......"}},
        {"two-pixel band", {0, 1, 6, 3}, {"......", "LLLLLB", "BBBBBB", "......"}},
        // A line one pixel high keeps its band at rows -1 and 0: only the bottom edge shows.
        {"band above a one-pixel line", {0, -1, 6, 1}, {"BBBBBB", "......", "......", "......"}},
        {"empty", {2, 2, 2, 4}, {"......", "......", "......", "......"}},
    };
    for (const Case& c : cases) {
        Canvas canvas(6, 4);
        canvas.fill(kBackground);
        draw3dRect(canvas.context(), c.rect, rgb(128, 128, 128), rgb(255, 255, 255));
        EXPECT_EQ(picture(canvas, {{{128, 128, 128}, 'L'}, {{255, 255, 255}, 'B'}}), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace velmora::gdi
