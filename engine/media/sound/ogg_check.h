// A check of an OGG file's container without decoding it, so it costs little at start-up and
// suits sounds that are streamed or decoded at their first use.
#pragma once

#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace engine::media {

/// What is wrong with the OGG bytes, or nullopt when they are a whole Vorbis stream: pages one
/// after another from the first byte, each with a good checksum, the first holding the Vorbis
/// identification header and the last marked as the end of the stream (a truncated file has no
/// such page).
std::optional<std::string> checkOggBytes(std::span<const unsigned char> bytes);

/// The same for a file; a missing or unreadable file is a fault too.
std::optional<std::string> checkOggFile(const std::filesystem::path& file);

}  // namespace engine::media
