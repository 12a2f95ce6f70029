/*
 * Finds sprites for graphics while they draw; without a library it reports the name through the
 * canvas and returns null.
 */
#include "engine/ui/UiDrawContext.h"

#include <fmt/format.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteLibrary.h"

namespace cf {

const Texture* UiDrawContext::Sprite(const std::string& name) const {
    if (_sprites) return _sprites->Find(name);
    _canvas->ReportOnce("sprite:" + name,
                        fmt::format("UI sprite '{}' asked for on a canvas without sprites; drawn as a plain shape", name));
    return nullptr;
}

}  // namespace cf
