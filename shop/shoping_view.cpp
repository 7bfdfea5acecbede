// A customer wishes for a product, and the child goes off to make it. Then the bill is printed and handed
// over, the customer pays, and each note is sorted into the till.

#include <ranges>

#include "levels/common/activity_scene.h"
#include "shell/level_screen.h"
#include "shell/routes.h"
#include "shop/shop.h"

namespace game {
namespace {

Setting_Panel* SHP_STN = nullptr;
Hand_Indication* SHP_Hand = nullptr;

using enum shop::SaleStep;
constexpr int Pressed = 1;

// By product, from 1.
constexpr int Price_Table[productCount]{529, 445, 321, 510, 484, 429, 628, 451, 625, 343};
// Indexed by product - 1: product 3 is made in level 4 and product 10 in level 6, which milkLevel
// repeats and has to match.
constexpr int levelThatMakes[productCount]{2, 3, 4, 9, 1, 5, 7, 10, 8, 6};
constexpr int milkLevel = 6;
constexpr int salesInARound = 50;

struct Compartment {
    int value;
    Vec2 at;
};
// In the order in which the customer lays the notes down.
constexpr Compartment compartments[]{{1, {969.92, 209.07}},  {5, {963.1, 255.15}},   {100, {884.59, 212.48}},
                                     {50, {800.96, 214.19}}, {20, {887.15, 255.15}}, {10, {806.94, 256.85}}};

struct Eyes {
    Vec2 whites, eyeballs, lids;
};
constexpr Eyes eyesOfCustomer[]{{{111.47, 326.83}, {112.32, 324.27}, {108.05, 329.39}},
                                {{157.55, 327.68}, {158.4, 328.54}, {158.4, 329.39}},
                                {{245.44, 333.66}, {245.44, 332.8}, {244.59, 337.92}},
                                {{125.97, 368.64}, {126.83, 368.64}, {126.83, 371.2}}};

constexpr Rect customersHand{495, 335, 70, 70};
constexpr Vec2 overTheBill{0, 100};
/// Between the bill's steps nothing comes: the hint follows a moment after the last one.
constexpr double billHint = 0.1;
constexpr ArrowLook billArrow{.wait = arrowLate, .scale = Item_Scale};
constexpr double frameTime = 0.15;
constexpr double noteInterval = 0.15;

/// How many notes of one value there are when a price is paid with the fewest.
int notesOf(int value, int price) {
    // Takes off what the larger notes cover, largest first. For 529, five 100s leave 29, there is
    // no 50, one 20 leaves 9, there is no 10, one 5 leaves 4, and four 1s finish it: 11 notes in
    // all.
    for (const int larger : {100, 50, 20, 10, 5}) {
        if (larger > value) price %= larger;
    }
    return price / value;
}

// Sale 1 moves the index to 2 and stores 1002 under Unlock_2. After sale 50 the next would be 51,
// so the index returns to 1 and nothing is stored.
void recordSale() {
    const int next = ++TEMP_LEVEL_INDEX;
    if (next > salesInARound) {
        TEMP_LEVEL_INDEX = 1;
    } else {
        settings().set("Unlock_" + std::to_string(next), 1000 + next);
    }
}

// The sale is a row of steps registered in the constructor. While a step is on, its handlers check
// the touch or the dragged thing, play the effect and call finishStep with the time the effect
// needs. The product is made in a level pushed over this scene, so the members keep the sale's
// state meanwhile.
class Shoping_View : public ActivityScene {
public:
    // The product is settled first: the panel would take some other numbers to mean a menu screen.
    static std::unique_ptr<Scene> createScene() {
        // 25 becomes (25 - 1) % 10 + 1 = 5 and 50 becomes 10, while 0 or 51 becomes 1. The tables
        // indexed by product_ - 1 rely on a result from 1 to 10.
        const bool inRound = 1 <= Selected_Level && Selected_Level <= salesInARound;
        Selected_Level = inRound ? (Selected_Level - 1) % productCount + 1 : 1;
        return Scene::of<Shoping_View>("Shoping_View");
    }

