/*
 * Joins the shop manager to its window, a skin preview on the stage and the stage's camera, then
 * leaves the stage switched off.
 */
#include "ShopFixture.h"

#include "engine/scene/SceneObject.h"

namespace cf::testing {

ShopWorld::ShopWorld(Language language)
    : SkinWindowWorld(language),
      stage(scene.CreateObject("ShopStage")),
      camera(scene.CreateObject("ShopCamera", &stage)) {
    shop.Attach(shopWindow, stage.AddComponent<ShopSkinUnit>(PREVIEW_SECONDS, &colors, looks, battleServices, updates),
                camera);
    stage.SetActive(false);
}

}  // namespace cf::testing
