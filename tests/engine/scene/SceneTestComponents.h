/*
 * Two components for scene tests: one writes its lifecycle notifications into a journal, the other
 * refuses to be cloned.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace cf::testing {

// Records its notifications as "<object>:<event>" in a shared journal.
class JournalComponent : public Component {
public:
    explicit JournalComponent(std::vector<std::string>& journal, int value = 0) : Value(value), _journal(&journal) {}

    void OnAttach() override { Note("attach"); }
    void OnEnable() override { Note("enable"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override {
        Note("destroy");
        // Recorded while destruction is being notified, so a test can check afterwards whether the
        // owner's lifetime was still running then.
        LifetimeAliveAtDestroy = OwnerLifetime().IsAlive();
    }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<JournalComponent>(*this); }

    int Value;
    bool LifetimeAliveAtDestroy = false;

private:
    void Note(const char* event) { _journal->push_back(Owner().Name() + ":" + event); }

    // Not owned: the journal must outlive the component, and copies made by Clone write to the
    // same one.
    std::vector<std::string>* _journal;
};

// Cannot be copied: a template copy goes without it.
class RuntimeOnlyComponent : public Component {
public:
    std::unique_ptr<Component> Clone() const override { return nullptr; }
};

}  // namespace cf::testing
