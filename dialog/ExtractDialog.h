#pragma once

#include "dialog/AnchorLayout.h"
#include "dialog/EditHistory.h"
#include "dialog/EtchedLine.h"
#include "dialog/HintTable.h"
#include "dialog/HoverButton.h"
#include "dialog/HoverComboBox.h"
#include "dialog/HoverStatic.h"
#include "dialog/ImageJournal.h"
#include "dialog/LinkLabel.h"
#include "dialog/PreviewComposer.h"
#include "dialog/ToolTable.h"
#include "image/ColorImage.h"
#include "image/Raster.h"
#include "image/ViewListener.h"
#include "platform/gdi/Color.h"
#include "platform/ui/Dialog.h"
#include "segment/EngineRecord.h"
#include "view/ImageView.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace velmora {

namespace gdi {
class DeviceContext;
}
namespace ui {
class Cursor;
class Icon;
}  // namespace ui
class Segmenter;

// The modal editing dialog: the user marks the object's outline and inside, runs the segmentation,
// watches it converge, refines it with the brushes and leaves with OK or Cancel. One object serves
// run after run (setEngine, attach, doModal); what no run resets keeps its value between runs.
//
// Its behaviour is split by concern over several files: state and wiring (this class's own file),
// tools and mouse dispatch, strokes and marks, the segment run, the preview, keys and hints, the
// view's wheel, layout, and leaving.
class ExtractDialog : public ui::Dialog {
public:
    static constexpr std::uintptr_t kGenerationTimer = 16851;
    // The undo history drops its oldest steps beyond this.
    static constexpr std::size_t kHistoryBytes = std::size_t{1} << 30;
    // A run that OK ends before any Segment seeded the engine is taken at most this far.
    static constexpr int kMaxGenerationsOnOk = 100000;

    ExtractDialog();
    ~ExtractDialog() override;

    // The run's engine; its label changes reach the preview from now on. Not owned.
    void setEngine(Segmenter* engine);
    // The run's working image and the raster that will hold the engine's labels; neither owned,
    // both must outlive the run.
    void attach(ColorImage* source, Raster* labels);

    // Keys as the application's message filter hands them over: WM_KEYDOWN and WM_KEYUP, and
    // every WM_SYSKEYDOWN and WM_SYSKEYUP whatever the key, except Ctrl's, which always come to
    // onKey.
    void onKey(int virtualKey, bool down);
    void onAltKey(bool down);

    // What the user sees and what the run hands over, for the run sequence and for tests.
    const ColorImage& markedImage() const { return m_markedImage; }
    const ColorImage& extractedImage() const { return m_extractedImage; }
    const ColorImage& markMap() const { return m_markMap; }
    const ImageView& view() const { return m_view; }
    const std::string& hintText() const { return m_hint.m_hintText; }
    ToolId tool() const { return m_tool; }
    int pressure() const { return m_pressure; }
    WorkflowStep workflowStep() const { return m_marks.m_workflowStep; }
    bool running() const { return m_run.m_running; }
    bool canUndo() const { return m_undo.m_history.canUndo(); }
    bool canRedo() const { return m_undo.m_history.canRedo(); }
    std::size_t historyBytes() const { return m_undo.m_history.bytes(); }
    std::size_t redoStepBytes() const { return m_undo.m_history.redoStepBytes(); }

    bool onInitDialog() override;
    void onOK() override;
    void onCancel() override;

    VELMORA_DECLARE_MESSAGE_MAP()

protected:
    void doDataExchange(ui::DataExchange& exchange) override;

private:
    // --- State and wiring
    void configureLinkLabel();
    void fillCombos();
    void armHoverControls();
    HoverButton& toolButton(ToolId tool);
    void setButtonIcon(ui::Button& button, int iconId);
    void enableTool(ToolId tool, bool enable);
    void publishRunState();
    void onDestroy();

