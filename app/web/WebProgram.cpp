/*
 * Runs the game in a browser page and answers the page's calls with JSON. The exported C functions
 * forward to RunScript and Find, which both leave their reply in answer_ and return a reference to
 * it. A reply therefore lasts only until the next call of either, and the page has to copy it
 * before then.
 */
#include "app/web/WebProgram.h"

#include "app/FirstScreen.h"
#include "engine/core/Log.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

#include <emscripten/emscripten.h>
#include <nlohmann/json.hpp>

namespace partida {

// Members are built in their declared order, which matters here: the scene takes parts of the
// platform, and the loop, driver and runner take the scene.
WebProgram::WebProgram(const Options& options)
    : platform_(options.platform), game_(platform_.Frames(), platform_.Resources()),
      loop_(game_.Get(), platform_.Frames(), platform_.Device()),
      driver_(game_.Get(), platform_.Frames()), runner_(game_.Get(), driver_, out_) {
    // Boxes sized to their text come out as the page draws them.
    game_.Get().SetMeasurer(&measurer_);
    if (options.scripted) BecomeScripted();
    // The frame on screen is what a snapshot shows; the test takes the page's picture of it.
    runner_.AddCommand("snapshot", [this](const std::vector<std::string>& args, std::string&) {
        loop_.Present();
        if (!args.empty()) Log::Info("Snapshot: " + args[0]);
        return true;
    });
}

void WebProgram::BecomeScripted() {
    loop_.SetScripted();
    platform_.Device().SetOpensLinks(false);
}

const std::string& WebProgram::RunScript(std::string_view text, std::string_view name) {
    BecomeScripted();
    // The runner keeps writing to the same stream, so the previous script's output is dropped
    // first.
    out_.str({});
    std::ostringstream errors;
    int code = 0;
    if (!started_) {
        // Set before the wait, so the first screen is waited for once. If it does not open, the
        // code is 1 and this script is skipped, but a reply is still made.
        started_ = true;
        if (!FirstScreen::StepUntilOpen(platform_.Frames())) code = 1;
    }
    if (code == 0) code = runner_.RunText(text, name, errors);
    loop_.Present();
    // Bytes that are not valid UTF-8 become replacement characters; dump would throw on them by
    // default.
    answer_ = nlohmann::json{{"code", code}, {"out", out_.str()}, {"errors", errors.str()}}.dump(
        -1, ' ', false, nlohmann::json::error_handler_t::replace);
    return answer_;
}

const std::string& WebProgram::Find(std::string_view path) {
    const Element* element = game_.Get().Find(path);
    if (!element) {
        answer_ = "null";
        return answer_;
    }
    const Rect rect = element->Transform().CanvasBounds(DrawList::kCanvasHeight);
    nlohmann::json answer{{"shown", element->ActiveInHierarchy()},
                          {"x", rect.x},
                          {"y", rect.y},
                          {"width", rect.width},
                          {"height", rect.height}};
    if (const auto* field = element->GetComponent<InputField>()) answer["text"] = field->Text();
    // Written after the field's text, so a label wins where an element has both.
    if (const auto* label = element->GetComponent<Label>()) answer["text"] = label->Text();
    answer_ = answer.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return answer_;
}

} // namespace partida

extern "C" EMSCRIPTEN_KEEPALIVE const char* partida_find(partida::WebProgram* program,
                                                         const char* path) {
    return program->Find(path).c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* partida_run_script(partida::WebProgram* program,
                                                               const char* text, const char* name) {
    return program->RunScript(text, name).c_str();
}
