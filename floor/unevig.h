// unevig.h - joining two beams that meet in line at a support.
//
// Declared here for the tidying of a support after a piece leaves it; the
// module comes with the beam joins (the floor tests link a stand-in from
// testsupport/prueba_planta.h until then).
#pragma once

#include <cstdint>

#include "listas.h"
#include "plat_base.h"

struct apoyo_t;
struct planta_uni_t;
struct viga_t;

// The surviving beam when the beams at ap were joined, else NULL.
struct viga_t *uv_une_vigas(struct apoyo_t *ap, lista_t *vigasPlanta, lista_t *panyosARehacer, lista_t *vigas2,
                            lista_t *vigas3, struct viga_t *vigaExcluida, struct planta_uni_t *pl, BOOL esMuro,
                            uint16_t idMuro);
