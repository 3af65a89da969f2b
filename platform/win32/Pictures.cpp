#include "platform/win32/Pictures.h"

#include <array>

#include "platform/win32/ArtResourceIds.h"
#include "resources/ResourceIds.h"

namespace {

// The resources of one picture: a bitmap for each scale the build renders,
// or the icon file of the program's icon.
struct PictureResources {
    std::string_view Name;
    std::array<int, 3> Bitmaps;  // 100, 150 and 200 %; 0 for none
    int Icon;  // 0 for none
};

constexpr PictureResources Pictures[] = {
    {Resource::AppIcon,
     {ArtResource::AppIcon100, ArtResource::AppIcon150, ArtResource::AppIcon200},
     ArtResource::AppIconFile},
    {Resource::SmilingFace, {ArtResource::SmilingFace100, ArtResource::SmilingFace150, ArtResource::SmilingFace200}, 0},
    {Resource::NeutralFace, {ArtResource::NeutralFace100, ArtResource::NeutralFace150, ArtResource::NeutralFace200}, 0},
    {Resource::SadFace, {ArtResource::SadFace100, ArtResource::SadFace150, ArtResource::SadFace200}, 0},
    {Resource::Logo, {ArtResource::Logo100, ArtResource::Logo150, ArtResource::Logo200}, 0},
};

const PictureResources* Find(std::string_view picture)
{
    for (const PictureResources& resources : Pictures) {
        if (resources.Name == picture)
            return &resources;
    }
    return nullptr;
}

// 100 % up to 120 dpi (125 %), 150 % up to 168 dpi (175 %), 200 % above.
std::size_t ScaleIndex(UINT dpi)
{
    if (dpi <= 120)
        return 0;
    if (dpi <= 168)
        return 1;
    return 2;
}

UniqueBitmap LoadBitmapResource(int id)
{
    // A DIB section keeps the alpha channel as the file has it.
    return UniqueBitmap(static_cast<HBITMAP>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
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
    const PictureResources* resources = Find(picture);
    if (!resources)
        return {};
    const int id = resources->Bitmaps[ScaleIndex(dpi)];
    return id ? LoadBitmapResource(id) : UniqueBitmap();
}

UniqueIcon LoadPictureIcon(std::string_view picture, UINT dpi, int size)
{
    const PictureResources* resources = Find(picture);
    if (!resources)
        return {};
    if (resources->Icon) {
        return UniqueIcon(static_cast<HICON>(
            LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(resources->Icon), IMAGE_ICON, size, size, 0)));
    }
    const UniqueBitmap bitmap = LoadPictureBitmap(picture, dpi);
    return bitmap ? IconFromBitmap(bitmap.Get()) : UniqueIcon();
}
