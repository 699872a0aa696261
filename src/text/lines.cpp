// The status and prompt lines, and Text_out. First version: nothing is drawn yet.
#include "text/lines.h"

void Text_out(bool, const char*, ...) {}
void Text_plain(bool, const char*) {}
void Show_prompt() {}
void Clear_prompt() {}
void Show_status() {}
void Key_summary() {}
void Redraw_line() {}
