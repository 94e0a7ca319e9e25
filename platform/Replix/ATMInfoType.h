#pragma once
// What an ATM recorder's search filter matches in its trade records.
namespace Replix {

struct ATMInfoType
{
    enum Type : int {
        kNone = 0,        // no ATM filter
        kCardNumber = 1,  // the card number
        kTradeType = 2,   // the trade type
        kAmount = 3       // the amount
    };
};

} // namespace Replix
