#!/usr/bin/env python3
"""Writes the demo host's placeholder images (icons, backgrounds, photos, cursors).

Each image is a small PNG of our own: a coloured tile with a short text, so
that two icons can be told apart on screen. Add a line to IMAGES and run the
script again; it rewrites images/ and VantrelDesk.qrc beside it. The style
sheets under styles/ are written by hand; the resource file lists them too.
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# path under the resource root -> (width, height, rgb colour, text)
IMAGES = {
    "VantrelDesk/ControlPanel/Images/ControlPanel/Zorvel.png": (48, 48, (40, 110, 180), "SM"),
    "VantrelDesk/Navigate/Images/Public/Component/Navigate/Zorvel.png": (32, 32, (40, 110, 180), "SM"),
    "VantrelDesk/Menu/Images/System/Menu/Zorvel.png": (16, 16, (40, 110, 180), "S"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/picview.png": (16, 16, (60, 150, 90), "P"),
    # Page bar of the paged table view
    "VantrelDesk/Tree/Images/Public/Control/Tree/HomePage.png": (20, 20, (70, 120, 170), "1"),
    "VantrelDesk/Tree/Images/Public/Control/Tree/PreviousPage.png": (20, 20, (70, 120, 170), "-"),
    "VantrelDesk/Tree/Images/Public/Control/Tree/NextPage.png": (20, 20, (70, 120, 170), "+"),
    "VantrelDesk/Tree/Images/Public/Control/Tree/LastPage.png": (20, 20, (70, 120, 170), "N"),
    # Real-time card log: title bar, pop-out button, the icons of the three detail tabs
    "VantrelDesk/Tree/Images/Public/Control/Tree/TreeBgExA.png": (40, 40, (226, 230, 236), ""),
    "VantrelDesk/Dialog/Images/Public/Control/Dialog/Popup.png": (24, 23, (90, 110, 140), "+"),
    # Monitor details window: its title bar, maximize / restore and pack-up buttons
    # (the title bar is drawn as a border image cut 26 px from top and bottom)
    "VantrelGUIToolkit/Dialog/Images/Dialog/DialogBg2.png": (64, 60, (44, 52, 66), ""),
    "VantrelDesk/Dialog/Images/Public/Control/Dialog/Maximize.png": (24, 23, (90, 110, 140), "M"),
    "VantrelDesk/Dialog/Images/Public/Control/Dialog/Restore.png": (24, 23, (90, 110, 140), "R"),
    "VantrelDesk/Dialog/Images/Public/Control/Dialog/Popin.png": (24, 23, (90, 110, 140), "-"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/CardHolderInfomation.png": (16, 16, (60, 110, 170), "H"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/Picture.png": (16, 16, (60, 150, 90), "P"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/Video.png": (16, 16, (170, 90, 60), "V"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/default_photo.png": (120, 150, (128, 128, 136), "PHOTO"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/DisconnectedPicture.png": (120, 150, (52, 72, 104), "OFFLINE"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/GetPicFailed.png": (120, 150, (176, 48, 40), "FAILED"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/MapLink.png": (16, 16, (40, 150, 80), "M"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/MapLinkDisable.png": (16, 16, (150, 150, 150), "M"),
    # Door page: command buttons, tile state pictures, group tree, splitter.
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/door_open_sml.png": (16, 16, (60, 160, 80), "O"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/door_closed_sml.png": (16, 16, (110, 110, 120), "C"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/normally_open_sml.png": (16, 16, (40, 130, 200), "N"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/normally_closed_sml.png": (16, 16, (180, 70, 60), "X"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/door_snapshot_small.png": (16, 16, (200, 150, 40), "S"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/VisitorsCall.png": (16, 16, (130, 90, 170), "V"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/ResidentCall.png": (16, 16, (90, 130, 170), "R"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/door_closed.png": (64, 64, (110, 110, 120), "SHUT"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/door_open.png": (64, 64, (60, 160, 80), "OPEN"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/normally_open.png": (64, 64, (40, 130, 200), "N-O"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/normally_closed.png": (64, 64, (180, 70, 60), "N-C"),
    "VantrelDesk/Tree/Images/Public/Control/Tree/Group.png": (16, 16, (70, 120, 170), "G"),
    "VantrelDesk/Split/Images/Public/Control/Split/SepHideH.png": (68, 8, (150, 160, 175), ""),
    "VantrelDesk/Split/Images/Public/Control/Split/SepShowH.png": (68, 8, (110, 130, 160), ""),
    # ID card view: the card's face and back, and the button that turns it over
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/id-card-face.png": (250, 160, (206, 222, 236), ""),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/id-card-back.png": (250, 160, (224, 214, 196), ""),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Personel/switch-id-card.png": (22, 12, (70, 110, 160), ""),
    # Operation cell of the access alarm table
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/Preview.png": (16, 16, (30, 100, 190), "V"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/PreviewDisable.png": (16, 16, (150, 150, 150), "V"),
    "VantrelDesk/AccessController/Images/AccessController/AccessController/Icon/picviewDis.png": (16, 16, (150, 150, 150), "P"),
    # Show/hide button of the holder information strip
    "VantrelDesk/Alarm/Images/Alarm/Hide.png": (20, 20, (90, 90, 96), "-"),
    "VantrelDesk/Alarm/Images/Alarm/Show.png": (20, 20, (90, 90, 96), "+"),
    # Live-view pane: close button, state bar, drag pixmap
    "VantrelDesk/MainView/Images/MainView/CloseView.png": (16, 16, (70, 74, 82), "X"),
    "VantrelDesk/MainView/Images/MainView/CloseViewHover.png": (16, 16, (200, 60, 50), "X"),
    "VantrelDesk/MainView/Images/MainView/AlarmState.png": (16, 16, (210, 50, 40), "!"),
    "VantrelDesk/MainView/Images/MainView/ManualRecord.png": (16, 16, (200, 40, 40), "R"),
    "VantrelDesk/MainView/Images/MainView/ScheduleRecord.png": (16, 16, (60, 120, 200), "R"),
    "VantrelDesk/MainView/Images/MainView/MotionRecord.png": (16, 16, (200, 140, 40), "R"),
    "VantrelDesk/MainView/Images/MainView/AlarmRecord.png": (16, 16, (210, 60, 50), "R"),
    "VantrelDesk/MainView/Images/MainView/AlarmOrMotionRecord.png": (16, 16, (180, 90, 160), "R"),
    "VantrelDesk/MainView/Images/MainView/temperature.png": (16, 16, (220, 110, 40), "T"),
    "VantrelDesk/Tree/Images/Public/Control/Tree/Camera.png": (32, 32, (40, 110, 180), "CAM"),
    # Live-view menu and tool bar items, state flips included
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/StopSmall.png": (16, 16, (60, 96, 140), "S"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/PlaySmall.png": (16, 16, (60, 96, 140), "P"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/SnapshotSmall.png": (16, 16, (60, 96, 140), "C"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/SnapshotCustom.png": (16, 16, (60, 96, 140), "C+"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/Record.png": (16, 16, (60, 96, 140), "R"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/Recording.png": (16, 16, (60, 96, 140), "R!"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/PTZ.png": (16, 16, (60, 96, 140), "PT"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/EZoom.png": (16, 16, (60, 96, 140), "Z"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/Switch.png": (16, 16, (60, 96, 140), "PB"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/Speech.png": (16, 16, (60, 96, 140), "T"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/Talking.png": (16, 16, (60, 96, 140), "T!"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/StreamState.png": (16, 16, (60, 96, 140), "I"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/RemoteConfigure.png": (16, 16, (60, 96, 140), "CF"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/VCAConfigure.png": (16, 16, (60, 96, 140), "VC"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/StartBallLinkage.png": (16, 16, (60, 96, 140), "B"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/StopBallLinkage.png": (16, 16, (60, 96, 140), "B!"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/ManualThermometry.png": (16, 16, (60, 96, 140), "MT"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/SwitchCamera.png": (16, 16, (60, 96, 140), "PB"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/icon-双向语音.png": (16, 16, (60, 96, 140), "T"),
    # Playback menu
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/ReversePlaySmall.png": (16, 16, (90, 80, 140), "RP"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/PauseSmall.png": (16, 16, (90, 80, 140), "PA"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/PlayFast.png": (16, 16, (90, 80, 140), "FF"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/PlaySlow.png": (16, 16, (90, 80, 140), "SL"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/ForwardPlay.png": (16, 16, (90, 80, 140), "F"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/ReverseFrame.png": (16, 16, (90, 80, 140), "RF"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/ShowTagToolBar.png": (16, 16, (90, 80, 140), "TG"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/QuickAddTag.png": (16, 16, (90, 80, 140), "T+"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/CustomAddTag.png": (16, 16, (90, 80, 140), "TC"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/See.png": (16, 16, (90, 80, 140), "TE"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/ConvertPlay.png": (16, 16, (90, 80, 140), "CV"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/PrecisePosition.png": (16, 16, (90, 80, 140), "PP"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/Download.png": (16, 16, (90, 80, 140), "DL"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/SwitchChannel.png": (16, 16, (90, 80, 140), "CH"),
    # The Edit Tag dialog's row buttons (the locate button is Switch.png)
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/Edit.png": (16, 16, (60, 120, 170), "ED"),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/Delete.png": (16, 16, (170, 70, 60), "X"),
    "VantrelDesk/Icon/Images/Public/Icon/Search.png": (16, 16, (70, 130, 110), "TR"),
    "VantrelDesk/Icon/Images/Public/Icon/FishEyeExpansion.png": (16, 16, (70, 130, 110), "FE"),
    "VantrelDesk/Icon/Images/Public/Icon/Eagle.png": (16, 16, (70, 130, 110), "E"),
    "VantrelDesk/Icon/Images/Public/Icon/EagleExpand.png": (16, 16, (70, 130, 110), "E+"),
    "VantrelDesk/Icon/Images/Public/Icon/fireinfo.png": (16, 16, (70, 130, 110), "F"),
    "VantrelDesk/Icon/Images/Public/Icon/LinkDoor.png": (16, 16, (70, 130, 110), "D"),
    "VantrelDesk/Menu/Images/System/Menu/Synchronization.png": (16, 16, (110, 100, 150), "TM"),
    "VantrelDesk/Menu/Images/System/Menu/LockUser.png": (16, 16, (110, 100, 150), "U"),
    "VantrelDesk/Menu/Images/System/Menu/AcsLockUser.png": (16, 16, (110, 100, 150), "U2"),
    "VantrelDesk/Menu/Images/System/Menu/closeLock.png": (16, 16, (110, 100, 150), "L"),
    "VantrelDesk/Menu/Images/System/Menu/openLock.png": (16, 16, (110, 100, 150), "U"),
    "VantrelDesk/Menu/Images/System/Menu/remainOpenLock.png": (16, 16, (110, 100, 150), "RO"),
    "VantrelDesk/Menu/Images/System/Menu/remainClosedLock.png": (16, 16, (110, 100, 150), "RC"),
    "Vantrel-Desk/Images/AlarmForHelp/btn-alarmbox-on.png": (16, 16, (60, 150, 80), "E"),
    "Vantrel-Desk/Images/AlarmForHelp/btn-alarmbox-close.png": (16, 16, (170, 70, 60), "E"),
    "Vantrel-Desk/Images/AlarmForHelp/btn-alarmlight-on.png": (16, 16, (60, 150, 80), "S"),
    "Vantrel-Desk/Images/AlarmForHelp/btn-alarmlight-close.png": (16, 16, (170, 70, 60), "S"),
    "VantrelGUIToolkit/Volume/Images/Volume/OpenSound.png": (16, 16, (60, 150, 80), "V"),
    "VantrelGUIToolkit/Volume/Images/Volume/CloseSound.png": (16, 16, (120, 120, 128), "V"),
}

# Cursors of the on-screen PTZ controller: a shape on a transparent ground,
# path -> (size, shape). The controller gives the hot spots.
PTZ = "VantrelDesk/PTZ/Images/Public/Component/PTZ/"
CURSORS = {
    PTZ + "PtzAutoCursor.png": (32, "auto"),
    PTZ + "PtzUpCursor.png": (32, (0, -1)),
    PTZ + "PtzUpRightCursor.png": (32, (1, -1)),
    PTZ + "PtzRightCursor.png": (32, (1, 0)),
    PTZ + "PtzDownRightCursor.png": (32, (1, 1)),
    PTZ + "PtzDownCursor.png": (32, (0, 1)),
    PTZ + "PtzDownLeftCursor.png": (32, (-1, 1)),
    PTZ + "PtzLeftCursor.png": (32, (-1, 0)),
    PTZ + "PtzUpLeftCursor.png": (32, (-1, -1)),
    PTZ + "EZoom.png": (22, "zoom"),
    PTZ + "3DPosition.png": (28, "target"),
    PTZ + "MouseCursor.png": (32, "target"),
}

# The PTZ panel's buttons: a light symbol on a transparent ground, drawn over
# the toolkit's button face (Button.png, ButtonHover.png while pressed).
# path -> (size, shape, rgb colour); a shape is a direction (an arrow), a
# named figure, or "text:XY" for a short label.
ICONS = {
    PTZ + "PtzUp.png": (24, (0, -1), (220, 226, 234)),
    PTZ + "PtzUpRight.png": (24, (1, -1), (220, 226, 234)),
    PTZ + "PtzRight.png": (24, (1, 0), (220, 226, 234)),
    PTZ + "PtzDownRight.png": (24, (1, 1), (220, 226, 234)),
    PTZ + "PtzDown.png": (24, (0, 1), (220, 226, 234)),
    PTZ + "PtzDownLeft.png": (24, (-1, 1), (220, 226, 234)),
    PTZ + "PtzLeft.png": (24, (-1, 0), (220, 226, 234)),
    PTZ + "PtzUpLeft.png": (24, (-1, -1), (220, 226, 234)),
    PTZ + "Middle.png": (24, "auto", (242, 168, 29)),
    PTZ + "AddSpeed.png": (21, "plus", (220, 226, 234)),
    PTZ + "MinusSpeed.png": (21, "minus", (220, 226, 234)),
    PTZ + "FocusDistance.png": (21, "text:Z", (120, 190, 255)),
    PTZ + "FoucusPoint.png": (21, "text:F", (120, 190, 255)),
    PTZ + "Aperture.png": (21, "text:I", (120, 190, 255)),
    PTZ + "Menu.png": (21, "text:M", (220, 226, 234)),
    PTZ + "OnekeyFocus.png": (21, "text:OF", (220, 226, 234)),
    PTZ + "ManualTracking.png": (21, "text:MT", (220, 226, 234)),
    PTZ + "Location.png": (21, "text:3D", (220, 226, 234)),
    PTZ + "LightOff.png": (21, "text:L", (150, 156, 166)),
    PTZ + "LightOn.png": (21, "text:L", (255, 214, 60)),
    PTZ + "WiperLeft.png": (21, "text:W-", (220, 226, 234)),
    PTZ + "WiperRight.png": (21, "text:-W", (120, 190, 255)),
    PTZ + "ResetMotor.png": (21, "text:LI", (220, 226, 234)),
    PTZ + "cruise.png": (21, "text:CR", (220, 226, 234)),
    PTZ + "lighthouse.png": (21, "text:PK", (220, 226, 234)),
    PTZ + "Deicing.png": (21, "text:DI", (120, 200, 255)),
    PTZ + "DeicingRight.png": (21, "text:DI", (220, 226, 234)),
    PTZ + "FaceSnap.png": (21, "text:FS", (220, 226, 234)),
    PTZ + "SynchronizeFOV.png": (21, "text:FV", (220, 226, 234)),
    PTZ + "RegionExposure.png": (21, "text:RE", (220, 226, 234)),
    PTZ + "RegionFocus.png": (21, "text:RF", (220, 226, 234)),
    # The tabs' tool buttons
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/StartRun.png": (20, "play", (90, 200, 110)),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/StopRun.png": (20, "square", (230, 90, 80)),
    "VantrelDesk/Toolbar/Images/Public/Control/Toolbar/CloseDynamicAnalysis.png": (20, "cross", (230, 90, 80)),
    "VantrelDesk/Icon/Images/Public/Icon/Add.png": (20, "plus", (90, 200, 110)),
    "VantrelDesk/Icon/Images/Public/Icon/ModifySmall.png": (20, "text:ED", (120, 190, 255)),
    "VantrelDesk/Icon/Images/Public/Icon/start.png": (20, "dot", (230, 70, 60)),
    "VantrelDesk/Icon/Images/Public/Icon/stop.png": (20, "square", (220, 226, 234)),
    "VantrelDesk/Icon/Images/Public/Icon/Remove.png": (20, "minus", (230, 90, 80)),
}

# The toolkit's button faces (border images), path -> (size, face, rim).
FACES = {
    "VantrelGUIToolkit/Button/Images/Button/Button.png": (32, (52, 60, 72), (74, 84, 98)),
    "VantrelGUIToolkit/Button/Images/Button/ButtonHover.png": (32, (40, 96, 150), (90, 150, 210)),
}

# Hand-written resources (style sheets) kept under styles/, listed in the
# resource file as they are.
STYLES_DIR = "styles"

FONT = {
    "A": ["01110", "10001", "10001", "11111", "10001", "10001", "10001"],
    "B": ["11110", "10001", "10001", "11110", "10001", "10001", "11110"],
    "C": ["01111", "10000", "10000", "10000", "10000", "10000", "01111"],
    "D": ["11110", "10001", "10001", "10001", "10001", "10001", "11110"],
    "E": ["11111", "10000", "10000", "11110", "10000", "10000", "11111"],
    "F": ["11111", "10000", "10000", "11110", "10000", "10000", "10000"],
    "G": ["01111", "10000", "10000", "10011", "10001", "10001", "01111"],
    "H": ["10001", "10001", "10001", "11111", "10001", "10001", "10001"],
    "I": ["11111", "00100", "00100", "00100", "00100", "00100", "11111"],
    "J": ["00111", "00010", "00010", "00010", "00010", "10010", "01100"],
    "K": ["10001", "10010", "10100", "11000", "10100", "10010", "10001"],
    "L": ["10000", "10000", "10000", "10000", "10000", "10000", "11111"],
    "M": ["10001", "11011", "10101", "10101", "10001", "10001", "10001"],
    "N": ["10001", "11001", "10101", "10011", "10001", "10001", "10001"],
    "O": ["01110", "10001", "10001", "10001", "10001", "10001", "01110"],
    "P": ["11110", "10001", "10001", "11110", "10000", "10000", "10000"],
    "Q": ["01110", "10001", "10001", "10001", "10101", "10010", "01101"],
    "R": ["11110", "10001", "10001", "11110", "10100", "10010", "10001"],
    "S": ["01111", "10000", "10000", "01110", "00001", "00001", "11110"],
    "T": ["11111", "00100", "00100", "00100", "00100", "00100", "00100"],
    "U": ["10001", "10001", "10001", "10001", "10001", "10001", "01110"],
    "V": ["10001", "10001", "10001", "10001", "10001", "01010", "00100"],
    "W": ["10001", "10001", "10001", "10101", "10101", "11011", "10001"],
    "X": ["10001", "10001", "01010", "00100", "01010", "10001", "10001"],
    "Y": ["10001", "10001", "01010", "00100", "00100", "00100", "00100"],
    "Z": ["11111", "00001", "00010", "00100", "01000", "10000", "11111"],
    "0": ["01110", "10001", "10011", "10101", "11001", "10001", "01110"],
    "1": ["00100", "01100", "00100", "00100", "00100", "00100", "01110"],
    "2": ["01110", "10001", "00001", "00010", "00100", "01000", "11111"],
    "3": ["11110", "00001", "00001", "01110", "00001", "00001", "11110"],
    "4": ["00010", "00110", "01010", "10010", "11111", "00010", "00010"],
    "5": ["11111", "10000", "11110", "00001", "00001", "10001", "01110"],
    "6": ["01110", "10000", "10000", "11110", "10001", "10001", "01110"],
    "7": ["11111", "00001", "00010", "00100", "01000", "01000", "01000"],
    "8": ["01110", "10001", "10001", "01110", "10001", "10001", "01110"],
    "9": ["01110", "10001", "10001", "01111", "00001", "00001", "01110"],
    "+": ["00000", "00100", "00100", "11111", "00100", "00100", "00000"],
    "-": ["00000", "00000", "00000", "11111", "00000", "00000", "00000"],
    "?": ["01110", "10001", "00001", "00010", "00100", "00000", "00100"],
    "!": ["00100", "00100", "00100", "00100", "00100", "00000", "00100"],
    " ": ["00000"] * 7,
}


def png(width, height, rows):
    raw = b"".join(b"\x00" + bytes(r) for r in rows)
    def chunk(tag, data):
        c = struct.pack(">I", len(data)) + tag + data
        return c + struct.pack(">I", zlib.crc32(tag + data) & 0xFFFFFFFF)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def render(width, height, colour, text):
    px = [[list(colour) + [255] for _ in range(width)] for _ in range(height)]
    dark = [max(0, c - 70) for c in colour] + [255]
    for x in range(width):
        px[0][x] = dark; px[height - 1][x] = dark
    for y in range(height):
        px[y][0] = dark; px[y][width - 1] = dark
    text = text.upper()
    if text:
        glyph_w = 6 * len(text) - 1
        scale = max(1, min((width - 4) // max(glyph_w, 1), (height - 4) // 7))
        x0 = (width - glyph_w * scale) // 2
        y0 = (height - 7 * scale) // 2
        for i, ch in enumerate(text):
            g = FONT.get(ch, FONT["?"])
            for gy in range(7):
                for gx in range(5):
                    if g[gy][gx] == "1":
                        for sy in range(scale):
                            for sx in range(scale):
                                x = x0 + (i * 6 + gx) * scale + sx
                                y = y0 + gy * scale + sy
                                if 0 <= x < width and 0 <= y < height:
                                    px[y][x] = [255, 255, 255, 255]
    return [sum(row, []) for row in px]


def render_cursor(size, shape):
    """A black shape with a white rim on a transparent ground."""
    import math
    c = (size - 1) / 2.0
    def inside(x, y):
        dx, dy = x - c, y - c
        if shape == "zoom":      # a lens and its handle
            r = math.hypot(dx + 2, dy + 2)
            return 4.5 <= r <= 7 or (dx > 2 and dy > 2 and abs(dx - dy) <= 1.5 and dx < 9)
        if shape == "target":    # a ring and a cross
            r = math.hypot(dx, dy)
            return (c - 5 <= r <= c - 3) or (abs(dx) <= 0.5 and abs(dy) < c - 1) or (abs(dy) <= 0.5 and abs(dx) < c - 1)
        if shape == "auto":      # a dot and a ring
            r = math.hypot(dx, dy)
            return r <= 3 or (c - 6 <= r <= c - 4)
        ux, uy = shape           # an arrow pointing that way
        n = math.hypot(ux, uy)
        ux, uy = ux / n, uy / n
        along = dx * ux + dy * uy
        across = abs(-dx * uy + dy * ux)
        head = c - 2
        return (along <= head and along >= head - 9 and across <= (head - along) * 0.8) or \
               (-head + 3 <= along < head - 9 and across <= 2)
    px = [[[0, 0, 0, 0] for _ in range(size)] for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if inside(x, y):
                px[y][x] = [0, 0, 0, 255]
            elif any(inside(x + ox, y + oy) for ox, oy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                px[y][x] = [255, 255, 255, 255]
    return [sum(row, []) for row in px]


def render_symbol(size, shape, colour):
    """A symbol in colour with a dark rim on a transparent ground."""
    import math
    c = (size - 1) / 2.0
    fill = list(colour) + [255]
    rim = [20, 24, 30, 255]
    if isinstance(shape, str) and shape.startswith("text:"):
        text = shape[5:].upper()
        glyph_w = 6 * len(text) - 1
        scale = max(1, min((size - 2) // glyph_w, (size - 2) // 7))
        x0 = (size - glyph_w * scale) // 2
        y0 = (size - 7 * scale) // 2
        on = set()
        for i, ch in enumerate(text):
            g = FONT.get(ch, FONT["?"])
            for gy in range(7):
                for gx in range(5):
                    if g[gy][gx] == "1":
                        for sy in range(scale):
                            for sx in range(scale):
                                on.add((x0 + (i * 6 + gx) * scale + sx, y0 + gy * scale + sy))
        inside = lambda x, y: (x, y) in on
    else:
        def inside(x, y):
            dx, dy = x - c, y - c
            r = math.hypot(dx, dy)
            arm = size * 0.32
            bar = max(1.0, size / 14.0)
            if shape == "plus":
                return (abs(dx) <= bar and abs(dy) <= arm) or (abs(dy) <= bar and abs(dx) <= arm)
            if shape == "minus":
                return abs(dy) <= bar and abs(dx) <= arm
            if shape == "cross":
                return (abs(dx - dy) <= bar * 1.4 or abs(dx + dy) <= bar * 1.4) and abs(dx) <= arm and abs(dy) <= arm
            if shape == "play":
                return -arm * 0.8 <= dx <= arm and abs(dy) <= (arm - dx) * 0.58
            if shape == "square":
                return abs(dx) <= arm * 0.8 and abs(dy) <= arm * 0.8
            if shape == "dot":
                return r <= arm * 0.9
            if shape == "auto":      # a dot inside a ring
                return r <= size * 0.14 or (size * 0.30 <= r <= size * 0.40)
            ux, uy = shape           # an arrow pointing that way
            n = math.hypot(ux, uy)
            ux, uy = ux / n, uy / n
            along = dx * ux + dy * uy
            across = abs(-dx * uy + dy * ux)
            head = c - 2
            return (head - size * 0.38 <= along <= head and across <= (head - along) * 0.9) or \
                   (-head + 2 <= along < head - size * 0.38 and across <= bar * 1.2)
    px = [[[0, 0, 0, 0] for _ in range(size)] for _ in range(size)]
    for y in range(size):
        for x in range(size):
            if inside(x, y):
                px[y][x] = fill
            elif any(inside(x + ox, y + oy) for ox, oy in ((1, 0), (-1, 0), (0, 1), (0, -1))):
                px[y][x] = rim
    return [sum(row, []) for row in px]


def render_face(size, face, rim):
    """A button face: a tile with a one-pixel rim and rounded corners."""
    px = [[list(face) + [255] for _ in range(size)] for _ in range(size)]
    last = size - 1
    for i in range(size):
        for x, y in ((i, 0), (i, last), (0, i), (last, i)):
            px[y][x] = list(rim) + [255]
    for x, y in ((0, 0), (last, 0), (0, last), (last, last)):
        px[y][x] = [0, 0, 0, 0]
    return [sum(row, []) for row in px]


def main():
    entries = []
    for path, (w, h, colour, text) in sorted(IMAGES.items()):
        out = os.path.join(HERE, "images", path)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "wb") as f:
            f.write(png(w, h, render(w, h, colour, text)))
        entries.append((path, "images/" + path))
    for path, (size, shape) in sorted(CURSORS.items()):
        out = os.path.join(HERE, "images", path)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "wb") as f:
            f.write(png(size, size, render_cursor(size, shape)))
        entries.append((path, "images/" + path))
    for path, (size, shape, colour) in sorted(ICONS.items()):
        out = os.path.join(HERE, "images", path)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "wb") as f:
            f.write(png(size, size, render_symbol(size, shape, colour)))
        entries.append((path, "images/" + path))
    for path, (size, face, rim) in sorted(FACES.items()):
        out = os.path.join(HERE, "images", path)
        os.makedirs(os.path.dirname(out), exist_ok=True)
        with open(out, "wb") as f:
            f.write(png(size, size, render_face(size, face, rim)))
        entries.append((path, "images/" + path))
    styles = os.path.join(HERE, STYLES_DIR)
    for folder, _, names in sorted(os.walk(styles)):
        for name in sorted(names):
            path = os.path.relpath(os.path.join(folder, name), styles)
            entries.append((path, STYLES_DIR + "/" + path))
    with open(os.path.join(HERE, "VantrelDesk.qrc"), "w", encoding="utf-8") as f:
        f.write("<RCC>\n    <qresource prefix=\"/\">\n")
        for alias, path in sorted(entries):
            f.write("        <file alias=\"%s\">%s</file>\n" % (alias, path))
        f.write("    </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
