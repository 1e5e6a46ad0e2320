/*
 * Keeps the one camera's world position, clamped only by move, and a dead zone whose right and
 * bottom limits already have the tracked object's size taken off.
 */
#include "Camera.h"

namespace
{
// The screen the camera shows and the smallest x it moves to.
constexpr int SCREEN_W = 800;
constexpr int SCREEN_H = 480;
constexpr int MIN_X = 180;
}

Camera& Camera::getInstance()
{
    static Camera* instance = new Camera();
    return *instance;
}

Camera::Camera()
    : x(MIN_X), y(0), deadZoneTop(0), deadZoneBottom(SCREEN_H), deadZoneLeft(0), deadZoneRight(SCREEN_W),
      trackedWidth(0), trackedHeight(0)
{
}

Camera::~Camera() = default;

void Camera::move(int dx, int dy)
{
    x += dx;
    if (x < MIN_X)
        x = MIN_X;
    y += dy;
    if (y < 0)
        y = 0;
}

void Camera::setPosition(int newX, int newY)
{
    x = newX;
    y = newY;
}

void Camera::setLimits(int top, int bottom, int left, int right)
{
    deadZoneTop = top;
    // For example, a bottom margin of 100 with a tracked height of 62 gives 480 - 100 - 62 = 318.
    deadZoneBottom = SCREEN_H - bottom - trackedHeight;
    deadZoneLeft = left;
    deadZoneRight = SCREEN_W - right - trackedWidth;
}

void Camera::setTrackedSize(int w, int h)
{
    // Calling setLimits after this recomputes both limits from the margins, taking the stored size
    // off once.
    deadZoneBottom -= h;
    deadZoneRight -= w;
    trackedWidth = w;
    trackedHeight = h;
}
