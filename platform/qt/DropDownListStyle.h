#pragma once

class QStyle;

// The application's style, but a drop-down list opens as a scrolling list of
// the template's height instead of a menu of every entry, which some styles
// prefer. One for all lists, alive as long as the application object. A
// style sheet saying the same would cost a style-sheet style and its rule
// matching for every list, paid before the first dialog shows.
QStyle* DropDownListStyle();
