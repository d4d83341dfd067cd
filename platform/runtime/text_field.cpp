/*
 * A text box whose format also carries its text, size and colour. It starts with the mouse off, so
 * picks inside it pass on until that is enabled.
 */
#include "platform/runtime/text_field.h"

namespace rt {

TextField::TextField() { setMouseEnabled(false); }

TextField::TextField(const TextDef& def) : format_(def) { setMouseEnabled(false); }

void TextField::setText(std::string t) {
    // An unchanged text asks for no redraw.
    if (format_.text == t) return;
    format_.text = std::move(t);
    invalidate();
}

void TextField::setFormat(const TextDef& f) {
    // Replaces the text too, as it is part of the format.
    format_ = f;
    invalidate();
}

void TextField::setTextColor(std::uint32_t rgb) {
    if (format_.color == rgb) return;
    format_.color = rgb;
    invalidate();
}

Rect TextField::contentBounds() const { return {0, 0, format_.width, format_.height}; }

bool TextField::hitsContent(Point local) const { return contentBounds().contains(local.x, local.y); }

Pick TextField::pick(Point local) {
    if (!visible() || !hitsContent(local)) return Pick::miss();
    return mouseEnabled() ? Pick::hit(this) : Pick::propagate();
}

}  // namespace rt
