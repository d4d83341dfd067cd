// The small clip classes of the main movie that carry code of their own: the intro, the
// language panel and language clips, the packaged loading bar, notices, static art, the
// social-page buttons, the gift's opening animation and the update notice.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/runtime/movie_clip.h"

namespace rt {
class UrlLoader;
}

namespace shell {

// Plays while the shell stands on frame 1; at its frame 113 it moves the shell to "Title".
class IntroAnimation : public rt::MovieClip {
public:
    static constexpr int kLastFrame = 113;
    void constructed() override;
};

// Seventeen language buttons l1..l17 (frame 1 normal, 2 chosen) and a close clip mcClose.
class LanguagePanel : public rt::MovieClip {
public:
    void constructed() override;
    void select(rt::MovieClip& button);

private:
    std::array<std::string, 18> languages_{};
};

// A text clip with one frame per language label; it shows the current language when it
// first appears. The caption form ignores the pointer.
class LanguageText : public rt::MovieClip {
public:
    void constructed() override;
};
class LanguageCaption : public LanguageText {
public:
    void constructed() override;
};

// The bar played before a packaged level loads: the load starts at its frame 41.
class PackagedLoadBar : public rt::MovieClip {
public:
    static constexpr int kLoadFrame = 41;
    void constructed() override;
};

// A notice that hides itself when it first appears and when its close child is clicked.
class HidingNotice : public rt::MovieClip {
public:
    explicit HidingNotice(std::string closeChild) : closeChild_(std::move(closeChild)) {}
    void constructed() override;

private:
    std::string closeChild_;
};
class CloseNotice : public HidingNotice {
public:
    CloseNotice() : HidingNotice("btnClose") {}
};
class ClosePanel : public HidingNotice {
public:
    ClosePanel() : HidingNotice("mcClose") {}
};
// The gift-not-ready notice.
class TextNotice : public HidingNotice {
public:
    TextNotice() : HidingNotice("btnClose") {}
};
// The time endpoint could not be reached; its reconnect button checks the gift again.
class ServerNotice : public HidingNotice {
public:
    ServerNotice() : HidingNotice("btnClose") {}
    void constructed() override;
};

class StaticArt : public rt::MovieClip {
public:
    void constructed() override;
};
class StaticArtFrame : public rt::MovieClip {
public:
    void constructed() override;
};

// The earn-coins panel has no code of its own: the shell drives it.
class EarnCoinsPanel : public rt::MovieClip {};

// Opens one of the maker's social pages in the browser.
class SocialPageButton : public rt::MovieClip {
public:
    explicit SocialPageButton(std::string url) : url_(std::move(url)) {}
    void constructed() override;
    const std::string& url() const { return url_; }

private:
    std::string url_;
};

// The gift tile's frame 3: the amount shows at frame 72, the payment comes at frame 153.
class GiftOpeningAnimation : public rt::MovieClip {
public:
    static constexpr int kShowAmountFrame = 72;
    static constexpr int kEndFrame = 153;
    void constructed() override;
};

// Shows itself when the update feed names a newer version than the app's.
class UpdateNotice : public rt::MovieClip {
public:
    void constructed() override;
    std::string version;
    std::string xml;  // the feed's body

private:
    void start();
    void onFeed();
    std::shared_ptr<rt::UrlLoader> loader_;
};

// Registers the shell's classes with the class registry.
void registerShellClasses();

}  // namespace shell
