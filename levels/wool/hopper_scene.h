#pragma once

#include "levels/common/hopper.h"
#include "levels/common/machine_switch.h"
#include "levels/common/rub_bar.h"
#include "levels/wool/wool_scene.h"

namespace game {

/// The spinning and the knitting machine. One tap tips a bucket into the hopper, one switches the machine on,
/// and when the hopper is empty a third switches it off.
class HopperScene : public WoolScene {
protected:
    struct Works {
        std::string load;            ///< The picture of what lies in the bucket.
        Vec2 lift;                   ///< From where the bucket stands to where it tips.
        Vec2 landing;                ///< Where the load comes down.
        std::string switchPictures;  ///< Numbered: 1 is on, 2 is off.
        Vec2 switchAt;               ///< On the stage.
        Vec2 switchArrow;
        std::string hum;
        int hums;
        double humLength;
        double outputAfter;  ///< From switching on.
    };

    HopperScene(Setting_Panel*& panel, Hand_Indication*& hand, std::string name, SceneMaker next, Works works,
                Ending ending = woolEnding);

    // The layout. Places are in the machine's space.
    /// A picture that shares the machine's canvas.
    Sprite* addLayer(const std::string& picture, int z = 0);
    void addSwitch(Vec2 at);
    /// The fourteen hidden things in the hopper. Only two, on top of the heap, lie differently in each
    /// machine.
    std::vector<Sprite*> addHeap(const std::string& picture, Vec2 twelfth, Vec2 fourteenth);

    /// The bucket into which the machine's work drops, if there is one: it comes once the hopper is loaded.
    void dropsInto(Sprite* bucket);
    virtual void switchedOn() = 0;
    virtual void switchedOff() = 0;
    /// How one thing of the heap travels into the machine.
    virtual Action wayIn(const Sprite* piece) const = 0;
    /// Shows the product being made, which takes 14 s.
    virtual void Output_Ball() = 0;
    /// A second after the machine has stopped.
    virtual void finished() = 0;

    Sprite* Machine = nullptr;
    /// The thread in the works. It starts transparent, and shows only while the product is being made.
    Sprite* Yarn = nullptr;

private:
    Step offeringSwitch(Step step) const;
    Step switchOnStep(Tools ready);
    void tipBucket();
    void switchOn();
    void switchOff();
    void Wool_Move();

    const Works works_;
    /// Never seen. It lies over the switch while that may be tapped.
    Sprite* const Switch_Target;
    Sprite* const Wool_Bucket_Back;
    Sprite* const Bucket_Load;
    Sprite* const Wool_Bucket_Front;
    Sprite* Machine_Switch = nullptr;
    Hopper hopper{*this};
    MachineSwitch machineSwitch{*this};
    RubBar bar{*this};
};

}  // namespace game
