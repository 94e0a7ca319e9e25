/*
 * Defines the record's special members as memberwise defaults; as the copy operations are
 * declared, moving a record copies it.
 */
#include "controller/playback/PlaybackAbilityStruct.h"

namespace VantrelPlayWindow {

PlaybackAbilityStruct::PlaybackAbilityStruct() = default;
PlaybackAbilityStruct::PlaybackAbilityStruct(const PlaybackAbilityStruct& other) = default;
PlaybackAbilityStruct& PlaybackAbilityStruct::operator=(const PlaybackAbilityStruct& other) = default;
PlaybackAbilityStruct::~PlaybackAbilityStruct() = default;

} // namespace VantrelPlayWindow
