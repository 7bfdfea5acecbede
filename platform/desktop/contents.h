#pragma once

// The list of the files that the game ships, as the baker writes it down and the game checks them by. Header
// only, so that the baker needs nothing more of the game.

#include <cstdint>
#include <cstring>
#include <string_view>

namespace platform {

/// Each name, with its size in bytes and, in hexadecimal, its fingerprint.
constexpr const char* contentsFile = "contents.json";

/// Tells a file's bytes from others of the same length, to find a copy that was damaged: FNV-1a, eight bytes
/// at a time, with each step folded so that every bit of the input reaches every bit of the result. Not proof
/// against a file made to match on purpose.
inline uint64_t fingerprint(std::string_view bytes) {
    constexpr uint64_t prime = 0x100000001b3;
    uint64_t hash = 0xcbf29ce484222325;
    const auto step = [&](uint64_t word) {
        hash = (hash ^ word) * prime;
        hash ^= hash >> 29;
    };
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= bytes.size(); at += sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, sizeof word);
        step(word);
    }
    for (; at < bytes.size(); ++at) step(uint8_t(bytes[at]));
    return hash;
}

}  // namespace platform
