// The main window's layout arithmetic in twips, free of widgets: where the search box, the
// two result panes, the splitter bar and its drag bar go for a window size, a splitter
// position and a view mode. SizeControls(3000) in a 6090-high window: verb pane 1020..3000,
// splitter 3000..3045, non-verb pane from 3045 to the status bar.
#pragma once

#include <cstdint>

namespace tervolan::mainwindow {

struct TwipsRect {
    float Left = 0;
    float Top = 0;
    float Width = 0;
    float Height = 0;
    bool operator==(const TwipsRect&) const = default;
};

// What the layout reads of the window: its outer height, its client area, its state.
struct WindowMetrics {
    float WindowHeight = 6090;
    float ClientWidth = 8580;
    float ClientHeight = 5370;
    bool Minimized = false;
};

class PaneLayout {
  public:
    static constexpr float kPaneTop = 1020;
    static constexpr float kMinSplitter = 2500;  // also the distance kept from the bottom
    static constexpr float kSplitterHeight = 45;
    static constexpr float kDesignedSplitterTop = 4500;
    static constexpr float kSinglePaneMargin = 1370;
    static constexpr float kLowerPaneMargin = 1400;
    static constexpr float kOutOfSight = -100000;
    static constexpr float kPaneLeft = 20;
    static constexpr float kWidthMargin = 30;

    PaneLayout();

    void SetMetrics(const WindowMetrics& m) { metrics_ = m; }
    const WindowMetrics& Metrics() const { return metrics_; }

    // 0 both panes, 1 the verb pane alone, 2 the non-verb pane alone.
    void SetViewMode(std::int16_t index);
    void LayoutSinglePane(std::int16_t mode);
    void SizeControls(float y);
    void Resize();

    // The splitter drag; y is the pointer's position inside the bar.
    void SplitterMouseDown();
    void SplitterMouseMove(float y);
    void SplitterMouseUp();

    std::int16_t ViewMode = 0;
    bool SinglePane = false;
    bool SplitterMoving = false;

    TwipsRect cmbCari{30, 420, 6015, 0};
    TwipsRect txtterjemah_Fiil;
    TwipsRect imgSplitter;
    TwipsRect picSplitter;
    bool picSplitterVisible = false;
    TwipsRect txtTerjemah_Isim;

  private:
    WindowMetrics metrics_;
};

}  // namespace tervolan::mainwindow
