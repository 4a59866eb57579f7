/*
 * Turns a sound's name into an .ogg path under the folder and hands it to the page.
 */
#include "backends/web/WebAudio.h"

#include "backends/web/WebBridge.h"

namespace partida {

std::string WebAudio::FileOf(std::string_view sound) const {
    return folder_ + "/" + std::string(sound) + ".ogg";
}

void WebAudio::PlaySound(std::string_view sound) {
    partida_js_sound(FileOf(sound).c_str());
}

} // namespace partida
