#pragma once
#include "runtime/instance.h"

namespace board::entities {

// `BrickBreak`: a break block breaking, played once where it stood.
class BrickBreak final : public rt::Instance {
public:
    BrickBreak(double atX, double atY);
    const char* typeName() const override { return "BrickBreak"; }
    void onCreate() override;
    void onAnimationEnd() override;
};

}  // namespace board::entities
