#include "tools/segment/Outputs.h"

#include "tools/netpbm/AtomicFile.h"
#include "tools/netpbm/Netpbm.h"
#include "platform/text/Printable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <filesystem>
#include <memory>
#include <vector>

namespace velmora::tool {

namespace {

namespace fs = std::filesystem;
using netpbm::AtomicFile;

// Rows of float64 little-endian, whatever the machine's byte order.
bool writeStrengths(AtomicFile& file, const Grid& strength, std::string& error) {
    const auto width = static_cast<std::size_t>(strength.width);
    std::vector<std::uint8_t> row(width * sizeof(double));
    for (std::int32_t y = 0; y < strength.height; ++y) {
        std::memcpy(row.data(), strength.rows[y], row.size());
        if constexpr (std::endian::native == std::endian::big) {
            for (std::size_t x = 0; x < width; ++x)
                std::reverse(row.begin() + static_cast<std::ptrdiff_t>(x * 8),
                             row.begin() + static_cast<std::ptrdiff_t>(x * 8 + 8));
        }
        if (!file.write(row.data(), row.size(), error))
            return false;
    }
    return true;
}

bool writeLabels(AtomicFile& file, const Raster& labels, std::string& error) {
    const std::string header = netpbm::headerText(1, labels.width, labels.height);
    if (!file.write(header.data(), header.size(), error))
        return false;
    for (std::int32_t y = 0; y < labels.height; ++y)
        if (!file.write(labels.rows[y], static_cast<std::size_t>(labels.width), error))
            return false;
    return true;
}

bool writeMask(AtomicFile& file, const Grid& strength, std::string& error) {
    const std::string header = netpbm::headerText(1, strength.width, strength.height);
    if (!file.write(header.data(), header.size(), error))
        return false;
    std::vector<std::uint8_t> row(static_cast<std::size_t>(strength.width));
    for (std::int32_t y = 0; y < strength.height; ++y) {
        const auto* values = reinterpret_cast<const double*>(strength.rows[y]);
        for (std::size_t x = 0; x < row.size(); ++x)
            row[x] = values[x] > 0.0 ? 255 : 0;  // a NaN is not greater than 0: background
        if (!file.write(row.data(), row.size(), error))
            return false;
    }
    return true;
}

struct Output {
    const std::string* path;
    const char* option;
};

std::array<Output, 3> outputsOf(const Options& options) {
    return {{{&options.strengthsPath, "--strengths"},
             {&options.labelsPath, "--labels"},
             {&options.maskPath, "--mask"}}};
}

}  // namespace

bool checkOutputPaths(const Options& options, std::string& error) {
    const auto outputs = outputsOf(options);
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const std::string& path = *outputs[i].path;
        if (path.empty())
            continue;
        std::error_code code;
        const fs::path target(path);
        const fs::file_status status = fs::status(target, code);
        if (fs::is_directory(status)) {
            error = text::printable(path) + ": is a folder";
            return false;
        }
        // The rename that puts an output in place would replace a device or pipe, not write to it.
        if (fs::exists(status) && !fs::is_regular_file(status)) {
            error = text::printable(path) + ": is not a regular file";
            return false;
        }
        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        if (!fs::is_directory(folder, code)) {
            error = text::printable(path) + ": folder '" + text::printable(folder.string()) + "' does not exist";
            return false;
        }
        for (std::size_t j = 0; j < i; ++j) {
            const std::string& earlier = *outputs[j].path;
            if (!earlier.empty() && target.lexically_normal() == fs::path(earlier).lexically_normal()) {
                error = text::printable(path) + ": named by both " + outputs[j].option + " and " + outputs[i].option;
                return false;
            }
        }
    }
    return true;
}

bool writeOutputs(const Options& options, const Segmenter& engine, const Raster& labels, std::string& error) {
    std::vector<std::unique_ptr<AtomicFile>> files;
    auto begin = [&](const std::string& path) -> AtomicFile* {
        files.push_back(std::make_unique<AtomicFile>());
        return files.back()->open(path, error) ? files.back().get() : nullptr;
    };

    if (!options.strengthsPath.empty()) {
        AtomicFile* file = begin(options.strengthsPath);
        if (file == nullptr || !writeStrengths(*file, engine.strength(), error))
            return false;
    }
    if (!options.labelsPath.empty()) {
        AtomicFile* file = begin(options.labelsPath);
        if (file == nullptr || !writeLabels(*file, labels, error))
            return false;
    }
    if (!options.maskPath.empty()) {
        AtomicFile* file = begin(options.maskPath);
        if (file == nullptr || !writeMask(*file, engine.strength(), error))
            return false;
    }
    // Closing first catches every delayed write error before any target is replaced.
    for (const auto& file : files)
        if (!file->close(error))
            return false;
    for (const auto& file : files)
        if (!file->commit(error))
            return false;
    return true;
}

}  // namespace velmora::tool
