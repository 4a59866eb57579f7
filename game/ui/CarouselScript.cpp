/*
 * Moves a strip of pages sideways in answer to drags, page buttons and the back control. Enabling
 * returns to page 1 and creates one button per child page, so the pages have to be in place by
 * then. Each input updates currentPage_ and panelLocation_, the strip's resting place, as needed
 * and starts SmoothMove, which animates towards that place and restyles the buttons. Disabling
 * destroys both the buttons and the pages.
 */
#include "game/ui/CarouselScript.h"

#include "engine/core/Log.h"
#include "engine/frame/FrameLoop.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace partida {

float CarouselScript::Width() const {
    // rt_ is set on the first frame; until then the size is taken through the element.
    return rt_ ? rt_->Size().x : GetElement().Transform().Size().x;
}

Vec2 CarouselScript::Position() const {
    return GetElement().Transform().anchoredPosition;
}

void CarouselScript::OnFirstFrame() {
    rt_ = &GetElement().Transform();
    startPosition_ = rt_->anchoredPosition;
}

void CarouselScript::OnEnable() {
    panelLocation_ = startPosition_;
    currentPage_ = 1;
    totalPages_ = static_cast<int>(GetElement().ChildCount());
    Element* container = buttonsContainer_.Get();
    Element* buttonTemplate = pageButtonTemplate_.Get();
    if (!container || !buttonTemplate) {
        Log::Error("CarouselScript on " + GetElement().Path() +
                   " needs its buttonsContainer and pageButtonTemplate");
        return;
    }
    for (int i = 0; i < totalPages_; ++i) {
        Element& copy = GetScene().Instantiate(*buttonTemplate, *container);
        copy.SetActive(true);
        // The index is captured by value and counts from 0 while currentPage_ counts from 1, so
        // button 0 leads to page 1.
        if (auto* button = copy.GetComponent<Button>())
            button->AddListener([this, i] { MoveWithButton(i); });
    }
    SelectButton();
}

void CarouselScript::OnDisable() {
    ClearButtonsContainer();
    ClearPages();
}

void CarouselScript::ClearButtonsContainer() {
    if (Element* container = buttonsContainer_.Get()) container->DestroyChildren();
}

void CarouselScript::ClearPages() {
    GetElement().DestroyChildren();
}

void CarouselScript::OnDrag(const PointerData& pointer) {
    const float width = Width();
    // Dragging left gives a positive d, and the clamp keeps the strip within one page width of its
    // resting place. Pressed at 600 and now at 450, d is 150 and the strip sits 150 to the left.
    const float d = std::clamp(pointer.pressPosition.x - pointer.position.x, -width, width);
    GetElement().Transform().anchoredPosition = {panelLocation_.x - d, panelLocation_.y};
}

void CarouselScript::OnEndDrag(const PointerData& pointer) {
    const float width = Width();
    const float p = width > 0.0f ? (pointer.pressPosition.x - pointer.position.x) / width : 0.0f;
    // A short drag springs back without turning the page: with a width of 800 and a threshold of
    // 0.2, a drag of 100 gives 0.125.
    if (std::fabs(p) < percentThreshold_) {
        StartTask(SmoothMove(Position(), panelLocation_, easing_));
        return;
    }
    // One drag turns at most one page. Dragging outwards on the first or last page leaves the
    // target at the resting place, so the strip slides back.
    Vec2 target = panelLocation_;
    if (p > 0.0f && currentPage_ < totalPages_) {
        ++currentPage_;
        target.x -= width;
    } else if (p < 0.0f && currentPage_ > 1) {
        --currentPage_;
        target.x += width;
    }
    StartTask(SmoothMove(Position(), target, easing_));
    panelLocation_ = target;
}

bool CarouselScript::OnBack() {
    if (!backPages_ || currentPage_ <= 1) return false;
    // MoveWithButton takes an index from 0: on page 3 the argument is 1, which is page 2.
    MoveWithButton(currentPage_ - 2);
    return true;
}

void CarouselScript::MoveWithButton(int page) {
    currentPage_ = page + 1;
    // Computed from the index, not from the current place: index 2 with a width of 800 gives x =
    // -1600.
    const Vec2 target{-static_cast<float>(page) * Width(), 0.0f};
    StartTask(SmoothMove(Position(), target, easing_));
    panelLocation_ = target;
}

Task CarouselScript::SmoothMove(Vec2 startpos, Vec2 endpos, float seconds) {
    // Callers update currentPage_ before starting this task, because the highlight and the hiding
    // of the buttons on the last page are taken from it here.
    SelectButton();
    if (Element* container = buttonsContainer_.Get())
        container->SetActive(!(hideButtonsLast_ && currentPage_ == totalPages_));
    float t = 0.0f;
    do {
        t += GetScene().Frames().DeltaTime() / seconds;
        const float s = std::clamp(t, 0.0f, 1.0f);
        // Smoothstep easing, slow at both ends: s = 0.25 gives 0.1875 - 0.03125 = 0.15625 of the
        // way.
        const float e = 3.0f * s * s - 2.0f * s * s * s;
        // The last step lands exactly on the target, whatever the rounding on the way.
        GetElement().Transform().anchoredPosition =
            s >= 1.0f ? endpos : startpos + (endpos - startpos) * e;
        co_await Task::NextFrame();
    } while (t <= 1.0f);
}

void CarouselScript::SelectButton() {
    Element* container = buttonsContainer_.Get();
    if (!container) return;
    for (std::size_t i = 0; i < container->ChildCount(); ++i) {
        Element& button = container->Child(i);
        // Relies on the container holding only the page buttons, in page order, so that child i
        // stands for page i + 1.
        const bool selected = static_cast<int>(i) + 1 == currentPage_;
        if (auto* image = button.GetComponentInChildren<Image>(true))
            image->SetColor(selected ? selectedColor_ : defaultColor_);
        button.Transform().scale = selected ? Vec2{1.2f, 1.2f} : Vec2{1.0f, 1.0f};
    }
}

void CarouselScript::Describe(TypeBuilder<CarouselScript>& type) {
    type.Field("percentThreshold", &CarouselScript::percentThreshold_)
        .Field("easing", &CarouselScript::easing_)
        .Field("hideButtonsLast", &CarouselScript::hideButtonsLast_)
        .Field("backPages", &CarouselScript::backPages_)
        .Field("buttonsContainer", &CarouselScript::buttonsContainer_)
        .Field("pageButtonTemplate", &CarouselScript::pageButtonTemplate_)
        .Field("selectedColor", &CarouselScript::selectedColor_)
        .Field("defaultColor", &CarouselScript::defaultColor_)
        .Operation("MoveWithButton", &CarouselScript::MoveWithButton);
}

} // namespace partida
