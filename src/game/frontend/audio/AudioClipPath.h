#pragma once

#include <array>
#include <string_view>

namespace cf {

// The names of the game's sounds. Each is loaded from "<name>.ogg" in the sounds folder; the
// comment says who plays it.
struct AudioClipPath {
    static constexpr std::string_view bgm = "bgm";                    // background music, looping
    static constexpr std::string_view click_btn = "click_btn";        // buttons, money effects
    static constexpr std::string_view upgrade_btn = "upgrade_btn";    // an upgrade bought
    static constexpr std::string_view select_skin = "select_skin";    // a skin chosen in the shop
    static constexpr std::string_view game_attack = "game_attack";    // marching groups meet and fight
    static constexpr std::string_view game_combine = "game_combine";  // not played at present
    static constexpr std::string_view game_gain = "game_gain";        // the player takes a cell
    static constexpr std::string_view game_lose = "game_lose";        // the player loses a cell
    static constexpr std::string_view game_evolve = "game_evolve";    // growth bonus
    static constexpr std::string_view game_boost = "game_boost";      // boost bonus
    static constexpr std::string_view game_freeze = "game_freeze";    // freeze bonus
    static constexpr std::string_view game_poison = "game_poison";    // poison bonus
    static constexpr std::string_view level_win = "level_win";        // win screen
    static constexpr std::string_view level_lose = "level_lose";      // restart menu after a loss
    static constexpr std::string_view get_coin = "get_coin";          // coins arriving
    static constexpr std::string_view pop_show = "pop_show";          // a window popping up

    // Every sound effect, that is every name but the music.
    static constexpr std::array EFFECTS{click_btn,   upgrade_btn, select_skin, game_attack, game_combine,
                                        game_gain,   game_lose,   game_evolve, game_boost,  game_freeze,
                                        game_poison, level_win,   level_lose,  get_coin,    pop_show};
};

}  // namespace cf
