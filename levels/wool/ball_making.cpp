// The wool is tipped into the spinning machine, which drops fourteen balls of yarn into a bucket.

#include "levels/wool/hopper_scene.h"
#include "levels/wool/wool.h"

namespace game {
namespace {

Setting_Panel* SBMV_STN = nullptr;
Hand_Indication* SBMV_Hand = nullptr;

// clang-format off
constexpr Vec2 ballSlots[]{{150, 75},  {75, 75},   {225, 75},  {75, 100},  {150, 100}, {225, 100}, {55, 125},
                           {120, 125}, {190, 125}, {250, 125}, {225, 155}, {150, 140}, {75, 155},  {150, 200}};
// clang-format on

class Ball_Making : public HopperScene {
public:
    static std::unique_ptr<Scene> createScene() { return Scene::of<Ball_Making>("Ball_Making"); }

    Ball_Making()
        : HopperScene(SBMV_STN, SBMV_Hand, "Ball_Making", wool::knitting,
                      {.load = "SBMV_BucketWool.png",
                       .lift = {75, 225},
                       .landing = {357, 295},
                       .switchPictures = "SBMV_OnOff_",
                       .switchAt = {824, 273.92},
                       .switchArrow = {10, 90},
                       .hum = "Machine_6.mp3",
                       .hums = 7,
                       .humLength = 2,
                       .outputAfter = 1}) {
        for (int ball = 0; ball < woolCount; ++ball) {
            Bucket_Ball.push_back(
                Ball_Bucket_Back->addSprite("SBMV_Ball.png", {.at = {152, 350}, .visible = false}));
        }
        Ball_Bucket_Front = Ball_Bucket_Back->addSprite("SMV_Wool_Bucket_Front.png",
                                                        {.at = Ball_Bucket_Back->size().centre()});
        dropsInto(Ball_Bucket_Back);

        Machine = addItem("SBMV_Main_Machin.png", {610, 234});
        Machine_Back = addLayer("SBMV_MachinBack.png", -2);
        Wheel = addLayer("SBMV_Wheel_1.png");
        Yarn = addLayer("SBMV_Yarn_1.png");
        Yarn->setOpacity(0);
        Machine_Up = addLayer("SBMV_MachinUp.png");
        addSwitch({1043.31, 357.55});
        Wool_Piece = addHeap("SMV_Wool.png", {426, 440}, {238, 448});
        schedule(&Ball_Making::Enter_Effects, 0.1);
    }

private:
    void Enter_Effects() {
        Cloud1->run(fadeTo(200, 1));
        Cloud2->run(fadeTo(225, 1));
        Cloud3->run(fadeTo(255, 3));
        Cloud1_Run();
        Cloud2_Run();
        Cloud3_Run();
    }

    void Cloud1_Run() { drift(Cloud1, Cloud1_First, -250, 1400); }
    void Cloud2_Run() { drift(Cloud2, Cloud2_First, -130, 1266); }
    void Cloud3_Run() { drift(Cloud3, Cloud3_First, -130, 1266); }

    // The jump from one end to the other is kept outside a wide window too.
    static void drift(Sprite* cloud, double firstCrossing, double left, double right) {
        const double y = cloud->position().y;
        const auto crossing = [&](double seconds) {
            return sequence(moveTo({left - Max_Gap_WIDTH, y}, seconds), placeAt({right + Max_Gap_WIDTH, y}));
        };
        cloud->run(crossing(firstCrossing), repeat(forEver, crossing(20)));
    }

    void switchedOn() override {
        Frame_Animation_WO_SOUND(Wheel, 0, 1, 3, "SBMV_Wheel_", forEver, 0.1);
        Frame_Animation_WO_SOUND(Yarn, 0, 1, 3, "SBMV_Yarn_", forEver, 0.1);
    }
    void switchedOff() override { Wheel->stopActions(); }
    void finished() override { schedule(&Ball_Making::View_Done, 1); }

    // The twelfth lies on top of the intake, and must come round to its mouth.
    Action wayIn(const Sprite* piece) const override {
        return sequence(piece == Wool_Piece[11] ? moveTo({400, 400}, 0.5) : Action(),
                        moveTo({500, 328}, 0.5));
    }

    void Output_Ball() override {
        for (int ball = 0; ball < woolCount; ++ball) {
            Bucket_Ball[ball]->run(delay(ball), show(),
                                   together(moveTo(ballSlots[ball], 0.5), rotateBy(360, 0.5)));
        }
    }

    // The seconds of each cloud's first crossing, which starts part of the way over.
    static constexpr double Cloud1_First = 20;
    static constexpr double Cloud2_First = 4;
    static constexpr double Cloud3_First = 10;

    Sprite* Bg_Back = addBackdrop("Ball_Making_BgBack.png");
    Sprite* Cloud1 = addSprite("SBMV_Cloud_1.png", {.at = {852, 617}, .opacity = 0});
    Sprite* Cloud2 = addSprite("SBMV_Cloud_2.png", {.at = {184, 621}, .opacity = 0});
    Sprite* Cloud3 = addSprite("SBMV_Cloud_3.png", {.at = {568, 601}, .opacity = 0});
    Sprite* Bg = addBackdrop("Ball_Making_Bg.png");
    Sprite* Ball_Bucket_Back =
        addSprite("SMV_Wool_Bucket_Back.png", {.at = {1990, 80}, .scale = Item_Scale, .visible = false});
    Sprite* Ball_Bucket_Front = nullptr;
    std::vector<Sprite*> Bucket_Ball;
    Sprite* Machine_Back = nullptr;
    Sprite* Wheel = nullptr;
    Sprite* Machine_Up = nullptr;
    std::vector<Sprite*> Wool_Piece;
};

}  // namespace

const SceneMaker wool::spinning{Ball_Making::createScene, {"common", "panel", "wool", "wool/spinning"}};

}  // namespace game
