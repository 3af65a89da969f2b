#pragma once

// The page's side of the backend: the functions of the JavaScript library
// (lexamo-*.js beside this file) that the C++ side calls. Windows are
// numbered by the backend; controls by their place in the template. Strings
// are UTF-8; a returned char* is the caller's to free.
extern "C" {

// Layers (lexamo-layers.js).
void lexamo_base_units(int* out);
void lexamo_window_destroy(int window);
void lexamo_window_set_title(int window, const char* text);
char* lexamo_window_title(int window);
void lexamo_window_set_icon(int window, const char* picture);
void lexamo_window_show(int window);
void lexamo_window_hide(int window);
void lexamo_run_begin(int window);
void lexamo_run_end(int window);
int lexamo_focused_window();
void lexamo_show_ended();

// Controls (lexamo-controls.js).
void lexamo_control_create(int window, int index, int id, int kind, unsigned style, int x, int y, int width, int height,
                           int parent);
void lexamo_control_set_default(int window, int index);
void lexamo_control_reset(int window, int index, const char* text);
void lexamo_control_set_lang(int window, int index, const char* lang);
char* lexamo_control_text(int window, int index);
void lexamo_control_set_text(int window, int index, const char* text);
void lexamo_control_set_colour(int window, int index, int rgb);
void lexamo_control_set_bold(int window, int index);
void lexamo_control_focus(int window, int index);
int lexamo_control_has_focus(int window, int index);
void lexamo_control_set_name(int window, int index, const char* name);
char* lexamo_control_name(int window, int index);
void lexamo_control_set_description(int window, int index, const char* text);
char* lexamo_control_description(int window, int index);
void lexamo_control_set_tooltip(int window, int index, const char* text);
void lexamo_control_set_visible(int window, int index, int visible);
void lexamo_control_replace_selection(int window, int index, const char* text);
void lexamo_control_set_picture(int window, int index, const char* picture);
void lexamo_list_clear(int window, int index);
void lexamo_list_add(int window, int index, const char* text);
int lexamo_list_count(int window, int index);
char* lexamo_list_entry(int window, int index, int entry);
int lexamo_list_selection(int window, int index);
void lexamo_list_select(int window, int index, int entry);

// Windows, menus, message boxes and the event queue (lexamo-events.js).
void lexamo_window_create(int window, int templateId, int width, int height);
int lexamo_menu_popup(int window, const char* text);
void lexamo_menu_item(int window, int popup, int command, const char* text);
void lexamo_menu_set_text(int window, int command, const char* text);
void lexamo_message_box_create(int window, const char* caption, const char* text, int icon);
void lexamo_wait_event();  // waits (ASYNCIFY) until the queue holds an event
void lexamo_take_event(int* out);

// Services (lexamo-services.js).
void lexamo_course_add(const char* path);
void lexamo_course_start();
void lexamo_wait_course_file(const char* path);  // waits (ASYNCIFY) for a course file on its way
int lexamo_help_open(const char* url);
void lexamo_help_close();
void lexamo_open_url(const char* url);
}
