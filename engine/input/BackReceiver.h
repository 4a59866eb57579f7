#pragma once

namespace partida {

// A component that takes the device's back control (Key::Back) while it is shown. The
// topmost shown receiver (the last in draw order) is asked first; one that answers false
// passes it on to the next one below.
class BackReceiver {
  public:
    virtual ~BackReceiver() = default;
    // True when the back control was used up here.
    virtual bool OnBack() = 0;
};

} // namespace partida
