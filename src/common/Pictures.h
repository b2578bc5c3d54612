// Every picture of assets/.
#pragma once

#include "platform/Picture.h"

namespace outragix {

constexpr Picture ArrowIcon{"ArrowIcon.xpm"};
constexpr Picture BackArrowIcon{"BackArrowIcon.xpm"};
constexpr Picture BananaIcon{"BananaIcon.xpm"};
constexpr Picture BananaPicture{"BananaPicture.png"};
constexpr Picture BannerPicture{"BannerPicture.png"};
constexpr Picture CameraIcon{"CameraIcon.xpm"};
constexpr Picture ContactIcon{"ContactIcon.xpm"};
constexpr Picture DoorIcon{"DoorIcon.xpm"};
constexpr Picture FolderIcon{"FolderIcon.xpm"};
constexpr Picture HelpPicture{"HelpPicture.png"};
constexpr Picture PageIcon{"PageIcon.xpm"};
constexpr Picture PencilIcon{"PencilIcon.xpm"};
constexpr Picture PrinterIcon{"PrinterIcon.xpm"};

// One file of three images: shaded, black and white, and green.
constexpr Picture QuestionMarkIcon{"QuestionMarkIcon.xpm", 0};
constexpr Picture GreenQuestionMarkIcon{QuestionMarkIcon.file, 2};

} // namespace outragix
