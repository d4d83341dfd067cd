// The grid's status texts (`txtInfo`) in every language the title offers. The English ones
// are the texts the selection has always written (tests and the walkthroughs look for them).
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace levelselect {

// The language labels in the order of the title's language buttons (1..17; "english" first).
inline constexpr std::array<std::string_view, 17> kLanguageLabels = {
    "english", "arabic",     "danish",  "french",  "german",  "greek",   "italian", "japanese",  "korean",
    "malay",   "polish",     "portuguese", "russian", "spanish", "swedish", "turkish", "vietnamese"};

enum class Status { LoadGame, Wait, LevelComplete, InternetRequired };

// The status text in a language (its label); English for a label the table does not know.
const std::string& statusText(Status status, std::string_view language);

}  // namespace levelselect
