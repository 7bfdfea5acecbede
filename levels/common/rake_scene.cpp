#include "levels/common/rake_scene.h"

#include <algorithm>

#include "levels/common/shadow.h"
#include "shell/bridge_class.h"

namespace game {
namespace {

constexpr double strokeTime = 1.8;
constexpr int soilFade = 15;  // 17 hits a strip, and so 51 for the bar
constexpr Vec2 overStrip{0, 100};
constexpr Vec2 shadowOffset{6, -7};  // down and to the right, as the light falls

bool isLevel(const ProgressTimer* strip) { return strip->percentage() == 100; }
void fade(Node* node, int by) { node->setOpacity(node->opacity() - by); }

}  // namespace

RakeScene::RakeScene(Setup setup, RakeStyle style)
    : ActivityScene(std::move(setup)), style_(std::move(style)) {}

void RakeScene::addStrips() {
    for (int number = 0; const StripPlaces& place : style_.places) {
        Soil_Strip.push_back(add<ProgressTimer>({.at = place.strip, .scale = style_.stripScale},
                                                numbered(style_.stripPicture, ++number), Vec2{0, 1},
                                                Vec2{1, 0}));
        Sprite* rake = Strip_Rake.emplace_back(
            addSprite("HM_Hand_Rakes.png", {.at = place.rake, .scale = Item_Scale, .visible = false}));
        addRakeShadow(*rake);
        Soil_Heap.push_back(rake->addSprite(
            style_.heapPicture,
            {.at = {-18, 0}, .scale = style_.heapScale[0], .anchor = {0, 0}, .rotation = 10, .z = -1}));
    }
}

void RakeScene::addRakeShadow(Sprite& rake) {
    addShadow(rake, "HM_Rake_Shadow.png", {.at = rake.size().centre() + shadowOffset, .z = -2});
}

void RakeScene::addSideBar() {
    bar.addEdge(Right);
    bar.guard();
}

void RakeScene::addSeedStream(const std::string& file, Vec2 opening) {
    // Turned and scaled against the tipped packet, so that the seeds fall straight down at their own size.
    Seed_Particle = Drag_Sprite->add<ParticleSystem>({.at = opening, .scale = 1 / Item_Scale, .rotation = 80},
                                                     file, ParticleSystem::Grouped);
}

// Raking.

Step RakeScene::rakeStep(Sprite* rake) {
    guard({rake});
    return {.tools = {rake},
            .tool = rake,
            .toolArrow = Vec2{0, 70},
            .aim = &RakeScene::aimRake,
            .drag = &RakeScene::Rakes_Thumb_Call};
}

void RakeScene::aimRake() {
    if (Rake_Placed) {
        const Vec2 rake = Strip_Rake[*Rake_Placed]->position();
        Hand->OneWayMove(rake + Vec2{-50, 0}, rake + Vec2{90, 0}, 180, 0, 0.5, forEver);
    } else if (const auto free = std::ranges::find(Strip_Rake, false, &Node::visible);
               free != Strip_Rake.end()) {
        pointAt(*free, {-90, 90});
    }
}

// The carried rake becomes the strip's own: nothing flies back.
void RakeScene::Rakes_Thumb_Call() {
    for (Sprite* rake : Strip_Rake) {
        if (rake->visible() || !rake->box().intersects(dragBox())) continue;
        rake->setVisible(true);
        Drag_Sprite->setVisible(false);
        Drag_Sprite->run(delay(1));
        Reset_Began();
        Rake_Placed = indexOf(Strip_Rake, rake);
        return Tap_Indication();
    }
}

void RakeScene::touchMoved(const Touch& touch) {
    if (PopupOpen || !Rake_Placed) return ActivityScene::touchMoved(touch);
    Touch_Point = fromStage(touch.location);
    Rakes_Move_Call();
}

// The rake is busy while it moves, so one swipe is one stroke.
void RakeScene::Rakes_Move_Call() {
    const Sprite* rake = Strip_Rake[*Rake_Placed];
    if (touched(rake) && !rake->busy() && !Drag_Sprite->busy()) stroke(*Rake_Placed);
}

void RakeScene::stroke(int strip) {
    Tap_Sound();
    BridgeClass::Vibrate(35);
    toolSounds.loop("Rakes_Move.mp3");
    const int strokes = Soil_Strip[strip]->percentage() == 0 ? 1 : 2;
    Soil_Strip[strip]->run(progressTo(50 * strokes, strokeTime), [=, this] { endStroke(strip); });
    Strip_Rake[strip]->run(moveBy({style_.places[strip].stroke, 0}, strokeTime));
    Soil_Heap[strip]->run(scaleTo(style_.heapScale[strokes], strokeTime));
}

void RakeScene::endStroke(int strip) {
    toolSounds.stopLoop();
    if (!isLevel(Soil_Strip[strip])) return Tap_Indication();

    Tool_Done_Particle(Strip_Rake[strip]->position());
    Rake_Placed.reset();
    Strip_Rake[strip]->setOpacity(0);  // which leaves its heap on the field
    shadowOf(*Strip_Rake[strip]).setVisible(false);
    Tool_End();
    if (std::ranges::all_of(Soil_Strip, isLevel)) {
        finishStep(0.2);
    } else {
        hintAfter(flyBackTime);
    }
}

// Sowing.

void RakeScene::startSowing(std::span<const Sweep> path) {
    Reset_Began();
    Drag_Sprite->setRotation(-80);
    Seed_Particle->restart();
    std::vector<Action> moves;
    for (const Sweep& sweep : path) moves.push_back(moveTo(sweep.to, sweep.seconds));
    Drag_Sprite->run(sequence(std::move(moves)));
}

void RakeScene::finishSowing(Vec2 praiseAt) {
    Drag_Sprite->setRotation(0);
    Seed_Particle->stop();
    Tool_End();
    praiseAndFinish(praiseAt, 0.21);
}

// Digging in.

Step RakeScene::trowelStep(Sprite* trowel, std::optional<Vec2> toolArrow) {
    guard({trowel});
    const auto openBarOnce = [=, this] {
        if (trowel->tag() != Untouched) return;
        trowel->setTag(1);
        bar.Progress_Entry_Exit();
    };
    return {.tool = trowel,
            .toolArrow = toolArrow,
            .picked = openBarOnce,
            .targets = targetsIn(Soil_Strip),
            .targetArrow = overStrip,
            .drag = &RakeScene::Trowel_Action,
            .release = &RakeScene::releaseTrowel};
}

// A child who lifts the trowel as the last strip goes in is done: pointing it back at the trowel, only for a
// move to end the step, would lead nowhere that the child can see.
void RakeScene::releaseTrowel() {
    stopAndFlyBack();
    Reset_Began();
    if (!bar.full()) return;
    finishStep();
    run(delay(nextStepAfter), [this] { bar.Progress_Entry_Exit(); });  // as the next step begins
}

// The step ends on the first move after the bar is seen to be full.
void RakeScene::Trowel_Action() {
    if (bar.busy()) return;
    if (bar.full()) {
        Tool_End();  // which finishes the step
    } else if (ProgressTimer* strip = firstHit(Soil_Strip, {dragBox().origin(), {70, 94}}, Untouched)) {
        digIn(strip);
    }
}

void RakeScene::digIn(ProgressTimer* strip) {
    Hand->HideArrow1();
    toolSounds.rub("Shovel.mp3", 0.73);
    bar.addRubProgress(0.1);
    fade(strip, soilFade);
    fade(Soil_Heap[indexOf(Soil_Strip, strip)], soilFade);
    for (Sprite* seed : Seed) fade(seed, style_.seedFade);
    if (strip->opacity() > 0) return;
    strip->setTag(DugIn);
    Tool_Done_Particle(strip->position());
    Tap_Indication();
}

}  // namespace game
