// A pot is put together from four shards, then filled with greenery and the three blossoms.

#include "levels/common/activity_scene.h"
#include "levels/common/rub_bar.h"
#include "levels/flower/flower.h"
#include "levels/flower/props.h"

namespace game {
namespace {

using namespace flower;

Setting_Panel* FMV2_STN = nullptr;
Hand_Indication* FMV2_Hand = nullptr;

using enum PotStep::Name;
enum Tag { Placed = 1 };

/// Something that is taken from the tray to the pot.
struct Places {
    Vec2 onPot;
    Vec2 onTray;
    double arrowX;
};
constexpr int itemCount = 4;
constexpr Places pieces[itemCount]{{{489, 333}, {867.5, 278}, 411},
                                   {{600, 366}, {1034.17, 283}, 515},
                                   {{611, 289}, {1229.17, 281.33}, 632},
                                   {{572, 243}, {1405.84, 289.67}, 727}};
/// Their pictures are numbered from 2: the first, bare soil, is never offered.
constexpr Places decorations[itemCount]{{{579, 344}, {984.17, 268}, 490},
                                        {{474, 426}, {1119.17, 278}, 560},
                                        {{692, 404}, {1257.5, 281.33}, 648},
                                        {{596, 510}, {1407.5, 281.33}, 740}};
constexpr int greenery = 0;  // the decoration that the blossoms sit on
constexpr Vec2 potPlace{576, 297};
constexpr int dimmed = 100;

std::string shardPicture(int piece) { return numbered("FMV2_Flowe_Pot_Part_2_", piece + 1); }

/// The tray waits below the stage, and comes up from there or goes down in this time.
constexpr double trayMoves = 0.5;
Action rising() { return backOut(moveBy({0, toolSlide}, trayMoves)); }
Action sinking() { return backIn(moveBy({0, -toolSlide}, trayMoves)); }

class FlowerMaking2_View : public ActivityScene {
public:
    static std::unique_ptr<Scene> createScene() {
        return Scene::of<FlowerMaking2_View>("FlowerMaking2_View");
    }

    FlowerMaking2_View()
        : ActivityScene({.panel = FMV2_STN, .hand = FMV2_Hand, .screenName = "FlowerMaking2_View"}) {
        layOut();
        setStep(Mend, {.tools = {Side_Panel},
                       .hint = [this] { pointAtTray(Pot_Piece, pieces); },
                       .touch = &FlowerMaking2_View::takePiece,
                       .drag = &FlowerMaking2_View::PortPart_Action,
                       .release = [this] { putBack(Pot_Piece[Item_No], true); }});
        setStep(Decorate,
                {.tools = {Side_Panel},
                 // The pieces on the panel are given a moment to be seen before the hint points at one.
                 .change = {.hintAfter = afterSwap},
                 .enter = &FlowerMaking2_View::relayTray,
                 .hint = [this] { pointAtTray(Pot_Decoration, decorations); },
                 .touch = &FlowerMaking2_View::takeDecoration,
                 .aim = [this] { pointAt(Item_No == greenery ? Pot_Decoration[greenery] : nullptr); },
                 .drag = &FlowerMaking2_View::PortItem_Action,
                 .release = [this] { putBack(Pot_Decoration[Item_No], false); }});
        setStep(Finale, {.tools = Tools::none(), .change = clearing, .enter = [this] {
                             run(delay(trayMoves), [this] { showOffPot(); });
                         }});
    }

private:
    Sprite* addHidden(const std::string& picture, Vec2 at, double scale = Item_Scale) {
        return addSprite(picture, {.at = at, .scale = scale, .visible = false});
    }

    void layOut() {
        for (int k = 0; k < itemCount; ++k) {
            const std::string outline = numbered("FMV2_Flowe_Pot_Part_1_", k + 1);
            Pot_Piece.push_back(addItem(outline, pieces[k].onPot));
            Piece_Slot.push_back(addHidden(outline, pieces[k].onPot, Item_Scale - 0.53));
        }
        Side_Panel = addItem("FMV2_Side_Panel.png", {570, -896});
        toolWay(Side_Panel, rising(), sinking());
        addHidden("FMV2_Use_Item1.png", {582, 414});
        for (int k = 0; k < itemCount; ++k) {
            Panel_Piece.push_back(
                Side_Panel->addSprite(numbered("FMV2_Panel_Pot_Part_", k + 1), {.at = pieces[k].onTray}));
            Panel_Item.push_back(Side_Panel->addSprite(numbered("FMV2_Panel_Pot_Item_", k + 2),
                                                       {.at = decorations[k].onTray,
                                                        .scale = 0.8,
                                                        .opacity = k == greenery ? 255 : dimmed,
                                                        .visible = false}));
            Pot_Decoration.push_back(addHidden(numbered("FMV2_Use_Item", k + 2), decorations[k].onPot));
        }
        Finished_Pot = addHidden("FMV3_FlowePot_Full_End.png", {575, 373});
        bar.addTop();
    }

