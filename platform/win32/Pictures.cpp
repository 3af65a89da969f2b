#include "platform/win32/Pictures.h"

#include "windows/resources/PictureResources.h"

namespace {

int ScalePercent(UINT dpi)
{
    return MulDiv(static_cast<int>(dpi), 100, USER_DEFAULT_SCREEN_DPI);
}

// An icon drawn from a 32-bit bitmap with alpha: the mask is left empty,
// the alpha channel says what is transparent.
UniqueIcon IconFromBitmap(HBITMAP colour)
{
    BITMAP description{};
    if (!GetObjectW(colour, sizeof(description), &description))
        return {};
    const UniqueBitmap mask(CreateBitmap(description.bmWidth, description.bmHeight, 1, 1, nullptr));
    ICONINFO info{};
    info.fIcon = TRUE;
    info.hbmMask = mask.Get();
    info.hbmColor = colour;
    return UniqueIcon(CreateIconIndirect(&info));  // copies both bitmaps
}

}  // namespace

UniqueBitmap LoadPictureBitmap(std::string_view picture, UINT dpi)
{
    const PictureResources::Picture* found = PictureResources::Find(picture);
    if (!found || found->Type != PictureResources::Kind::Bitmap)
        return {};
    const int id = PictureResources::IdForScale(*found, ScalePercent(dpi));
    // A DIB section keeps the alpha channel as the file has it.
    return UniqueBitmap(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

UniqueIcon LoadPictureIcon(std::string_view picture, UINT dpi, int size)
{
    const PictureResources::Picture* found = PictureResources::Find(picture);
    if (!found)
        return {};
    if (found->Type == PictureResources::Kind::Bitmap) {
        const UniqueBitmap bitmap = LoadPictureBitmap(picture, dpi);
        return bitmap ? IconFromBitmap(bitmap.Get()) : UniqueIcon();
    }
    const int width = size > 0 ? size : MulDiv(found->Width, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    const int height = size > 0 ? size : MulDiv(found->Height, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    // The icon resource holds an image for each scale; the nearest is taken.
    return UniqueIcon(static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr),
                                                    MAKEINTRESOURCEW(PictureResources::IdForScale(*found, 100)),
                                                    IMAGE_ICON, width, height, 0)));
}
