// RIFF WAVE files: PCM, mono, 11,025 samples a second.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

constexpr int kRate = 11025;

// Samples in [-1, 1] as 8-bit unsigned (silence 128) or 16-bit signed
// little-endian; one fmt chunk of 16 bytes, one data chunk, and a pad byte
// after a data chunk of odd length.
std::vector<uint8_t> Wave(const std::vector<double>& samples, int bits);
bool SaveWave(const std::string& path, const std::vector<double>& samples, int bits);
