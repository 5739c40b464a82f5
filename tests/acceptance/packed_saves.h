// Saved games the program wrote in real play, kept gzip'd beside the acceptance tests.
#pragma once
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "shell/game_state.h"

// Named by the build: a compiler cache may give __FILE__ relative to the build directory, and the
// tests that unpack a save run in a directory of their own.
inline const std::filesystem::path kPackedSaves = ZT_PACKED_SAVES;

// Unpacks the gzip'd saved game `name` of the saves folder into the file `to`; false unless it
// held one whole record.
inline bool unpackSave(const std::string& name, const std::string& to) {
    const std::string command = "gzip -dc '" + (kPackedSaves / name).string() + "'";
    FILE* in = popen(command.c_str(), "r");
    if (in == nullptr) return false;
    std::vector<char> bytes(kSavedRecordSize + 1);
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), in);
    const bool whole = pclose(in) == 0 && got == kSavedRecordSize;
    std::ofstream(to, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(got));
    return whole;
}
