#pragma once

/// The day's allowance of rewarded videos that pay gems, which the shop and the gem offer share.
namespace kestrine::GemVideos {

/// Fills the allowance first, unless a video has been paid today.
int Left();
/// Counts a video that has been paid.
void Spend();

}  // namespace kestrine::GemVideos
