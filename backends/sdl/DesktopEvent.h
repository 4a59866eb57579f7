#pragma once

#include <string>

namespace partida {

// What the window reports to the program, with positions already in canvas units. Mouse and
// touch are one pointer; a finger arrives as the mouse it is emulated as.
struct DesktopEvent {
    enum class Kind {
        Quit,
        // The window changed (size, exposure) and needs drawing.
        Redraw,
        PointerDown,
        PointerMove,
        PointerUp,
        // Wheel steps at the pointer, positive away from the user.
        Wheel,
        // Text typed (a character or an input method's committed text).
        Text,
        // An input method's text still being composed, with its cursor.
        Composition,
        // Escape: the device's back control.
        Back,
        // Enter.
        Confirm,
        // Backspace: one whole character.
        Erase,
        ToggleFullScreen,
    };

    Kind kind = Kind::Redraw;
    float x = 0.0f;
    float y = 0.0f;
    float wheel = 0.0f;
    std::string text;
    int cursor = 0;
};

} // namespace partida
