/*
 * Finds the label anew on each enable and writes the localized value into it; with no lookup, or
 * an empty sink from it, nothing is written.
 */
#include "game/frontend/localization/LocalizeTextLabel.h"

#include <utility>

namespace cf {

LocalizeTextLabel::LocalizeTextLabel(LocalizationString localString, LabelLookup findLabel)
    : _localString(std::move(localString)), _findLabel(std::move(findLabel)) {}

void LocalizeTextLabel::OnEnable() {
    if (!_findLabel) return;
    if (TextSink setText = _findLabel(*this)) setText(_localString.Value());
}

std::unique_ptr<Component> LocalizeTextLabel::Clone() const { return std::make_unique<LocalizeTextLabel>(*this); }

}  // namespace cf
