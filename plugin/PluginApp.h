#pragma once

#include "dialog/ExtractApp.h"
#include "image/ColorImage.h"
#include "pluginapi/FilterRecord.h"

#include <cstdint>
#include <memory>

namespace velmora {

// The plug-in's one application object: it holds the host's record and data slot for the call in
// progress, the parameter block's value, the last run's working image and, through ExtractApp, the
// editing dialog that every run reuses and the routing of every key to it.
class PluginApp : public ExtractApp {
public:
    // The parameter block's value after construction, and when the host kept no block.
    static constexpr std::int32_t kDefaultParameterValue = 12;

    PluginApp() = default;
    ~PluginApp() override = default;

    // One call of the entry point; the result is written only when a run failed to exchange
    // pixels with the host.
    void dispatch(std::int16_t selector, pluginapi::FilterRecord* record, std::intptr_t* data, std::int16_t* result);

private:
    void attachHost(pluginapi::FilterRecord* record, std::intptr_t* data);
    void showAbout();
    void createParameters();
    void loadParameters();
    void unlockParameters();
    void continueFilter();
    // The splash, then the run. False when pixels could not be exchanged with the host.
    bool startFilter();
    bool runFilter();
    bool requestWholeArea();
    void copyInput();
    void writeOutput(bool mask);

    pluginapi::FilterRecord* m_hostRecord = nullptr;
    std::intptr_t* m_dataSlot = nullptr;
    std::uint8_t* m_parameterBlock = nullptr;
    std::unique_ptr<ColorImage> m_workingImage;
    bool m_cancelled = false;
    std::int32_t m_parameterValue = kDefaultParameterValue;
    std::int32_t m_areaWidth = 0;
    std::int32_t m_areaHeight = 0;
};

}  // namespace velmora
