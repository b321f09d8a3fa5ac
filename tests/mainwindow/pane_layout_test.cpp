/*
 * Checks PaneLayout, which computes the main window's control rectangles in twips from a window
 * height, a width, a client height and a minimized flag. The upper pane sits above a 45-twip
 * splitter and the lower pane below it. SizeControls clamps the splitter between 2500 and the
 * window height less 2500 and derives both panes from it. Resize, SetViewMode and a released drag
 * all come back to that placement. A size that would come out negative is skipped, keeping the old
 * value. During a drag only the 30-twip picSplitter bar moves.
 */
#include "mainwindow/pane_layout.h"

#include <gtest/gtest.h>

namespace tervolan::mainwindow {
namespace {

class PaneLayoutTest : public ::testing::Test {
  protected:
    // With these metrics, the upper clamp is 6090 − 2500 = 3590.
    void SetUp() override { layout.SetMetrics({6090, 8580, 5400, false}); }
    PaneLayout layout;
};

TEST_F(PaneLayoutTest, SizeControlsStacksPanesAroundTheSplitter) {
    // The upper pane starts at 1020 with height 3000 − 1020 = 1980 and width 8580 − 30. The lower
    // pane gets 5400 − 1980 − 1400 = 2020.
    layout.SizeControls(3000);
    EXPECT_EQ(layout.txtterjemah_Fiil, (TwipsRect{20, 1020, 8550, 1980}));
    EXPECT_EQ(layout.imgSplitter, (TwipsRect{20, 3000, 8550, 45}));
    EXPECT_EQ(layout.txtTerjemah_Isim, (TwipsRect{20, 3045, 8550, 5400 - (1980 + 1400)}));
}

TEST_F(PaneLayoutTest, SplitterIsClampedAt2500AndAtWindowHeightLess2500) {
    const struct {
        float windowHeight;
        bool minimized;
        float y;
        float expected;
    } cases[] = {
        {6090, false, 1000, 2500}, {6090, false, 2500, 2500}, {6090, false, 3590, 3590},
        {6090, false, 4500, 3590}, {9000, false, 4500, 4500}, {9000, false, 6600, 6500},
        {6090, true, 4500, 4500},   // minimized: no upper clamp
        {6090, true, 100, 2500},    // the lower clamp still holds
        {4000, false, 3000, 1500},  // a low window: the upper clamp wins
    };
    for (const auto& c : cases) {
        PaneLayout l;
        // The client height only sizes the panes; the clamp uses the window height.
        l.SetMetrics({c.windowHeight, 8580, c.windowHeight - 700, c.minimized});
        l.SizeControls(c.y);
        EXPECT_EQ(l.imgSplitter.Top, c.expected) << c.windowHeight << " " << c.y;
        EXPECT_EQ(l.txtTerjemah_Isim.Top, c.expected + 45);
    }
}

TEST_F(PaneLayoutTest, ANegativeSizeIsSkippedAndTheRestStillRuns) {
    layout.SizeControls(3000);
    const float isimHeight = layout.txtTerjemah_Isim.Height;
    // The upper pane gets 4500 − 1020 = 3480, which is allowed because the flag lifts the upper
    // clamp.
    layout.SetMetrics({6090, 8580, 3000, true});  // minimized, tiny client area
    layout.SizeControls(4500);
    EXPECT_EQ(layout.txtterjemah_Fiil.Height, 3480);
    EXPECT_EQ(layout.txtTerjemah_Isim.Height, isimHeight);  // 3000 - 4880 < 0: kept
    EXPECT_EQ(layout.imgSplitter.Top, 4500);
    layout.SetMetrics({6090, 10, 3000, false});
    layout.SizeControls(3000);
    EXPECT_EQ(layout.txtterjemah_Fiil.Width, 8550);  // 10 - 30 < 0: kept
}

TEST_F(PaneLayoutTest, SinglePaneModesFillTheClientArea) {
    layout.SizeControls(3000);
    // Mode 1 shows only the upper pane at the client height less 1370 and moves the other pane to
    // kOutOfSight; mode 2 does the reverse.
    layout.SetViewMode(1);
    EXPECT_TRUE(layout.SinglePane);
    EXPECT_EQ(layout.txtterjemah_Fiil, (TwipsRect{20, 1020, 8550, 5400 - 1370}));
    EXPECT_EQ(layout.txtTerjemah_Isim.Top, PaneLayout::kOutOfSight);
    EXPECT_EQ(layout.imgSplitter.Top, 3000);  // the bar stays where it was

    layout.SetViewMode(2);
    EXPECT_EQ(layout.txtTerjemah_Isim, (TwipsRect{20, 1020, 8550, 5400 - 1370}));
    EXPECT_EQ(layout.txtterjemah_Fiil.Top, PaneLayout::kOutOfSight);

    // Resizing keeps the one pane at full size.
    layout.SetMetrics({8000, 9000, 7300, false});
    // The width follows the new metrics: 9000 − 30 = 8970.
    layout.Resize();
    EXPECT_EQ(layout.txtTerjemah_Isim, (TwipsRect{20, 1020, 8970, 7300 - 1370}));
}

// The split of 3200 survives a single-pane mode. Returning to both panes gives an upper height of
// 2180 and a lower top of 3245.
TEST_F(PaneLayoutTest, BackToBothPanesRestoresTheSplitPosition) {
    layout.SizeControls(3200);
    layout.SetViewMode(2);
    layout.SetViewMode(0);
    EXPECT_FALSE(layout.SinglePane);
    EXPECT_EQ(layout.txtterjemah_Fiil, (TwipsRect{20, 1020, 8550, 2180}));
    EXPECT_EQ(layout.txtTerjemah_Isim.Top, 3245);
    EXPECT_EQ(layout.txtTerjemah_Isim.Height, 5400 - (2180 + 1400));
}

// 5000 still fits under 8000 − 2500 = 5500, so it stays, while the combo box widens to 10000 − 30.
// At height 7000 the limit of 4500 forces the splitter up.
TEST_F(PaneLayoutTest, ResizeKeepsTheSplitterUnlessTheNewHeightForcesTheClamp) {
    layout.SetMetrics({9000, 8580, 8300, false});
    layout.SizeControls(5000);
    layout.SetMetrics({8000, 10000, 7300, false});
    layout.Resize();
    EXPECT_EQ(layout.imgSplitter.Top, 5000);
    EXPECT_EQ(layout.cmbCari.Left, 20);
    EXPECT_EQ(layout.cmbCari.Width, 9970);
    layout.SetMetrics({7000, 10000, 6300, false});
    layout.Resize();
    EXPECT_EQ(layout.imgSplitter.Top, 4500);
}

TEST_F(PaneLayoutTest, ResizeWhileMinimizedLaysNothingOut) {
    layout.SizeControls(3000);
    // The whole layout is copied so that every rectangle can be compared after the minimized
    // Resize.
    const PaneLayout before = layout;
    layout.SetMetrics({400, 2000, 0, true});
    layout.Resize();
    EXPECT_EQ(layout.txtterjemah_Fiil, before.txtterjemah_Fiil);
    EXPECT_EQ(layout.txtTerjemah_Isim, before.txtTerjemah_Isim);
    EXPECT_EQ(layout.cmbCari, before.cmbCari);
}

TEST_F(PaneLayoutTest, DragMovesOnlyTheBarUntilRelease) {
    layout.SizeControls(3000);
    // A move before any press is ignored, so the bar keeps its earlier top.
    layout.SplitterMouseMove(200);  // no press yet
    EXPECT_EQ(layout.picSplitter.Top, 4500);
    layout.SplitterMouseDown();
    EXPECT_TRUE(layout.picSplitterVisible);
    EXPECT_EQ(layout.picSplitter, (TwipsRect{20, 3000, 8550, 30}));

    const struct {
        float y;
        float barTop;
    } moves[] = {{300, 3300}, {-900, 2500}, {5000, 3590}, {-500, 2500}, {590, 3590}, {200, 3200}};
    for (const auto& m : moves) {
        layout.SplitterMouseMove(m.y);
        EXPECT_EQ(layout.picSplitter.Top, m.barTop) << m.y;
        EXPECT_EQ(layout.imgSplitter.Top, 3000);  // the panes wait for the release
    }
    layout.SplitterMouseUp();
    EXPECT_FALSE(layout.picSplitterVisible);
    EXPECT_FALSE(layout.SplitterMoving);
    // The release applies the bar's last top, 3200, through the normal placement, so the upper
    // pane becomes 3200 − 1020 = 2180.
    EXPECT_EQ(layout.imgSplitter.Top, 3200);
    EXPECT_EQ(layout.txtterjemah_Fiil.Height, 2180);
}

TEST_F(PaneLayoutTest, DragInAWindowLowerThan5000SettlesOnHeightLess2500) {
    layout.SetMetrics({4500, 8580, 3800, false});
    layout.SizeControls(2000);
    ASSERT_EQ(layout.imgSplitter.Top, 2000);
    for (float y : {-1000.0f, 1000.0f}) {
        layout.SplitterMouseDown();
        layout.SplitterMouseMove(y);
        // During a drag the lower limit wins: 2000 − 1000 is raised to 2500, while 2000 + 1000 is
        // capped at 4500 − 2500 = 2000. On release, SizeControls caps 2500 at 2000 again.
        EXPECT_EQ(layout.picSplitter.Top, y < 0 ? 2500 : 2000);
        layout.SplitterMouseUp();
        EXPECT_EQ(layout.imgSplitter.Top, 2000);
    }
}

}  // namespace
}  // namespace tervolan::mainwindow
