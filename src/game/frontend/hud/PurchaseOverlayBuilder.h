#pragma once

namespace cf {

class LocalStore;
class PurchaseOverlayUI;
class SceneObject;
struct HudDependencies;

// Builds the simulated store's purchase confirmation on `layer`, inactive, attached to `store`.
class PurchaseOverlayBuilder {
public:
    PurchaseOverlayBuilder() = delete;

    static PurchaseOverlayUI& Build(SceneObject& layer, LocalStore& store, const HudDependencies& dependencies);
};

}  // namespace cf
