// The Windows build's resources as the dialog backend will load them: every
// picture the templates name at 100, 150 and 200 percent, the manifest, and
// the version information of an executable.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include <windows.h>

#include "resources/ResourceIds.h"
#include "verbdata/Utf16.h"
#include "windows/resources/PictureResources.h"

namespace {

// The sizes of the images in an icon resource, from its directory.
std::set<int> IconSizes(int id)
{
#pragma pack(push, 2)
    struct DirectoryEntry {
        BYTE Width, Height, Colours, Reserved;
        WORD Planes, BitCount;
        DWORD Bytes;
        WORD Id;
    };
    struct Directory {
        WORD Reserved, Type, Count;
        DirectoryEntry Entries[1];
    };
#pragma pack(pop)
    std::set<int> sizes;
    const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), RT_GROUP_ICON);
    if (!found)
        return sizes;
    const auto* directory = static_cast<const Directory*>(LockResource(LoadResource(nullptr, found)));
    for (WORD i = 0; i < directory->Count; ++i)
        sizes.insert(directory->Entries[i].Width == 0 ? 256 : directory->Entries[i].Width);
    return sizes;
}

TEST(ResourcesTest, EveryPictureOfTheTemplatesHasItsResourcesAtEachScale)
{
    for (const std::string_view name :
         {Resource::AppIcon, Resource::SmilingFace, Resource::NeutralFace, Resource::SadFace, Resource::Logo}) {
        SCOPED_TRACE(name);
        const PictureResources::Picture* picture = PictureResources::Find(name);
        ASSERT_NE(picture, nullptr);
        for (const int percent : {100, 150, 200}) {
            SCOPED_TRACE(percent);
            const int id = PictureResources::IdForScale(*picture, percent);
            const int width = picture->Width * percent / 100;
            const int height = picture->Height * percent / 100;
            if (picture->Type == PictureResources::Kind::Icon) {
                EXPECT_TRUE(IconSizes(id).contains(width));
                continue;
            }
            const auto bitmap = static_cast<HBITMAP>(
                LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
            ASSERT_NE(bitmap, nullptr);
            BITMAP info{};
            GetObjectW(bitmap, sizeof info, &info);
            DeleteObject(bitmap);
            EXPECT_EQ(info.bmWidth, width);
            EXPECT_EQ(info.bmHeight, height);
        }
    }
    EXPECT_EQ(PictureResources::Find(":/art/no-such-picture.svg"), nullptr);
}

TEST(ResourcesTest, TheProgramIconHoldsEverySizeFrom16To256)
{
    EXPECT_EQ(IconSizes(LEXAMO_IDI_APP), (std::set<int>{16, 20, 24, 32, 40, 48, 64, 128, 256}));
    const HICON icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(LEXAMO_IDI_APP), IMAGE_ICON, 48, 48, LR_DEFAULTCOLOR));
    ASSERT_NE(icon, nullptr);
    DestroyIcon(icon);
}

TEST(ResourcesTest, TheManifestAsksForCommonControls6AndPerMonitorDpiAwareness)
{
    const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(LEXAMO_ID_MANIFEST), RT_MANIFEST);
    ASSERT_NE(found, nullptr);
    const std::string_view manifest(static_cast<const char*>(LockResource(LoadResource(nullptr, found))),
                                    SizeofResource(nullptr, found));
    for (const char* part : {"name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
                             "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
                             "PerMonitorV2, PerMonitor</dpiAwareness>",
                             "<requestedExecutionLevel level=\"asInvoker\""}) {
        EXPECT_NE(manifest.find(part), std::string_view::npos) << part;
    }
}

std::wstring VersionString(const std::vector<char>& info, const wchar_t* name)
{
    void* value = nullptr;
    UINT length = 0;
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040704B0\\") + name;
    if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0)
        return {};
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

TEST(ResourcesTest, TheDataToolCarriesItsGermanVersionInformation)
{
    const std::wstring tool = Utf16::FromUtf8(LEXAMO_DATA_TOOL);
    const DWORD size = GetFileVersionInfoSizeW(tool.c_str(), nullptr);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(tool.c_str(), 0, size, info.data()));
    EXPECT_EQ(VersionString(info, L"ProductName"), L"Lexamo");
    EXPECT_EQ(VersionString(info, L"FileVersion"), Utf16::FromUtf8(LEXAMO_VERSION));
    EXPECT_EQ(VersionString(info, L"OriginalFilename"), L"lexamo-data.exe");
    EXPECT_EQ(VersionString(info, L"FileDescription"),
              L"Lexamo-Datenwerkzeug: Kursdateien verschl\u00FCsseln, entschl\u00FCsseln, pr\u00FCfen");
}

}  // namespace
