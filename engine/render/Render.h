#pragma once
// engine/render: what the world looks like as data — textures and the sprites cut from them, materials
// shared by reference, mesh and sprite renderers, particle bursts — and the draw list of screen-space
// triangles and text runs that a window backend (engine/sdl) turns into pixels. Nothing here opens a
// window or calls a graphics library.
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Shapes.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldDrawer.h"
#include "engine/render/WorldView.h"
