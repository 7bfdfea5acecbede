#include "levels/common/turn_taking.h"

namespace game {

bool TurnTaking::tryStart(const Node* thing) const {
    if (!thing->visible() || !touched(thing)) return false;
    cancelHint();  // it may have been tapped on its way in, and its arrow would switch input on again
    Tap_Sound();
    playOurPart();
    return true;
}

void TurnTaking::invite(const Node* target, Vec2 offset) const {
    yourTurn();
    pointAt(target, offset);
}

}  // namespace game
