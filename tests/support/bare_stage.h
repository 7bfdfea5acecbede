#pragma once

#include "tests/support/play.h"

namespace playtest {

/// A running engine with one empty layer, for tests of the engine itself.
struct BareStage : Session {
    explicit BareStage(const Options& options = {}) : Session(options) {
        layer = begin(&Director::replaceScene, {});
    }

    /// Asks for a new empty scene, and answers its layer once the change has been carried out.
    Node* begin(void (Director::*change)(SceneMaker, Transition), Transition transition) {
        Node* made = nullptr;
        const auto make = [&made] {
            auto scene = Scene::of<Layer>("Bare");
            made = scene->children().front().get();
            return scene;
        };
        (director().*change)(make, transition);
        director().settle();
        return made;
    }

    /// A sprite of a plain picture, whose size is `square`.
    Sprite* addSquare(const Placement& placement = {}, Node* parent = nullptr) {
        Sprite* sprite = (parent ? parent : layer)->addSprite("", placement);
        sprite->setPicture(std::make_shared<Picture>("square", square));
        return sprite;
    }

    /// A step that leaves its mark in `notes`.
    Action note(char mark) {
        return [=, this] { notes += mark; };
    }

    /// What the window shows at a stage point.
    Colour colourAt(Vec2 point) {
        renderer().draw(director().frame());
        const platform::Surface frame = renderer().readBack();
        const int row = (1 - point.y / stageSize.height) * frame->h;
        const uint8_t* pixel = static_cast<uint8_t*>(frame->pixels) + row * frame->pitch +
                               int(point.x / stageSize.width * frame->w) * 3;
        return {pixel[0], pixel[1], pixel[2]};
    }

    static constexpr Size square{100, 100};
    Node* layer;
    std::string notes;
};

}  // namespace playtest
