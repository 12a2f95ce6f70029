#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/fixtures/views_world.h"
#include "game/map/presentation/MapCellPresenter.h"

namespace cf {
namespace {

// Saves the picture when CF_VIEWS_SCREENSHOTS names a folder, to look at by eye.
void Keep(const Image& image, const std::string& name) {
    if (const char* folder = std::getenv("CF_VIEWS_SCREENSHOTS")) image.SavePng(std::string(folder) + "/" + name + ".png");
}

struct BattleScreen : ::testing::Test, testing::ViewsWorld {};

TEST_F(BattleScreen, Overview) {
    BuildViewsLevel();
    RunFor(0.5);
    Keep(Draw(), "overview");
}

}  // namespace
}  // namespace cf
