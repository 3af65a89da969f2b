#include "platform/win32/Pictures.h"

namespace {

// The pictures that are icons (the faces, the program's icon) are 32 pixels
// at 100 percent, the size of the dialog manager's icons.
constexpr int IconSizeAt100 = 32;

int ScalePercent(UINT dpi)
{
    return MulDiv(static_cast<int>(dpi), 100, USER_DEFAULT_SCREEN_DPI);
}

bool IsIcon(const std::wstring& name)
{
    return FindResourceW(nullptr, name.c_str(), RT_GROUP_ICON) != nullptr;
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
    if (picture.empty() || IsIcon(PictureResourceName(picture, 100)))
        return {};
    // A DIB section keeps the alpha channel as the file has it.
    return UniqueBitmap(static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr),
                                                        PictureResourceName(picture, ScalePercent(dpi)).c_str(),
                                                        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

UniqueIcon LoadPictureIcon(std::string_view picture, UINT dpi, int size)
{
    if (picture.empty())
        return {};
    const std::wstring name = PictureResourceName(picture, 100);
    if (!IsIcon(name)) {
        const UniqueBitmap bitmap = LoadPictureBitmap(picture, dpi);
        return bitmap ? IconFromBitmap(bitmap.Get()) : UniqueIcon();
    }
    const int pixels = size > 0 ? size : MulDiv(IconSizeAt100, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
    // The icon resource holds an image for each scale; the nearest is taken.
    return UniqueIcon(
        static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_ICON, pixels, pixels, 0)));
}
