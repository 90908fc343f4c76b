// carpeta.h - tabbed pages: a user item that shows one page of items at a time.
//
// A tabs item is a user item (_UserItem) that draws a strip of tabs along
// its top and a 3D frame below it; each tab stands for a page, a range of
// item identifiers of the dialog, and only the current page's items are
// shown.  When the tabs do not fit, two arrow buttons at the right end of
// the strip scroll them (pictures of the image files below, drawn boxes
// when those cannot be read).  The tabs record (carpeta_t) is kept in the item's
// text field with a free function of its own, so that freeing the dialog
// frees it (car_LiberaCarpeta gives the item back as it was).  A page change
// hides the old page at once and shows the new one at the next drawing.
//
//     T +--+------+------+------+-----------[<][>]+   strip: TAM_LENGUETAS high
//       |  | tab0 | tab1 | tab2 |                 |   tabs: anchoLengueta wide
//       +--+      +------+------+-----------------+
//       |        items of the current page         |
//       +------------------------------------------+
//
// Preconditions are assertions with source "carpeta (DIALOGOS)".
#pragma once

#include "dialogos.h"

#define CP_DERECHO 0
#define CP_IZQUIERDO 1
// The arrow pictures (level 0), and their look when they cannot move (D).
#define CAR_BOT_ANT "\\usr\\velk\\bralden\\bot_ant.mmn"
#define CAR_BOT_ANT_D "\\usr\\velk\\bralden\\bot_antD.mmn"
#define CAR_BOT_SIG "\\usr\\velk\\bralden\\bot_sig.mmn"
#define CAR_BOT_SIG_D "\\usr\\velk\\bralden\\bot_sigD.mmn"

typedef struct {
    int16_t idDesde, idHasta;   // item identifiers of the page, inclusive
    char titulo[20];
} pagina_t;

typedef int16_t (*car_func_pagina_t)(qdlog qdlog, qitem qitem, int16_t idDesde, int16_t idHasta);   // 0: the engine shows

typedef struct {
    pagina_t *lengs;
    int16_t nleng;
    int16_t lenguetaActual;
    int16_t anchoLengueta;
    int16_t numVisibles;
    int16_t primeraLengVisible;
    dlg_func_item_t funcItemAnterior;
    int16_t cambioPendiente;
    car_func_pagina_t funcPagina;
} carpeta_t;

int16_t car_TamLenguetas(void);   // TAM_LENGUETAS: the strip's height
void car_CreaCarpeta(qdlog qdlog, qitem qitem, car_func_pagina_t funcPagina, const pagina_t paginas[], int16_t n);
void car_LiberaCarpeta(qitem qitem);
carpeta_t *car_Carpeta(qitem qitem);   // the item's record, NULL for none
int16_t car_GetLengueta(qitem qitem);
void car_SetLengueta(qdlog qdlog, qitem qitem, int16_t lengueta);
void car_Dibuja(qdlog qdlog, qitem qitem);
int16_t car_FuncItem(qdlog qdlog, qitem qitem, qevt qevt);
