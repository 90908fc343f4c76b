// plat_tableta.h - the digitizer tablet behind the Wintab-shaped calls.
//
// The programs read a digitizer tablet through six calls of the Wintab
// interface (information, open, close, enable, overlap order, packet).  This
// machine has no tablet driver: by default the tablet is absent and every
// call answers 0, so the programs keep the mouse as their pointer.  The
// setting VELK_TABLETA ("ANCHOxALTO" in tablet units, e.g. "30000x20000")
// puts a fake tablet of that extent in its place, for tests; the setting is
// read at every call, so a test may change it.
//
// The fake tablet keeps the contexts opened on it, in overlap order (the
// first is on top), each with its window, its enabled flag and its input and
// output rectangles.  A pen event (plat_tableta_pluma) at an absolute tablet
// position goes to the topmost enabled context whose input rectangle holds
// the position; the packet is queued with the next serial number and the
// message of the context's lcMsgBase (PLAT_WT_PACKET, 0x7FF0, when 0) is posted to the context's window with wparam the serial and
// lparam the context.  The packet holds the context, the buttons field (high
// word the button event PLAT_TBN_*, low byte the button number from 0) and
// x, y mapped from the input rectangle onto the output rectangle:
//
//     out = outOrg + (in - inOrg) * outExt / inExt     (truncated)
//
// plat_wt_paquete takes the packet of a serial out of the queue (with every
// older packet of its context, as the driver does) and answers 1, or 0 when
// the serial is not queued.  Closing a context drops its packets.
//
// Contexts are handles, never reused; at most PLAT_WT_MAX_CONTEXTOS are open.
#pragma once

#include "plat_base.h"
#include "plat_ventana.h"

#define PLAT_WT_PACKET 0x7FF0          // message of a packet (lcMsgBase of the contexts)
#define PLAT_WT_MAX_CONTEXTOS 64
#define PLAT_WTI_DEFCONTEXT 3          // category of the default context

// Options of a context (lcOptions).
enum { PLAT_CXO_SYSTEM = 0x0001, PLAT_CXO_PEN = 0x0002, PLAT_CXO_MESSAGES = 0x0004 };
// Packet fields (lcPktData, lcMoveMask, lcPktMode).
enum { PLAT_PK_CONTEXT = 0x0001, PLAT_PK_BUTTONS = 0x0040, PLAT_PK_X = 0x0080, PLAT_PK_Y = 0x0100 };
// Button events (high word of the buttons field).
enum { PLAT_TBN_NONE = 0, PLAT_TBN_UP = 1, PLAT_TBN_DOWN = 2 };

typedef uintptr_t plat_hctx_t;         // context handle, 0: none

// The fields of a logical context the programs set and read.
typedef struct {
    char lcName[40];
    uint32_t lcOptions;
    uint32_t lcStatus;
    uint32_t lcMsgBase;
    uint32_t lcPktData;
    uint32_t lcPktMode;
    uint32_t lcMoveMask;
    uint32_t lcBtnDnMask;
    uint32_t lcBtnUpMask;
    int32_t lcInOrgX, lcInOrgY, lcInExtX, lcInExtY;
    int32_t lcOutOrgX, lcOutOrgY, lcOutExtX, lcOutExtY;
} plat_wt_contexto_t;

// A packet of the fields PK_CONTEXT | PK_BUTTONS | PK_X | PK_Y.
typedef struct {
    plat_hctx_t pkContext;
    uint32_t pkButtons;
    int32_t pkX, pkY;
} plat_wt_paquete_t;

/* ---------------------------------------------------------------- the Wintab-shaped calls */

// categoria 0 with dato NULL: non-zero when a tablet answers.  Category
// PLAT_WTI_DEFCONTEXT fills *dato (a plat_wt_contexto_t) with the default
// context: input and output (0, 0, width, height); answers its size in bytes.
uint32_t plat_wt_info(uint32_t categoria, uint32_t indice, void *dato);
// Opens a context for the window; enabled as asked; on top of the others.
plat_hctx_t plat_wt_abre(plat_hwnd_t hwnd, const plat_wt_contexto_t *lc, BOOL habilitar);
BOOL plat_wt_cierra(plat_hctx_t ctx);
BOOL plat_wt_habilita(plat_hctx_t ctx, BOOL habilitar);
BOOL plat_wt_superpone(plat_hctx_t ctx, BOOL encima);   // to the top (or the bottom)
BOOL plat_wt_paquete(plat_hctx_t ctx, uint32_t serie, plat_wt_paquete_t *paquete);

/* ---------------------------------------------------------------- the fake tablet (tests) */

// A pen event at tablet position (x, y): evento PLAT_TBN_*, boton from 0.
// Answers the context that took it, 0 when none did (no tablet, or no
// enabled context there).
plat_hctx_t plat_tableta_pluma(int32_t x, int32_t y, uint16_t evento, uint8_t boton);
int plat_tableta_num_contextos(void);                   // open now
BOOL plat_tableta_contexto(plat_hctx_t ctx, plat_wt_contexto_t *lc, BOOL *habilitado);
void plat_tableta_reinicia(void);                       // every context closed, queue empty
