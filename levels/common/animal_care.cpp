/*
 * Queues timed actions on the sprites and returns at once, so the feeding and the radio play on by
 * themselves. pourPacket calls fillBowl from inside its own sequence, which ties the filling to
 * the moment the packet tips.
 */
#include "levels/common/animal_care.h"

namespace game {
namespace {

constexpr int fillLevels = 4;
constexpr double secondsPerLevel = 0.3;

}  // namespace

void fillBowl(Sprite* contents, const std::string& pictures) {
    constexpr double falling = 0.5;
    // The contents show at 0.5 s, as their first picture is due; four pictures of 0.3 s then take
    // 1.2 s.
    contents->run(delay(falling), show());
    Frame_Animation_WO_SOUND(contents, falling, 1, fillLevels, pictures, 1, secondsPerLevel);
}

void emptyBowl(Sprite* contents, const std::string& pictures) {
    constexpr double headDown = 0.3;
    Reverse_Frame_Animation(contents, headDown, 1, fillLevels, pictures, 1, secondsPerLevel);
    contents->run(delay(headDown), sound("eat.mp3"), delay(fillLevels * secondsPerLevel), hide());
}

void pourPacket(Sprite* packet, Vec2 overBowl, ParticleSystem* grain, Vec2 opening, Sprite* contents,
                const std::string& pictures) {
    // Captures by value, the string included, because it runs 0.7 s later, when the caller's
    // `pictures` may be gone.
    const auto pour = [=] {
        grain->setPosition(opening);
        grain->restart();
        grain->run(repeat(9, sound("DropItem.mp3"), delay(0.15)));
        fillBowl(contents, pictures);
    };
    packet->stopActions();  // the rest of its slide would carry it past the bowl
    packet->run(moveTo(overBowl, 0.5), rotateTo(-45, 0.2), pour, delay(1.2), rotateTo(0, 0.2));
}

void playRadio(Sprite* radio, const std::string& pictures, ParticleSystem* notes, int bursts,
               double burstEvery) {
    radio->setPicture(numbered(pictures, 2));
    radio->run(repeat(forEver, press(Item_Scale + 0.05, Item_Scale, 0.2)));
    const auto burst = [notes] { notes->restart(); };
    notes->run(repeat(bursts, burst, delay(burstEvery)));
    // Run on the notes, so that stopping the radio's actions does not cut the tune.
    notes->run(sound("Radio_Sound_1.mp3"), delay(4), sound("Radio_Sound_2.mp3"), delay(4),
               sound("Radio_Sound_3.mp3"), delay(4), sound("Radio_Sound_4.mp3"));
}

void stopRadio(Sprite* radio, const std::string& pictures) {
    radio->stopActions();
    // The endless bounce can be stopped at any size, so the scale is set back.
    radio->setScale(Item_Scale);
    radio->setPicture(numbered(pictures, 1));
}

}  // namespace game
