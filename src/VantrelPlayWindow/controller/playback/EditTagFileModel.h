#pragma once
// The tag table of the Edit Tag dialog: index, tag name, time, and the edit,
// delete and locate buttons; renames and deletions go to the label-search
// controller, whose success signals update the table.
#include <string>

#include "controller/playback/BaseTagFileModel.h"

namespace VantrelPlayWindow {

class CEditTagFileModel : public CBaseTagFileModel
{
    Q_OBJECT
public:
    CEditTagFileModel(CSearchLabelFileController* pLabelController, QObject* parent);
    ~CEditTagFileModel() override;

    // False without a label-search controller or when the library refuses.
    bool DeleteTag(uint uRow);
    // strName in the local code page.
    bool ModifyTagName(uint uRow, const std::string& strName);
};

} // namespace VantrelPlayWindow
