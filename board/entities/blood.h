#pragma once
#include "runtime/instance.h"

namespace board::entities {

// `Blood`: one splat. It plays its animation once, lies still for 70 frames, then fades by
// 0.01 every 3 frames and removes itself once it has faded out.
class Blood final : public rt::Instance {
public:
    Blood(double atX, double atY);
    const char* typeName() const override { return "Blood"; }
    void onCreate() override;
    void onStep() override;
    void onTimer(int index) override;
    void onAnimationEnd() override;

private:
    static constexpr int kFade = 0;   // its one timer: the next step of the fade
};

}  // namespace board::entities
