#include "name_prompt.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "high_score_table.h"
#include "high_score_texts.h"

// The page's side of each operation.
// The answer comes back as UTF-8 in memory the caller frees, cut to `limit` UTF-16
// units, a pair of surrogates kept whole. The field takes no more than that as the
// player types or pastes, as the desktop's does; the cut keeps a text set some other
// way (by a script, say) within the game's memory too.
EM_ASYNC_JS(char*, askInPage, (const char* prompt, const char* title, int limit), {
    let answer = await Module.page.windows.askName(UTF8ToString(prompt), UTF8ToString(title), "", limit);
    if (answer.length > limit) {
        const lead = answer.charCodeAt(limit - 1);
        answer = answer.slice(0, lead >= 0xD800 && lead <= 0xDBFF ? limit - 1 : limit);
    }
    const size = lengthBytesUTF8(answer) + 1;
    const text = _malloc(size);
    stringToUTF8(answer, text, size);
    return text;
});

namespace kevora {

std::string NamePrompt::ask() const
{
    constexpr int limit = static_cast<int>(HighScoreTable::kNameLimit);
    const std::unique_ptr<char, decltype(&std::free)> answer(askInPage(kNamePromptText, kHighscoreTitle, limit),
                                                             &std::free);
    return answer ? std::string(answer.get()) : std::string();
}

}  // namespace kevora
