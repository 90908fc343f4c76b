// dlgenvio.cpp - the dialogs of a job sending.
#define MODULO_FUENTE "dlgenvio (ENTORNO)"

#include "dlgenvio.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bucledlg.h"
#include "dfenvio.h"
#include "dlginfo.h"
#include "dxcolor.h"
#include "herram.h"
#include "listaitm.h"
#include "plat_fuente.h"
#include "popupitm.h"
#include "recurgen.h"
#include "utildlg.h"
#include "veassert.h"
#include "zonas.h"
#include "velkdir.h"
#include "velkstr.h"

static dlg_func_t s_funcPrueba = NULL;
void senv_PonFuncionDialogo(dlg_func_t func) { s_funcPrueba = func; }

static qdlog lee(int16_t id)
{
    qdlog q = res_LeeDialogo(ENTORNO_RECURSOS, id, RES_IDIOMA_DEFECTO);
    ASERTO(q != NULL);
    if (q != NULL && s_funcPrueba != NULL) dlg_SetFuncDlog(q, s_funcPrueba);
    return q;
}

/* ---------------------------------------------------------------- the send choice */

struct datos_envio_t {
    int32_t bytesPrimarios, bytesSecundarios;
    int16_t estado;
    mldir_t *mldir;
    const char *ruta;
};
static datos_envio_t *s_envio = NULL;

static int32_t tamanyo(const datos_envio_t *d) { return d->bytesPrimarios + (d->estado ? d->bytesSecundarios : 0); }

static void pon_tamanyo(qdlog q, int16_t id, int32_t bytes)
{
    char t[64];
    dfich_TextoTamanyo(bytes, t, sizeof t);
    dlg_SetTextoItem(q, dlg_GetItem(q, id), t);
}

static int16_t item_secundarios(qdlog q, qitem it, qevt)
{
    s_envio->estado = dlg_ItemMarcado(it) ? 1 : 0;
    pon_tamanyo(q, 8, tamanyo(s_envio));
    return 0;
}
static int16_t item_comprimir(qdlog, qitem it, qevt)
{
    mldir_pon_comprimir_o_enviar(s_envio->mldir, it->id == 6 ? 1 : 0);
    return 0;
}
static int16_t item_info(qdlog, qitem, qevt)
{
    char *base = vdir_nombre_base(s_envio->ruta);
    di_DlogInfoEntorno("#622#", base != NULL ? base : "");
    if (base != NULL) cad_libera(base);
    return 0;
}

int16_t senv_SeleccionaEnvio(const char *ruta, int32_t bytesPrimarios, int32_t bytesSecundarios, int16_t *estado)
{
    ASERTO_PUNTERO(estado);
    ASERTO(bytesPrimarios > 0);
    ASERTO(bytesSecundarios >= 0);
    if (estado == NULL) return 0;
    datos_envio_t d = {bytesPrimarios, bytesSecundarios, *estado, mldir_crea(), ruta};   // read from its file
    mldir_pon_nombre(d.mldir, ruta != NULL ? ruta : "");
    qdlog q = lee(SENV_DIALOGO);
    if (q == NULL) {
        mldir_libera(d.mldir);
        return 0;
    }
    datos_envio_t *antes = s_envio;
    s_envio = &d;
    dlg_SetDatosExtraDlog(q, &d);
    h_MarcoUserItem(dlg_GetItem(q, 9), H_MARCO_HUNDIDO, 2);
    qitem caja = dlg_GetItem(q, 4);
    dlg_MarcaItem(caja, d.estado ? CIERTO : FALSO);
    if (bytesSecundarios == 0) dlg_OcultaItem(q, caja);
    dlg_MarcaRadioId(q, mldir_comprimir_o_enviar(d.mldir) == 1 ? 6 : 7);
    pon_tamanyo(q, 8, tamanyo(&d));
    dlg_SetFuncItem(caja, item_secundarios);
    dlg_SetFuncItem(dlg_GetItem(q, 6), item_comprimir);
    dlg_SetFuncItem(dlg_GetItem(q, 7), item_comprimir);
    dlg_SetFuncItem(dlg_GetItem(q, 10), item_info);
    int16_t r = dlg_EjecutaDlog(q);
    dlg_LiberaDlog(q);
    s_envio = antes;
    int16_t respuesta = 0;
    if (r == 1) {
        *estado = d.estado;
        mldir_graba(d.mldir);
        respuesta = mldir_comprimir_o_enviar(d.mldir) == 0 ? dmod_DialogoModem(d.mldir, tamanyo(&d)) : 1;
    }
    mldir_libera(d.mldir);
    return respuesta;
}

/* ---------------------------------------------------------------- recipients */

