// The words a machine without a keyboard may suggest while the player types (the browser page
// on a phone): the vocabulary's verbs and nouns as a player types them.
#pragma once

#include <string>
#include <vector>

struct Story;

struct Offered_words {
    std::vector<std::string> verbs;  // in the verb table's search order
    std::vector<std::string> nouns;  // in the noun table's, none of them a verb too
};

// The words of `story` worth suggesting: each once, without the spaces some carry, and none
// that the lowercased line can never hold (a capital, a question mark) nor of the verbs the
// story never suggests.
Offered_words Words_to_offer(const Story& story);

// Tells the machine the words of the story in play that it may suggest.
void Offer_words_to_machine();
