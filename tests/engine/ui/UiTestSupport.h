#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"

namespace cf::test {

// A canvas on its own object at the reference resolution (1 pixel per canvas unit unless a
// test sets another screen size), with helpers that build elements under it.
struct CanvasBuilder {
    Scene scene;
    SceneObject& root = scene.CreateObject("Canvas");
    Canvas& canvas = root.AddComponent<Canvas>();

    SceneObject& Element(const std::string& name, SceneObject* parent = nullptr) {
        SceneObject& object = scene.CreateObject(name, parent ? parent : &root);
        UiRect::On(object);
        return object;
    }

    // An image of `size` with its pivot `position` away from the canvas centre.
    UiImage& AddImage(const std::string& name, glm::vec2 position, glm::vec2 size, SceneObject* parent = nullptr) {
        SceneObject& object = Element(name, parent);
        UiRect::On(object).Place({0.5f, 0.5f}, size, position);
        return object.AddComponent<UiImage>();
    }

    UiButton& AddButton(const std::string& name, glm::vec2 position, glm::vec2 size, SceneObject* parent = nullptr) {
        return AddImage(name, position, size, parent).Owner().AddComponent<UiButton>();
    }

    // Canvas units from the centre to screen pixels, at the current scale.
    glm::vec2 Screen(glm::vec2 fromCenter) const { return canvas.CanvasToScreen(canvas.Size() * 0.5f + fromCenter); }
};

struct CanvasFixture : ::testing::Test, CanvasBuilder {};

// Names a table's cases after their Name field, made fit for test names.
struct CaseName {
    template <class Info>
    std::string operator()(const Info& info) const {
        std::string name = info.param.Name;
        for (char& ch : name) {
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    }
};

}  // namespace cf::test
