/*
 * Runs the catching of insects as a loop between two states, kept in Insect_Held: empty tweezers
 * look for an Untouched insect, full ones for the mouth of the dish. Pluker_Action tests the tips
 * during the drag and hands over to Insect_Action or dropInsect, which flip the state. The sprites
 * are added first, since onEnter compares their counts and dropInsect relies on their agreeing.
 */
#include "levels/common/insect_scene.h"

namespace game {
namespace {

enum InsectTag { Picked = 1 };

constexpr Vec2 lowArrow{0, 90};
constexpr Vec2 sidePanelPlaces[]{{138.17, 165}, {271.5, 206.67}, {271.5, 131.67}};
constexpr double crawlerScale = Item_Scale - 0.2;

// Up and down its hole for ever, at a pace of its own each way.
Action crawl() {
    // The negated heading mirrors the picture, so that the insect looks the way it moves.
    const auto leg = [](int heading) {
        return sequence(scaleTo({-heading * crawlerScale, crawlerScale}, 0),
                        moveBy({heading * 35, 0}, dice().uniform(2, 5)));
    };
    // Named first because C++ leaves the order in which arguments are evaluated open, and each leg
    // draws from the dice: the draw for Left thus comes before that for Right.
    const Action out = leg(Left);
    return repeat(forEver, out, leg(Right));
}

}  // namespace

void InsectScene::addCrawler(const std::string& picture, Vec2 at) {
    Field_Insect.push_back(addSprite(picture, {.at = at, .scale = crawlerScale}));
    // The size is read after the push, so the first insect waits 1, the second 2 and the third 3.
    Field_Insect.back()->run(delay(Field_Insect.size()), crawl());
}

void InsectScene::addSidePanel(const std::string& picture) {
    Insect_Dish = addItem(picture, {1040 + toolSlide, 86});
    // Takes the picture of the first crawler for all three places, so at least one crawler must be
    // there.
    for (const Vec2 place : sidePanelPlaces) {
        Dish_Insect.push_back(
            Insect_Dish->addSprite(Field_Insect.front()->pictureName(), {.at = place, .visible = false}));
    }
}

void InsectScene::onEnter() {
    FieldScene::onEnter();
    // dropInsect ends the step when the dish is full: with 3 insects and 2 places, one insect
    // would be left in the field.
    if (Dish_Insect.size() != Field_Insect.size()) {
        tablesDisagree("the field has " + std::to_string(Field_Insect.size()) +
                       " insects, and the dish room for " + std::to_string(Dish_Insect.size()));
    }
}

Step InsectScene::pluckStep(Reaction enter, Plucking plucking) {
    // Kept in a member because the handlers below read it long after this call; a later call
    // replaces it for them all.
    plucking_ = std::move(plucking);
    return {.enter = std::move(enter),
            .grip = {.anchor = plucking_.gripAnchor},
            .hint = [this] { pointAt(Insect_Held ? Drag_Sprite : Plucker_Thumb, lowArrow); },
            .touch = &InsectScene::touchTweezers,
            .aim = &InsectScene::aimTweezers,
            .drag = &InsectScene::Pluker_Action,
            .release = &InsectScene::releaseTweezers};
}

void InsectScene::touchTweezers() {
    if (!Insect_Held) {
        tryPick(Plucker_Thumb);
    } else if (touched(Drag_Sprite)) {
        Drag_Sprite->setPosition(Touch_Point);
        resumeDrag();
    }
}

void InsectScene::aimTweezers() {
    if (Insect_Held) {
        pointAt(Insect_Dish, plucking_.dishArrow, plucking_.aimLook);
    } else if (const Sprite* insect = firstTagged(Field_Insect, Untouched)) {
        pointAt(insectTarget(indexOf(Field_Insect, insect)), lowArrow, plucking_.aimLook);
    }
}

void InsectScene::releaseTweezers() {
    if (Insect_Held) keepInSight();
    // Returns before Reset_Began, so the drag is not ended here. Without stayInHand it is ended,
    // and touchTweezers resumes it once the tweezers are touched.
    if (Insect_Held && plucking_.stayInHand) return;
    if (!Insect_Held) stopAndFlyBack();
    Reset_Began();
}

// Let go at the window's edge or past it, they come back inside, with room above them for their arrow.
void InsectScene::keepInSight() {
    const Rect tweezers = dragBox();
    // With the position at y 500 and the box's top at 520, the box is stretched to 590 before it
    // is fitted into the window.
    const double top = std::max(tweezers.top(), Drag_Sprite->position().y + lowArrow.y);
    const Vec2 shift = intoWindow({tweezers.origin(), Size{tweezers.width, top - tweezers.y}});
    if (shift != Vec2{}) drift(shift);
}

void InsectScene::Pluker_Action() {
    const Rect reach = Insect_Held ? plucking_.dropReach : plucking_.pickReach;
    const Rect tips{dragBox().at({0, 0.5}) + reach.origin(), {reach.width, reach.height}};
    if (Insect_Held) {
        if (tips.intersects(plucking_.dishMouth)) dropInsect();
    } else if (Sprite* insect = firstHit(Field_Insect, tips, Untouched)) {
        Insect_Action(insect);
    }
}

void InsectScene::Insect_Action(Sprite* insect) {
    Insect_Held = true;
    toolSounds.play("Kill_Insect.mp3");
    insect->setVisible(false);
    // No longer Untouched, it is neither caught again nor pointed at by aimTweezers.
    insect->setTag(Picked);
    Drag_Sprite->setPicture(plucking_.holdingPicture);
    Tap_Indication();
}

void InsectScene::dropInsect() {
    Insect_Held = false;
    toolSounds.play("Put_Sfx.mp3");
    // The count is the index of the next place: the third drop shows place 2 and makes the count
    // 3, which fills a dish of three.
    Dish_Insect[Dish_Count++]->setVisible(true);
    Drag_Sprite->setPicture(Plucker_Thumb->pictureName());
    const bool Insects_Removed = Dish_Count == std::ssize(Dish_Insect);
    if (!Insects_Removed) return Tap_Indication();
    Tool_End();
    praiseAndFinish(Insect_Dish->position() + plucking_.praiseOffset, 0.5);
}

}  // namespace game
