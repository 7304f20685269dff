#include "plugin/PluginApp.h"

#include "plugin/AboutDialog.h"

namespace velmora {

using namespace pluginapi;

void PluginApp::dispatch(std::int16_t selector, FilterRecord* record, std::intptr_t* data, std::int16_t* result) {
    attachHost(record, data);
    bool ok = true;
    switch (selector) {
    case filterSelectorAbout: showAbout(); break;
    case filterSelectorParameters: createParameters(); break;
    case filterSelectorPrepare: loadParameters(); break;
    case filterSelectorStart: ok = startFilter(); break;
    case filterSelectorContinue: continueFilter(); break;
    case filterSelectorFinish:
    default: break;
    }
    unlockParameters();
    // NOTE: a cancelled run is a success; only a run that could not exchange pixels says otherwise.
    if (!ok && result != nullptr)
        *result = filterRunFailed;
}

void PluginApp::attachHost(FilterRecord* record, std::intptr_t* data) {
    m_hostRecord = record;
    m_dataSlot = data;
}

void PluginApp::showAbout() {
    AboutDialog about;
    about.doModal();
}

void PluginApp::createParameters() {
    if (m_dataSlot == nullptr || *m_dataSlot != 0 || m_hostRecord == nullptr || m_hostRecord->handleProcs == nullptr)
        return;
    const HandleProcs& procs = *m_hostRecord->handleProcs;
    const Handle handle = procs.newProc(4);
    if (handle == 0)
        return;
    m_parameterBlock = procs.lockProc(handle, true);
    *m_dataSlot = handle;
    if (m_parameterBlock != nullptr)
        m_parameterBlock[0] = static_cast<std::uint8_t>(m_parameterValue & 0xFF);
}

// A host that kept no block (no Parameters call yet) gets the default.
void PluginApp::loadParameters() {
    if (m_dataSlot == nullptr || *m_dataSlot == 0 || m_hostRecord == nullptr || m_hostRecord->handleProcs == nullptr) {
        m_parameterValue = kDefaultParameterValue;
        return;
    }
    m_parameterBlock = m_hostRecord->handleProcs->lockProc(*m_dataSlot, true);
    if (m_parameterBlock != nullptr)
        m_parameterValue = static_cast<std::int8_t>(m_parameterBlock[0]);
}

void PluginApp::unlockParameters() {
    if (m_dataSlot != nullptr && *m_dataSlot != 0 && m_hostRecord != nullptr && m_hostRecord->handleProcs != nullptr)
        m_hostRecord->handleProcs->unlockProc(*m_dataSlot);
}

void PluginApp::continueFilter() {
    if (m_hostRecord == nullptr)
        return;
    m_hostRecord->inRect = {};
    m_hostRecord->outRect = {};
    m_hostRecord->maskRect = {};
}

}  // namespace velmora
