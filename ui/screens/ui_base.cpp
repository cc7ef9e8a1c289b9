#include "ui/screens/ui_base.h"

namespace ui {

int UIBase::BaseDepth(int layer) {
    switch (layer) {
        case 0:
            return 0;
        case 1:
            return 1000;
        case 2:
            return 2000;
        case 4:
            return 3000;
        default:
            return -1000;
    }
}

}  // namespace ui
