/*
 * Synthesizes each key sound from a table of decaying sine waves into a complete WAVE file in
 * memory, and parses such files back to find their format and samples. On the first request for a
 * sound, keySoundWave passes its design to synthesize, which writes the headers and then asks
 * sampleAt for each frame and channel. The byte counts in the table fix both the header fields and
 * the number of frames, so they must agree with each other. Numbers are stored low byte first, as
 * WAVE requires, and the put and read helpers must stay in step.
 */
#include "shell/key_sounds.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>

namespace cenke {

namespace {

constexpr double kPi = 3.14159265358979323846;

// One sine wave that is silent until `start` and then fades by exp(-decay * time): with decay 7 it
// is down to about 37% after 1/7 second.
struct Partial {
    double frequency;
    double amplitude;
    double decay;  // per second
    double start;  // seconds
};

// dataBytes sets the length: the selector's 80764 bytes at 4 bytes a frame are 20191 frames, about
// 0.92 s at 22050 Hz. It should be a whole number of frames, since synthesize drops a remainder
// but still declares it in the header.
struct SoundDesign {
    int sampleRate;
    int channels;
    int bitsPerSample;
    std::size_t dataBytes;
    std::size_t fileBytes;  // with an INFO chunk that names the program
    std::vector<Partial> partials;
};

const SoundDesign& design(KeySound sound) {
    // In the order of KeySound.
    static const std::array<SoundDesign, 5> designs = {{
        // function-key: a firm click with a short ring
        {22050,
         1,
         16,
         12290,
         12410,
         {{1850, 0.45, 28, 0}, {3700, 0.18, 60, 0}, {920, 0.25, 18, 0}}},
        // digit-key: a light tick
        {22050, 1, 16, 4610, 4730, {{2600, 0.42, 55, 0}, {5200, 0.15, 90, 0}}},
        // clear-key: two falling tones
        {11025, 1, 8, 7696, 7740, {{880, 0.40, 7, 0}, {660, 0.40, 6, 0.12}}},
        // selector: a rising three-note chime, wider in stereo
        {22050,
         2,
         16,
         80764,
         80856,
         {{659.25, 0.28, 4.5, 0}, {880, 0.26, 4.5, 0.12}, {1318.5, 0.22, 5, 0.24}}},
        // window: a soft low chime
        {11025, 1, 16, 7104, 7148, {{523.25, 0.35, 10, 0}, {784, 0.20, 12, 0.03}}},
    }};
    return designs[static_cast<std::size_t>(sound)];
}

void putText(std::vector<std::uint8_t>& out, std::string_view text) {
    out.insert(out.end(), text.begin(), text.end());
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// Adds up the partials sounding at time t, in seconds, for one channel, and returns a value from
// -1 to 1. The loudest design's amplitudes sum to 0.88, so the clamp matters only if louder ones
// are added.
double sampleAt(const SoundDesign& d, double t, int channel) {
    double value = 0.0;
    for (std::size_t i = 0; i < d.partials.size(); ++i) {
        const Partial& p = d.partials[i];
        if (t < p.start) continue;
        const double local = t - p.start;
        // Stereo: alternate partials lean left and right.
        double pan = 1.0;
        // Even partials are full on channel 0 and at 0.6 on channel 1, odd ones the reverse.
        if (d.channels == 2) pan = ((i % 2 == 0) == (channel == 0)) ? 1.0 : 0.6;
        value += pan * p.amplitude * std::exp(-p.decay * local) *
                 std::sin(2 * kPi * p.frequency * local);
    }
    // A few milliseconds of fade-in and fade-out keep the ends free of clicks.
    const double total =
        static_cast<double>(d.dataBytes) / (d.channels * (d.bitsPerSample / 8)) / d.sampleRate;
    // The smallest ramp wins: at t = 0.0015 the fade-in gives 0.5, and 0.002 s before the end the
    // fade-out gives 0.5 as well.
    const double edge = std::min({1.0, t / 0.003, (total - t) / 0.004});
    return std::clamp(value * std::max(0.0, edge), -1.0, 1.0);
}

std::vector<std::uint8_t> synthesize(const SoundDesign& d) {
    // 44 bytes are the RIFF, format and data headers. The function key has 12410 - 12290 - 44 = 76
    // bytes left for the INFO chunk, the clear key 0 and so no chunk. The subtraction is unsigned,
    // so fileBytes must be at least dataBytes + 44.
    const std::size_t infoBytes = d.fileBytes - d.dataBytes - 44;
    std::vector<std::uint8_t> out;
    out.reserve(d.fileBytes);
    putText(out, "RIFF");
    put32(out, static_cast<std::uint32_t>(d.fileBytes - 8));
    putText(out, "WAVE");
    putText(out, "fmt ");
    put32(out, 16);
    put16(out, 1);
    put16(out, static_cast<std::uint16_t>(d.channels));
    put32(out, static_cast<std::uint32_t>(d.sampleRate));
    const int blockAlign = d.channels * d.bitsPerSample / 8;
    put32(out, static_cast<std::uint32_t>(d.sampleRate * blockAlign));
    put16(out, static_cast<std::uint16_t>(blockAlign));
    put16(out, static_cast<std::uint16_t>(d.bitsPerSample));
    if (infoBytes >= 20) {
        // LIST/INFO/ISFT: the software that made the sound, NUL-padded to the chunk's size.
        putText(out, "LIST");
        put32(out, static_cast<std::uint32_t>(infoBytes - 8));
        putText(out, "INFO");
        putText(out, "ISFT");
        // 20 bytes go to the LIST header, the INFO tag and the ISFT header. The selector keeps 48
        // - 20 = 28, so the 26-character text gets two NULs; a longer text would be cut.
        const std::size_t textBytes = infoBytes - 20;
        put32(out, static_cast<std::uint32_t>(textBytes));
        std::string text = "CenKe calculator key sound";
        text.resize(textBytes, '\0');
        putText(out, text);
    }
    putText(out, "data");
    put32(out, static_cast<std::uint32_t>(d.dataBytes));
    const std::size_t frames = d.dataBytes / static_cast<std::size_t>(blockAlign);
    for (std::size_t f = 0; f < frames; ++f) {
        const double t = static_cast<double>(f) / d.sampleRate;
        for (int c = 0; c < d.channels; ++c) {
            const double v = sampleAt(d, t, c);
            // 8-bit WAVE samples are unsigned around 128, so -1, 0 and 1 become 1, 128 and 255;
            // 16-bit ones are signed around 0.
            if (d.bitsPerSample == 8) {
                out.push_back(static_cast<std::uint8_t>(std::lround(128 + 127 * v)));
            } else {
                put16(out, static_cast<std::uint16_t>(
                               static_cast<std::int16_t>(std::lround(32767 * v))));
            }
        }
    }
    return out;
}

// Does no bounds check of its own; the caller makes sure that four bytes are there.
std::uint32_t read32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) |
           (static_cast<std::uint32_t>(b[at + 3]) << 24);
}

std::uint16_t read16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

bool tagAt(const std::vector<std::uint8_t>& b, std::size_t at, const char* tag) {
    return at + 4 <= b.size() && std::memcmp(b.data() + at, tag, 4) == 0;
}

}  // namespace

