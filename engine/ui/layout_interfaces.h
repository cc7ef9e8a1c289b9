#pragma once

namespace engine {

// Something with a minimum, preferred and flexible size along each axis (texts, images, groups).
// Calculate* run bottom-up before the sizes are read; -1 means "no opinion".
class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return 0; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return 0; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
};

// Sets sizes and positions, top-down, horizontal pass then vertical pass.
class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

// A controller of its own rectangle (the content-size fitter); runs before the groups of its object.
class ILayoutSelfController : public ILayoutController {};

// A controller of its children (layout groups); layout roots are found through chains of these.
class ILayoutGroup : public ILayoutController {};

}  // namespace engine
