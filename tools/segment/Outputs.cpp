#include "tools/segment/Outputs.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/OutputChecks.h"
#include "tools/netpbm/Netpbm.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace velmora::tool {

namespace {

using files::AtomicFile;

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

std::vector<files::NamedOutput> outputsOf(const Options& options) {
    std::vector<files::NamedOutput> outputs;
    for (const auto& [path, option] :
         {std::pair{&options.strengthsPath, "--strengths"}, std::pair{&options.labelsPath, "--labels"},
          std::pair{&options.maskPath, "--mask"}})
        if (!path->empty())
            outputs.push_back({*path, option});
    return outputs;
}

}  // namespace

bool checkOutputPaths(const Options& options, std::string& error) {
    const std::vector<files::NamedOutput> outputs = outputsOf(options);
    return files::checkOutputNames(outputs, {options.imagePath, options.marksPath, options.opsPath}, error) &&
           files::checkOutputPlaces(outputs, error);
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
    std::vector<AtomicFile*> all;
    for (const auto& file : files)
        all.push_back(file.get());
    return files::commitTogether(all, error);
}

}  // namespace velmora::tool
