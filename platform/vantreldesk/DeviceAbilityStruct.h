/*
 * Collects what a device can do into one value record made of flags, numbers, name lists and
 * nested blocks. DeviceStruct holds it by value, so copying a device copies the strings and lists
 * here too, while IAbstractMorvDevice hands it out by const reference. The in-class initializers
 * give a fresh record defined contents before anything fills it.
 */
#pragma once
// The abilities of a device. The door page reads the gate mode, the
// capability names and the elevator flag.
#include <cstdint>
#include <string>
#include <vector>

#include <Featurix/AlarmHostAbility.h>
#include <Featurix/ClusterCapability.h>
#include <Featurix/IntercomNoticeVideoAbility.h>
#include <Featurix/VideoIntercomCapAbility.h>

// Defined ahead of DeviceAbilityStruct because SubRecord4 holds one by value and needs the
// complete type.
struct DeviceNestedRecord
{
    int32_t nValue = 0;
    std::string strText1;
    std::string strText2;
    std::string strText3;
    std::string strText4;
    uint8_t byReserved[9] = {};
};

struct DeviceAbilityStruct
{
    // The flag bytes (byFlags) by index: non-zero when the device has it.
    static constexpr int kFlagManualThermometry = 0;   // measures at a clicked point

    // The Featurix members get their constructor argument here, which keeps the whole record
    // default-constructible, as the plain member in DeviceStruct requires.
    Featurix::ClusterCapability struCluster{std::string()};
    Featurix::AlarmHostAbility struAlarmHost{std::string()};
    // Valid indexes are 0 to 6; test an entry against zero, not against 1.
    uint8_t byFlags[7] = {};
    Featurix::IntercomNoticeVideoAbility struIntercomNoticeVideo{std::string()};
    Featurix::VideoIntercomCapAbility struVideoIntercom{std::string()};

    int32_t nValue1 = 0;
    int32_t nGateMode = 0;         // 2: the doors of the device form one gate
    int32_t nValue2 = 0;

    std::vector<std::string> vecList1;
    std::vector<std::string> vecList2;
    std::vector<std::string> vecList3;
    std::vector<std::string> vecList4;
    std::vector<std::string> vecList5;
    std::vector<std::string> vecList6;
    // Empty in a fresh record, so a search for a name then finds nothing.
    std::vector<std::string> vecCapabilityNames; // e.g. "manualSnapshot"
    std::vector<std::string> vecList8;
    std::vector<std::string> vecList9;
    std::vector<std::string> vecList10;

    int32_t nValue3 = 0;

    // Strings sit between the byte blocks, so copy this by assignment, never as raw memory.
    struct SubRecord1
    {
        int32_t nValue = 0;
        uint8_t byBlock1[16] = {};
        std::string strText1;
        std::string strText2;
        uint8_t byBlock2[16] = {};
        uint8_t byBlock3[56] = {};
    } struSub1;

    uint8_t byBlock1[28] = {};
    int32_t nValue4 = 0;

    // Bytes only, 43 in total: byFirst is at offset 0 and bySecond at 36 (1 + 3 + 32). Both start
    // at 1, so zero-filling the block does not restore its defaults.
    struct FlagBlock
    {
        uint8_t byFirst = 1;
        uint8_t byBlock1[3] = {};
        uint8_t byBlock2[32] = {};
        uint8_t bySecond = 1;
        uint8_t byBlock3[6] = {};
    } struFlags;

    int32_t nValue5 = 0;
    int32_t nValue6 = 0;
    std::string strText1;
    bool bFlag1 = false;
    // Starts at 1, unlike the other nValue members, which start at 0.
    int32_t nValue7 = 1;

    uint8_t byBlock2[20] = {};
    uint8_t byBlock3[36] = {};
    bool bElevator = false;        // true for an elevator controller
    uint8_t byBlock4[20] = {};

    std::string strText2;
    int32_t nValue8 = 0;
    int32_t nValue9 = 0;
    std::string strText3;

    struct SubRecord2
    {
        int32_t nValue = 0;
        uint8_t byBlock[12] = {};
        std::string strText1;
        std::string strText2;
    } struSub2;

    struct SubRecord3
    {
        bool bFlag = false;
        std::string strText1;
        std::string strText2;
    } struSub3;

    struct SubRecord4
    {
        DeviceNestedRecord struNested;
        int32_t nValue = 0;
        uint8_t byBlock[9] = {};
    } struSub4;

    int32_t nValue10 = 0;
    int32_t nValue11 = 0;
    int32_t nValue12 = 0;
    std::string strText4;
    uint8_t byBlock5[3] = {};
};
