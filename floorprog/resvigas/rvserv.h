// rvserv.h - what the beam review of the floor plan uses of later pieces:
// the frame editor, and the slab-error dialog of the slab results.  Each
// owner fills its slots when the program starts (rvserv_registra with the
// table changed); an empty slot means the piece is not there, and every
// caller goes on as if it had nothing to offer:
//   - no frame editor: a pick that would open a frame says that the editor
//     is not available, and the operation goes on;
//   - no slab-error dialog: the beam errors walk never moves to panels, as
//     when no panel has a slab error.
// The frame editor's filler brings the editor's drawing options (the beam
// plan settings and the default beam drawing options) and the job's frame
// numbering with it; the job's frame file itself is opened by the caller.
#pragma once

#include <cstdint>

#include "plat_base.h"

struct obra_t;
struct panyo_t;
struct planta_uni_t;
struct nodo_lista_t;
struct lista_t;

// The editor's save callbacks: deflections (a, b, c a span) and the
// prestressed type of a span.
typedef void (*rv_graba_flecha_t)(struct obra_t *obra, uint16_t grupo, uint16_t portico, uint16_t numTramos,
                                  const double *a, const double *b, const double *c);
typedef int16_t (*rv_siempre_t)(void);
typedef void (*rv_graba_pretensado_t)(struct obra_t *obra, uint16_t grupo, uint16_t portico, uint16_t tramo,
                                      uint16_t familia, uint16_t tipo);

typedef struct rv_servicios_t {
    // ---- the frame editor: the frame of group grupo, one list of
    // calculated spans a group (numGrupos + 1 lists, NULL for a group the
    // frame file does not reach)
    void (*edita_portico)(struct obra_t *obra, uint16_t grupo, uint16_t portico, uint16_t **tramosCalculados,
                          rv_graba_flecha_t grabaFlecha, rv_siempre_t siempre, rv_graba_pretensado_t grabaPretensado);
    // ---- the slab errors dialog and its search of panels with an error
    int16_t (*dialogo_errores_losas)(struct panyo_t *pa, struct planta_uni_t *planta, BOOL circular);
    struct panyo_t *(*siguiente_panyo_con_error)(int16_t sentido, struct nodo_lista_t **nodo, struct lista_t *panyos,
                                                 BOOL circular);
} rv_servicios_t;

void rvserv_registra(const rv_servicios_t *servicios);   // copied; NULL empties every slot
const rv_servicios_t *rvserv_servicios(void);
