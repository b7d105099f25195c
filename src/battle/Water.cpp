/*
 * Advances a texture offset by unscaled time, but writes it to the shared material only while the
 * renderer is enabled.
 */
#include "battle/Water.h"

#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"

namespace vallum {

void Water::OnCreate() {
    myRenderer = Sibling<MeshRenderer>();
}

void Water::OnFrame() {
    uvOffset += uvAnimationRate * Time::UnscaledDelta();
    if (myRenderer->Enabled()) myRenderer->sharedMaterials[materialIndex]->SetTextureOffset(textureName, uvOffset);
}

}  // namespace vallum
