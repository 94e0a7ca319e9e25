#pragma once
// What every player object of the multimedia library (a playback of the
// playback library among them) can tell about its picture.
namespace Avcore {

class CPlayBase
{
public:
    CPlayBase() = default;
    virtual ~CPlayBase() = default;
    CPlayBase(const CPlayBase&) = delete;
    CPlayBase& operator=(const CPlayBase&) = delete;

    // Whether the player can show a fish-eye or eagle-eye (panoramic) view.
    // False here: the simulated pictures are plain. Script
    // (StandIn::Script): "CPlayBase::IsSupportFishEyeAndEagleFuc" answers a
    // bool. Journalled (library "Avcore").
    bool IsSupportFishEyeAndEagleFuc() const;
};

} // namespace Avcore
