// The grid's status texts in every language: one table per text, chosen by the language the
// shell reports, each fitting the status box of the selection's art.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "art/lib/builder.h"
#include "art/lib/draw/look.h"
#include "art/movies/languages.h"
#include "art/movies/levelselect.h"
#include "levelselect/constants.h"
#include "levelselect/status_texts.h"
#include "shell/constants.h"
#include "tests/levelselect/support.h"

namespace {

using levelselect::Status;
using lstest::SelectionTest;
using levelselect::statusText;

// The box test below walks this list, so a new status is checked there only once it is added here.
constexpr Status kAll[] = {Status::LoadGame, Status::Wait, Status::LevelComplete, Status::InternetRequired};

// The shell's labels count from 1 and the other two tables from 0, hence n against n - 1. Entries
// are compared by position, so a language inserted in one table alone fails here.
TEST(StatusTexts, LanguagesAreTheTitlesInItsOrder) {
    for (int n = 1; n <= shell::kLanguageCount; ++n) {
        EXPECT_EQ(levelselect::kLanguageLabels[n - 1], shell::languageLabels()[n]) << n;
        EXPECT_EQ(levelselect::kLanguageLabels[n - 1], art::kLanguages[n - 1]) << n;
    }
}

TEST(StatusTexts, EnglishKeepsTheSelectionsTextsAndIsTheFallback) {
    struct Case {
        Status status;
        const char* english;
    };
    // An empty language and an unknown one must both give the English words, so a caller gets a
    // text whatever the shell reports.
    for (Case c : {Case{Status::LoadGame, levelselect::kLoadGameText}, Case{Status::Wait, levelselect::kWaitText},
                   Case{Status::LevelComplete, levelselect::kLevelCompleteText},
                   Case{Status::InternetRequired, levelselect::kInternetText}}) {
        EXPECT_EQ(statusText(c.status, "english"), c.english);
        EXPECT_EQ(statusText(c.status, ""), c.english);
        EXPECT_EQ(statusText(c.status, "klingon"), c.english);
    }
}

TEST(StatusTexts, EveryLanguageHasItsOwnTextThatFitsTheStatusBox) {
    art::MovieBuilder mb("Grid");
    art::addLevelSelection(mb);
    auto movie = mb.finish("kestrin_35");
    // get_if gives null when the definition is not a text, and the assertion stops the test before
    // box is read.
    auto* box = std::get_if<rt::TextDef>(&movie->find("levelselect/status")->def);
    ASSERT_TRUE(box);
    for (Status s : kAll) {
        // A fresh set for each status: two languages may not share the words of one status, which
        // catches an entry copied and left untranslated.
        std::set<std::string> seen;
        for (auto language : levelselect::kLanguageLabels) {
            const std::string& words = statusText(s, language);
            EXPECT_FALSE(words.empty()) << language;
            EXPECT_TRUE(seen.insert(words).second) << language << " repeats \"" << words << "\"";
            // Words are put into a copy, so each is measured with the box's own settings and the
            // movie's definition stays as built.
            rt::TextDef def = *box;
            def.text = words;
            EXPECT_TRUE(art::draw::fitsItsBox(def)) << language << ": \"" << words << "\"";
        }
    }
}

// The selection writes its status in the language the shell has at the time of writing.
TEST_F(SelectionTest, StatusTextFollowsTheShellsLanguage) {
    start();
    // Set after start-up and before the click, so a text picked once at start-up would fail.
    shell().languge = "german";
    run("click game1.icon_clip2");
    run("expect text game1.txtInfo " + statusText(Status::LoadGame, "german"));
    ASSERT_TRUE(until([&] { return shownArt() != nullptr; }));
}

TEST_F(SelectionTest, WaitingTextFollowsTheShellsLanguage) {
    start();
    // Start-up without a progress file opens every level, so the flag has to be cleared after
    // start() to make level 2 a waiting one.
    sel()->isWaitingTimeRemove_level[2] = false;
    shell().languge = "russian";
    run("click game1.icon_clip1.a2");
    run("click game1.icon_clip2");
    run("expect text game1.txtInfo " + statusText(Status::Wait, "russian"));
    // Called directly, with the language still Russian, and its text must replace the waiting
    // text.
    sel()->internetRequired();
    run("expect text game1.txtInfo " + statusText(Status::InternetRequired, "russian"));
}

}  // namespace