    Shoping_View()
        : ActivityScene({.panel = SHP_STN,
                         .hand = SHP_Hand,
                         .arrowOffset = {0, 80},
                         .arrowLook = {.wait = arrowAtOnce, .scale = 0.5},
                         .starZ = 1,
                         .next = LevelScreen::createScene,
                         .transition = {Transition::Fade, 0.5},
                         .ending = {.shine = false, .leaving = recordSale}}) {
        addBackdrop("SHP_BG1.png");
        // The order of adding puts the customer between the two backdrops and the register in
        // front of both.
        addCustomer();
        addBackdrop("SHP_BG2.png");
        addRegister();
        Product = addSprite(numbered("Deliver_Item_", product_), hidden({250, 335}));
        addMoney();

        const auto hintSoon = [this] { hintAfter(billHint); };
        setStep(Wish, {.enter = [this] { hintAfter(afterArrival); }, .touch = &Shoping_View::touchWish});
        setStep(PrintBill, {.enter = hintSoon,
                            .hint =
                                [this] {
                                    pointAt(Bill_Button, {0, 85}, billArrow);
                                },
                            .touch = &Shoping_View::touchBillButton});
        setStep(GiveBill, {.enter = hintSoon,
                           .tool = Bill,
                           .hint = [this] { pointAt(Bill, overTheBill, billArrow); },
                           .aim =
                               [this] {
                                   showArrow({519.36, 368.64});
                               },
                           .drag = &Shoping_View::Bill_Give_Action});
        setStep(OpenTill, {.enter = hintSoon,
                           .hint = [this] { pointAt(Till_Button); },
                           .touch = &Shoping_View::touchTillButton});
        // The touch search runs backwards through Notes because later notes lie on top of earlier
        // ones, so the finger takes the one it sees. The arrow points at a note first and, once
        // one is carried, at its slot.
        setStep(SortNotes, {.enter = hintSoon,
                            .hint = [this] { pointAt(firstNoteOnCounter()); },
                            .touch = [this] { tryPickFirst(std::views::reverse(Notes)); },
                            .aim = [this] { pointAt(slotOfCarriedNote()); },
                            .drag = &Shoping_View::Counter_Intersect_Call});
        setStep(Sold, {.enter = [this] { schedule(&Shoping_View::View_Done, 1); }});
    }

private:
    // The layout.

    static Placement hidden(Vec2 at) { return {.at = at, .scale = Item_Scale, .z = 1, .visible = false}; }

    void addCustomer() {
        CUSTOMER_NO = dice().between(1, std::size(eyesOfCustomer));
        const Eyes& eyes = eyesOfCustomer[CUSTOMER_NO - 1];
        Sprite* customer = addItem(numbered("SHP_Char_", CUSTOMER_NO), {439, 394});
        customer->addSprite(numbered("SHP_WhitePart_Char_", CUSTOMER_NO), {.at = eyes.whites, .z = -2});
        customer->addSprite(numbered("SHP_EyeBall_Char_", CUSTOMER_NO), {.at = eyes.eyeballs, .z = -1});
        // The lids show for 0.2 s in every 1.4 s.
        customer->addSprite(numbered("SHP_CloseEye_Char_", CUSTOMER_NO), {.at = eyes.lids})
            ->run(repeat(forEver, show(), delay(0.2), hide(), delay(1.2)));

        Wish_Bubble =
            addSprite("SHP_Think_Popup.png", {.at = {500.72, 496.64}, .scale = 0, .anchor = {0, 0.45}});
        Wish_Bubble->addSprite(numbered("Popup_Item_", product_), {.at = {147, 110}});
    }

