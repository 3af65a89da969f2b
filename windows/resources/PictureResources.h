#pragma once

#include <string_view>

#include "resources/ResourceIds.h"
#include "windows/resources/WindowsResourceIds.h"

// The templates name their pictures as the SVG drawings of resources/art
// (Resource::SmilingFace, ...). The Windows build renders the same drawings
// into icons and bitmaps at build time (windows/art); this table gives the
// dialog backend the resource for each picture.
namespace PictureResources {

enum class Kind {
    Icon,  // one icon resource holding every size: LoadImage picks the size asked for
    Bitmap,  // one bitmap per scale
};

struct Picture {
    std::string_view Name;  // as the templates refer to it
    Kind Type;
    int Id;  // at 100 percent (an icon: at every scale)
    int Id150;
    int Id200;
    int Width;  // at 100 percent, in pixels
    int Height;
};

inline constexpr Picture Pictures[] = {
    {Resource::AppIcon, Kind::Icon, LEXAMO_IDI_APP, LEXAMO_IDI_APP, LEXAMO_IDI_APP, 32, 32},
    {Resource::SmilingFace, Kind::Icon, LEXAMO_IDI_FACE_SMILING, LEXAMO_IDI_FACE_SMILING, LEXAMO_IDI_FACE_SMILING, 32,
     32},
    {Resource::NeutralFace, Kind::Icon, LEXAMO_IDI_FACE_NEUTRAL, LEXAMO_IDI_FACE_NEUTRAL, LEXAMO_IDI_FACE_NEUTRAL, 32,
     32},
    {Resource::SadFace, Kind::Icon, LEXAMO_IDI_FACE_SAD, LEXAMO_IDI_FACE_SAD, LEXAMO_IDI_FACE_SAD, 32, 32},
    {Resource::Logo, Kind::Bitmap, LEXAMO_IDB_LOGO, LEXAMO_IDB_LOGO_150, LEXAMO_IDB_LOGO_200, 130, 144},
};

// The entry of a picture the templates name; nullptr for any other name.
constexpr const Picture* Find(std::string_view name)
{
    for (const Picture& picture : Pictures) {
        if (picture.Name == name)
            return &picture;
    }
    return nullptr;
}

// The resource to load at a scale in percent (96 dpi = 100): the smallest
// rendering at least that large, else the largest. Icons are one resource.
constexpr int IdForScale(const Picture& picture, int percent)
{
    if (percent <= 100)
        return picture.Id;
    if (percent <= 150)
        return picture.Id150;
    return picture.Id200;
}

}  // namespace PictureResources
