/*
 * Computes, in twips and without widgets, the rectangles of the search box, both panes, the
 * splitter and its drag bar from the stored window metrics. SetViewMode chooses the split layout
 * or a single pane over the client area. SizeControls places everything around a splitter
 * position. A drag moves only picSplitter until mouse-up commits its top through SizeControls.
 * Metrics must be set first, or the defaults are used.
 */
#include "pane_layout.h"

namespace tervolan::mainwindow {
namespace {

// A size the window cannot take (negative) leaves the old one: that layout step is skipped.
void SetHeight(TwipsRect& r, float h) {
    if (h >= 0) r.Height = h;
}
void SetWidth(TwipsRect& r, float w) {
    if (w >= 0) r.Width = w;
}

}  // namespace

PaneLayout::PaneLayout() {
    // Designed split: verb pane 1020..4500 (height 3480), splitter 4500..4545, non-verb pane from
    // 4545.
    txtterjemah_Fiil = {kPaneLeft, kPaneTop, 8535, kDesignedSplitterTop - kPaneTop};
    imgSplitter = {kPaneLeft, kDesignedSplitterTop, 8535, kSplitterHeight};
    // The drag bar is 15 twips thinner than the splitter: 30.
    picSplitter = {kPaneLeft, kDesignedSplitterTop, 8535, kSplitterHeight - 15};
    txtTerjemah_Isim = {kPaneLeft, kDesignedSplitterTop + kSplitterHeight, 8535, 1000};
}

void PaneLayout::SetViewMode(std::int16_t index) {
    ViewMode = index;
    // Zero or below is the split view; the verb pane's top is put back, since single-pane mode 2
    // moved it out of sight, and the splitter keeps its last top.
    if (index <= 0) {
        SinglePane = false;
        txtterjemah_Fiil.Top = kPaneTop;
        SizeControls(imgSplitter.Top);
    } else {
        SinglePane = true;
        LayoutSinglePane(ViewMode);
    }
}

void PaneLayout::LayoutSinglePane(std::int16_t mode) {
    // Default metrics: 5370 - 1370 = 4000 twips for the one pane.
    const float fullHeight = metrics_.ClientHeight - kSinglePaneMargin;
    if (mode == 2) {
        txtTerjemah_Isim.Top = kPaneTop;
        SetHeight(txtTerjemah_Isim, fullHeight);
        // The hidden pane sits at -100000, far off the client area. A mode other than 1 or 2 moves
        // neither pane and only sets widths.
        txtterjemah_Fiil.Top = kOutOfSight;
    }
    if (mode == 1) {
        txtterjemah_Fiil.Top = kPaneTop;
        SetHeight(txtterjemah_Fiil, fullHeight);
        txtTerjemah_Isim.Top = kOutOfSight;
    }
    SetWidth(txtterjemah_Fiil, metrics_.ClientWidth - kWidthMargin);
    SetWidth(txtTerjemah_Isim, metrics_.ClientWidth - kWidthMargin);
}

void PaneLayout::SizeControls(float y) {
    if (SinglePane) {
        LayoutSinglePane(ViewMode);
    } else {
        // Clamped to at least 2500 and, unless minimized, at most WindowHeight - 2500 (3590 for
        // 6090); the upper bound is applied last, so it wins in a window under 5000 high.
        if (y < kMinSplitter) y = kMinSplitter;
        if (!metrics_.Minimized && y > metrics_.WindowHeight - kMinSplitter)
            y = metrics_.WindowHeight - kMinSplitter;
        SetHeight(txtterjemah_Fiil, y - kPaneTop);
        txtTerjemah_Isim.Top = y + imgSplitter.Height;
        txtterjemah_Fiil.Top = kPaneTop;
        // For y = 3000: verb height 1980, non-verb top 3045, non-verb height 5370 - (1980 + 1400)
        // = 1990.
        SetHeight(txtTerjemah_Isim,
                  metrics_.ClientHeight - (txtterjemah_Fiil.Height + kLowerPaneMargin));
        imgSplitter.Top = y;
    }
    SetWidth(txtterjemah_Fiil, metrics_.ClientWidth - kWidthMargin);
    // The other widths copy the verb pane's, so a skipped width leaves all three at the old value.
    SetWidth(txtTerjemah_Isim, txtterjemah_Fiil.Width);
    SetWidth(imgSplitter, txtterjemah_Fiil.Width);
}

void PaneLayout::Resize() {
    // A minimized window keeps its last layout.
    if (metrics_.Minimized) return;
    imgSplitter.Left = txtterjemah_Fiil.Left;
    SizeControls(imgSplitter.Top);
    cmbCari.Left = txtterjemah_Fiil.Left;
    SetWidth(cmbCari, txtterjemah_Fiil.Width);
}

void PaneLayout::SplitterMouseDown() {
    picSplitter.Left = imgSplitter.Left;
    picSplitter.Top = imgSplitter.Top;
    SetWidth(picSplitter, imgSplitter.Width);
    SetHeight(picSplitter, imgSplitter.Height - 15);
    picSplitterVisible = true;
    SplitterMoving = true;
}

void PaneLayout::SplitterMouseMove(float y) {
    if (!SplitterMoving) return;
    // The bar's top plus the pointer offset, clamped like SizeControls but with no minimized
    // exemption.
    const float pos = imgSplitter.Top + y;
    if (pos < kMinSplitter) {
        picSplitter.Top = kMinSplitter;
    } else if (pos > metrics_.WindowHeight - kMinSplitter) {
        picSplitter.Top = metrics_.WindowHeight - kMinSplitter;
    } else {
        picSplitter.Top = pos;
    }
}

void PaneLayout::SplitterMouseUp() {
    // Without a move, the drag bar's top is still the splitter's top from mouse-down, so the
    // layout stays.
    SizeControls(picSplitter.Top);
    picSplitterVisible = false;
    SplitterMoving = false;
}

}  // namespace tervolan::mainwindow
