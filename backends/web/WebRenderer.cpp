/*
 * Flattens a draw list into float rows and one text buffer, and calls the page only when they
 * differ from the last frame handed over or the caller forces it. Draw encodes into scratch
 * buffers, compares them with the shown ones and swaps them in; Redraw sends the shown ones.
 * Encode keeps no state, so it also serves code that needs one command in the same form.
 */
#include "backends/web/WebRenderer.h"

#include "backends/web/WebBridge.h"
#include "engine/resources/Picture.h"

namespace partida {

namespace {

float Kind(DrawCommand::Kind kind) {
    switch (kind) {
    case DrawCommand::Kind::Image:
        return 0.0f;
    case DrawCommand::Kind::Text:
        return 1.0f;
    case DrawCommand::Kind::PushClip:
        return 2.0f;
    case DrawCommand::Kind::PopClip:
        break;
    }
    return 3.0f;
}

void PutColor(float* at, const Color& color) {
    at[0] = color.r;
    at[1] = color.g;
    at[2] = color.b;
    at[3] = color.a;
}

} // namespace

bool WebRenderer::Draw(const DrawList& list, bool force) {
    // Clearing keeps the capacity, and the swap below trades the two sets, so steady frames can
    // reuse their memory.
    commands_.clear();
    runs_.clear();
    text_.clear();
    for (const DrawCommand& command : list.Commands()) {
        // -1 marks a command without a picture, as real numbers start at 0. PictureId introduces a
        // new picture here, before the draw call that uses its number.
        const float picture =
            command.picture ? static_cast<float>(PictureId(*command.picture)) : -1.0f;
        Encode(command, picture, commands_, runs_, text_);
    }
    const bool same =
        shown_ && commands_ == shownCommands_ && runs_ == shownRuns_ && text_ == shownText_;
    if (same && !force) return false;
    std::swap(commands_, shownCommands_);
    std::swap(runs_, shownRuns_);
    std::swap(text_, shownText_);
    shown_ = true;
    Redraw();
    return true;
}

void WebRenderer::Encode(const DrawCommand& command, float pictureId, std::vector<float>& commands,
                         std::vector<float>& runs, std::string& text) {
    const std::size_t start = commands.size();
    // The zero fill gives the text columns of other commands a fixed value, which the frame
    // comparison relies on. The row pointer is taken after the resize because growing may move the
    // buffer.
    commands.resize(start + kCommandFloats, 0.0f);
    float* row = commands.data() + start;
    row[0] = Kind(command.kind);
    row[1] = command.rect.x;
    row[2] = command.rect.y;
    row[3] = command.rect.width;
    row[4] = command.rect.height;
    row[5] = command.rotation;
    row[6] = command.pivotX;
    row[7] = command.pivotY;
    row[8] = command.opacity;
    PutColor(row + 9, command.color);
    row[13] = pictureId;
    row[14] = command.fillAmount;
    row[15] = command.preserveAspect ? 1.0f : 0.0f;
    row[16] = command.cornerRadius;
    if (command.kind != DrawCommand::Kind::Text) return;
    // Index of this command's first run: with 18 floats already stored, 18 / 9 = 2. It must be
    // taken before the runs below are appended.
    row[17] = static_cast<float>(runs.size() / kRunFloats);
    row[18] = command.runs ? static_cast<float>(command.runs->size()) : 0.0f;
    row[19] = command.font == FontFace::Title ? 1.0f : 0.0f;
    row[20] = command.fontSize;
    row[21] = command.minFontSize;
    row[22] = static_cast<float>(command.horizontalAlign);
    row[23] = static_cast<float>(command.verticalAlign);
    row[24] = command.wrap ? 1.0f : 0.0f;
    row[25] = command.lineSpacing;
    row[26] = static_cast<float>(command.caretByte);
    PutColor(row + 27, command.caretColor);
    row[31] = command.ellipsis ? 1.0f : 0.0f;
    if (!command.runs) return;
    for (const TextRun& run : *command.runs) {
        const std::size_t at = runs.size();
        runs.resize(at + kRunFloats, 0.0f);
        float* each = runs.data() + at;
        // Offset and length count UTF-8 bytes, not characters: runs "Hola" and "é" in an empty
        // buffer give 0, 4 and 4, 2.
        each[0] = static_cast<float>(text.size());
        each[1] = static_cast<float>(run.text.size());
        each[2] = run.bold ? 1.0f : 0.0f;
        each[3] = run.italic ? 1.0f : 0.0f;
        PutColor(each + 4, run.color);
        each[8] = run.size;
        text += run.text;
    }
}

void WebRenderer::Redraw() {
    if (!shown_) return;
    partida_js_draw(shownCommands_.data(), static_cast<int>(shownCommands_.size() / kCommandFloats),
                    shownRuns_.data(), static_cast<int>(shownRuns_.size() / kRunFloats),
                    shownText_.data(), static_cast<int>(shownText_.size()));
}

int WebRenderer::PictureId(const Picture& picture) {
    const auto found = pictures_.find(picture.ResourcePath());
    if (found != pictures_.end()) return found->second;
    // The map's size before the insert is the next free number. Entries are keyed by path, so two
    // Picture objects with one path share a number.
    const int id = static_cast<int>(pictures_.size());
    pictures_.emplace(picture.ResourcePath(), id);
    partida_js_picture(id, picture.File().c_str(), picture.FileFormat() == Picture::Format::Svg);
    return id;
}

} // namespace partida
