// The option enumerations of the drag behaviour. Scenes store their numbers, so the
// values are fixed.
#pragma once

enum class GrabPoint { AnyWhere = 0, Pivot = 1 };
enum class RotatePoint { No = 0, Yes = 1 };
enum class Clamping { Clamp = 0, NonClamp = 1 };
enum class OnUpPosition { CurrentPosition = 0, StartPosition = 1 };
enum class PositionType { Position = 0, LocalPosition = 1 };
enum class Movement { Smooth = 0, Fast = 1 };