    // --- Tools and the view's mouse dispatch
    void onHighlighterTool();
    void onFillTool();
    void onEraserTool();
    void onZoomTool();
    void onHandTool();
    void onHardBrushTool();
    void onSoftBrushTool();
    void onBoundaryBrushTool();
    void clickTool(ToolId tool);
    const ui::Cursor* toolCursor(ToolId tool) const;
    void applyToolCursor(const ui::Cursor* cursor);
    void selectTool(ToolId tool);
    void onViewLeftDown(int x, int y);
    void onViewRightDown(int x, int y);
    void onViewLeftUp(int x, int y);
    void onViewRightUp(int x, int y);
    void onViewMouseMove(int flags, int x, int y);
    void strokeStep(const ImageView::ImagePoint& point);
    void zoomAt(bool zoomIn, const ImageView::ImagePoint& point);
    void onViewPaint(gdi::DeviceContext* dc);
    // The square the brush outline takes in the view now, clipped to the view; empty when a paint
    // would draw none.
    ui::Rect brushOutlineBox() const;
    void drawBrushOutline(gdi::DeviceContext& dc);
    // Repaints where the outline may be on show and where the next paint will draw it.
    void invalidateOutline();
    // Repaints the view pixels of image pixels the stroke changed, and the outline.
    void invalidateStrokeBox(const ui::Rect& imageBox);
    ui::Rect dabBox(std::int32_t x, std::int32_t y) const;
    void beginBusy();
    void endStroke() { m_stroke.m_stroking = false; }
    int brushRadius() const;
    void beginPan(double x, double y);
    void endPan() { m_pan.m_panning = false; }
    void panTo(double x, double y);

    // --- Strokes and marks
    void beginStroke(double x, double y, int button);
    void continueStroke(double x, double y);
    void paintDab(std::int32_t x, std::int32_t y, int button);
    template <typename PixelAction>
    void forEachDabPixel(std::int32_t x, std::int32_t y, PixelAction action);
    void highlightDab(std::int32_t x, std::int32_t y);
    void eraseDab(std::int32_t x, std::int32_t y);
    void clearFill();
    void fillRegion(std::int32_t row, std::int32_t column);
    void afterFill(bool filled);
    bool markContains(std::uint8_t value) const;
    void restorePixel(std::int32_t row, std::int32_t column, ColorImage& image) const;

    // --- Segment and the timer-driven run
    void onSegment();
    void onTimer(std::uintptr_t id);
    void seedEngine();
    void evolveOnce();
    void finishUnseededRun();

    // --- Preview and display options
    void onHighlightColor();
    void onFillColor();
    void onDisplay();
    void onShowMode();
    void onShowOverlay();
    void onInvertMask();
    void onWithSmoothing();
    void onBrushSize();
    bool chooseComboColor(ui::ComboBox& combo, int& acceptedSelection, gdi::ColorRef& color);
    void composeMarked();
    void composeExtracted();
    void composeShown();
    // The stale areas of the extracted image on show composed again, with their view pixels.
    void composeStaleAreas();
    void recordShownComposition(int mode);
    // The image on show is no longer what a composition gives, anywhere.
    void invalidateShownComposition();
    // The image on show differs from its composition within `imageBox` too.
    void staleShownWithin(const ui::Rect& imageBox);
    void onLabelChanged(int row, int column, int label);
    void focusToolButton();
    void setShowOverlayCheck(int id, bool checked);
    void enableBrushTools(bool enable);

    // --- Keys, hints and hover
    void setHint(HintId index);
    void setHoverTool(int tool);
    void onControlHover(int controlId);
    void onMouseMove(unsigned flags, ui::Point point);
    bool onToolTipText(unsigned id, ui::NotifyHeader* header, ui::LResult* result);
    void flipShowPreview();
    void restoreToolCursorAfterSpace();
    void onCtrlKey(bool down);
    void showAltOrCtrlState();
    bool altOrCtrlHeld() const { return m_keys.m_altDown || m_keys.m_ctrlDown; }
    HoverReporter* hoverControlOfHint(HintId hint);

