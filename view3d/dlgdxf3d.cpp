// dlgdxf3d.cpp - the file of the 3D view's DXF export (see dlgdxf3d.h).
#include "dlgdxf3d.h"

// Runs the dialog that picks the file name and kind of a DXF export, and hands both back only once
// accepted. While the dialog is open the choice lives in one static record: the item callback
// writes it, and the asking loop fills the items from it and reads it after the dialog is freed.
// Name checks go through one function, used both when a name is typed and again on acceptance.
#define MODULO_FUENTE "dlgdxf3d (VISTA3D)"

#include <string>

#include "bucledlg.h"
#include "dialogos.h"
#include "dlginfo.h"
#include "recurgen.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkstr.h"
#include "vol_proy.h"

struct dxf3d_t {
    std::string nombre;
    int16_t dxf3D = 0;
};
static dxf3d_t s_dxf;

// Parsing comes first, since the test for an empty file name needs the split parts. Only then are
// the folders tried, so a path ending in a folder is refused before any is made.
char *dlgdxf3d_nombre_valido(const char *texto)
{
    if (texto == NULL) return NULL;
    char unidad[VDIR_MAX_RUTA_SISTEMA], dir[VDIR_MAX_RUTA_SISTEMA], nombre[VDIR_MAX_RUTA_SISTEMA],
        ext[VDIR_MAX_RUTA_SISTEMA];
    if (!vdir_analiza_ruta(texto, unidad, dir, nombre, ext, CIERTO)) return NULL;   // its reason shown
    if (nombre[0] == '\0' || !vdir_crea_ruta(texto, FALSO)) {
        di_DlogInfoEntorno("#665#", texto);
        return NULL;
    }
    return cad_duplica(texto);
}

static dlg_func_t s_observador = NULL;
void dlgdxf3d_pon_observador(dlg_func_t func) { s_observador = func; }

static int16_t func_dialogo(qdlog q, qevt e)
{
    // An observer that returns 0 ends the handling here with 0; any other answer falls through to
    // the usual 1.
    if (s_observador != NULL && s_observador(q, e) == 0) return 0;
    return 1;
}

static int16_t func_item(qdlog q, qitem it, qevt)
{
    switch (dlg_GetIdItem(it)) {
    case 0:
    case DLGDXF3D_CANCELAR:
        break;
    case DLGDXF3D_PLANO:
        s_dxf.dxf3D = 0;
        break;
    case DLGDXF3D_ESPACIO:
        s_dxf.dxf3D = 1;
        break;
    case DLGDXF3D_NOMBRE: {
        const char *t = dlg_GetTextoItem(it);
        // Unchanged text skips the check, so leaving the item untouched neither shows a message
        // nor makes folders.
        if (t != NULL && s_dxf.nombre != t) {
            char *nuevo = dlgdxf3d_nombre_valido(t);
            if (nuevo != NULL) {
                s_dxf.nombre = nuevo;
                cad_libera(nuevo);
            }
        }
        dlg_SetTextoItem(q, it, s_dxf.nombre.c_str());   // a refused name reverts
        break;
    }
    default:
        // Static texts may carry ids not listed above; any other kind of item arriving here is an
        // internal error.
        if (it->tipo != _TextoEstatico) ERROR_INTERNO();
        break;
    }
    return 1;
}

int16_t dlgdxf3d_pide_fichero(int32_t tipo_modelado, int16_t *dxf3D, char **nombreFicheroDxf)
{
    ASERTO(dxf3D != NULL && nombreFicheroDxf != NULL);
    if (dxf3D == NULL || nombreFicheroDxf == NULL) return 0;
    ASERTO_TEXTO(*nombreFicheroDxf == NULL, "*nombreFicheroDxf == NULL");
    if (*nombreFicheroDxf != NULL) return 0;
    const BOOL lineas = (BOOL)(tipo_modelado == ESQUEMA || tipo_modelado == ALAMBRICO);
    if (!lineas && tipo_modelado != SOLIDO && tipo_modelado != SOMBREADO) {
        ERROR_INTERNO();
        return 0;
    }
    // Reset once per call, outside the loop: a new request starts afresh, but a dialog shown again
    // keeps what the user had chosen.
    s_dxf.nombre = DLGDXF3D_NOMBRE_INICIAL;
    s_dxf.dxf3D = 0;
    int16_t r = 0;
    for (;;) {
        qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, DLGDXF3D_DIALOGO, RES_IDIOMA_DEFECTO);
        if (q == NULL) return 0;
        for (qitem it = q->primerItem; it != NULL; it = it->siguiente) dlg_SetFuncItem(it, func_item);
        dlg_SetFuncDlog(q, func_dialogo);
        if (!lineas) s_dxf.dxf3D = 0;
        dlg_MarcaRadioId(q, s_dxf.dxf3D ? DLGDXF3D_ESPACIO : DLGDXF3D_PLANO);
        dlg_HabilitaItem(dlg_GetItem(q, DLGDXF3D_ESPACIO), lineas);
        dlg_SetTextoItem(q, dlg_GetItem(q, DLGDXF3D_NOMBRE), s_dxf.nombre.c_str());
        r = dlg_EjecutaDlog(q);
        dlg_LiberaDlog(q);
        // Cancelling leaves both outputs untouched, as they are written only after the loop.
        if (r != 1) return 0;
        // the name shown first was never checked: its folders are made here
        char *valido = dlgdxf3d_nombre_valido(s_dxf.nombre.c_str());
        if (valido == NULL) continue;
        // Only the verdict matters here; the copy is dropped because the record already holds the
        // same name.
        cad_libera(valido);
        // replaced only when the new file is whole (the channel's rename)
        if (!vdir_existe_fichero(s_dxf.nombre.c_str()) || di_DlogSiNoEntorno("#664#", s_dxf.nombre.c_str())) break;
    }
    *nombreFicheroDxf = cad_duplica(s_dxf.nombre.c_str());
    *dxf3D = s_dxf.dxf3D;
    return 1;
}