static void llena_receptores(qdlog q, int16_t id, mldir_t *m, bool conDireccion)
{
    std::vector<std::string> l;
    uint32_t n = mldir_GetNumElementos(m);
    for (uint32_t i = 0; i < n; i++) {
        char t[128];
        if (conDireccion) snprintf(t, sizeof t, " %s - %s", mldir_direccion(m, i), mldir_receptor(m, i));
        else snprintf(t, sizeof t, " %s", mldir_receptor(m, i));
        l.push_back(t);
    }
    std::vector<const char *> p;
    for (const std::string &s : l) p.push_back(s.c_str());
    int16_t filas = conDireccion ? static_cast<int16_t>(n < 5 ? n : 5) : static_cast<int16_t>(n < 23 ? n : 23);
    if (!p.empty())
        h_LlenaPopUp(q, dlg_GetItem(q, id), p.data(), static_cast<int16_t>(p.size()),
                     static_cast<int16_t>(mldir_seleccion(m)), conDireccion ? 50 : 35, filas);
}

static mldir_t *s_modem = NULL;

static int16_t item_receptor(qdlog q, qitem, qevt)
{
    int16_t s = pop_GetSeleccion(q, 7);
    if (s >= 0 && static_cast<uint32_t>(s) < mldir_GetNumElementos(s_modem)) mldir_pon_seleccion(s_modem, static_cast<uint32_t>(s));
    return 0;
}
static int16_t item_directorio(qdlog q, qitem, qevt)
{
    mldir_t *m = s_modem;
    if (smail_EditaDirectorio(m)) {
        mldir_graba(m);
        llena_receptores(q, 7, m, true);
    }
    s_modem = m;
    return 0;
}

int16_t dmod_DialogoModem(mldir_t *mldir, int32_t numBytes)
{
    ASERTO_PUNTERO(mldir);
    ASERTO(numBytes > 0);
    if (mldir == NULL) return 0;
    qdlog q = lee(DMOD_DIALOGO);
    if (q == NULL) return 0;
    mldir_t *antes = s_modem;
    s_modem = mldir;
    pon_tamanyo(q, 5, numBytes);
    llena_receptores(q, 7, mldir, true);
    dlg_SetFuncItem(dlg_GetItem(q, 7), item_receptor);
    dlg_SetFuncItem(dlg_GetItem(q, 8), item_directorio);
    int16_t r = dlg_EjecutaDlog(q);
    dlg_LiberaDlog(q);
    s_modem = antes;
    if (r == 1) mldir_graba(mldir);
    return r == 1 ? 1 : 0;
}

/* ---------------------------------------------------------------- the mail directory */

struct datos_selmail_t {
    mldir_t *mldir;
    int16_t editado;
};
static datos_selmail_t *s_sel = NULL;

static void *dato_entrada(int16_t, int16_t lin, int16_t col)
{
    static char celda[101];
    mldir_t *m = s_sel->mldir;
    celda[0] = '\0';
    if (lin >= 0 && static_cast<uint32_t>(lin) < mldir_GetNumElementos(m))
        snprintf(celda, sizeof celda, "%s", col == 0 ? mldir_receptor(m, (uint32_t)lin) : mldir_direccion(m, (uint32_t)lin));
    return celda;
}
static void cambio_entrada(int16_t, int16_t lin, int16_t col, void *dato)
{
    mldir_t *m = s_sel->mldir;
    if (lin < 0 || static_cast<uint32_t>(lin) >= mldir_GetNumElementos(m)) return;
    if (col == 0) mldir_pon_receptor(m, (uint32_t)lin, static_cast<const char *>(dato));
    else mldir_pon_direccion(m, (uint32_t)lin, static_cast<const char *>(dato));
    s_sel->editado = 1;
}

// The cells of the selected entry's line: text colour 15 on colour 3; the
// other lines as any list draws them.
static void dibuja_celda_mail(qlista l, int16_t x, int16_t y, int16_t lin, int16_t col, int16_t, BOOL,
                              const rect16_t *r)
{
    if (l == NULL || r == NULL) return;
    if (s_sel == NULL || l->hdcAux == NULL || lin < 0 || static_cast<uint32_t>(lin) != mldir_seleccion(s_sel->mldir)) {
        li_DibujaCeldaNormal(l->qitem, l, x, y, lin, col);
        return;
    }
    plat_dc_t *dc = l->hdcAux;
    plat_rect_t m = {r->left, r->top, r->right + 1, r->bottom + 1};
    plat_dc_rellena_rect(dc, &m, pal_Brocha(dc, SMAIL_FONDO_SELECCION));
    const char *texto = static_cast<const char *>(dato_entrada(l->qitem != NULL ? l->qitem->id : 0, lin, col));
    const int16_t fx = d_FONTX();
    plat_rect_t tr = {r->left + fx / 2, r->top + 4, r->right - (fx - fx / 2), r->bottom};
    plat_dc_pon_modo_fondo(dc, PLAT_TRANSPARENT);
    plat_dc_pon_color_texto(dc, pal_Color(SMAIL_TEXTO_SELECCION));
    std::string visto = texto != NULL ? texto : "";
    cad_oem_a_ansi(visto.data(), 1);   // the cell's OEM text as the context draws it
    plat_dc_texto_rect(dc, visto.c_str(), -1, &tr, PLAT_DT_LEFT | PLAT_DT_SINGLELINE);
}

