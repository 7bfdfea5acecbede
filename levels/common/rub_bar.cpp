/*
 * Builds a bar out of sight, slides it in and out, and fills it hit by hit. The sprite's name,
 * CLOSE or OPEN, is the only record of whether it is in, and Progress_Entry_Exit turns it over at
 * each call. One of the add methods must run before anything else, as it creates both sprites.
 */
#include "levels/common/rub_bar.h"

namespace game {

void RubBar::add(const std::string& back, const std::string& fill, Vec2 shownAt, Side from) {
    side_ = from;
    Progress_Bar = scene().addSprite(back, {.at = shownAt + Vec2{int(from) * toolSlide, 0},
                                            .scale = Item_Scale - 0.15,
                                            .rotation = 90,
                                            .visible = false});
    Progress_Bar->setName("CLOSE");
    Progress_Timer = Progress_Bar->add<ProgressTimer>({}, fill, Vec2{1, 0}, Vec2{1, 0});
    Progress_Timer->setPosition(Progress_Timer->size().centre());
}

void RubBar::addTop() {
    add("LD_Progress_Back.png", "LD_Progress_Up.png", {Max_Gap_WIDTH + 620, 568}, Right);
}

void RubBar::addEdge(Side side) {
    const double x = side == Left ? 15 - Max_Gap_WIDTH : Max_Gap_WIDTH + 1121;
    add("Loading_Progress_Back.png", "Loading_Progress_Up.png", {x, 274.77}, side);
}

void RubBar::Progress_Entry_Exit() {
    const bool opening = Progress_Bar->name() == "CLOSE";
    Progress_Bar->setName(opening ? "OPEN" : "CLOSE");
    playSound(opening ? "PanelIn.mp3" : "PanelOut.mp3");
    // Emptied only on the way in, so the bar keeps its fill in view as it slides out.
    if (opening) Progress_Timer->setPercentage(0);
    Progress_Bar->run(opening ? sequence(show(), slidingIn(side_)) : sequence(slidingOut(side_), hide()));
}

void RubBar::addRubProgress(double seconds) {
    // Each hit adds about 1.96, counted from what is shown now, so a hit during a running fill
    // would start from a partial value; callers can check busy first. Rounding in the 51 additions
    // is why full accepts 99.99.
    Progress_Timer->run(progressTo(Progress_Timer->percentage() + 100.0 / hitsToFill, seconds));
}

}  // namespace game
