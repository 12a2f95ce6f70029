// The network time's Date header, as any server (or anything between it and us) may send it,
// and the dates the daily check reads back from the save.
#include "FuzzInput.h"
#include "game/flow/GameDateTime.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace cf;
    const fuzz::Choice choice = fuzz::Choose(fuzz::Text(data, size), 3);
    switch (choice.Which) {
        case 0: {
            GameDateTime time = GameDateTimeText::Earliest();
            // A header that parses is a real date the game can write down.
            if (GameDateTimeText::GMTStrParse(choice.Rest, time)) (void)GameDateTimeText::DateTimeDetailToStr(time);
            break;
        }
        case 1: {
            if (const auto time = GameDateTimeText::StrToDateTime(choice.Rest))
                (void)GameDateTimeText::DateTimeToStr(*time);
            break;
        }
        default: {
            if (const auto time = GameDateTimeText::StrToDateTimeDetail(choice.Rest))
                (void)GameDateTimeText::DateTimeDetailToStr(*time);
            break;
        }
    }
    return 0;
}
