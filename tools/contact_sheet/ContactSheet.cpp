/*
 * Collects pictures into titled sections when constructed, then lays them out as rows of labelled
 * tiles on one canvas. Build runs Place without drawing at smaller and smaller scales until the
 * height fits, then once more with drawing on, so measuring and drawing share the same arithmetic.
 * Place hands each picture to EmitItem, and text goes through EmitText, which keeps the strings in
 * labels_ for the draw list to point at. The list also holds raw picture pointers, so it is usable
 * only while the sheet lives and until the next Build.
 */
#include "tools/contact_sheet/ContactSheet.h"

#include <algorithm>
#include <filesystem>

namespace partida {

namespace {

constexpr float kMargin = 14.0f;
constexpr float kGap = 8.0f;
constexpr float kTitleHeight = 30.0f;
constexpr float kLabelHeight = 18.0f;
constexpr float kSectionGap = 12.0f;
constexpr Color kPage{0.16f, 0.17f, 0.20f, 1.0f};
// Mid grey, so that white icons and dark outlines both show.
constexpr Color kTile{0.55f, 0.57f, 0.61f, 1.0f};

// Height over width, with 1 for a picture without a size, which also avoids dividing by zero.
float Aspect(const Picture& picture) {
    if (picture.Width() <= 0.0f || picture.Height() <= 0.0f) return 1.0f;
    return picture.Height() / picture.Width();
}

} // namespace

ContactSheet::ContactSheet(ResourceStore& store) : store_(store) {
    AddFolder("Avatars", "Avatars", 112.0f);
    AddFolder("Cards/Front", "Cards/Front", 84.0f);
    AddFolder("Cards/Back", "Cards/Back", 84.0f);
    AddDice(60.0f);
    AddFolder("LevelButtons", "LevelButtons", 196.0f);
    AddFolder("LanguageSprites", "LanguageSprites", 84.0f);
    AddFolder("Cells", "Cells", 70.0f);
    AddFolder("UI", "UI", 56.0f);
    AddFolder("Cards/Background", "Cards/Background", 84.0f);
    AddFolder("Boards", "Boards", 84.0f);
    AddFolder("Intro", "Intro", 110.0f);
    if (PicturePtr icon = store_.LoadPicture("icon")) {
        sections_.push_back({"App icon", 110.0f, 1, {{"icon", icon, ""}}});
    }
}

void ContactSheet::AddFolder(const std::string& title, const std::string& folder, float cellWidth) {
    Section section{title, cellWidth, 1, {}};
    // Braced initialisers run left to right, so the name is read before the pointer is moved away.
    for (PicturePtr& picture : store_.LoadAllPictures(folder))
        section.items.push_back({picture->Name(), std::move(picture), ""});
    if (!section.items.empty()) sections_.push_back(std::move(section));
}

void ContactSheet::AddDice(float cellWidth) {
    std::vector<std::string> boards;
    std::error_code error;
    // With the error code, a missing Dices folder gives an empty loop instead of an exception. The
    // order of entries is unspecified, hence the sort below.
    for (const auto& entry : std::filesystem::directory_iterator(store_.Root() / "Dices", error)) {
        if (entry.is_directory()) boards.push_back(entry.path().filename().string());
    }
    std::sort(boards.begin(), boards.end(), ResourceStore::NaturalLess);
    // Place counts groups by index across the whole section, so the sevens line up with the boards
    // only while each folder yields seven pictures.
    Section section{"Dices (faces 1 to 6, then idle)", cellWidth, 7, {}};
    for (const std::string& board : boards) {
        std::string caption = board;
        for (PicturePtr& picture : store_.LoadAllPictures("Dices/" + board)) {
            section.items.push_back({picture->Name(), std::move(picture), caption});
            caption.clear();
        }
    }
    if (!section.items.empty()) sections_.push_back(std::move(section));
}

std::size_t ContactSheet::PictureCount() const {
    std::size_t count = 0;
    for (const Section& section : sections_)
        count += section.items.size();
    return count;
}

const DrawList& ContactSheet::Build() {
    float scale = 1.6f;
    // Each try is 3% smaller, 1.6 then 1.552 and so on, and the search stops near 0.2 even if the
    // sheet is still too tall.
    while (scale > 0.2f && Place(scale, false) > DrawList::kCanvasHeight)
        scale *= 0.97f;
    list_.Clear();
    labels_.clear();
    DrawCommand page;
    page.rect = {0.0f, 0.0f, DrawList::kCanvasWidth, DrawList::kCanvasHeight};
    page.color = kPage;
    list_.Add(page);
    Place(scale, true);
    return list_;
}

float ContactSheet::Place(float scale, bool emit) {
    const float right = DrawList::kCanvasWidth - kMargin;
    float y = kMargin;
    for (const Section& section : sections_) {
        if (emit)
            EmitText(section.title, {kMargin, y, right - kMargin, kTitleHeight}, 22.0f,
                     HorizontalAlign::Left);
        y += kTitleHeight;
        // The tallest shape sets one cell height for the section, so rows stay even and wider
        // pictures are fitted inside their tile.
        float aspect = 0.0f;
        for (const Item& item : section.items)
            aspect = std::max(aspect, Aspect(*item.picture));
        const float width = section.cellWidth * scale;
        const float height = width * aspect;
        const float groupWidth = static_cast<float>(section.group) * (width + kGap);
        const float labels = section.group > 1 ? 2.0f * kLabelHeight : kLabelHeight;
        float x = kMargin;
        for (std::size_t at = 0; at < section.items.size(); ++at) {
            const bool groupStarts = at % section.group == 0;
            // A group's first item asks for room for the whole group: dice at scale 1.6 are 96
            // wide, so seven need 7 * (96 + 8) - 8 = 720.
            const float needed = groupStarts ? groupWidth - kGap : width;
            if (x > kMargin && x + needed > right) {
                x = kMargin;
                y += height + labels + kGap;
            } else if (groupStarts && x > kMargin) {
                x += kGap * 2.0f;
            }
            if (emit) EmitItem(section.items[at], {x, y, width, height}, groupWidth - kGap);
            x += width + kGap;
        }
        y += height + labels + kSectionGap;
    }
    return y;
}

void ContactSheet::EmitItem(const Item& item, const Rect& cell, float groupWidth) {
    DrawCommand tile;
    tile.rect = cell;
    tile.color = kTile;
    tile.cornerRadius = 6.0f;
    list_.Add(tile);
    DrawCommand picture;
    picture.rect = cell;
    picture.picture = item.picture.get();
    picture.preserveAspect = true;
    list_.Add(picture);
    const float below = cell.y + cell.height;
    EmitText(item.label, {cell.x - kGap / 2, below, cell.width + kGap, kLabelHeight}, 13.0f);
    if (!item.caption.empty())
        EmitText(item.caption, {cell.x, below + kLabelHeight, groupWidth, kLabelHeight}, 15.0f);
}

void ContactSheet::EmitText(const std::string& text, const Rect& rect, float size,
                            HorizontalAlign align) {
    TextRun run;
    run.text = text;
    // A deque keeps its elements in place as more are pushed, so pointers already given to the
    // list stay valid; a vector could move them.
    labels_.push_back({run});
    DrawCommand label;
    label.kind = DrawCommand::Kind::Text;
    label.rect = rect;
    label.runs = &labels_.back();
    label.fontSize = size;
    label.minFontSize = 7.0f;
    label.horizontalAlign = align;
    label.wrap = false;
    list_.Add(label);
}

} // namespace partida
