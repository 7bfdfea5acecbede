/*
 * Shows a hopper's pieces one after another and sends them off again, by delays that are all
 * queued in one go.
 */
#include "levels/common/hopper.h"

#include <numeric>

namespace game {

bool Hopper::reached() const {
    if (!dragBox().intersects(mouth_.mouth)) return false;
    // A hit also ends the drag, so calling this is more than a query.
    Reset_Began();
    return true;
}

void Hopper::fill(double gap) const {
    for (int n = 1; Sprite * piece : pieces_) piece->run(delay(gap * n++), show());
}

void Hopper::empty(double gap, const Action& wayIn) const {
    std::vector<int> inTurn(pieces_.size());
    std::iota(inTurn.begin(), inTurn.end(), 1);
    // `turn` counts from 0, so a gap of 0.3 sets the pieces off at 0.3, 0.6 and 0.9 s, as in
    // fill().
    empty(
        inTurn, [gap](int turn) { return gap * (turn + 1); }, [&wayIn](const Sprite*) { return wayIn; });
}

void Hopper::empty(std::span<const int> order, const std::function<double(int)>& setsOff,
                   const std::function<Action(const Sprite*)>& wayIn) const {
    if (order.size() != pieces_.size()) tablesDisagree("the hopper's order does not name each piece once");
    for (int turn = 0; const int number : order) {
        // Numbers in `order` count from 1, so 3 means pieces_[2]; at() throws for one out of
        // range.
        Sprite* piece = pieces_.at(number - 1);
        piece->run(delay(setsOff(turn++)), wayIn(piece));
    }
}

}  // namespace game
