#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "app/replay/ReplayRecording.h"

namespace cf {

// The bytes of a replay file (docs/replays.md): a signature and format version, then blocks,
// each a type byte, a 32-bit length, the payload and a CRC-32 of the three. First comes the
// header block, then event blocks, each covering the frames up to a count, and last an end
// block with the run's final frame. A file is written block by block, so a run that stops
// unawares leaves a readable file without the end block.
namespace ReplayFormat {

inline constexpr std::uint16_t FORMAT_VERSION = 1;
inline constexpr std::uint64_t MAX_FRAME = 1'000'000'000'000;  // as --frames
inline constexpr std::size_t MAX_BLOCK_BYTES = 16 * 1024 * 1024;

// The signature and format version: the file's first bytes.
std::string FileStart();
std::string HeaderBlock(const ReplayHeader& header);
// The events of frames up to `coveredFrame`, at or after the previous block's.
std::string EventsBlock(std::uint64_t coveredFrame, std::span<const ReplayEvent> events);
std::string EndBlock(std::uint64_t lastFrame);
// A block of `type` around `payload`, with its length and checksum.
std::string Block(char type, std::string_view payload);

// The recording in `bytes`, or why it is refused: a message naming `fileName` and the byte and
// block where the fault lies.
std::variant<ReplayRecording, std::string> Read(std::string_view bytes, std::string_view fileName);

}  // namespace ReplayFormat
}  // namespace cf
