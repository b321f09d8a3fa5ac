// The keys of the on-screen Arabic keyboard, row by row in the standard Arabic layout, then
// the hamza forms and marks, each with the name a screen reader says ("ba" for ب).
#pragma once

#include <string_view>
#include <vector>

namespace tervolan::keyboard {

enum class KeyAction { Type, Backspace, Clear, Enter };

struct KeyboardKey {
    std::u16string_view text;  // what a Type key types; a short label for the others
    std::string_view name;     // accessible name, Latin letters
    KeyAction action = KeyAction::Type;
};

// Rows top to bottom; within a row in reading order (right to left on screen).
const std::vector<std::vector<KeyboardKey>>& KeyboardRows();

}  // namespace tervolan::keyboard
