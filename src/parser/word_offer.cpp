// The words a machine without a keyboard may suggest while the player types, taken from the
// story's verb and noun tables.
#include "parser/word_offer.h"

#include <algorithm>

#include "platform/platform.h"
#include "world/story.h"

namespace {

bool Listed(const Word_list* const* lists, const Word_list* list) {
    for (; lists != nullptr && *lists != nullptr; ++lists) {
        if (*lists == list) return true;
    }
    return false;
}

// The word as a player types it: without its leading and trailing spaces; empty when the
// lowercased line can never hold it (a capital) or it is no word (a question mark).
std::string Typed_form(const char* word) {
    std::string typed(word);
    const auto first = typed.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    typed = typed.substr(first, typed.find_last_not_of(' ') - first + 1);
    const bool letters = std::all_of(typed.begin(), typed.end(),
                                     [](char c) { return (c >= 'a' && c <= 'z') || c == ' '; });
    return letters ? typed : std::string{};
}

void Add_words(const Word_list* const* lists, const Word_list* const* left_out,
               const std::vector<std::string>& taken, std::vector<std::string>& words) {
    for (; *lists != nullptr; ++lists) {
        if (Listed(left_out, *lists)) continue;
        for (const char* const* word = (*lists)->words; **word != '\0'; ++word) {
            const std::string typed = Typed_form(*word);
            if (typed.empty() || std::find(taken.begin(), taken.end(), typed) != taken.end() ||
                std::find(words.begin(), words.end(), typed) != words.end())
                continue;
            words.push_back(typed);
        }
    }
}

}  // namespace

Offered_words Words_to_offer(const Story& story) {
    Offered_words offered;
    Add_words(story.verb_lists, story.unoffered_verbs, {}, offered.verbs);
    Add_words(story.noun_lists, nullptr, offered.verbs, offered.nouns);
    return offered;
}

void Offer_words_to_machine() {
    const Offered_words offered = Words_to_offer(the_story);
    platform::Offer_words(offered.verbs, offered.nouns);
}
