/*
 * Translates SDL events into the program's own. Collect waits for one event and drains the queue
 * behind it, and Translate appends at most one DesktopEvent for each, dropping the kinds it does
 * not know. Pointer positions pass through the window, which turns them into canvas units, and
 * pressed_ carries the left button's state from one event to the next.
 */
#include "backends/sdl/DesktopEvents.h"

#include <SDL.h>

namespace partida {

namespace {

DesktopEvent At(DesktopEvent::Kind kind, CanvasViewport::Point point) {
    DesktopEvent event;
    event.kind = kind;
    event.x = point.x;
    event.y = point.y;
    return event;
}

DesktopEvent Plain(DesktopEvent::Kind kind) {
    DesktopEvent event;
    event.kind = kind;
    return event;
}

} // namespace

// Only the first event is waited for; the rest are taken as long as the queue has some. The answer
// counts SDL events rather than translated ones, so it can be true with nothing appended.
bool DesktopEvents::Collect(std::vector<DesktopEvent>& out, int timeoutMilliseconds) {
    SDL_Event event;
    const bool first = timeoutMilliseconds > 0 ? SDL_WaitEventTimeout(&event, timeoutMilliseconds)
                                               : SDL_PollEvent(&event);
    if (!first) return false;
    Translate(&event, out);
    while (SDL_PollEvent(&event))
        Translate(&event, out);
    return true;
}

void DesktopEvents::Translate(const void* sdlEvent, std::vector<DesktopEvent>& out) {
    const SDL_Event& event = *static_cast<const SDL_Event*>(sdlEvent);
    using Kind = DesktopEvent::Kind;
    switch (event.type) {
    case SDL_QUIT:
        out.push_back(Plain(Kind::Quit));
        break;
    case SDL_WINDOWEVENT:
        // Closing the last window makes SDL send SDL_QUIT as well, so two Quit events may be
        // appended; the loop returns at the first.
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
            out.push_back(Plain(Kind::Quit));
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                   event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                   event.window.event == SDL_WINDOWEVENT_RESTORED) {
            out.push_back(Plain(Kind::Redraw));
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button != SDL_BUTTON_LEFT) break;
        pressed_ = true;
        out.push_back(At(Kind::PointerDown, window_.ToCanvas(static_cast<float>(event.button.x),
                                                             static_cast<float>(event.button.y))));
        break;
    case SDL_MOUSEMOTION:
        // A move counts only between a left press and its release, which makes it a drag.
        if (!pressed_) break;
        out.push_back(At(Kind::PointerMove, window_.ToCanvas(static_cast<float>(event.motion.x),
                                                             static_cast<float>(event.motion.y))));
        break;
    case SDL_MOUSEBUTTONUP:
        // A release without a press seen here is dropped, so each PointerUp follows a PointerDown.
        if (event.button.button != SDL_BUTTON_LEFT || !pressed_) break;
        pressed_ = false;
        out.push_back(At(Kind::PointerUp, window_.ToCanvas(static_cast<float>(event.button.x),
                                                           static_cast<float>(event.button.y))));
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0;
        int y = 0;
        // The position comes from the current mouse state, in window coordinates like those of the
        // button events.
        SDL_GetMouseState(&x, &y);
        auto wheel =
            At(Kind::Wheel, window_.ToCanvas(static_cast<float>(x), static_cast<float>(y)));
        // preciseY keeps the fractions that touchpads report. A flipped direction has its sign
        // reversed, so with it -1.5 becomes 1.5 and positive still means away from the user.
        const float steps = event.wheel.preciseY;
        wheel.wheel = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps;
        out.push_back(wheel);
        break;
    }
    case SDL_TEXTINPUT: {
        auto text = Plain(Kind::Text);
        // Copied into a string, because the next poll overwrites the SDL event that holds the
        // characters.
        text.text = event.text.text;
        out.push_back(text);
        break;
    }
    case SDL_TEXTEDITING: {
        auto composition = Plain(Kind::Composition);
        composition.text = event.edit.text;
        composition.cursor = event.edit.start;
        out.push_back(composition);
        break;
    }
    case SDL_KEYDOWN:
        switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Key repeat is ignored here and for Enter and F11, so holding the key acts once.
            if (!event.key.repeat) out.push_back(Plain(Kind::Back));
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!event.key.repeat) out.push_back(Plain(Kind::Confirm));
            break;
        case SDLK_BACKSPACE:
            // Repeats pass through, so holding Backspace goes on erasing.
            out.push_back(Plain(Kind::Erase));
            break;
        case SDLK_F11:
            if (!event.key.repeat) out.push_back(Plain(Kind::ToggleFullScreen));
            break;
        default:
            break;
        }
        break;
    default:
        break;
    }
}

} // namespace partida
