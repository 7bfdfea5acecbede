// The balls are tipped into the knitting machine, and a sweater grows from its needles.

#include "levels/wool/hopper_scene.h"
#include "levels/wool/wool.h"

namespace game {
namespace {

Setting_Panel* SWMV_STN = nullptr;
Hand_Indication* SWMV_Hand = nullptr;

// Both ends are in the machine's space, as the carriage is its child. They share one height, so
// the carriage runs level.
constexpr Vec2 railStart{860, 515};
constexpr Vec2 railEnd{1400, 515};

// The base class drives the steps and the switch; this class supplies the pictures and what moves
// when it is called back. The backdrops and the fan are made by member initialisers, after the
// base constructor and before the body of this one.
class Sweater_Making : public HopperScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Sweater_Making>("Sweater_Making"); }

    Sweater_Making()
        : HopperScene(SWMV_STN, SWMV_Hand, "Sweater_Making", {},
                      {.load = "SMV_BucketBall.png",
                       .lift = {50, 200},
                       .landing = {300, 275},
                       .switchPictures = "SMV_OnOff_",
                       .switchAt = {978.46, 221.87},
                       .switchArrow = {0, 115},
                       .hum = "Machine_5.mp3",
                       .hums = 3,
                       .humLength = 5,
                       .outputAfter = 3},
                      {.shine = false, .handOverAfter = 0}) {
        Frame_Animation_WO_SOUND(Fan, 0, 1, 4, "SMV_FanAnima_", forEver, 0.1);

        // Must come before addLayer, addSwitch and addHeap, which all add to Machine. The balls
        // get a z of -1, between the layers at 0 and the two at -2 and -3.
        Machine = addItem("SMV_Main_Machin.png", {600, 237});
        Stand_Back = addLayer("SMV_StandBack.png", -2);
        Machine_Back = addLayer("SMV_MachinBack.png", -3);
        Machine_Light = Machine->addSprite("SMV_Light_1.png", {.at = {766.83, 440.32}});
        Machine_Up = addLayer("SMV_MachinUp.png");
        addSwitch({1410, 265});
        Carriage = Machine->addSprite("SMV_MachineMover.png", {.at = railStart});
        // A child of the carriage, so it rides along the rail while the base class fades it in and
        // out.
        Yarn = Carriage->addSprite("SMV_Yarn.png", {.at = Carriage->size().centre(), .opacity = 0});
        Knit_Sweater = Machine->addSprite("SMV_Sweater_1.png", {.at = {1103.04, 198.83}, .visible = false});
        Machine_Ball = addHeap("SBMV_Ball.png", {400, 400}, {238, 410});
        // Stands on the stage and not in the machine, so it can leave for the centre. Its picture
        // is the last one of the knitting.
        Done_Sweater =
            addSprite("SMV_Sweater_9.png", {.at = {794.99, 183.47}, .scale = Item_Scale, .visible = false});
    }

private:
    void switchedOn() override {
        Carriage->run(repeat(forEver, moveTo(railEnd, 1), moveTo(railStart, 1)));
        Frame_Animation_WO_SOUND(Machine_Light, 0, 1, 5, "SMV_Light_", forEver, 0.2);
    }

    void switchedOff() override {
        Carriage->stopActions();
        // The carriage may have stopped anywhere on the rail. It is home in 0.5 s, within the
        // second that switchOff allows.
        Carriage->run(moveTo(railStart, 0.5));
        Machine_Light->stopActions();
        Machine_Light->setVisible(false);
    }

    Action wayIn(const Sprite*) const override {
        // Both points are fixed, so every ball takes the same 1 s and goes through the same
        // opening, wherever it lay.
        return sequence(moveTo({400, 328}, 0.5), moveTo({750, 328}, 0.5));
    }

    void Output_Ball() override {
        Knit_Sweater->setVisible(true);
        // Nine pictures at 1.5 s take 13.5 s, just inside the 14 s that the base class allows for
        // the product.
        Frame_Animation_WO_SOUND(Knit_Sweater, 0, 1, 9, "SMV_Sweater_", 1, 1.5);
    }

    void finished() override {
        Knit_Sweater->setVisible(false);
        Done_Sweater->setVisible(true);
        Done_Sweater->setZ(5);  // above the shine
        Done_Sweater->run(moveTo(stageCentre, 0.5), [this] {
            Panel->Hide_All_Btn();
            Panel->Show_LevelDone();
            Tool_Done_Particle(stageCentre);
        });
        // Counted from the start of the glide, so about 2 s remain for the level-done display.
        schedule(&Sweater_Making::View_Done, 2.5);
    }

    Sprite* Bg_Back = addBackdrop("Sweater_Making_BgBack.png");
    Sprite* Bg = addBackdrop("Sweater_Making_Bg.png");
    Sprite* Fan_Back = addItem("SMV_FanBack.png", {428, 552});
    // Has to be declared after Fan_Back, because its initialiser uses that pointer and members are
    // initialised in declaration order.
    Sprite* Fan = Fan_Back->addSprite("SMV_FanAnima_1.png", {.at = Fan_Back->size().centre()});
    Sprite* Stand_Back = nullptr;
    Sprite* Machine_Back = nullptr;
    Sprite* Machine_Light = nullptr;
    Sprite* Machine_Up = nullptr;
    Sprite* Carriage = nullptr;
    Sprite* Knit_Sweater = nullptr;
    Sprite* Done_Sweater = nullptr;
    std::vector<Sprite*> Machine_Ball;
};

}  // namespace

const SceneMaker wool::knitting{Sweater_Making::createScene, {"common", "panel", "wool", "wool/knitting"}};

}  // namespace game
