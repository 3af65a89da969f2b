// lexamo_e2e_bindkeys CODEPOINT...: gives each character (a Unicode code
// point in hex, e.g. ea for "ê") a keycode of its own in the X server's
// keyboard map, unless the map has it already. For the end-to-end test.
//
// xdotool types a character the keyboard map lacks by binding it to a spare
// keycode, sending the key, and unbinding it again at once. The program
// reads the changed map only when it gets round to the change notice; on a
// busy machine that is after the unbinding, and the key arrives as nothing
// ("être" became "tre"). With every character bound before the program
// starts, xdotool finds each one in the map and never changes it.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Latin-1 characters have keysyms equal to their code points; every other
// character has the Unicode keysym 0x1000000 + code point.
KeySym KeysymOf(unsigned long codePoint)
{
    if (codePoint >= 0x20 && codePoint <= 0xff)
        return codePoint;
    return 0x1000000 + codePoint;
}

// The server's keyboard map as it is now (Xlib's own copy may lag behind).
class KeyboardMap {
public:
    explicit KeyboardMap(Display* display)
    {
        XDisplayKeycodes(display, &First_, &Last_);
        KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(First_), Last_ - First_ + 1, &PerKeycode_);
        if (map) {
            Symbols_.assign(map, map + (Last_ - First_ + 1) * PerKeycode_);
            XFree(map);
        }
    }

    bool Has(KeySym keysym) const
    {
        for (KeySym s : Symbols_) {
            if (s == keysym)
                return true;
        }
        return false;
    }

    // A keycode without any symbol, searched from the top, where the
    // standard maps leave room; 0 when there is none.
    KeyCode Spare() const
    {
        for (int code = Last_; code >= First_ && !Symbols_.empty(); --code) {
            bool empty = true;
            for (int i = 0; i < PerKeycode_; ++i)
                empty = empty && Symbols_[static_cast<std::size_t>((code - First_) * PerKeycode_ + i)] == NoSymbol;
            if (empty)
                return static_cast<KeyCode>(code);
        }
        return 0;
    }

private:
    int First_ = 0;
    int Last_ = 0;
    int PerKeycode_ = 0;
    std::vector<KeySym> Symbols_;
};

}  // namespace

int main(int argc, char* argv[])
{
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "lexamo_e2e_bindkeys: no X display\n");
        return 2;
    }
    int status = 0;
    for (int i = 1; i < argc; ++i) {
        char* end = nullptr;
        const unsigned long codePoint = std::strtoul(argv[i], &end, 16);
        if (*argv[i] == '\0' || *end != '\0' || codePoint < 0x20) {
            std::fprintf(stderr, "lexamo_e2e_bindkeys: not a code point: %s\n", argv[i]);
            status = 2;
            continue;
        }
        const KeySym keysym = KeysymOf(codePoint);
        const KeyboardMap map(display);
        if (map.Has(keysym))
            continue;
        const KeyCode code = map.Spare();
        if (code == 0) {
            std::fprintf(stderr, "lexamo_e2e_bindkeys: no spare keycode for U+%04lX\n", codePoint);
            status = 1;
            continue;
        }
        KeySym lower = NoSymbol, upper = NoSymbol;
        XConvertCase(keysym, &lower, &upper);
        KeySym symbols[2] = {keysym, upper};
        XChangeKeyboardMapping(display, code, 2, symbols, 1);
        XSync(display, False);
        if (!KeyboardMap(display).Has(keysym)) {
            std::fprintf(stderr, "lexamo_e2e_bindkeys: U+%04lX is still not on the keyboard\n", codePoint);
            status = 1;
        }
    }
    XCloseDisplay(display);
    return status;
}
