#ifndef CAMERA_H
#define CAMERA_H

// The world position shown at the screen's top-left corner, and the dead
// zone: the screen positions of the tracked object's top-left corner within
// which it may move before the camera follows. The tracked size is taken off
// the right and bottom limits, since they are compared with that corner.
class Camera
{
public:
    // The one camera of the program, made on first use and never deleted.
    static Camera& getInstance();

    virtual ~Camera();
    Camera(const Camera&) = delete;
    Camera& operator=(const Camera&) = delete;

    // Moves and keeps x at 180 or more and y at 0 or more.
    void move(int dx, int dy);
    // Places the camera as given, without limits.
    void setPosition(int x, int y);
    // Margins in screen pixels; the right and bottom limits also take off
    // the tracked size stored so far.
    void setLimits(int top, int bottom, int left, int right);
    // Takes the size off the current right and bottom limits.
    void setTrackedSize(int w, int h);

    int x;
    int y;
    int deadZoneTop;
    int deadZoneBottom;
    int deadZoneLeft;
    int deadZoneRight;
    int trackedWidth;
    int trackedHeight;

private:
    Camera();
};

#endif