    void addRegister() {
        for (const int part : {1, 2}) addItem(numbered("SHP_Counter_Part_", part), {1250, 265});
        // Part 3 is the closed till: parts 4 to 6 open it, and 5 back to 3 close it.
        Till = addItem("SHP_Counter_Part_3.png", {887, 217});
        add<Label>({.at = {918.72, 450}, .z = 1}, Text{"Total", "arial.ttf", 25}, Colour{0, 0, 0});
        // This face's digits are as tall as its size; unscaled, three would not fit the window.
        Price_Label = add<Label>({.at = {918.72, 418.99}, .scale = 0.7, .z = 1},
                                 Text{"0", "digital-7 (italic).ttf", 38}, Colour{0, 255, 0});
        Receipt_Screen = addSprite("SHP_Screen_Receipt.png",
                                   {.at = {834.24, 428.38}, .scale = Item_Scale - 0.15, .visible = false});
        Bill = addItem("SHP_Bill_Receipt_1.png", {986.99, 356.7});
        Till_Button = addItem("SHP_Counter_Button_1.png", {774.51, 319.15});
        Bill_Button = addItem("SHP_Bill_Button_1.png", {877.76, 320});
    }

    // A note and the slot that takes it have the same name.
    void addMoney() {
        // Every value gets one slot, even if the price needs no such note: 529 gives six slots and
        // 11 notes. A slot stays invisible and serves as a target, tied to its notes by name and
        // not by picture.
        for (const auto& [value, at] : compartments) {
            const std::string picture = numbered("SHP_Money_", value);
            Till_Slots.push_back(
                addSprite("SHP_Money_10.png", {.at = at, .scale = Item_Scale - 0.05, .visible = false}));
            Till_Slots.back()->setName(picture);
            for (int left = notesOf(value, price_); left > 0; --left) {
                Notes.push_back(addSprite(picture, hidden({415, 350})));
                Notes.back()->setName(picture);
            }
        }
    }

    void Enter_Effect() override {
        Wish_Bubble->run(repeat(forEver, scaleTo(Item_Scale + 0.1, 0.5), scaleTo(Item_Scale, 0.5)));
    }

    /// The bubble and the two buttons each answer once.
    bool tryPress(Sprite* button) {
        // The tag outlasts the press, so an impatient second tap can't run the handler again
        // before finishStep's delay is over.
        if (button->tag() != Untouched || !touched(button)) return false;
        button->setTag(Pressed);
        cancelHint();
        Tap_Sound();
        return true;
    }

    // The wish.

    // The shop's time stands still under the level, so the last delay is counted from the return.
    void touchWish() {
        if (!tryPress(Wish_Bubble)) return;
        Touch_Duration(2);
        // The pulse has no end and would go on setting the scale against the shrinking.
        Wish_Bubble->stopActions();
        Wish_Bubble->run(
            scaleTo(0, 0.25), delay(0.5), [this] { Replace_Scene(); }, delay(0.5), [this] { Item_Show(); });
    }

    void Replace_Scene() {
        // Set before the route is asked for, which reads it: product 3 opens level 4. pushScene
        // keeps this scene underneath, and onEnter restores the number on return.
        Selected_Level = levelThatMakes[product_ - 1];
        director().pushScene(routeToSelectedLevel(milkLevel), {Transition::FadeUp, 0.5});
    }

    // On the way back from the level there is its noise to stop, and its number to take back.
    void onEnter() override {
        ActivityScene::onEnter();
        audio().stopAllEffects();
        // The panel's exit popup goes by this number. On the first entry it just writes back what
        // product_ was read from.
        Selected_Level = product_;
    }

    void Item_Show() {
        Price_Label->setWords(std::to_string(price_));
        Jelly_effect(Price_Label, 0, 1);
        Product->setVisible(true);
        Receipt_Screen->setVisible(true);
        run(delay(0.5), [this] { Tool_Done_Particle(Product->position()); });
        finishStep(1);
    }

    // The bill.

