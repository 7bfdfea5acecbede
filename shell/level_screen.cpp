/*
 * Lays out the level cards in an order given as text, and turns a tap on one into Selected_Level
 * and a change of scene. The constructor fetches the text, Split_Value_Call checks it, and
 * addCards places the cards. Each way out, by card, button or back key, first switches input off
 * through setAnswering, so that a second tap cannot start another change during the animation or
 * the fade. The list is hidden just before the scene is replaced.
 */
#include "shell/level_screen.h"

#include <algorithm>

#include "shell/bridge_class.h"
#include "shell/effects.h"
#include "shell/main_screen.h"
#include "shell/preferences.h"
#include "shell/routes.h"

namespace game {
namespace {

// The slots go down a column and then on to the right: index 0 is upper left, index 1 stands below
// it, index 2 starts the next column.
constexpr std::array<Vec2, levelCount> slots{{{175, 620},
                                              {170, 360},
                                              {475, 620},
                                              {475, 360},
                                              {775, 620},
                                              {775, 360},
                                              {1075, 620},
                                              {1075, 360},
                                              {1375, 620},
                                              {1370, 360}}};
constexpr int ketchupLevel = 8;
constexpr size_t mostPieces = 54;

// Tested byte by byte, so each byte of the three typographic signs is refused wherever it stands.
constexpr std::string_view refusedBytes =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz !#$%&()*+-./:;<=>?@[]^`{|}~\u2212\u2018\u201d";

}  // namespace

// The text is a comma-separated list whose first ten pieces name the levels for slots 0 to 9.
// "3,1,2,4,5,6,7,8,9,10" puts level 3 in the first slot. Empty text gives a single empty piece,
// too few, and so the default.
LevelScreen::Order LevelScreen::Split_Value_Call(const std::string& text) {
    if (text.find_first_of(refusedBytes) != text.npos) return Default_Value_Show();

    std::vector<std::string> pieces(1);
    for (const char byte : text) {
        if (byte != ',') {
            // A comma must follow a piece that is not empty, so a leading or doubled comma means
            // the default. One comma at the very end passes and leaves an empty last piece.
            pieces.back() += byte;
        } else if (pieces.back().empty() || pieces.size() == mostPieces) {
            return Default_Value_Show();
        } else {
            pieces.emplace_back();
        }
    }
    // Pieces are compared as text, and those after the tenth count here too, although no level is
    // read from them.
    const auto repeated = [&](const std::string& piece) { return std::ranges::count(pieces, piece) > 1; };
    if (pieces.size() < levelCount || std::ranges::any_of(pieces, repeated)) return Default_Value_Show();

    Order order;
    for (int slot = 0; slot < levelCount; ++slot) {
        // strtol gives 0 for a piece that does not start with a number, so the range check refuses
        // that as well as 11.
        const long level = std::strtol(pieces[slot].c_str(), nullptr, 10);
        if (level < 1 || level > levelCount) return Default_Value_Show();
        order[slot] = level;
    }
    return order;
}

LevelScreen::LevelScreen() {
    BANNER_CALL = false;
    BridgeClass::Hide_Banner_Ad();
    BridgeClass::Screen_Name("LevelScreen");
    audio().stopAllEffects();
    applyMusicSwitch(menuMusicVolume);
    Selected_Level = onLevelScreen;

    const std::string Level_Order_Text = BridgeClass::Show_Level_No(0);
    addCards(Split_Value_Call(Level_Order_Text));
    backMenu_->add<Button>({.scale = Item_Scale}, "BT_Previous.png",
                           [this](Button& item) { Back_Button_Click(item); });

    schedule(&LevelScreen::Level_Start_Effect, 0);
    Touch_Duration(1.5);
    fitToWindow();
}

// Cards are made in level order, so the card of level n is cards[n - 1]. With order[0] == 3,
// cards[2] goes to slots[0]. The content size is measured in cards, so it follows the size of the
// card picture.
void LevelScreen::addCards(const Order& order) {
    std::array<Button*, levelCount> cards;
    for (int level = 1; Button * &card : cards) {
        card = list_->content().add<Button>({.at = farAway, .scale = Item_Scale},
                                            numbered("LS_New_Level_", level),
                                            [this](Button& clicked) { Level_ThumbClick(clicked); });
        card->setTag(level++);
    }
    for (int slot = 0; slot < levelCount; ++slot) cards[order[slot] - 1]->setPosition(slots[slot]);
    list_->setBar(gallery().picture("LS_Scroll_Bar.png"));
    list_->setContentSize({3.45 * cards[0]->size().width, 2.5 * cards[0]->size().height});
    list_->jumpToRight();
}

// The end of a transition switches the game's input on whatever we want, so each listener is switched too.
void LevelScreen::setAnswering(bool answering) {
    answering_ = answering;
    director().setInputEnabled(answering);
    list_->setEnabled(answering);
    backMenu_->setEnabled(answering);
}

// addCards left the list at its right end, so this sweep carries the cards past before the first
// ones come to rest.
void LevelScreen::Level_Start_Effect() {
    run(delay(0.5), [this] { list_->scrollToLeft(1.5); });
}

// Selected_Level is set before the animation because Replace_Scene routes by it when the press and
// the delay are over. The burst shares the cards' parent, so a card's position can be used for it
// unchanged.
void LevelScreen::Level_ThumbClick(Button& card) {
    Touch_Disable();
    Selected_Level = card.tag();
    Tap_Sound();
    clickBurst_->setPosition(card.position() + Vec2{0, 20});
    clickBurst_->restart();
    card.run(press(Item_Scale + 0.05, Item_Scale, 0.1), delay(1), [this] { Replace_Scene(); });
}

// An empty SceneMaker leaves the current scene in place.
void LevelScreen::Replace_Scene() {
    list_->setVisible(false);
    if (const SceneMaker next = routeToSelectedLevel(ketchupLevel))
        director().replaceScene(next, {Transition::Fade, 0.5});
}

void LevelScreen::Back_Button_Click(Button& item) {
    Touch_Disable();
    playSound("Tap_Button.mp3");
    item.run(press(Item_Scale - 0.1, Item_Scale, 0.1), delay(0.2), [this] { leaveForTitle(0.3); });
}

// While input is off, as after a tap on a card, the back key is ignored too. Other keys are just
// logged.
void LevelScreen::keyPressed(int code) {
    if (!answering_) return;
    logKey(code);
    if (code != backKey) return;
    Touch_Disable();
    audio().stopAllEffects();
    leaveForTitle(0.5);
}

void LevelScreen::leaveForTitle(double fade) {
    list_->setVisible(false);
    director().replaceScene(MainScreen::createScene, {Transition::Fade, fade});
}

}  // namespace game
