// dalbase.h - the base reinforcement labels of a slab mesh.
//
// Each slab of a mesh has, per direction and face, one diameter at one
// spacing over the whole slab, stored in the mesh's reinforcement file.
// It is not drawn as bars: every slab gets one label "A.B.: <diameter>
// <spacing>" beside the first joist line of its panel in that direction
// (identifier '2' for H, '3' for V), offset three lanes across the
// alignment (to the other side for top bars) and moved along it so that
// the diameter starts at the line's midpoint.  On screen in the diameter's
// colour; in a drawing on the base labels' layer of the face and
// direction.  A slab without base reinforcement in a direction (spacing
// 0), or whose panel has no joist line of that direction, gets no label.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct vplan_salida_t;
struct lista_t;

// The base reinforcement of slab nLosa (from 1, the panel's place among the
// mesh's panels) of the open mesh file: diameter index and spacing in mm (0
// none); FALSO when the file cannot give it.
BOOL dap_lee_armadura_base(char HoV, char IoS, int nLosa, int *indDiam, int *separacion_mm, int tipoMalla);
// The labels of mesh nMalla (its file open) for one direction and face;
// capas NULL on screen, else the drawing's pens and the labels' layer.
void dap_texto_armadura_base(struct vplan_salida_t *salida, double angulo, double seno, double coseno,
                             double separacion_carril, char HoV, char IoS, struct lista_t *panyos, int nMalla,
                             const BYTE *capas, int capa_textos, int tipoMalla, int32_t divEscala);
