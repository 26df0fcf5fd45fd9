/*
 * Checks the row spans of rounded window outlines, how the stacked windows follow whichever one
 * was moved, and the built-in key sounds. The stack test is a chain: the geometry led by the
 * keypad is handed on to the display's move, and that result to the title's, so a wrong number
 * early on upsets the later ones. The sound tests parse each wave with readWaveInfo and then rely
 * on the offset and size it returned to walk the samples.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "shell/key_sounds.h"
#include "kit/round_region.h"
#include "shell/stack_geometry.h"

namespace cenke {
namespace {

TEST(RoundRegion, SquareCornersKeepEveryRow) {
    const auto spans = roundRectSpans({0, 0, 233, 54, 0, 0});
    ASSERT_EQ(spans.size(), 54u);
    for (const Span& s : spans) {
        EXPECT_EQ(s.x0, 0);
        EXPECT_EQ(s.x1, 233);
    }
}

TEST(RoundRegion, RightAndBottomAreExclusiveAndCornersAreCut) {
    const auto spans = roundRectSpans({0, 0, 233, 116, 13, 13});
    ASSERT_EQ(spans.size(), 116u);
    EXPECT_EQ(spans.front().y, 0);
    EXPECT_EQ(spans.back().y, 115);
    EXPECT_GT(spans.front().x0, 2);  // top row cut at both corners
    // The cut is equally wide at both ends of the row: x1 is exclusive, so 233 - x1 is the number
    // of pixels missing on the right.
    EXPECT_EQ(spans.front().x0, 233 - spans.front().x1);
    EXPECT_EQ(spans[58].x0, 0);  // middle rows full width
    EXPECT_EQ(spans[58].x1, 233);
    EXPECT_EQ(spans.front(), (Span{0, spans.back().x0, spans.back().x1}));
    for (std::size_t i = 1; i < 7; ++i) EXPECT_LE(spans[i].x0, spans[i - 1].x0);
}

TEST(RoundRegion, AnOutlineAboveTheWindowRoundsOnlyTheLowerCorners) {
    const auto spans = roundRectSpans({0, -7, 233, 296, 13, 13});
    EXPECT_EQ(spans.front().y, -7);
    // Row 0, the window's first row, is already past the upper corner.
    EXPECT_EQ(spans[7].y, 0);
    EXPECT_EQ(spans[7].x0, 0);
    EXPECT_GT(spans.back().x0, 0);
}

TEST(StackGeometry, EveryLeaderBringsTheOthersAlong) {
    // Only the keypad's place counts here; the other windows bring just their sizes. The display
    // ends flush with the keypad's right edge, 500 + 232 - 261 = 471, and stands on it, 400 - 53 =
    // 347. The settings start 2 pixels past the keypad, 500 + 232 + 2 = 734.
    const StackGeometry moved{
        {500, 400, 232, 295}, {0, 0, 261, 53}, {0, 0, 232, 17}, {0, 0, 232, 365}, {}, false,
        Side::Right};
    const StackGeometry k = followKeypad(moved);
    EXPECT_EQ(k.display, (Rect{471, 347, 261, 53}));
    EXPECT_EQ(k.title, (Rect{500, 330, 232, 17}));
    EXPECT_EQ(k.settings, (Rect{734, 330, 232, 365}));

    StackGeometry fromDisplay = k;
    fromDisplay.display = {100, 100, 261, 53};
    // The offset, 471 - 500 = -29, comes from k because fromDisplay has already moved; it puts the
    // keypad at 100 + 29 = 129.
    const StackGeometry d = followDisplay(fromDisplay, k.display.left - k.keypad.left);
    EXPECT_EQ(d.keypad, (Rect{129, 153, 232, 295}));
    EXPECT_EQ(d.title, (Rect{129, 83, 232, 17}));
    EXPECT_EQ(d.settings.left, 363);
    EXPECT_EQ(d.settings.top, 83);

    StackGeometry fromTitle = d;
    fromTitle.title = {10, 20, 232, 17};
    const StackGeometry t = followTitle(fromTitle);
    EXPECT_EQ(t.display, (Rect{-19, 37, 261, 53}));
    EXPECT_EQ(t.keypad, (Rect{10, 90, 232, 295}));
    EXPECT_EQ(t.settings.left, 244);
    EXPECT_EQ(t.settings.top, 20);
}

TEST(KeySounds, HaveTheFormatsAndSizesOfTheSoundTable) {
    const struct {
        KeySound sound;
        std::size_t fileBytes;
        int rate;
        int channels;
        int bits;
        std::size_t dataBytes;
    } cases[] = {
        {KeySound::Function, 12410, 22050, 1, 16, 12290},
        {KeySound::Digit, 4730, 22050, 1, 16, 4610},
        {KeySound::Clear, 7740, 11025, 1, 8, 7696},
        {KeySound::Window, 7148, 11025, 1, 16, 7104},
        {KeySound::Selector, 80856, 22050, 2, 16, 80764},
    };
    for (const auto& c : cases) {
        const auto& wave = keySoundWave(c.sound);
        EXPECT_EQ(wave.size(), c.fileBytes);
        const WaveInfo info = readWaveInfo(wave);
        ASSERT_TRUE(info.valid);
        EXPECT_EQ(info.sampleRate, c.rate);
        EXPECT_EQ(info.channels, c.channels);
        EXPECT_EQ(info.bitsPerSample, c.bits);
        EXPECT_EQ(info.dataSize, c.dataBytes);
        EXPECT_EQ(info.dataOffset + info.dataSize, wave.size());
        // Audible: the loudest sample reaches a fifth of full scale.
        double peak = 0;
        // Steps by one sample, taking stereo channels in turn. The bound i + 1 keeps the two-byte
        // read inside the wave.
        for (std::size_t i = info.dataOffset; i + 1 < wave.size(); i += c.bits / 8) {
            // 8-bit samples are unsigned around 128, 16-bit ones signed with the low byte first;
            // both are scaled to -1..1.
            const double v =
                c.bits == 8 ? (wave[i] - 128) / 128.0
                            : static_cast<std::int16_t>(wave[i] | (wave[i + 1] << 8)) / 32768.0;
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_GT(peak, 0.2) << static_cast<int>(c.sound);
    }
}

TEST(KeySounds, BrokenFilesAreRecognised) {
    std::vector<std::uint8_t> wave = keySoundWave(KeySound::Digit);
    // The samples start at byte 4730 - 4610 = 120, so the cut falls before them.
    wave.resize(100);
    EXPECT_FALSE(readWaveInfo(wave).valid);
    EXPECT_FALSE(readWaveInfo({'R', 'I', 'F', 'F'}).valid);
}

}  // namespace
}  // namespace cenke
