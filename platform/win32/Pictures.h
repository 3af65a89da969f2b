#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "platform/win32/UniqueHandle.h"

// The program's art (resources/ResourceIds.h names each picture) from the
// executable's resources, where the build's resource script puts each picture
// under its own name (the lookup ignores case): an icon that holds an image
// for each scale, or bitmaps for 100, 150 and 200 %. Each call gives the
// caller a picture of its own; a name the executable does not hold gives
// none.

// The name of a picture's resource at a scale in percent (96 dpi = 100): an
// icon's at every scale, "logo" for a bitmap at 100 %, "logo-150" and
// "logo-200" for the smallest rendering at least that large.
inline std::wstring PictureResourceName(std::string_view picture, int percent)
{
    std::wstring name(picture.begin(), picture.end());  // the names are ASCII
    if (percent > 150)
        name += L"-200";
    else if (percent > 100)
        name += L"-150";
    return name;
}

// A bitmap picture for the scale of dpi, with its alpha channel.
UniqueBitmap LoadPictureBitmap(std::string_view picture, UINT dpi);

// The picture as an icon of size pixels, or, for size 0, of the picture's
// own size at the scale of dpi. A bitmap picture becomes an icon drawn from
// its bitmap.
UniqueIcon LoadPictureIcon(std::string_view picture, UINT dpi, int size = 0);