    void touchBillButton() {
        if (!tryPress(Bill_Button)) return;
        Bill_Button->setPicture("SHP_Bill_Button_2.png");
        playSound("Bill_Out_Sfx.mp3");
        Frame_Animation_WO_SOUND(Bill, 0, 1, 7, "SHP_Bill_Receipt_", 1, frameTime);
        // The seven pictures take 7 * 0.15 = 1.05 s; the button springs back then, and the step
        // ends at 1.5 s.
        run(delay(7 * frameTime), [this] {
            Bill_Button->setPicture("SHP_Bill_Button_1.png");
            Tool_Done_Particle({990.4, 359.26});
        });
        finishStep(1.5);
    }

    void Bill_Give_Action() {
        if (!dragBox().intersects(customersHand)) return;
        Reset_Began();
        Drag_Sprite->setPosition({500, 327});
        Drag_Sprite->run(scaleTo(0, 0.3));
        // Counting from 1, the first note starts at 0.15 + 0.3 = 0.45 s. With 11 notes the last
        // starts at 1.95 s and lands at 2.1 s, just before the step ends at 11 * 0.15 + 0.5 = 2.15
        // s.
        for (int number = 1; Sprite * note : Notes) {
            const Vec2 onCounter{dice().between(425, 600), dice().between(280, 310)};
            note->run(delay(number++ * noteInterval + 0.3), show(), sound("Tool_Exit.mp3"),
                      moveTo(onCounter, noteInterval));
        }
        playSound("Coin_Show.mp3");
        finishStep(Notes.size() * noteInterval + 0.5);
    }

    // The till.

    void touchTillButton() {
        if (!tryPress(Till_Button)) return;
        Till_Button->setPicture("SHP_Counter_Button_2.png");
        playSound("fridge_Door.mp3");
        Frame_Animation_WO_SOUND(Till, 0, 4, 6, "SHP_Counter_Part_", 1, frameTime);
        finishStep(0.5);
    }

    // Follows the laying order, so for 529 the hint begins with a 1. Null if no note is visible.
    const Sprite* firstNoteOnCounter() const {
        const auto note = std::ranges::find_if(Notes, &Sprite::visible);
        return note == Notes.end() ? nullptr : *note;
    }

    // To be called only while a note is carried. The search relies on addMoney having given each
    // note a slot of the same name.
    const Sprite* slotOfCarriedNote() const {
        return *std::ranges::find(Till_Slots, Tool_Thumb->name(), &Sprite::name);
    }

    void Counter_Intersect_Call() {
        const Sprite* slot = slotOfCarriedNote();
        // Only the slot for the note's own value takes it; over another one the drag just goes on.
        if (!dragBox().intersects(slot->box())) return;
        putDown(slot->position());
        // Each note but the last brings back the hint. The last one, the 11th for 529, shuts the
        // till and ends the step.
        if (++notesInTill_ < Notes.size()) return Tool_Indication();
        Till_Button->setPicture("SHP_Counter_Button_1.png");
        playSound("fridge_Door.mp3");
        Reverse_Frame_Animation(Till, 0, 3, 5, "SHP_Counter_Part_", 1, frameTime);
        finishStep(1);
    }

    /// `Selected_Level` holds a level's number while the product is being made.
    const int product_ = Selected_Level;
    // Must stay below product_: members are initialised in the order of their declaration, and
    // this one reads it.
    const int price_ = Price_Table[product_ - 1];
    Sprite* Wish_Bubble = nullptr;
    Sprite* Till = nullptr;
    Label* Price_Label = nullptr;
    Sprite* Receipt_Screen = nullptr;
    Sprite* Bill = nullptr;
    Sprite* Till_Button = nullptr;
    Sprite* Bill_Button = nullptr;
    Sprite* Product = nullptr;
    std::vector<Sprite*> Notes;
    std::vector<Sprite*> Till_Slots;
    size_t notesInTill_ = 0;
};

}  // namespace

// The class is local to this file, so other code reaches the scene through this maker.
const SceneMaker shop::counter = Shoping_View::createScene;

}  // namespace game
