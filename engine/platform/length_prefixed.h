// The length-prefixed text file: a 16-bit big-endian byte count, then that many bytes of UTF-8.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/storage.h"

namespace engine::platform {

/// The longest text the form can hold, in bytes.
inline constexpr size_t kMaxLengthPrefixedBytes = 65535;

/// The file's bytes for `text`, or nullopt when the text is longer than 65,535 bytes.
std::optional<std::vector<uint8_t>> encodeLengthPrefixed(std::string_view text);

/// The text of a file's bytes, or nullopt ("no text") when there are fewer bytes than the length
/// field says (an empty file too). Bytes after the text are ignored.
std::optional<std::string> decodeLengthPrefixed(std::span<const uint8_t> bytes);

/// Reads a length-prefixed file: a missing file is the empty text; a refused name, an unreadable
/// file or a short one is nullopt ("no text").
std::optional<std::string> readLengthPrefixedFile(StoragePlace place, std::string_view relative);

/// Replaces the file atomically (creating folders). A text over 65,535 bytes is refused and the
/// old file kept; returns false then, and when the write fails.
bool writeLengthPrefixedFile(StoragePlace place, std::string_view relative, std::string_view text);

}  // namespace engine::platform
