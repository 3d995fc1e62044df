/*
 * Defines the asset's Japanese authoring note and, in OnEnable, switches all three debug options
 * off whatever was set before.
 */
#include "game/flow/DebugSettingSO.h"

namespace curvekick {

const char* const DebugSettingSO::kDocument =
    "・開発デバッグ用の変数を設定できる\n"
    "・「DebugSettingSO.asset」はgitignoreで無視しているので、自由に値の変更可\n"
    "・ただし、ビルド時には本番用の設定で書き出すように注意\n"
    "・本番用の初期値はOnEnableで設定している\n"
    "・DebugCanvasManagerに表示してもしなくてもOK";

void DebugSettingSO::OnEnable() {
  isDelayScreenTrans = false;
  hideGameCanvas = false;
  hideConfetti = false;
}

}  // namespace curvekick
