// dxenlace.h - what the dialog core calls in the layers built after it.
//
// The dialog manager, its loops and its resource reader call into the screen
// layer (zonas.h, atrib.h, primitiv.h, cursores.h, tableta.h) and item help
// (ayuda.h), included here, lists, pop-ups, menus, scroll texts, trees, the dialog
// extensions and the session recorder.  Each of those lives in its own
// module; this one registers the scroll texts' class with the engine's and
// gives the least behaviour that keeps dialogs working where a layer is
// built later:
//   - session recorder: every hook does nothing while no session is being
//     recorded or replayed (the table ses_ganchos_t, filled by subsystem 4).
//     The engine calls the recorder through the dx_ forwarders below, whose
//     names leave the recorder's own exports (ses_...) free.
// Module state lives for the whole run; dx_Reinicia puts it back to start
// (tests).
#pragma once

#include "plat_base.h"
#include "plat_ventana.h"
#include "atrib.h"
#include "ayuda.h"
#include "cursores.h"
#include "primitiv.h"
#include "tableta.h"
#include "zonas.h"

struct dialogo_t;
struct item_t;

/* ---------------------------------------------------------------- items built later */

// A list column as a DIALOGO record stores it.
typedef struct {
    const char *titulo;
    int8_t ancho;
    char tipo;
    BYTE estado;
    const char *formato;
} dx_columna_t;

// The cell state every list record starts with (the list module's record
// begins with these fields).
typedef struct {
    uint16_t ncols, nlineas;      // columns and lines
    uint16_t edlin, edcol;        // current cell
    uint16_t nvisibles;           // whole visible lines
    uint16_t lsup, cizq;          // first visible line and column
} lista_celdas_t;

// Registers the class of scroll texts (trees register their own, arbitem.h).
void dx_RegistraClasesItems(void);

/* ---------------------------------------------------------------- session recorder */

typedef struct {
    void (*LeeSesionEscalas)(void);
    void (*SesionDialogo)(struct dialogo_t *qdlog, const plat_msg_t *msg, BOOL ocioso, BOOL grabar);
    void (*SesionAceleraBucle)(plat_hwnd_t hwnd, int32_t *anterior, int32_t *contador);
    void (*SesionCierraMain)(plat_hwnd_t hwnd, BOOL reproducir, BOOL grabar);
    void (*FinSesion)(void);
} ses_ganchos_t;
void ses_PonGanchos(const ses_ganchos_t *ganchos);   // NULL: no session
void dx_LeeSesionEscalas(void);
void dx_SesionDialogo(struct dialogo_t *qdlog, const plat_msg_t *msg, BOOL ocioso, BOOL grabar);
void dx_SesionAceleraBucle(plat_hwnd_t hwnd, int32_t *anterior, int32_t *contador);
void dx_SesionCierraMain(plat_hwnd_t hwnd, BOOL reproducir, BOOL grabar);
void dx_FinSesion(void);

/* ---------------------------------------------------------------- tests */

void dx_Reinicia(void);
