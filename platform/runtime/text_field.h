// A text field: the labels, counters and messages the code writes into.
#pragma once

#include <memory>
#include <string>

#include "platform/runtime/display_object.h"
#include "platform/runtime/symbol.h"

namespace rt {

class TextField : public DisplayObject {
public:
    TextField();
    explicit TextField(const TextDef& def);

    const std::string& text() const { return format_.text; }
    void setText(std::string t);
    const TextDef& format() const { return format_; }
    void setFormat(const TextDef& f);
    void setTextColor(std::uint32_t rgb);
    std::uint32_t textColor() const { return format_.color; }

    // The field's box is its bounds; the drawn glyphs stay inside it.
    Rect contentBounds() const override;
    bool hitsContent(Point local) const override;
    Pick pick(Point local) override;

private:
    TextDef format_;
};

}  // namespace rt
