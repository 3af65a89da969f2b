#pragma once

// The program's style: the one Qt would choose, with what the main menu does
// not need kept out of its start-up. A menu bar asks for the icon of its
// overflow button when it is made; the icon is fetched when the button first
// shows, which the templates' menus, all of them short, never need (and
// fetching it would load every image-format plugin). Installed before the
// first widget, so that Qt makes no style of its own first.
void InstallProgramStyle();
