#pragma once
// An option element of a device capability document: the values a setting
// may take (the node's "opt" attribute) and its further properties ("attri"),
// each a comma-separated list. The capability queries take one built from
// the node of the setting.
//
// The element's constructor and reader are not part of this library: a user
// defines them for the value type it reads (std::string: the play window).
#include <vector>

struct _xmlNode;
typedef struct _xmlNode xmlNode;

namespace Featurix {

template <typename T>
struct OptElement
{
    // Empty lists, not present; with a node, Read(pNode).
    explicit OptElement(xmlNode* pNode = nullptr);
    // Fills the lists from the node's "opt" and "attri" attributes; sets
    // bPresent when either list has an entry (never clears it).
    void Read(xmlNode* pNode);

    bool bPresent = false;
    std::vector<T> vecOptions;
    std::vector<T> vecAttributes;
};

} // namespace Featurix
