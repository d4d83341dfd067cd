// A picture kept between frames as the window keeps it: each frame draws only what changed
// since the last (Renderer::drawChanges), and is checked against a whole drawing of the same
// frame, pixel for pixel.
#pragma once

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <sstream>

#include "platform/render/renderer.h"
#include "platform/runtime/runtime.h"
#include "platform/runtime/stage.h"

namespace testsupport {

class KeptPicture {
public:
    explicit KeptPicture(const rt::Stage& stage)
        : width_(static_cast<int>(stage.stageWidth())), height_(static_cast<int>(stage.stageHeight())) {
        kept_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
        whole_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
        keptCr_ = cairo_create(kept_);
        wholeCr_ = cairo_create(whole_);
    }
    ~KeptPicture() {
        cairo_destroy(keptCr_);
        cairo_destroy(wholeCr_);
        cairo_surface_destroy(kept_);
        cairo_surface_destroy(whole_);
    }
    KeptPicture(const KeptPicture&) = delete;
    KeptPicture& operator=(const KeptPicture&) = delete;

    // Draws the frame both ways; a failure names the first pixel that differs.
    ::testing::AssertionResult frame(rt::Runtime& runtime) {
        const rt::Stage& stage = runtime.stage();
        auto drawn = partial_.drawChanges(stage, keptCr_, 1, 1, runtime.takeChanges());
        for (auto& r : drawn) drawnArea += r.area();
        ++frames;
        whole.draw(stage, wholeCr_);
        cairo_surface_flush(kept_);
        cairo_surface_flush(whole_);
        const unsigned char* a = cairo_image_surface_get_data(kept_);
        const unsigned char* b = cairo_image_surface_get_data(whole_);
        int stride = cairo_image_surface_get_stride(kept_);
        for (int y = 0; y < height_; ++y) {
            if (std::memcmp(a + y * stride, b + y * stride, static_cast<std::size_t>(width_) * 4) == 0) continue;
            for (int x = 0; x < width_; ++x) {
                auto pa = reinterpret_cast<const std::uint32_t*>(a + y * stride)[x];
                auto pb = reinterpret_cast<const std::uint32_t*>(b + y * stride)[x];
                if (pa != pb) {
                    std::ostringstream s;
                    s << "pixel " << x << "," << y << " kept " << std::hex << pa << ", whole " << pb << std::dec;
                    for (auto& r : drawn) s << " [" << r.x << "," << r.y << " " << r.width << "x" << r.height << "]";
                    return ::testing::AssertionFailure() << s.str();
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    // Both renderers see every frame, so their kept figures and layouts agree.
    rt::Renderer whole;
    long drawnArea = 0;
    long frames = 0;

private:
    int width_, height_;
    rt::Renderer partial_;
    cairo_surface_t* kept_;
    cairo_surface_t* whole_;
    cairo_t* keptCr_;
    cairo_t* wholeCr_;
};

}  // namespace testsupport