    // --- Undo and redo
    void beginAction();
    void undo();
    void redo();
    void stepHistory(bool forward);
    void attachJournals();
    void touchDab(ColorImage& image, std::int32_t x, std::int32_t y);

    // --- Extension keys: brush size, zoom and fit
    bool onExtensionKey(int virtualKey);
    void stepBrushSize(int steps);
    void zoomKey(bool zoomIn);
    void fitToView();

    // --- The view's wheel
    void onViewWheel(int zoomed);

    // --- Layout
    void initLayout(int options);
    void onSize(unsigned type, int cx, int cy);
    void firstSizeStep();
    void normalSizeStep();
    void chooseOpeningZoom(bool fitFirst);
    void onGetMinMaxInfo(ui::MinMaxInfo* info);
    bool onEraseBkgnd(gdi::DeviceContext* dc);

    // --- Leaving
    void reset();
    void rebuildImages();

    // A control member with its template id: the member as a window, as a hover control and as a
    // hover button, each null where the member is none.
    struct ControlRow {
        int id = 0;
        ui::Window* window = nullptr;
        HoverReporter* hover = nullptr;
        HoverButton* button = nullptr;
    };
    static constexpr std::size_t kControlCount = 26;

    // What the dialog shows and remembers besides its images, as undo puts it back.
    struct DialogValues {
        int showHighlight = 0;
        int showFill = 0;
        int invertMask = 0;
        int withSmoothing = 0;
        ToolId tool = ToolHighlighter;
        WorkflowStep workflowStep = StepUnmarked;
        bool haveHighlight = false;
        bool engineSeeded = false;
        bool fillMarked = false;
        bool shownValid = false;
        int shownMode = 0;
        bool shownHighlight = false;
        bool shownFill = false;
        gdi::ColorRef highlightColor = 0;
        gdi::ColorRef fillColor = 0;
        gdi::ColorRef backgroundColor = 0;
        int highlightColorSel = 0;
        int fillColorSel = 0;
        int displaySel = 0;
        int showMode = 0;
        bool running = false;
        int tickCount = 0;
        std::int64_t generations = 0;
        // Empty until recorded: every press makes a step of two records, and building a composer's
        // tables for each cost more than copying the dialog's.
        std::optional<PreviewComposer> composer;
        std::array<bool, kControlCount> enabled{};
        std::array<const ui::Icon*, 8> icons{};
        std::array<int, 5> selections{};
        // Reset also picks the tool, the brush size and the zoom, which no other action does; other
        // steps leave them as the user set them since.
        bool fromReset = false;
        ImageView::Zoom zoom;
    };
    // The images that undo covers.
    enum JournalImage { kMarkedJournal, kMarkMapJournal, kSeedMapJournal, kExtractedJournal, kLabelJournal, kJournals };
    struct HistoryRecord {
        bool started = false;
        DialogValues values;
        EngineRecord engine;
        std::array<ImageRecord, kJournals> images;
    };
    // The dialog's side of the history: its values, its images and the engine.
    struct HistoryParts {
        using Record = HistoryRecord;

        void record(HistoryRecord* record);
        HistoryRecord capture(const HistoryRecord& record) const;
        void restore(const HistoryRecord& record);
        void merge(HistoryRecord& into, HistoryRecord&& later);
        static std::size_t bytes(const HistoryRecord& record);

        ExtractDialog& dialog;
    };
    DialogValues currentValues();
    void restoreValues(const DialogValues& values);
    bool markedIsComposition() const;
    void composeRecordedTiles(const HistoryRecord& record);
    void keepComposedBytes(HistoryRecord& record);
    void restoreTool(const DialogValues& values);
    template <typename Control>
    static ControlRow controlRow(int id, Control& control);
    std::array<ControlRow, kControlCount> controlRows();
    // The row of the control with the id; a row of nulls for an id no member has.
    ControlRow controlOf(int id);
    std::array<ui::ComboBox*, 5> combos();