    // At the first thing whose place on the pot is still empty.
    void pointAtTray(const std::vector<Sprite*>& onPot, const Places (&places)[itemCount]) {
        const Sprite* empty = firstTagged(onPot, Untouched);
        if (empty) showArrow({places[indexOf(onPot, empty)].arrowX, 150});
    }

    // Sets Item_No to the touched thumb, unless that is dimmed.
    bool choose(const std::vector<Sprite*>& thumbs) {
        for (Sprite* thumb : thumbs) {
            if (!thumb->visible() || thumb->opacity() == dimmed || !touched(thumb)) continue;
            Item_No = indexOf(thumbs, thumb);
            return true;
        }
        return false;
    }

    void putBack(Sprite* place, bool placeShows) {
        endGhostBlink(place, placeShows);
        stopAndFlyBack();
        Reset_Began();
    }

    void fill(Sprite* place) {
        putDown(place->position());
        endGhostBlink(place, true);
        place->setTag(Placed);
    }

    // Mending.

    void takePiece() {
        if (!choose(Panel_Piece)) return;
        Ghost_Blink(Pot_Piece[Item_No]);
        Click_Common_Action(Panel_Piece[Item_No], shardPicture(Item_No), Touch_Point);
    }

    void PortPart_Action() {
        if (!dragBox().intersects(Piece_Slot[Item_No]->box())) return;
        fill(Pot_Piece[Item_No]);
        Pot_Piece[Item_No]->setPicture(shardPicture(Item_No));

        const bool whole = !firstTagged(Pot_Piece, Untouched);
        for (Sprite* piece : Pot_Piece) piece->setVisible(!whole);
        Full_Pot->setVisible(whole);
        moveOn(whole);
    }

    // Decorating.

    // The tray dips below the stage and comes back with the decorations.
    void relayTray() {
        const auto layTray = [this] {
            for (Sprite* item : Panel_Item) item->setVisible(true);
        };
        Side_Panel->run(sinking(), layTray, sound("Tool_Exit.mp3"), rising());
    }

    void takeDecoration() {
        if (!choose(Panel_Item)) return;
        Sprite* place = Pot_Decoration[Item_No];
        Click_Common_Action(Panel_Item[Item_No], place->pictureName(), Touch_Point);
        if (Item_No == greenery) {
            Drag_Sprite->setScale(Item_Scale - 0.3);
        } else {
            Ghost_Blink(place);
        }
    }

    void PortItem_Action() {
        // The greenery's own box reaches down to the tray, so it has to be lifted to the top blossom's.
        const Sprite* target = Item_No == greenery ? Pot_Decoration.back() : Pot_Decoration[Item_No];
        if (!dragBox().intersects(target->box())) return;
        fill(Pot_Decoration[Item_No]);
        for (Sprite* item : Panel_Item) item->setOpacity(255);
        moveOn(!firstTagged(Pot_Decoration, Untouched));
    }

    void showOffPot() {
        for (Sprite* part : {Pot_Shadow, Full_Pot}) part->setVisible(false);
        for (Sprite* part : Pot_Decoration) part->setVisible(false);
        Finished_Pot->setVisible(true);
        finale([this] { present(Finished_Pot, Item_Scale + 0.1); });
    }

    RubBar bar{*this};
    Sprite* Background = addBackdrop("FMV1_BG.png");
    Sprite* Pot_Shadow = addItem("FMV2_Pot_Shdow.png", potPlace);
    Sprite* Full_Pot = addHidden("FMV2_Pot_Full.png", potPlace);
    std::vector<Sprite*> Pot_Piece;
    std::vector<Sprite*> Piece_Slot;  ///< Never seen: a small box in the middle of each piece, to drop it on.
    std::vector<Sprite*> Panel_Piece;
    std::vector<Sprite*> Panel_Item;
    std::vector<Sprite*> Pot_Decoration;
    Sprite* Side_Panel = nullptr;
    Sprite* Finished_Pot = nullptr;
    int Item_No = 0;  ///< Which of the step's four things is in the hand.
};

}  // namespace

const SceneMaker flower::pot{FlowerMaking2_View::createScene,
                             {"common", "flower/garden", "flower/pot", "panel"}};

}  // namespace game