// A finished wave is never empty, so each sound is made once, and its bytes stay in place for
// later playback.
const std::vector<std::uint8_t>& keySoundWave(KeySound sound) {
    static std::array<std::vector<std::uint8_t>, 5> cache;
    auto& wave = cache[static_cast<std::size_t>(sound)];
    if (wave.empty()) wave = synthesize(design(sound));
    return wave;
}

// Walks the chunks from offset 12 and stops at the first data chunk. The result is valid only if a
// PCM format chunk came before it and the declared samples fit in the file.
WaveInfo readWaveInfo(const std::vector<std::uint8_t>& file) {
    WaveInfo info;
    if (!tagAt(file, 0, "RIFF") || !tagAt(file, 8, "WAVE")) return info;
    bool haveFormat = false;
    for (std::size_t at = 12; at + 8 <= file.size();) {
        const std::size_t size = read32(file, at + 4);
        if (tagAt(file, at, "fmt ") && size >= 16 && at + 24 <= file.size()) {
            haveFormat = read16(file, at + 8) == 1;
            info.channels = read16(file, at + 10);
            info.sampleRate = static_cast<int>(read32(file, at + 12));
            info.bitsPerSample = read16(file, at + 22);
        } else if (tagAt(file, at, "data")) {
            info.dataOffset = at + 8;
            info.dataSize = size;
            info.valid = haveFormat && at + 8 + size <= file.size();
            return info;
        }
        // Chunks start at even offsets, so an odd size has a padding byte: size 5 moves on by 14.
        at += 8 + size + (size % 2);
    }
    return info;
}

}  // namespace cenke
