/*
 * Declares one decoder per media kind, all called alike: they read the parsed object j, which must
 * be a JSON object, and report through out, adding finished objects or setting the error.
 */
#pragma once
// The decoders of the JSON-described media kinds, for AssetDecoder.

#include "engine/assets/AssetDecoder.h"

namespace engine::media {

void DecodeTexture(const Json& j, const AssetFileContext& context, DecodedAsset& out);
// Needs context.findAsset to reach its texture; without it the sprite fails.
void DecodeSprite(const Json& j, const AssetFileContext& context, DecodedAsset& out);
void DecodeAudio(const Json& j, const AssetFileContext& context, DecodedAsset& out);
void DecodeMaterial(const Json& j, const AssetFileContext& context, DecodedAsset& out);
void DecodeShader(const Json& j, const AssetFileContext& context, DecodedAsset& out);
void DecodeMesh(const Json& j, const AssetFileContext& context, DecodedAsset& out);
void DecodeFont(const Json& j, const AssetFileContext& context, DecodedAsset& out);
void DecodeFontAsset(const Json& j, const AssetFileContext& context, DecodedAsset& out);

}  // namespace engine::media
