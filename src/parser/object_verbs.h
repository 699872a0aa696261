// What an object or a piece of scenery answers to a verb: the reach test, the objects' own verb
// tables, the generic look, take and drop, and the scenery tables.
#pragma once

#include "world/object.h"
#include "world/words.h"

// May the hero act on `object` now? `verb` and `noun` are canonical words (`noun` null when
// the line names none: only implicit objects take part then). When not, a refusal may be copied
// into `refusal` (at least refusal_size characters); nothing is shown.
bool In_reach(const char* verb, const char* noun, const Object& object, char* refusal);

// Runs `object`'s verb-table entry for `verb`: needed objects, state test, reply and script.
// False when the object has no entry for the verb; true when the command is finished.
bool Do_object_verb(const char* verb, Object& object);

// The generic look, take and drop every object gets from its flags. True when answered.
bool Basic_verb(const char* verb, Object& object);

// The hero takes or drops `object`: the score and status line follow, "Ok" is shown.
void Take_object(Object& object);
void Drop_object(Object& object);

// Answers from the first entry of `table` that names `verb` and exactly `noun`; false when
// `noun` is null or no entry matches.
bool Scenery_exact(const char* noun, const char* verb, const Background* table);

// Answers from the first entry of `table` that names `verb` and either `noun` or any noun;
// with `need_noun` a line without a noun never matches.
bool Scenery_any(bool need_noun, const char* noun, const char* verb, const Background* table);
