#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine::frontend {

// Writes 8-bit RGB pixels (rows top first) atomically: a JPEG for ".jpg" and ".jpeg" paths,
// else a PNG. False (logged) on failure.
bool WriteImageFile(const std::string& path, int width, int height, const std::vector<uint8_t>& rgb);

}  // namespace engine::frontend
