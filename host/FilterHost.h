#pragma once

#include "host/DocumentImage.h"
#include "host/LoadedPlugin.h"
#include "pluginapi/FilterRecord.h"

#include <cstdint>
#include <vector>

namespace velmora::host {

// The host's side of the calls: the filter record, the handles it keeps for the plug-in, the data
// slot, and the pixels it hands over for the area being filtered, as an editor serves its filters.
class FilterHost {
public:
    explicit FilterHost(const LoadedPlugin& plugin);
    ~FilterHost();
    FilterHost(const FilterHost&) = delete;
    FilterHost& operator=(const FilterHost&) = delete;

    // One filter run on the area of the document: Parameters on the first run, then Prepare,
    // Start, Continue and Finish. The document holds the result afterwards. The plug-in's result
    // code of the first selector that reported an error, or noErr.
    std::int16_t run(DocumentImage& document, const pluginapi::Rect16& area);
    std::int16_t about();

    // The parameter block's first byte, or -1 when the host keeps none.
    int parameterByte() const;

    // The parameter block's bytes, empty when the host keeps none. An editor that runs each call in
    // a process of its own keeps them between processes and gives them back with
    // keepParameterBlock before the next run, which is then a later run: no Parameters call.
    std::vector<std::uint8_t> parameterBlock() const;
    void keepParameterBlock(const std::vector<std::uint8_t>& bytes);

private:
    static std::int16_t advanceStateThunk();
    std::int16_t advanceState();
    std::int16_t call(std::int16_t selector);
    void offerArea(const pluginapi::Rect16& area);

    const LoadedPlugin& m_plugin;
    pluginapi::FilterRecord m_record;
    std::intptr_t m_dataSlot = 0;
    bool m_parametersAsked = false;
    DocumentImage* m_document = nullptr;
    // The buffers of the request being served, and where its output goes back.
    std::vector<std::uint8_t> m_input;
    std::vector<std::uint8_t> m_output;
    std::size_t m_outputRowBytes = 0;
    pluginapi::Rect16 m_servedOut;
    int m_servedLoPlane = 0;
    int m_servedHiPlane = 0;
    bool m_outputPending = false;
};

}  // namespace velmora::host
