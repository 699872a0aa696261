// The browser backend's part in typing without a keyboard (a phone, a tablet): the page's text
// field mirrors the line the game is typing, and suggests the words the game offers, its nouns
// once a text the game showed has named them.
#include <emscripten.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/web/web_machine.h"

namespace platform {

namespace {

// clang-format off
EM_JS(void, Page_offer_words, (const char* verbs, const char* nouns), {
  Module.glomwickPage.offerWords(UTF8ToString(verbs).split('\n'), UTF8ToString(nouns).split('\n'));
});
EM_JS(void, Page_line_typed, (const char* line, int length, bool command), {
  Module.glomwickPage.lineTyped(UTF8ToString(line, length), command);
});
EM_JS(void, Page_text_shown, (const char* text, int length), {
  Module.glomwickPage.textShown(UTF8ToString(text, length));
});
// clang-format on

std::string Joined(const std::vector<std::string>& words) {
    std::string joined;
    for (const std::string& word : words) {
        if (!joined.empty()) joined += '\n';
        joined += word;
    }
    return joined;
}

}  // namespace

void Offer_words(const std::vector<std::string>& verbs, const std::vector<std::string>& nouns) {
    Page_offer_words(Joined(verbs).c_str(), Joined(nouns).c_str());
}

// The field follows the game once the game has taken every key the page sent: what it shows
// then is what Enter runs. Meanwhile it shows what the player typed ahead.
void Line_typed(std::string_view line, bool command) {
    web::machine.line.assign(line);
    web::machine.line_is_command = command;
    if (!web::machine.keys.Ready()) web::Mirror_line();
}

void Text_shown(std::string_view text) {
    Page_text_shown(text.data(), static_cast<int>(text.size()));
}

namespace web {

void Mirror_line() {
    Page_line_typed(machine.line.data(), static_cast<int>(machine.line.size()),
                    machine.line_is_command);
    machine.keys_unmirrored = false;
}

}  // namespace web

}  // namespace platform
