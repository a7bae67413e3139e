// The seven places on screen where the ad networks can anchor a banner.
#pragma once

enum class ScreenAnchor { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
