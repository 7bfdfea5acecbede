/*
 * Switches a machine on and off in two steps that share switchStep and are told apart by the
 * button's tag. Switching on starts the sound and the shaking and notes each part's scale;
 * switching off undoes this and can put those scales back. set must come before either step is
 * used.
 */
#include "levels/common/machine_switch.h"

namespace game {

void MachineSwitch::set(Machine machine) {
    machine_ = std::move(machine);
    offPicture_ = machine_.button->pictureName();
}

Step MachineSwitch::switchStep(Reaction enter, int expectedTag, std::function<void()> tapped) {
    const auto begin = [=, this] {
        // Brought in as the step begins and sent away by the tap, so the unseen sprite lies over
        // the stage only while the switch is on offer.
        if (machine_.target) machine_.target->setPosition(machine_.targetAt);
        if (!enter(scene()) && !stepNamesTools()) Tool_Indication();
    };
    const auto touch = [=, this] {
        // The tag is read from the button even when the tap is tested against the target.
        if (machine_.button->tag() != expectedTag || !touched(tapArea())) return;
        if (machine_.target) machine_.target->setPosition(farAway);
        cancelHint();
        Tap_Sound();
        tapped();
    };
    return {.enter = begin, .hint = [this] { pointAt(tapArea(), machine_.buttonArrow); }, .touch = touch};
}

Step MachineSwitch::onStep(Reaction work, Reaction enter) {
    return switchStep(std::move(enter), Untouched, [=, this] {
        machine_.button->setTag(Running);
        machine_.button->setPicture(machine_.onPicture);
        if (machine_.hums) {
            // Runs on the button, so offStep can cut it short: 3 hums with a humLength of 2 would
            // start at 0, 2 and 4.
            machine_.button->run(repeat(*machine_.hums, sound(machine_.sound), delay(machine_.humLength)));
        } else {
            Machine_Sound_Id.start(machine_.sound);
        }
        // Emptied first, so that entry n belongs to part n again after another switching on;
        // offStep relies on that match.
        restScales_.clear();
        for (Node* part : machine_.parts) {
            const double rest = restScales_.emplace_back(part->scale().x);
            part->run(repeat(forEver, press(rest - machine_.shakeDepth, rest, machine_.shakeTime)));
        }
        work(scene());
    });
}

Step MachineSwitch::offStep(Reaction stopped, Reaction enter) {
    return switchStep(std::move(enter), Running, [=, this] {
        machine_.button->setTag(SwitchedOff);
        if (machine_.hums) machine_.button->stopActions();
        machine_.button->setPicture(offPicture_);
        Machine_Sound_Id.stop();
        for (size_t n = 0; n < machine_.parts.size(); ++n) {
            machine_.parts[n]->stopActions();
            // Needed because stopping may catch a part halfway through a shake; set after
            // stopActions, so that the shake cannot change it again.
            if (machine_.settles) machine_.parts[n]->setScale(restScales_[n]);
        }
        stopped(scene());
    });
}

}  // namespace game
