#pragma once

namespace cf {

class UiText;

// One slice of the multiplier scale: its label and the multiplier it gives.
struct TextMultiplyerData {
    UiText* TextMeshUI = nullptr;  // the slice's label; may be null for an unlabelled slice
    int Multiply = 1;
};

}  // namespace cf
