#pragma once

// Resource ids of the art in the executable (placeholder until the build's
// own resource script lands).
namespace ArtResource {
inline constexpr int AppIconFile = 1;
inline constexpr int AppIcon100 = 201, AppIcon150 = 202, AppIcon200 = 203;
inline constexpr int SmilingFace100 = 211, SmilingFace150 = 212, SmilingFace200 = 213;
inline constexpr int NeutralFace100 = 221, NeutralFace150 = 222, NeutralFace200 = 223;
inline constexpr int SadFace100 = 231, SadFace150 = 232, SadFace200 = 233;
inline constexpr int Logo100 = 241, Logo150 = 242, Logo200 = 243;
}  // namespace ArtResource
