#include "dialog/ExtractDialog.h"

#include "dialog/BrushSizeTable.h"
#include "dialog/DisplayTables.h"
#include "dialog/MemberListener.h"
#include "resources/ControlIds.h"
#include "resources/RegisterResources.h"
#include "resources/ResourceIds.h"
#include "segment/Marks.h"
#include "segment/Segmenter.h"
#include "platform/ui/ControlMessages.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Styles.h"
#include "platform/ui/SystemMetrics.h"

#include <algorithm>
#include <new>
#include <type_traits>

namespace velmora {

namespace {

constexpr int kStartMargin = 20;

}  // namespace

VELMORA_MESSAGE_MAP(ExtractDialog, ui::Dialog, ui::wmSize<&ExtractDialog::onSize>(),
                    ui::wmEraseBkgnd<&ExtractDialog::onEraseBkgnd>(),
                    ui::cbnSelChange<res::kIdHighlightColor, &ExtractDialog::onHighlightColor>(),
                    ui::cbnSelChange<res::kIdDisplay, &ExtractDialog::onDisplay>(),
                    ui::cbnSelChange<res::kIdFillColor, &ExtractDialog::onFillColor>(),
                    ui::cbnSelChange<res::kIdShow, &ExtractDialog::onShowMode>(),
                    ui::bnClicked<res::kIdEraser, &ExtractDialog::onEraserTool>(),
                    ui::bnClicked<res::kIdFill, &ExtractDialog::onFillTool>(),
                    ui::bnClicked<res::kIdHand, &ExtractDialog::onHandTool>(),
                    ui::bnClicked<res::kIdSegment, &ExtractDialog::onSegment>(),
                    ui::bnClicked<res::kIdZoom, &ExtractDialog::onZoomTool>(),
                    ui::bnClicked<res::kIdHighlighter, &ExtractDialog::onHighlighterTool>(),
                    ui::wmMouseMove<&ExtractDialog::onMouseMove>(),
                    ui::bnClicked<res::kIdShowFill, &ExtractDialog::onShowOverlay>(),
                    ui::bnClicked<res::kIdShowHighlight, &ExtractDialog::onShowOverlay>(),
                    ui::wmTimer<&ExtractDialog::onTimer>(),
                    ui::bnClicked<res::kIdBoundaryBrush, &ExtractDialog::onBoundaryBrushTool>(),
                    ui::bnClicked<res::kIdHardBrush, &ExtractDialog::onHardBrushTool>(),
                    ui::bnClicked<res::kIdSoftBrush, &ExtractDialog::onSoftBrushTool>(),
                    ui::wmGetMinMaxInfo<&ExtractDialog::onGetMinMaxInfo>(),
                    ui::cbnSelChange<res::kIdBrushSize, &ExtractDialog::onBrushSize>(),
                    ui::bnClicked<res::kIdInvertMask, &ExtractDialog::onInvertMask>(),
                    ui::bnClicked<res::kIdWithSmoothing, &ExtractDialog::onWithSmoothing>(),
                    ui::wmNotifyExRange<ui::TTN_NEEDTEXTW, 0, 0xFFFFFFFF, &ExtractDialog::onToolTipText>(),
                    ui::wmNotifyExRange<ui::TTN_NEEDTEXTA, 0, 0xFFFFFFFF, &ExtractDialog::onToolTipText>(),
                    ui::wmDestroy<&ExtractDialog::onDestroy>())

ExtractDialog::ExtractDialog() : Dialog(res::kExtractDialog) {
    res::registerResources();
    const int screenWidth = ui::getSystemMetrics(ui::SM_CXFULLSCREEN);
    const int screenHeight = ui::getSystemMetrics(ui::SM_CYFULLSCREEN);
    m_bounds.m_startRect = {kStartMargin, kStartMargin, screenWidth - kStartMargin, screenHeight - kStartMargin};
    // One whose allocation fails stays null and its event does nothing.
    m_listeners[kLeftDownListener] = new (std::nothrow) MemberListener<&ExtractDialog::onViewLeftDown>(*this);
    m_listeners[kRightDownListener] = new (std::nothrow) MemberListener<&ExtractDialog::onViewRightDown>(*this);
    m_listeners[kLeftUpListener] = new (std::nothrow) MemberListener<&ExtractDialog::onViewLeftUp>(*this);
    m_listeners[kRightUpListener] = new (std::nothrow) MemberListener<&ExtractDialog::onViewRightUp>(*this);
    m_listeners[kMoveListener] = new (std::nothrow) MemberListener<&ExtractDialog::onViewMouseMove>(*this);
    m_listeners[kPaintListener] = new (std::nothrow) MemberListener<&ExtractDialog::onViewPaint>(*this);
    m_listeners[kLabelListener] = new (std::nothrow) MemberListener<&ExtractDialog::onLabelChanged>(*this);
    m_listeners[kHoverListener] = new (std::nothrow) MemberListener<&ExtractDialog::onControlHover>(*this);
    m_listeners[kWheelListener] = new (std::nothrow) MemberListener<&ExtractDialog::onViewWheel>(*this);
}

ExtractDialog::~ExtractDialog() {
    for (ViewListener* listener : m_listeners)
        delete listener;
}

void ExtractDialog::setEngine(Segmenter* engine) {
    m_engine = engine;
    m_undo.m_history.clear();
    m_run.m_engineSeeded = false;
    if (m_engine != nullptr)
        m_engine->setChangeListener(m_listeners[kLabelListener]);
}

void ExtractDialog::attach(ColorImage* source, Raster* labels) {
    m_sourceImage = source;
    m_labelImage = labels;
    rebuildImages();
    attachJournals();
}

void ExtractDialog::rebuildImages() {
    for (ImageJournal& journal : m_undo.m_journals)
        journal.touchAll();
    const ColorImage& source = *m_sourceImage;
    m_markedImage.copyFrom(source);
    m_markMap.create(source.width, source.height, FormatGray, Depth8, m_markedImage.rowOrder);
    for (std::int32_t y = 0; y < m_markMap.height; ++y)
        std::fill_n(m_markMap.rows[y], m_markMap.width, MarkNone);
    m_seedMap.copyFrom(m_markMap);
    m_labelImage->create(source.width, source.height, FormatGray, Depth8, source.rowOrder);
    m_extractedImage.copyFrom(source);
    for (ImageJournal& journal : m_undo.m_journals)
        journal.forgetUnchanged();
    m_marks.m_fillMarked = false;
    invalidateShownComposition();
}

template <typename Control>
ExtractDialog::ControlRow ExtractDialog::controlRow(int id, Control& control) {
    ControlRow row{id, &control};
    if constexpr (std::is_base_of_v<HoverReporter, Control>)
        row.hover = &control;
    if constexpr (std::is_same_v<HoverButton, Control>)
        row.button = &control;
    return row;
}

// In declaration order, which is the order the data exchange binds them in.
std::array<ExtractDialog::ControlRow, ExtractDialog::kControlCount> ExtractDialog::controlRows() {
    return {
        controlRow(res::kIdMakerLink, m_linkLabel),
        controlRow(res::kIdShowLabel, m_showLabel),
        controlRow(res::kIdHighlightLabel, m_highlightLabel),
        controlRow(res::kIdFillLabel, m_fillLabel),
        controlRow(res::kIdDisplayLabel, m_displayLabel),
        controlRow(res::kIdBrushSizeLabel, m_brushSizeLabel),
        controlRow(res::kIdBoundaryBrush, m_boundaryBrushButton),
        controlRow(res::kIdHardBrush, m_hardBrushButton),
        controlRow(res::kIdSoftBrush, m_softBrushButton),
        controlRow(res::kIdShowHighlight, m_showHighlightCheck),
        controlRow(res::kIdShowFill, m_showFillCheck),
        controlRow(res::kIdShow, m_showCombo),
        controlRow(res::kIdHighlightColor, m_highlightColorCombo),
        controlRow(res::kIdFillColor, m_fillColorCombo),
        controlRow(res::kIdDisplay, m_displayCombo),
        controlRow(res::kIdBrushSize, m_brushSizeCombo),
        controlRow(res::kIdLowerSeparator, m_lowerSeparator),
        controlRow(res::kIdUpperSeparator, m_upperSeparator),
        controlRow(res::kIdOk, m_okButton),
        controlRow(res::kIdCancel, m_cancelButton),
        controlRow(res::kIdZoom, m_zoomButton),
        controlRow(res::kIdSegment, m_segmentButton),
        controlRow(res::kIdHand, m_handButton),
        controlRow(res::kIdFill, m_fillButton),
        controlRow(res::kIdEraser, m_eraserButton),
        controlRow(res::kIdHighlighter, m_highlighterButton),
    };
}

ExtractDialog::ControlRow ExtractDialog::controlOf(int id) {
    for (const ControlRow& row : controlRows())
        if (row.id == id)
            return row;
    return {};
}

void ExtractDialog::doDataExchange(ui::DataExchange& exchange) {
    for (const ControlRow& row : controlRows())
        ui::ddxControl(exchange, row.id, *row.window);
    ui::ddxCheck(exchange, res::kIdShowHighlight, m_preview.m_showHighlight);
    ui::ddxCheck(exchange, res::kIdShowFill, m_preview.m_showFill);
    ui::ddxText(exchange, res::kIdHintLine, m_hint.m_hintText);
    ui::ddxCheck(exchange, res::kIdInvertMask, m_preview.m_invertMask);
    ui::ddxCheck(exchange, res::kIdWithSmoothing, m_run.m_withSmoothing);
    if (exchange.saving()) {
        m_composer.setShowHighlight(m_preview.m_showHighlight != 0);
        m_composer.setShowFill(m_preview.m_showFill != 0);
    }
}

bool ExtractDialog::onInitDialog() {
    m_windowState = {};
    m_keys = {};
    m_marks.m_haveHighlight = false;
    m_preview.m_showMode = kShowOriginal;
    m_marks.m_workflowStep = StepUnmarked;
    m_hint.m_hintIndex = HintWorkflow;
    m_hint.m_hoverTool = ToolNone;
    m_tool = ToolHighlighter;

    Dialog::onInitDialog();

    ui::Rect frame = getDlgItem(res::kIdViewFrame)->getWindowRect();
    screenToClient(frame);
    m_view.create(ui::WS_CHILD | ui::WS_VISIBLE, frame, this, &m_markedImage);
    m_view.m_leftDownListener = m_listeners[kLeftDownListener];
    m_view.m_rightDownListener = m_listeners[kRightDownListener];
    m_view.m_leftUpListener = m_listeners[kLeftUpListener];
    m_view.m_rightUpListener = m_listeners[kRightUpListener];
    m_view.m_moveListener = m_listeners[kMoveListener];
    m_view.m_paintListener = m_listeners[kPaintListener];
    m_view.m_wheelListener = m_listeners[kWheelListener];

    // Each button opens with the icon of its opening state, disabled where the tool can be; the
    // brushes' icons follow below, once their buttons are disabled.
    for (const ToolRow& row : kTools)
        if (!row.isBrush)
            setButtonIcon(toolButton(row.tool), row.disabledIcon != kNoResource ? row.disabledIcon : row.normalIcon);
    setIcon(ui::loadIcon(res::kDialogIcon), true);

    fillCombos();
    onHighlighterTool();
    enableToolTips(true);
    armHoverControls();

    // Every tool that can be disabled opens so.
    for (const ToolRow& row : kTools)
        if (row.disabledIcon != kNoResource)
            toolButton(row.tool).enableWindow(false);
    for (const ToolRow& row : kTools)
        if (row.isBrush)
            setButtonIcon(toolButton(row.tool), row.disabledIcon);
    m_segmentButton.enableWindow(false);
    m_okButton.enableWindow(false);

    configureLinkLabel();
    setHint(HintWorkflow);
    initLayout(AnchorLayout::kSizeGripOption);
    publishRunState();

    m_windowState.m_initialised = true;
    postMessage(ui::WM_SIZE, 0, 0);
    return true;
}

// The run's windows are gone: the next run's window gets no layout work before its own
// initialisation, and no timer until its own Segment.
void ExtractDialog::onDestroy() {
    m_undo.m_history.clear();
    m_windowState = {};
    m_layout.clear();
    defaultProc();
}

void ExtractDialog::fillCombos() {
    auto refill = [](ui::ComboBox& combo, auto items, int selection) {
        combo.setWindowPos(ui::ZOrder::Top, 0, 0, 0, 0, ui::SWP_NOMOVE | ui::SWP_NOSIZE);
        combo.resetContent();
        for (const auto& item : items) {
            const int index = combo.addString(item.text);
            combo.setItemData(index, static_cast<std::intptr_t>(item.data));
        }
        combo.setCurSel(selection);
    };
    std::array<ComboItem, kBrushSizes.size()> sizes{};
    for (std::size_t i = 0; i < kBrushSizes.size(); ++i)
        sizes[i] = {kBrushSizes[i].text, kBrushSizes[i].radius};
    refill(m_brushSizeCombo, sizes, kOpeningBrushSize);
    refill(m_highlightColorCombo, kOverlayColors, kOpeningHighlightColor);
    onHighlightColor();
    refill(m_fillColorCombo, kOverlayColors, kOpeningFillColor);
    onFillColor();
    refill(m_showCombo, kShowItems, kShowOriginal);
    m_showCombo.enableWindow(false);
    m_showLabel.enableWindow(false);
    refill(m_displayCombo, kDisplayItems, kOpeningDisplay);
    onDisplay();
}

void ExtractDialog::armHoverControls() {
    for (const ControlRow& row : controlRows())
        if (row.hover != nullptr)
            row.hover->setListener(m_listeners[kHoverListener]);
}

void ExtractDialog::configureLinkLabel() {
    m_linkLabel.setUrl(res::makerUrl());
    m_linkLabel.enableTip(true);
    m_linkLabel.setTipText("Click Here to go to Kiv");
    m_linkLabel.setTipBackColour(0xFFFFFF);
    m_linkLabel.setTipTextColour(0x000000);
    m_linkLabel.setLinkColour(0xFF0000);
    m_linkLabel.setHoverColour(0x0000FF);
    m_linkLabel.setVisitedColour(0x000D00);
}

HoverButton& ExtractDialog::toolButton(ToolId tool) { return *controlOf(kTools[tool].button).button; }

void ExtractDialog::setButtonIcon(ui::Button& button, int iconId) { button.setIcon(ui::loadIcon(iconId)); }

// The current tool's button keeps its selected icon when it is enabled again.
void ExtractDialog::enableTool(ToolId tool, bool enable) {
    HoverButton& button = toolButton(tool);
    button.enableWindow(enable);
    const ToolRow& row = kTools[tool];
    setButtonIcon(button, !enable ? row.disabledIcon : tool == m_tool ? row.selectedIcon : row.normalIcon);
}

void ExtractDialog::publishRunState() {
    publish("runActive", m_run.m_running && m_windowState.m_timerStarted);
    publish("generations", m_run.m_generations);
    publish("pendingCount", std::int64_t{m_engine != nullptr ? m_engine->pendingCount() : 0});
}

}  // namespace velmora
