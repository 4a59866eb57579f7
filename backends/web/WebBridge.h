#pragma once

// What the C++ side asks of the page (backends/web/web_library.js). Texts are UTF-8; a char*
// answered by the page is allocated with malloc and freed by the caller (see PageText).
extern "C" {

// The program is ready: the page keeps it and drives its loop from now on.
void partida_js_started(void* program, void* loop);

// Logging and page state.
void partida_js_log(int level, const char* text);
// A page parameter (?name=value) or null when absent.
char* partida_js_page_parameter(const char* name);
double partida_js_now();

// Frames: ask for one animation frame (no-op when one is asked for already).
void partida_js_request_frame();
// Draws a frame: commands (32 floats each), runs (9 floats each) and the text bytes they index.
void partida_js_draw(const float* commands, int commandCount, const float* runs, int runCount,
                     const char* text, int textBytes);
void partida_js_picture(int id, const char* file, int svg);
// The focused field in canvas units with its text and caret (a byte offset), or none.
void partida_js_focus(int focused, float x, float y, float width, float height, const char* text,
                      int caretByte);

// Storage: an item or null; setting answers null, or why it failed.
char* partida_js_storage_get(const char* key);
char* partida_js_storage_set(const char* key, const char* value);
void partida_js_storage_remove(const char* key);

// Sound: a file of the content, played once.
void partida_js_sound(const char* file);

// Text: the height of one command's text (encoded as for drawing) laid out `width` wide, in
// canvas units, at its full size.
float partida_js_text_height(const float* command, const float* runs, int runCount,
                             const char* text, int textBytes, float width);

// Device.
void partida_js_open_url(const char* url);
int partida_js_vibrate(int milliseconds);
char* partida_js_case(const char* text, int upper);
// The grapheme boundary after (forward) or before `at`, a byte offset into the UTF-8 text.
int partida_js_grapheme(const char* text, int at, int forward);

// One request; the page answers with partida_fetch_done(request, ...).
void partida_js_fetch(void* request, const char* url, int timeoutMilliseconds, int maxBytes);
}
