/*
 * Creates a menu bar, then for each table entry a popup of its items, which it appends to the bar.
 */
#include "platform/win32/MenuBarBuilder.h"

#include "verbdata/Utf16.h"

UniqueMenu BuildMenuBar(const MenuTemplate& menu)
{
    UniqueMenu bar(CreateMenu());
    for (const MenuPopupTemplate& popupTemplate : menu.Popups) {
        UniqueMenu popup(CreatePopupMenu());
        for (const MenuItemTemplate& item : popupTemplate.Items) {
            // Command 0 is a separator, and its text is not used.
            if (item.Command == 0)
                AppendMenuW(popup.Get(), MF_SEPARATOR, 0, nullptr);
            else
                AppendMenuW(popup.Get(), MF_STRING, static_cast<UINT_PTR>(item.Command),
                            Utf16::FromUtf8(item.Text).c_str());
        }
        // Ownership passes to the bar only if the append succeeds; otherwise popup keeps it.
        if (AppendMenuW(bar.Get(), MF_POPUP, reinterpret_cast<UINT_PTR>(popup.Get()),
                        Utf16::FromUtf8(popupTemplate.Text).c_str()))
            popup.Release();  // the bar owns it now
    }
    return bar;
}
