#pragma once

#include <windows.h>

#include <string_view>

#include "platform/win32/UniqueHandle.h"

// The program's art (resources/ResourceIds.h names each picture) from the
// executable's resources: bitmaps rendered by the build for 100, 150 and
// 200 %, and the program's icon. Each call gives the caller a picture of
// its own; a name the program does not know gives none.

// The bitmap for the scale nearest to dpi, with its alpha channel.
UniqueBitmap LoadPictureBitmap(std::string_view picture, UINT dpi);

// The picture as an icon: the icon file's image of size pixels for the
// program's icon, the bitmap at its own size (as LoadPictureBitmap) for
// the other pictures.
UniqueIcon LoadPictureIcon(std::string_view picture, UINT dpi, int size);