    // Controls, in declaration order.
    LinkLabel m_linkLabel;
    HoverStatic m_showLabel;
    HoverStatic m_highlightLabel;
    HoverStatic m_fillLabel;
    HoverStatic m_displayLabel;
    HoverStatic m_brushSizeLabel;
    HoverButton m_boundaryBrushButton;
    HoverButton m_hardBrushButton;
    HoverButton m_softBrushButton;
    HoverButton m_showHighlightCheck;
    HoverButton m_showFillCheck;
    HoverComboBox m_showCombo;
    HoverComboBox m_highlightColorCombo;
    HoverComboBox m_fillColorCombo;
    HoverComboBox m_displayCombo;
    HoverComboBox m_brushSizeCombo;
    EtchedLine m_lowerSeparator;
    EtchedLine m_upperSeparator;
    HoverButton m_okButton;
    HoverButton m_cancelButton;
    HoverButton m_zoomButton;
    HoverButton m_segmentButton;
    HoverButton m_handButton;
    HoverButton m_fillButton;
    HoverButton m_eraserButton;
    HoverButton m_highlighterButton;

    AnchorLayout m_layout;
    ColorImage m_markedImage;
    ColorImage m_markMap;
    ColorImage m_seedMap;
    ColorImage m_extractedImage;
    ImageView m_view;
    PreviewComposer m_composer;
    // What the image on show was last composed with, while it still is exactly that composition, so
    // that a click that changes nothing shown (such as the posted clicks of Segment and of a
    // stroke's start) costs no composition.
    struct ShownComposition {
        bool valid = false;
        int mode = 0;
        bool highlight = false;
        bool fill = false;
    };
    // What the view shows and how it is drawn.
    struct PreviewState {
        // Exchanged with their check boxes and kept between runs.
        int m_showHighlight = 1;
        int m_showFill = 1;
        int m_invertMask = 0;
        gdi::ColorRef m_highlightColor = 0;
        gdi::ColorRef m_fillColor = 0;
        gdi::ColorRef m_backgroundColor = 0;
        // The lists' last accepted selections, which a cancelled colour picker shows again.
        int m_highlightColorSel = 1;
        int m_fillColorSel = 2;
        int m_displaySel = 0;
        // kShowOriginal or kShowExtracted.
        int m_showMode = 0;
        ShownComposition m_shownComposition;
        // While the shown composition is not valid: boxes of image pixels outside which the image
        // still is that composition (the dabs of strokes on the extracted image since it was
        // composed, a box for each stroke that meets no other), so that a stroke's posted click
        // composes them alone; none when that is not known.
        std::vector<ui::Rect> m_staleAreas;
        // Image pixels whose labels changed since the box was last taken for a repaint.
        ui::Rect m_labelChangeBox;
    };
    PreviewState m_preview;
    // How far the marks have come. Each is put back by what changes it: the step and the highlight
    // at each run's opening, the fill with the images.
    struct MarksState {
        // 0 to 4: what the workflow hint asks for next.
        WorkflowStep m_workflowStep = StepUnmarked;
        // A highlight stroke has enabled the Fill and Eraser tools.
        bool m_haveHighlight = false;
        // Some pixel may hold a fill mark; clearFill has nothing to do otherwise.
        bool m_fillMarked = false;
    };
    MarksState m_marks;

