#pragma once

namespace cf {

class CellsColorsScheme;
class MutantUnit;

// The view of a stack: a component on the stack's object (usually from its template) that
// MutantUnit::Init hands the stack to once its team is known. The view then follows the
// stack's Power, Walk and events on its own, for the lifetime of the stack's object.
class IMutantView {
public:
    virtual ~IMutantView() = default;

    // `colorsScheme` may be null (no presentation attached).
    virtual void Init(const CellsColorsScheme* colorsScheme, MutantUnit& unit) = 0;
};

}  // namespace cf
