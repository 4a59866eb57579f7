#pragma once

namespace partida {

// Keys that the interface reacts to; Back is the device's back control (Escape on a desktop).
enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Back };

} // namespace partida
