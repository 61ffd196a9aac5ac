/*
 * Runs the camera image through an edge material whose values are sent again for every image, so
 * changed fields show on the next one.
 */
#include "battle/effects/EdgeDetection.h"

#include "engine/render/Graphics.h"

using engine::Ref;

const Ref<engine::Material>& EdgeDetection::EdgeDetectMat() {
  // Passing the stored material back in lets it be reused; a shader with another name replaces it,
  // and a missing or unsupported one clears it.
  _edgeDetectMat = checkShaderAndCreateMaterial(MEdgeDetectShader, _edgeDetectMat);
  return _edgeDetectMat;
}

void EdgeDetection::OnRenderImage(const Ref<engine::RenderTexture>& source, const Ref<engine::RenderTexture>& destination) {
  const Ref<engine::Material> material = EdgeDetectMat();
  if (!material) {
    engine::Graphics::Blit(source, destination);
    return;
  }
  material->SetFloat("_EdgesOnly", MEdgesOnly);
  material->SetFloat("_EdgesMutiple", MEdgesMutiple);
  material->SetColor("_EdgeColor", MEdgeColor);
  material->SetColor("_BackGroundColor", MBackGroundColor);
  engine::Graphics::Blit(source, destination, material);
}
