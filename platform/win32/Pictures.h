#pragma once

#include <windows.h>

#include <string_view>

#include "platform/win32/UniqueHandle.h"

// The program's art (resources/ResourceIds.h names each picture) from the
// executable's resources, as the build renders it (windows/resources/
// PictureResources.h): icons with an image for each scale, and bitmaps for
// 100, 150 and 200 %. Each call gives the caller a picture of its own; a
// name the program does not know gives none.

// A bitmap picture for the scale of dpi, with its alpha channel.
UniqueBitmap LoadPictureBitmap(std::string_view picture, UINT dpi);

// The picture as an icon of size pixels, or, for size 0, of the picture's
// own size at the scale of dpi. A bitmap picture becomes an icon drawn from
// its bitmap.
UniqueIcon LoadPictureIcon(std::string_view picture, UINT dpi, int size = 0);
