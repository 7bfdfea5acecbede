/*
 * Builds one endless rocking action from four quarter turns, whose times are drawn once, at the
 * call, and then repeat.
 */
#include "levels/common/sway.h"

#include "engine/node.h"

namespace game {

void sway(Node* plant, double degrees, double shortest, double longest, double longestFirst) {
    std::vector<Action> quarters{rotateBy(-degrees, dice().uniform(shortest, longestFirst))};
    // The turns sum to zero: with 5 degrees the plant goes to -5, 0, 5 and back to 0, so no round
    // shifts it.
    for (const double turn : {degrees, degrees, -degrees})
        quarters.push_back(rotateBy(turn, dice().uniform(shortest, longest)));
    plant->run(repeat(forEver, sequence(std::move(quarters))));
}

}  // namespace game
