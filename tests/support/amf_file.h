// Reading a saved file as the game wrote it, straight from the disk.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/storage/amf3.h"

namespace testsupport {

// The object an AMF file holds; null when the file is missing or does not decode.
inline amf3::ObjectPtr readAmfFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return nullptr;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto r = amf3::decode(bytes);
    return r ? r.value->asObject() : nullptr;
}

}  // namespace testsupport
