#pragma once

#include <string_view>

namespace cf {

// The store channels the publisher distributes the game on, told apart by the channel name its
// core manager reports. Names are compared exactly (case matters); any other name, this desktop
// build's "desktop" among them, is none of the named channels and belongs to the ZTG group.
// There is no editor build here, so the vivo and oppo tests hold only on their own channels.
namespace PublisherChannel {

bool IsVivo(std::string_view channel);    // "vivo", "vivosd"
bool IsOppo(std::string_view channel);    // "oppo", "opposd"
bool Is4399(std::string_view channel);    // "ad4399"
bool IsHuawei(std::string_view channel);  // "huawei"
bool IsMeizu(std::string_view channel);   // "meizu"
bool IsXiaoMi(std::string_view channel);  // "xiaomily", "xiaomi"
bool IsSucai(std::string_view channel);   // "sucai"
bool IsCommon(std::string_view channel);  // "common"
// None of "xiaomily", "xiaomi", "meizu", "oppo", "vivo", "common", "sucai", "huawei", "ad4399".
// The "sd" variants of oppo and vivo count as ZTG too.
bool IsZTG(std::string_view channel);
// "sucai" and "common" show no adverts: every advert counts as granted.
bool SwitchesAdsOff(std::string_view channel);

}  // namespace PublisherChannel

}  // namespace cf
