// The real module, loaded in process and called by hand, selector by selector.

#include "UiTestSupport.h"

#include "automation/ModalScript.h"
#include "host/DocumentImage.h"
#include "host/FilterHost.h"
#include "host/LoadedPlugin.h"
#include "pluginapi/FilterRecord.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <variant>
#include <memory>
#include <vector>

namespace velmora {
namespace {

using namespace pluginapi;

// A host's handle services that count what the plug-in does with them.
struct HandleJournal {
    std::map<Handle, std::vector<std::uint8_t>> blocks;
    int created = 0;
    int locks = 0;
    int unlocks = 0;
};
HandleJournal journal;

Handle newBlock(std::int32_t size) {
    ++journal.created;
    const Handle handle = 0x100 + static_cast<Handle>(journal.blocks.size()) * 0x10;
    journal.blocks[handle].assign(static_cast<std::size_t>(size), 0xAA);
    return handle;
}
void disposeBlock(Handle handle) { journal.blocks.erase(handle); }
std::uint8_t* lockBlock(Handle handle, bool) {
    ++journal.locks;
    return journal.blocks.at(handle).data();
}
void unlockBlock(Handle) { ++journal.unlocks; }
constexpr HandleProcs kProcs{newBlock, disposeBlock, lockBlock, unlockBlock};

std::chrono::steady_clock::time_point startCalled;
std::chrono::steady_clock::duration firstRequestAfter{};
std::int16_t failingAdvanceState() {
    firstRequestAfter = std::chrono::steady_clock::now() - startCalled;
    return -108;
}

class PluginSelectorsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ui::test::startGui();
        std::string problem;
        plugin = host::LoadedPlugin::load(VELMORA_PLUGIN_MODULE, "PluginMain", problem).release();
        ASSERT_NE(plugin, nullptr) << problem;
    }
    void SetUp() override {
        journal = {};
        record.handleProcs = &kProcs;
    }

    std::int16_t call(std::int16_t selector) {
        std::int16_t result = noErr;
        plugin->call(selector, record, slot, result);
        return result;
    }

    static host::LoadedPlugin* plugin;
    FilterRecord record;
    std::intptr_t slot = 0;
};

host::LoadedPlugin* PluginSelectorsTest::plugin = nullptr;

TEST_F(PluginSelectorsTest, ParametersMakesOneBlockThatPrepareReadsBack) {
    EXPECT_EQ(call(filterSelectorParameters), noErr);
    ASSERT_NE(slot, 0);
    EXPECT_EQ(journal.created, 1);
    std::vector<std::uint8_t>& block = journal.blocks.at(slot);
    ASSERT_EQ(block.size(), 4u);
    EXPECT_EQ(block[0], 12);
    EXPECT_EQ(block[1], 0xAA) << "bytes 1 to 3 are never written";
    // A second Parameters leaves the block alone, even when it holds another value.
    block[0] = 0xF0;
    call(filterSelectorParameters);
    EXPECT_EQ(journal.created, 1);
    EXPECT_EQ(block[0], 0xF0);
    // Prepare loads 0xF0 (as -16); a Parameters on an empty slot writes it back.
    call(filterSelectorPrepare);
    std::intptr_t kept = slot;
    slot = 0;
    call(filterSelectorParameters);
    EXPECT_NE(slot, kept);
    EXPECT_EQ(journal.blocks.at(slot)[0], 0xF0);
    // Prepare without a block takes the default again.
    slot = 0;
    call(filterSelectorPrepare);
    call(filterSelectorParameters);
    EXPECT_EQ(journal.blocks.at(slot)[0], 12);
}

TEST_F(PluginSelectorsTest, EverySelectorEndsByUnlockingTheBlock) {
    call(filterSelectorParameters);
    for (const std::int16_t selector :
         {std::int16_t{5}, std::int16_t{4}, std::int16_t{6}, std::int16_t{-1}, std::int16_t{99}}) {
        const int before = journal.unlocks;
        EXPECT_EQ(call(selector), noErr) << selector;
        EXPECT_EQ(journal.unlocks, before + 1) << selector;
    }
    record.inRect = {1, 2, 3, 4};
    call(filterSelectorContinue);
    EXPECT_EQ(record.inRect.right, 0) << "Continue asks for nothing more";
    const int before = journal.unlocks;
    slot = 0;
    call(filterSelectorFinish);
    EXPECT_EQ(journal.unlocks, before) << "nothing to unlock without a block";
}

TEST_F(PluginSelectorsTest, AStartWhoseRequestFailsReportsItAfterTheSplashAndWritesNothing) {
    record.filterRect = {0, 0, 8, 10};
    record.planes = 3;
    record.advanceState = failingAdvanceState;
    startCalled = std::chrono::steady_clock::now();
    EXPECT_EQ(call(filterSelectorStart), filterRunFailed);
    // A thousand ticks of a millisecond clock: at least 999 ms of real time.
    EXPECT_GE(firstRequestAfter, std::chrono::milliseconds(999)) << "the splash stays a second first";
    EXPECT_EQ(record.outData, nullptr);
}

// Through the host's own services, as `filterhost run --times 2` does.
// A grey 16 x 12 document, and a session that cancels the dialog.
host::DocumentImage greyDocument() {
    host::DocumentImage document;
    document.width = 16;
    document.height = 12;
    document.pixels.assign(document.rowBytes() * 12, 90);
    return document;
}
automation::ModalScript cancellingScript() {
    std::string problem;
    std::optional<std::vector<automation::Action>> actions = automation::parseScript("key 9\nclick cancel", problem);
    EXPECT_TRUE(actions) << problem;
    return automation::ModalScript([] { return automation::ModalScript::modalWindowPublishing("runActive"); },
                                   std::move(actions).value_or(std::vector<automation::Action>{}));
}

TEST_F(PluginSelectorsTest, TwoRunsInOneProcessKeepTheDataSlotAndItsBlock) {
    host::DocumentImage document = greyDocument();
    const host::DocumentImage original = document;
    host::FilterHost host(*plugin);
    automation::ModalScript cancel = cancellingScript();
    std::string problem;
    for (int run = 0; run < 2; ++run) {
        cancel.armForNextRun();
        EXPECT_EQ(host.run(document, {0, 0, 12, 16}), noErr);
        EXPECT_TRUE(cancel.played(problem)) << problem;
        EXPECT_EQ(host.parameterByte(), 12);
    }
    EXPECT_EQ(document.pixels, original.pixels);
}

// An editor that runs each call in a process of its own hands the block of the last one back.
TEST_F(PluginSelectorsTest, ABlockKeptFromAnEarlierProcessIsTheRunsBlock) {
    host::DocumentImage document = greyDocument();
    host::FilterHost host(*plugin);
    EXPECT_EQ(host.parameterBlock(), std::vector<std::uint8_t>{});
    const std::vector<std::uint8_t> kept{0xF0, 1, 2, 3};
    host.keepParameterBlock(kept);
    automation::ModalScript cancel = cancellingScript();
    cancel.armForNextRun();
    EXPECT_EQ(host.run(document, {0, 0, 12, 16}), noErr);
    std::string problem;
    EXPECT_TRUE(cancel.played(problem)) << problem;
    EXPECT_EQ(host.parameterBlock(), kept);
    EXPECT_EQ(host.parameterByte(), 0xF0);
}

}  // namespace
}  // namespace velmora
