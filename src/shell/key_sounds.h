#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/key_table.h"

namespace cenke {

// The five key sounds, synthesized at first use and kept in memory as complete RIFF WAVE
// files (uncompressed PCM) in the sizes and formats of the calculator's sound table.
const std::vector<std::uint8_t>& keySoundWave(KeySound sound);

struct WaveInfo {
    bool valid = false;
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    std::size_t dataOffset = 0;
    std::size_t dataSize = 0;
};

// Reads the format and the sample data's place from a RIFF WAVE file.
WaveInfo readWaveInfo(const std::vector<std::uint8_t>& file);

}  // namespace cenke
