// dlgeje.cpp - the axis choice dialog.
#define MODULO_FUENTE "dlgeje (ENTORNO)"
#include "dlgeje.h"

#include "bucledlg.h"
#include "dlginfo.h"
#include "herram.h"
#include "menutext.h"
#include "recurgen.h"
#include "sonido.h"
#include "utilbmp.h"
#include "veassert.h"

#define NUM_EJES 3
#define DLGEJE_ELEGIDO 2   // the dialog's end after a pick

static int16_t s_eje = 0;
static BOOL s_elegido = FALSO;
static dlg_func_t s_funcPrueba = NULL;

void dlgeje_PonFuncionDialogo(dlg_func_t func) { s_funcPrueba = func; }

// A button's image inside its frame: sunken for the current choice.  The
// item is the image grown by the frame on every side.
static void dibuja_boton(qdlog, qitem it)
{
    if (it != NULL) bmc_DibujaImagenEnMarco(it, DLGEJE_GROSOR_MARCO, it->id == s_eje);
}

static int16_t pulsa(qdlog q, qitem it, qevt e)
{
    if (!evt_EsClic(e) || it->id < 0 || it->id >= NUM_EJES) return 1;
    const int16_t antes = s_eje;
    s_eje = it->id;
    s_elegido = CIERTO;
    dlg_RedibujaItem(q, dlg_GetItem(q, antes));
    dlg_RedibujaItem(q, it);
    dlg_TerminaDlog(DLGEJE_ELEGIDO);
    return 0;
}

int16_t dlgeje_EligeEje(int16_t *eje)
{
    ASERTO_TEXTO(eje != NULL && *eje >= 0 && *eje < NUM_EJES, "eje != NULL && *eje < 3");
    if (eje == NULL || *eje < 0 || *eje >= NUM_EJES) return 0;
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, DLGEJE_DIALOGO, RES_IDIOMA_DEFECTO);
    ASERTO(q != NULL);
    if (q == NULL) return 0;
    s_eje = *eje;
    s_elegido = FALSO;
    for (int16_t i = 0; i < NUM_EJES; i++) {
        qitem it = dlg_GetItem(q, i);
        if (it == NULL || it->tipo != _UserItem) continue;
        h_BotonImagen(q, it, DLGEJE_MMN, pulsa, 0);
        if (bmc_ImagenDeItem(it) != NULL) bmc_ImagenItem(q, it, i);
        it->datos = reinterpret_cast<void *>(dibuja_boton);
        bmc_AjustaItemConMarco(it, DLGEJE_GROSOR_MARCO);
    }
    dlg_CentraDlog(q, NULL);
    int16_t x = 0, y = 0;
    menu_pixels_pulsacion(&x, &y);
    dlg_ColocaDlogEnZona(q, x);
    if (s_funcPrueba != NULL) dlg_SetFuncDlog(q, s_funcPrueba);
    dlg_EjecutaDlogSinCentrar(q);
    dlg_LiberaDlog(q);
    if (!s_elegido) return 0;
    *eje = s_eje;
    return 1;
}