    ToolId m_tool = ToolHighlighter;
    int m_pressure = 3;
    // What keys held down have switched on; each run's dialog opens with none.
    struct HeldKeys {
        // Space: the left button pans.
        bool m_handOverride = false;
        bool m_altDown = false;
        // Ctrl does what Alt does for Cancel and the Zoom tool: window managers take Alt+click.
        bool m_ctrlDown = false;
        // Shift has flipped the image on show.
        bool m_shiftPreview = false;
    };
    HeldKeys m_keys;
    // Shift as its last key message left it, for Ctrl+Shift+Z; unlike the held keys' modes it
    // carries over into the next run.
    bool m_shiftDown = false;
    // The hint line and the hover that chose its hint.
    struct HintState {
        // Exchanged with the hint line.
        std::string m_hintText;
        HintId m_hintIndex = HintWorkflow;
        // A control's hint is on show, which the pointer's move onto the dialog itself takes away.
        bool m_hoverHintShown = false;
        // The tool whose button shows its hover icon; ToolNone for none.
        int m_hoverTool = ToolNone;
    };
    HintState m_hint;
    // The pointer over the view: the cursor a busy spell put aside, and the brush outline that
    // stands in for the cursor.
    struct CursorState {
        const ui::Cursor* m_savedCursor = nullptr;
        bool m_restoreCursorPending = false;
        // View pixels the outline may cover in the view's back buffer: paints redraw only what they
        // were asked to, so an outline stays until a paint covers where it was drawn.
        ui::Rect m_outlineArea;
        bool m_cursorOutsideView = false;
    };
    CursorState m_cursor;
    // The stroke in progress, or the last one: a stroke's start sets only what it needs, so that
    // what the last one left of the pointer's path (off the image, broken) carries over.
    struct StrokeState {
        bool m_stroking = false;
        // The last stroke point, in image pixels.
        std::int32_t m_lastX = 0;
        std::int32_t m_lastY = 0;
        int m_strokeButton = 0;
        int m_strokeRadius = 0;
        int m_strokeRadiusSq = 0;
        // The spacing of the dabs along the pointer's path.
        int m_strokeStep = 1;
        bool m_lastPointOutside = false;
        // The stroke restarts at the next point on the image.
        bool m_strokeBroken = false;
    };
    StrokeState m_stroke;
    // A hand drag: the image point it started at stays under the pointer.
    struct PanState {
        bool m_panning = false;
        double m_panOriginX = 0;
        double m_panOriginY = 0;
    };
    PanState m_pan;

    ColorImage* m_sourceImage = nullptr;
    Raster* m_labelImage = nullptr;
    Segmenter* m_engine = nullptr;

    // The segmentation: Segment seeds the engine and the generation timer evolves it.
    struct SegmentRun {
        bool m_running = false;
        int m_tickCount = 0;
        std::int64_t m_generations = 0;
        // Whether the engine of this run holds a segmentation of marks: set by Segment, cleared by a
        // new engine and by Reset, so that OK without it seeds the engine from the marks on show, and
        // a fill that leaves nothing to segment takes OK away.
        bool m_engineSeeded = false;
        // Exchanged with its check box and kept between runs.
        int m_withSmoothing = 0;
    };
    SegmentRun m_run;

    // Undo and redo: what the images' journals and the engine recorded, and the history of it.
    struct UndoState {
        explicit UndoState(ExtractDialog& dialog) : m_historyParts{dialog} {}

        std::array<ImageJournal, kJournals> m_journals;
        HistoryParts m_historyParts;
        EditHistory<HistoryParts> m_history{m_historyParts, kHistoryBytes};
        // The next values recorded are those before a Reset.
        bool m_resetStarting = false;
    };
    UndoState m_undo{*this};

    // The listeners by what they listen to, in the order they are made.
    enum ListenerSlot {
        kLeftDownListener,
        kRightDownListener,
        kLeftUpListener,
        kRightUpListener,
        kMoveListener,
        kPaintListener,
        kLabelListener,
        kHoverListener,
        kWheelListener,
        kListenerCount
    };
    std::array<ViewListener*, kListenerCount> m_listeners{};

    // Kept between runs: the smallest size the window may be dragged to (the template's, taken at
    // each run's first size step) and the place it opens at.
    struct WindowBounds {
        double m_minTrackWidth = 0;
        double m_minTrackHeight = 0;
        ui::Rect m_startRect;
    };
    WindowBounds m_bounds;
    // What this run's window has been through; each window starts from these values.
    struct WindowState {
        // Size messages, and the undo history, wait until the run's initialisation has ended.
        bool m_initialised = false;
        bool m_firstSizePending = true;
        bool m_viewFitted = false;
        // The generation timer runs for this window (a new window has none until Segment).
        bool m_timerStarted = false;
    };
    WindowState m_windowState;
};

}  // namespace velmora
