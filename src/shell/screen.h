// Window opacity and the splash's fade: SetWindowAlpha, FadeWindowIn and PauseSeconds.
// FadeWindowIn(w) takes w from alpha 17 to 255 in 15 steps of 0.1 s, handling events between.
#pragma once

#include <functional>

class QWidget;

namespace tervolan::shell {

inline constexpr int kFadeSteps = 15;
inline constexpr int kFadeAlphaStep = 17;  // 17 x 15 = 255, fully opaque
inline constexpr float kFadeStepSeconds = 0.1f;

// Sets the window's opacity to alpha/255 (alpha clamped to 0..255). A null window is left
// alone; where the platform has no window opacity the window simply stays opaque.
void SetWindowAlpha(QWidget* window, int alpha);

// The alpha last given to the window (255 for a window never made translucent).
int WindowAlpha(const QWidget* window);

// Waits the given time while handling events, sleeping between them rather than spinning.
// Zero, negative and non-finite times return at once.
void PauseSeconds(float seconds);

// For each of the 15 steps: handle pending events, set alpha 17 x step, pause 0.1 s.
// The pause is a parameter so the steps can be observed without waiting.
using PauseFunction = std::function<void(float seconds)>;
void FadeWindowIn(QWidget* window, const PauseFunction& pause = PauseSeconds);

}  // namespace tervolan::shell