static void rellena(qdlog q, bool alFinal)
{
    mldir_t *m = s_sel->mldir;
    qitem lista = dlg_GetItem(q, 5);
    int16_t n = static_cast<int16_t>(mldir_GetNumElementos(m));
    li_DefineLineas(lista, n, dato_entrada, cambio_entrada);
    if (n > 0) li_SetCeldaActual(lista, alFinal ? static_cast<int16_t>(n - 1) : static_cast<int16_t>(mldir_seleccion(m)), 0);
    llena_receptores(q, 4, m, false);
}

// Whenever the dialog is drawn the selected entry's line is the current one.
static void dibuja_mail(qdlog q)
{
    qitem lista = dlg_GetItem(q, 5);
    qlista l = li_Lista(lista);
    if (s_sel == NULL || l == NULL || mldir_GetNumElementos(s_sel->mldir) == 0) return;
    const int16_t sel = static_cast<int16_t>(mldir_seleccion(s_sel->mldir));
    if (l->edlin != sel) li_SetCeldaActual(lista, sel, l->edcol >= 0 ? l->edcol : 0);
}

static int16_t item_lista_mail(qdlog q, qitem it, qevt)
{
    qlista l = li_Lista(it);
    mldir_t *m = s_sel->mldir;
    if (l != NULL && l->edlin >= 0 && (s_sel->editado || static_cast<uint32_t>(l->edlin) != mldir_seleccion(m))) {
        mldir_pon_seleccion(m, static_cast<uint32_t>(l->edlin));
        llena_receptores(q, 4, m, false);
        s_sel->editado = 0;
    }
    return 1;
}
static int16_t item_pop_mail(qdlog q, qitem, qevt)
{
    int16_t s = pop_GetSeleccion(q, 4);
    if (s >= 0 && static_cast<uint32_t>(s) < mldir_GetNumElementos(s_sel->mldir)) mldir_pon_seleccion(s_sel->mldir, (uint32_t)s);
    return 0;
}
static int16_t item_botones_mail(qdlog q, qitem it, qevt)
{
    mldir_t *m = s_sel->mldir;
    switch (it->id) {
    case 6: mldir_anyade_defecto(m); rellena(q, true); break;
    case 7:
        if (mldir_GetNumElementos(m) >= 2) mldir_borra_seleccion(m);
        rellena(q, false);
        break;
    case 8: mldir_duplica_seleccion(m); rellena(q, true); break;
    default: break;
    }
    return 0;
}

int16_t smail_EditaDirectorio(mldir_t *mldir)
{
    ASERTO_PUNTERO(mldir);
    if (mldir == NULL) return 0;
    if (mldir_GetNumElementos(mldir) == 0) mldir_anyade_defecto(mldir);
    qdlog q = lee(SMAIL_DIALOGO);
    if (q == NULL) return 0;
    datos_selmail_t d = {mldir, 0};
    datos_selmail_t *antes = s_sel;
    s_sel = &d;
    dlg_SetDatosExtraDlog(q, &d);
    h_MarcoUserItem(dlg_GetItem(q, 2), H_MARCO_HUNDIDO, 2);
    rellena(q, false);
    dlg_SetFuncItem(dlg_GetItem(q, 4), item_pop_mail);
    dlg_SetFuncItem(dlg_GetItem(q, 5), item_lista_mail);
    for (int16_t c = 0; c < 2; c++) li_SetFuncColumna(dlg_GetItem(q, 5), c, dibuja_celda_mail);
    dlg_SetFuncDib(q, dibuja_mail);
    dlg_ColocaItemDerecha(q, dlg_GetItem(q, 3), dlg_GetItem(q, 4), 1);
    dlg_AlineaItem(q, dlg_GetItem(q, 0), dlg_GetItem(q, 2), 0, CIERTO);
    for (int16_t id = 6; id <= 8; id++) dlg_SetFuncItem(dlg_GetItem(q, id), item_botones_mail);
    int16_t r = dlg_EjecutaDlog(q);
    dlg_LiberaDlog(q);
    s_sel = antes;
    if (r != 1) mldir_relee(mldir);
    return r == 1 ? 1 : 0;
}
