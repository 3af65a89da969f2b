// The Windows build's resources as the dialog backend will load them: every
// picture the templates name at 100, 150 and 200 percent, the manifest, and
// the version information of an executable.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include <windows.h>

#include "platform/win32/Pictures.h"
#include "resources/ResourceIds.h"
#include "verbdata/Utf16.h"

namespace {

// The sizes of the images in an icon resource, from its directory.
std::set<int> IconSizes(const std::wstring& name)
{
#pragma pack(push, 2)
    // Mirrors the layout of an RT_GROUP_ICON resource. Packing to 2 removes padding so the fields
    // line up with the resource's bytes, and each entry ends in the id of one icon image.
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
    const HRSRC found = FindResourceW(nullptr, name.c_str(), RT_GROUP_ICON);
    // A missing resource gives an empty set, so the test's contains() check fails instead of the
    // code reading a null pointer.
    if (!found)
        return sizes;
    const auto* directory = static_cast<const Directory*>(LockResource(LoadResource(nullptr, found)));
    // An icon directory stores a width of 0 to mean 256.
    for (WORD i = 0; i < directory->Count; ++i)
        sizes.insert(directory->Entries[i].Width == 0 ? 256 : directory->Entries[i].Width);
    return sizes;
}

// Each picture under its own name (platform/win32/Pictures.h): an icon with
// an image for each scale, or a bitmap of the picture's size at each scale.
TEST(ResourcesTest, EveryPictureOfTheTemplatesHasItsResourcesAtEachScale)
{
    struct Case {
        std::string_view Name;
        bool IsIcon;
        int Width;  // at 100 percent
        int Height;
    };
    for (const Case& c : {Case{Resource::AppIcon, true, 32, 32}, Case{Resource::SmilingFace, true, 32, 32},
                          Case{Resource::NeutralFace, true, 32, 32}, Case{Resource::SadFace, true, 32, 32},
                          Case{Resource::Logo, false, 130, 144}}) {
        SCOPED_TRACE(c.Name);
        for (const int percent : {100, 150, 200}) {
            SCOPED_TRACE(percent);
            // An icon resource holds every size, so icons are always looked up by their 100
            // percent name. Bitmaps have one resource per scale. For example, the logo at 150
            // percent must be 130*150/100 = 195 by 144*150/100 = 216 pixels.
            const std::wstring name = PictureResourceName(c.Name, c.IsIcon ? 100 : percent);
            const int width = c.Width * percent / 100;
            const int height = c.Height * percent / 100;
            if (c.IsIcon) {
                EXPECT_TRUE(IconSizes(name).contains(width));
                continue;
            }
            const auto bitmap = static_cast<HBITMAP>(
                LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
            ASSERT_NE(bitmap, nullptr);
            BITMAP info{};
            GetObjectW(bitmap, sizeof info, &info);
            DeleteObject(bitmap);
            EXPECT_EQ(info.bmWidth, width);
            EXPECT_EQ(info.bmHeight, height);
        }
    }
    // A name that no picture has must resolve to no icon resource.
    EXPECT_EQ(FindResourceW(nullptr, PictureResourceName(":/art/no-such-picture.svg", 100).c_str(), RT_GROUP_ICON),
              nullptr);
}

// The first icon of an executable is the one Explorer shows for it.
BOOL CALLBACK KeepFirstName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR first)
{
    // A string name is kept as it is. An integer id is written in the "#n" form that resource
    // names accept.
    if (!IS_INTRESOURCE(name))
        *reinterpret_cast<std::wstring*>(first) = name;
    else
        *reinterpret_cast<std::wstring*>(first) = L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name));
    // Returning FALSE stops the enumeration after the first name.
    return FALSE;
}

TEST(ResourcesTest, TheProgramIconHoldsEverySizeFrom16To256AndComesFirst)
{
    const std::wstring name = PictureResourceName(Resource::AppIcon, 100);
    // Nine sizes, from 16 up to 256. The 256 comes from a directory width of 0.
    EXPECT_EQ(IconSizes(name), (std::set<int>{16, 20, 24, 32, 40, 48, 64, 128, 256}));
    const HICON icon =
        static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), name.c_str(), IMAGE_ICON, 48, 48, LR_DEFAULTCOLOR));
    ASSERT_NE(icon, nullptr);
    DestroyIcon(icon);
    std::wstring first;
    EnumResourceNamesW(nullptr, RT_GROUP_ICON, &KeepFirstName, reinterpret_cast<LONG_PTR>(&first));
    // The first icon group in the enumeration must be the program icon.
    EXPECT_EQ(first, L"APP-ICON");
}

TEST(ResourcesTest, TheManifestAsksForCommonControls6AndPerMonitorDpiAwareness)
{
    const HRSRC found = FindResourceW(nullptr, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    ASSERT_NE(found, nullptr);
    const std::string_view manifest(static_cast<const char*>(LockResource(LoadResource(nullptr, found))),
                                    SizeofResource(nullptr, found));
    // Each part is searched for as literal text, so a change in spacing or attribute order inside
    // one of them also fails the test.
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
    // Only the string table this path names is read. A version resource whose strings sit under
    // another language or code page reads as empty here.
    const std::wstring path = std::wstring(L"\\StringFileInfo\\040704B0\\") + name;
    if (!VerQueryValueW(info.data(), path.c_str(), &value, &length) || length == 0)
        return {};
    // The returned length counts the terminating null, so one character is dropped.
    return std::wstring(static_cast<const wchar_t*>(value), length - 1);
}

TEST(ResourcesTest, TheDataToolCarriesItsGermanVersionInformation)
{
    // The tool's path comes as UTF-8 and is converted for the wide-character version API.
    const std::wstring tool = Utf16::FromUtf8(LEXAMO_DATA_TOOL);
    // A size of 0 means the file has no version resource or could not be read.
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
