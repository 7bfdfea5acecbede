/*
 * Takes a machine's button through its tags, from Untouched to Running to SwitchedOff, with one
 * step for each change. Both steps are built by switchStep, which handles the arrow and the tap,
 * and differ in the tag they expect and in what the tap does. setMachine comes first, as the steps
 * work on the machine it stores.
 */
#include "levels/common/machine_scene.h"

namespace game {

void MachineScene::setMachine(Machine machine) {
    machine_ = std::move(machine);
    offPicture_ = machine_.button->pictureName();
}

Step MachineScene::switchStep(Reaction enter, int expectedTag, std::function<void()> tapped) {
    const auto begin = [=, this] {
        if (!enter(*this)) Tool_Indication();
    };
    const auto touch = [=, this] {
        // `tapped` changes the tag, so a second tap in the same step fails this test.
        if (machine_.button->tag() != expectedTag || !touched(machine_.button)) return;
        cancelHint();
        Tap_Sound();
        tapped();
    };
    return {
        .enter = begin, .hint = [this] { pointAt(machine_.button, machine_.buttonArrow); }, .touch = touch};
}

Step MachineScene::switchOnStep(Reaction work, Reaction enter) {
    return switchStep(std::move(enter), Untouched, [=, this] {
        machine_.button->setTag(Running);
        machine_.button->setPicture(machine_.onPicture);
        Machine_Sound_Id.start(machine_.sound);
        for (Node* part : machine_.parts) {
            // A part at scale 0.8 shakes between 0.798 and 0.8.
            const double rest = part->scale().x;
            part->run(repeat(forEver, press(rest - 0.002, rest, 0.15)));
        }
        work(*this);
    });
}

Step MachineScene::switchOffStep(Reaction stopped, Reaction enter) {
    return switchStep(std::move(enter), Running, [=, this] {
        machine_.button->setTag(SwitchedOff);
        machine_.button->setPicture(offPicture_);
        Machine_Sound_Id.stop();
        for (Node* part : machine_.parts) part->stopActions();
        // Comes last, so that actions which `stopped` starts on the parts are not ended by the
        // loop above.
        stopped(*this);
    });
}

}  // namespace game
