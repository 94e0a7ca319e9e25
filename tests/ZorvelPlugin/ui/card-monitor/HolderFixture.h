#pragma once
// Shared set-up of the holder view tests: the simulated host of
// tests/support with the device manager, the pictures the site serves, and
// the error lines logged.
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QStringList>

#include <PageHelpers.h>
#include <SimHost.h>
#include <SitePictures.h>

namespace HolderFixture {

using TestSupport::Capture;
using TestSupport::CaptureImage;   // the picture served for a capture address, as the views decode it
using TestSupport::kMainGuid;
using TestSupport::kSwipeTime;
using TestSupport::Placeholder;
using TestSupport::PhotoImage;
using TestSupport::Shown;
using TestSupport::ShowsStretched;
const QString kReader = TestSupport::kMainReader;
const QString kPersonel = TestSupport::kPersonelImages;

class CFixture : public TestSupport::CSimHost
{
public:
    void Init() { CSimHost::Init(DeviceManager); }
};

} // namespace HolderFixture
