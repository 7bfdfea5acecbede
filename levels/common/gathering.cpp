/*
 * Checks during a drag whether the carried thing has reached the basket, and if so reveals a twin
 * there, counts the drop and asks for the next step or hint. set() has to come first, and the
 * counter it is given must outlive the gathering's use, since only its address is kept.
 */
#include "levels/common/gathering.h"

#include "levels/common/basket.h"

namespace game {

void Gathering::set(Basket basket, std::vector<Sprite*> things, std::vector<Node*> twins, int& gathered) {
    if (twins.size() != things.size()) {
        tablesDisagree("the basket has " + std::to_string(twins.size()) + " places for " +
                       std::to_string(things.size()) + " things to gather");
    }
    basket_ = std::move(basket);
    things_ = std::move(things);
    twins_ = std::move(twins);
    gathered_ = &gathered;
}

void Gathering::dropIfReached() {
    if (!basket_.reached(dragBox())) return;
    Sprite* carried = heldThumb();
    // Reads the count from before this drop: with two already in, the third takes twins_[2],
    // whichever thing it is.
    const size_t index = basket_.twinsInOrderOfDrops ? size_t(*gathered_) : size_t(indexOf(things_, carried));
    Node& twin = *twins_[index];
    carried->setTag(basket_.gatheredTag);
    Sprite& hand = dragSprite();
    if (basket_.landing == Landing::Bobbing) {
        hand.setPosition(basket_.basket->position() + Vec2{0, 50});
        hand.setVisible(false);
        receive(*basket_.basket, twin, basket_.places.at(index));
        Reset_Began();
    } else {
        putDown();
        twin.setVisible(true);
    }
    // The delay's only work is to keep the hand busy.
    if (basket_.settling > 0) hand.run(delay(basket_.settling));
    ++*gathered_;
    if (basket_.praise) basket_.praise(*gathered_);
    if (*gathered_ == count()) {
        finishStep(basket_.lastAfter);
    } else if (basket_.hintAfter) {
        hintAfter(*basket_.hintAfter);
    }
}

}  // namespace game
