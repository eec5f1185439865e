#include "name_prompt.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <memory>

#include "high_score_texts.h"

// The page's side of each operation.
// The answer comes back as UTF-8 in memory the caller frees.
EM_ASYNC_JS(char*, askInPage, (const char* prompt, const char* title), {
    const answer = await Module.page.windows.askName(UTF8ToString(prompt), UTF8ToString(title), "");
    const size = lengthBytesUTF8(answer) + 1;
    const text = _malloc(size);
    stringToUTF8(answer, text, size);
    return text;
});

namespace kevora {

std::string NamePrompt::ask() const
{
    const std::unique_ptr<char, decltype(&std::free)> answer(askInPage(kNamePromptText, kHighscoreTitle), &std::free);
    return answer ? std::string(answer.get()) : std::string();
}

}  // namespace kevora
