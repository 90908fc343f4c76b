// dlgcomp.cpp - the composition dialog (dlgcomp.h).
#include "dlgcomp.h"

#include <cstdio>
#include <vector>

#include "caj.h"
#include "cplano.h"
#include "dibujos.h"
#include "dlginfo.h"
#include "herram.h"
#include "itmpant.h"
#include "opperife.h"
#include "planos.h"
#include "planarray.h"
#include "polidibu.h"
#include "popupitm.h"
#include "recurgen.h"
#include "superpla.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "velkperi.h"
#include "vplpanta.h"

// Notices gather in the caller's string, one to a line; without such a string they are dropped.
static void anota(const DlgLumbra_t *d, const std::string &t)
{
    if (d->c == NULL || d->c->aviso == NULL) return;
    if (!d->c->aviso->empty()) *d->c->aviso += "\n";
    *d->c->aviso += t;
}

// A catalog text of the environment, expanded ("#n#" tokens and all).
static std::string expande(const char *t)
{
    // The expanded text is copied before msg_libera releases it. When there is no expansion the
    // token itself is returned, so the caller still has something to show.
    char *e = msg_expande_entorno(t);
    std::string s = e != NULL ? e : t;
    if (e != NULL) msg_libera(e);
    return s;
}

static qitem item(qdlog q, int16_t id) { return q != NULL ? dlg_GetItem(q, id) : NULL; }

// The pointer returned belongs to the group's data and must not be freed. A group past the list,
// without data or without a description gives "".
static const char *nombre_grupo(const DlgLumbra_t *d, uint32_t k)
{
    const SuperPlano *s = d->c->composicion;
    if (k >= s->planoarrays.size() || s->planoarrays[k]->datos == NULL) return "";
    const char *n = s->planoarrays[k]->datos->descripcion;
    return n != NULL ? n : "";
}

std::string dlgcomp_texto_grupo(const DlgLumbra_t *d)
{
    return expande("#207#") + " : " + nombre_grupo(d, d->grupo_actual);
}

// The text and the counter change even when no dialog is loaded; only the write to the screen
// needs one.
static void escribe_estado(DlgLumbra_t *d, const std::string &t)
{
    d->estado = t;
    d->escrituras_estado++;
    if (d->dialogo != NULL) dlg_SetTextoItem(d->dialogo, item(d->dialogo, DLGCOMP_ESTADO), t.c_str());
}

// ---------------------------------------------------------------- groups and output buttons

static void dlgcomp_botones_salida(DlgLumbra_t *d)
{
    const lista_perifericos_t *l = d->c->perifericos;
    // A group without data takes index 0xFFFF. An index past the list leaves tipo at -1, which is
    // neither output kind and so leads to the notice below.
    const uint16_t p = d->array_de_planos->datos != NULL ? d->array_de_planos->datos->periferico : 0xFFFF;
    const int32_t tipo = l != NULL && p < l->numero ? l->lista[p].tipo : -1;
    d->salida_valida = tipo == PT_DXF || tipo == PT_IMPR_WIN ? CIERTO : FALSO;
    // This comes before the dialog test so that a batch run gets the notice too. It names the
    // group from grupo_actual, which must already be the new one.
    if (!d->salida_valida) anota(d, lumbra_texto(2563, nombre_grupo(d, d->grupo_actual)));
    if (d->dialogo == NULL) return;
    qdlog q = d->dialogo;
    const int16_t ids[] = {DLGCOMP_SALIDA_OCULTA, DLGCOMP_SALIDA_FICHEROS, DLGCOMP_SALIDA_IMPRESORA};
    const int16_t visible = tipo == PT_DXF ? DLGCOMP_SALIDA_FICHEROS : DLGCOMP_SALIDA_IMPRESORA;
    for (int16_t id : ids) {
        const BOOL activo = d->salida_valida && id == visible ? CIERTO : FALSO;
        dlg_HabilitaItem(item(q, id), activo);
        // One button is visible in either case: the one for the peripheral's kind, enabled, or the
        // printer's, disabled, when the group has no valid output.
        dlg_VisibilidadItem(item(q, id), activo || (!d->salida_valida && id == DLGCOMP_SALIDA_IMPRESORA));
    }
}

// A group past the list returns FALSO and leaves the record as it was. Otherwise all fields of the
// group change together, and the buttons come last because they read array_de_planos and
// grupo_actual.
BOOL dlgcomp_pon_grupo(DlgLumbra_t *d, uint32_t k)
{
    const SuperPlano *s = d->c->composicion;
    if (k >= s->planoarrays.size()) return FALSO;
    const formarray_t *formatos = NULL;
    formarray_t *falsos = NULL;
    // When the sizes cannot be had the group still becomes current, but dlgcomp_dibuja sees the
    // NULL and draws nothing.
    if (!superpla_formatos(s, k, *d->c->entorno, &formatos, &falsos)) formatos = falsos = NULL;
    d->grupo_actual = k;
    d->array_de_planos = s->planoarrays[k];
    d->array_de_formatos = formatos;
    d->array_de_formatos_falsos = falsos;
    dlgcomp_botones_salida(d);
    return CIERTO;
}

static void dlgcomp_grupos(DlgLumbra_t *d)
{
    qdlog q = d->dialogo;
    const SuperPlano *s = d->c->composicion;
    // The popup and the name label exclude each other: a single group hides the popup and writes
    // its name in the label, several fill the popup and hide the label.
    if (s->planoarrays.size() < 2) {
        dlg_VisibilidadItem(item(q, DLGCOMP_GRUPOS), FALSO);
        dlg_SetTextoItem(q, item(q, DLGCOMP_NOMBRE_GRUPO), nombre_grupo(d, 0));
        return;
    }
    std::vector<const char *> nombres;
    for (uint32_t k = 0; k < s->planoarrays.size(); k++) nombres.push_back(nombre_grupo(d, k));
    h_LlenaPopUp(q, item(q, DLGCOMP_GRUPOS), nombres.data(), (int16_t)nombres.size(), 0, 25, 8);
    dlg_VisibilidadItem(item(q, DLGCOMP_NOMBRE_GRUPO), FALSO);
}

// ---------------------------------------------------------------- the plan item

static DlgLumbra_t *de(void *datos) { return opcomp_dlg(datos); }

// The extent runs from the origin to the grid's total width and height. 0 tells that there is
// nothing to show: no sheets, no grid, or a total that is not positive.
static int16_t dlgcomp_limites(qdlog, qitem, void *datos, double *xmin, double *ymin, double *xmax, double *ymax)
{
    const DlgLumbra_t *d = de(datos);
    if (d == NULL || d->array_de_planos == NULL || d->array_de_planos->planos.empty() ||
        d->array_de_planos->rejilla == NULL)
        return 0;
    *xmin = *ymin = 0.0;
    *xmax = d->array_de_planos->rejilla->ancho_total;
    *ymax = d->array_de_planos->rejilla->alto_total;
    return *xmax > 0.0 && *ymax > 0.0 ? 1 : 0;
}

static void dlgcomp_dibuja(qdlog, qitem, vplan_salida_t *salida, void *datos)
{
    const DlgLumbra_t *d = de(datos);
    if (d == NULL || d->array_de_planos == NULL || d->array_de_formatos == NULL) return;
    planarray_dibuja(d->array_de_planos, salida, d->c->contornos, CIERTO, CIERTO, d->c->entorno->tablas,
                     static_cast<const texto_var_t *>(d->c->planos), d->array_de_formatos,
                     d->array_de_formatos_falsos);
}

static vplan_salida_t *dlgcomp_abre_salida(qdlog, qitem, void *datos)
{
    DlgLumbra_t *d = de(datos);
    vplan_salida_t *s = vplpanta_abre(1);
    if (d != NULL) d->salida = s;
    return s;
}

// Only the title block copies belong to the record; the composition's objects are borrowed and
// stay. A group without a title block has a NULL entry, hence the test.
static void borra(DlgLumbra_t *d)
{
    if (d == NULL) return;
    for (caj_t *&c : d->cajetines)
        if (c != NULL) caj_destruye(&c);
    delete d;
}

// cajetines has one entry for each group in the order of planoarrays, so the current group's
// number indexes both.
const caj_t *dlgcomp_cajetin(const DlgLumbra_t *d)
{
    return d != NULL && d->grupo_actual < d->cajetines.size() ? d->cajetines[d->grupo_actual] : NULL;
}

static void dlgcomp_libera(void **datos)
{
    if (datos == NULL || *datos == NULL) return;
    dgen_t *g = (dgen_t *)*datos;
    // The record goes first, since it is reached through the wrapper that the next line frees.
    borra(de(g));
    dgen_libera(&g);
    *datos = NULL;
}

// ---------------------------------------------------------------- the status line

static const char *prefijo(int16_t opcion)
{
    switch (opcion) {
    case OPC_MOVER: return "#1764#";
    case OPC_DETALLE: return "#1766#";
    case OPC_ESCALA: return "#1767#";
    case OPC_EDITAR: return "#1768#";
    default: return NULL;
    }
}

static void (*s_observador)(void) = NULL;

void dlgcomp_pon_observador(void (*observador)(void)) { s_observador = observador; }

void dlgcomp_raton(qdlog, qitem, void *datos, double x, double y)
{
    if (s_observador != NULL) s_observador();
    DlgLumbra_t *d = de(datos);
    if (d == NULL) return;
    uint32_t plano = DLGCOMP_SIN_PLANO, dibujo = 0, poligono = 0;
    const int r = opcomp_elige(d, x, y, &plano, &dibujo, &poligono);
    // The group's text is written only on leaving a sheet, and not if it already stands there.
    // DLGCOMP_REESCRIBE also differs from DLGCOMP_SIN_PLANO, so a first move outside the sheets
    // after a group change passes through here as well.
    if (r == OPCOMP_FUERA) {   // off every sheet
        if (d->plano_senalado != DLGCOMP_SIN_PLANO && d->estado != dlgcomp_texto_grupo(d))
            escribe_estado(d, dlgcomp_texto_grupo(d));
        d->dibujo_senalado = d->poligono_senalado = DLGCOMP_NADA;
        d->plano_senalado = DLGCOMP_SIN_PLANO;
        return;
    }
    const int16_t op = d->opcion_actual;
    char numero[16];
    // Sheets count from 0 in the code and from 1 on the line: plano 0 gives " 1", its leading
    // space parting it from the text before.
    snprintf(numero, sizeof numero, " %u", plano + 1);
    // For these operations the drawing under the pointer plays no part; only a different sheet
    // causes a write, so moving about within one sheet leaves the line alone.
    if (op == OPC_CENTRAR || op == OPC_PERIFERICO || op == OPC_MOVER_ARRASTRANDO) {
        if (plano != d->plano_senalado) {
            if (op == OPC_MOVER_ARRASTRANDO) escribe_estado(d, expande("#1765#"));
            else escribe_estado(d, expande(op == OPC_CENTRAR ? "#1763#" : "#1769#") + numero);
        }
        d->plano_senalado = plano;
        return;
    }
    // The title block and the table are negative codes, so they share one field with drawing
    // numbers, which start at 0. For them pol repeats the code: drawing 2, polygon 0 is held as
    // (2, 0), the title block as (-1, -1).
    const int32_t dib = r == OPCOMP_CAJETIN ? DLGCOMP_CAJETIN
                        : r == OPCOMP_TABLA ? DLGCOMP_TABLA
                        : r == OPCOMP_PIEZA ? (int32_t)dibujo
                                            : DLGCOMP_NADA;
    const int32_t pol = r == OPCOMP_PIEZA ? (int32_t)poligono : dib;
    if (dib == DLGCOMP_NADA) {   // nothing under the pointer: the group's text, once
        const std::string g = dlgcomp_texto_grupo(d);
        if (d->estado != g) escribe_estado(d, g);
        d->dibujo_senalado = d->poligono_senalado = DLGCOMP_NADA;
        d->plano_senalado = plano;
        return;
    }
    // The sheet takes part because the same drawing number on another sheet is another piece. A
    // plano_senalado of DLGCOMP_REESCRIBE makes the comparison fail, which is how dlgcomp_item
    // gets the line written afresh after a group change.
    if (dib == d->dibujo_senalado && pol == d->poligono_senalado && plano == d->plano_senalado) return;
    const char *pre = prefijo(op);
    std::string t = pre != NULL ? expande(pre) + " " : "";
    if (dib == DLGCOMP_CAJETIN || dib == DLGCOMP_TABLA) {
        // Only the detail operation keeps its prefix over a title block or table. On the third
        // sheet's title block it writes "#1766# #703# 3" expanded, while a move writes just "#703#
        // 3".
        if (op != OPC_DETALLE) t.clear();
        t += expande(dib == DLGCOMP_CAJETIN ? "#703#" : "#704#") + numero;
    } else {
        // A polygon without a contour or a name adds nothing, and the line then holds the prefix
        // alone.
        const polidibu_t *q = dibujos_poligono(cplano_dibujo(d->array_de_planos->planos[plano], dibujo), poligono);
        t += q != NULL && q->contorno != NULL && q->contorno->nombre != NULL ? q->contorno->nombre : "";
    }
    escribe_estado(d, t);
    d->dibujo_senalado = dib;
    d->poligono_senalado = pol;
    d->plano_senalado = plano;
}

// ---------------------------------------------------------------- items

int16_t dlgcomp_item(qdlog dlg, qitem it, qevt)
{
    if (dlg == NULL || it == NULL) return 1;
    qitem plan = item(dlg, DLGCOMP_PLANO);
    // The handler receives no record, so it is fetched from the plan item. The handlers are
    // installed before itm_CreaPantalla attaches that data, so an event without it is accepted and
    // ignored.
    DlgLumbra_t *d = plan != NULL && itm_Datos(plan) != NULL ? de(itm_DatosDibujo(plan)) : NULL;
    if (d == NULL) return 1;
    switch (it->id) {
    case DLGCOMP_MENU_HOJAS: itm_ActivaOpcion(plan, OPC_MENU_HOJAS); break;
    case DLGCOMP_MENU_DIBUJOS: itm_ActivaOpcion(plan, OPC_MENU_DIBUJOS); break;
    case DLGCOMP_GRUPOS: {
        itm_ActivaOpcion(plan, -1);
        d->plano_senalado = DLGCOMP_REESCRIBE;
        const int16_t g = pop_GetSeleccion(dlg, DLGCOMP_GRUPOS);
        // A negative selection or the group already shown changes nothing. The redraw must follow
        // dlgcomp_pon_grupo, as the limits and the drawing are read from the new group's sheets.
        if (g >= 0 && (uint32_t)g != d->grupo_actual && dlgcomp_pon_grupo(d, (uint32_t)g)) {
            dlgcomp_redibuja(d);
            escribe_estado(d, dlgcomp_texto_grupo(d));
            // The old drawing and sheet numbers mean nothing in the new group, so they are dropped
            // and the next move rewrites the line.
            d->dibujo_senalado = d->poligono_senalado = DLGCOMP_NADA;
            d->plano_senalado = DLGCOMP_REESCRIBE;
        }
        break;
    }
    case DLGCOMP_SALIDA_OCULTA:
    case DLGCOMP_SALIDA_FICHEROS:
    case DLGCOMP_SALIDA_IMPRESORA:
        if (!d->salida_valida) break;
        // The output button has two uses: with the output operation active and at least one sheet
        // marked it sends the marked sheets, otherwise it only turns that operation on.
        if (d->opcion_actual == OPC_PERIFERICO && planarray_num_marcados(d->array_de_planos) > 0) {
            opperife_saca_marcados(d);
            dlgcomp_redibuja(d);
        } else {
            itm_ActivaOpcion(plan, OPC_PERIFERICO);
        }
        break;
    default: break;
    }
    return 1;
}

// ---------------------------------------------------------------- the record

DlgLumbra_t *dlgcomp_crea(const lumbra_composicion_t *c)
{
    // At least one group is required because group 0 is made current below, and dlgcomp_ejecuta
    // uses its sheets without testing the pointer.
    if (c == NULL || c->composicion == NULL || c->composicion->planoarrays.empty() || c->contornos == NULL)
        return NULL;
    // The parentheses zero the plain fields, so whatever is not set below starts as NULL, 0 or
    // FALSO. A batch run leaves dialogo NULL, which is what the other functions test for.
    DlgLumbra_t *d = new DlgLumbra_t();
    d->c = c;
    d->nombre = c->nombre != NULL ? c->nombre : "";
    d->dibujo_senalado = d->poligono_senalado = DLGCOMP_NADA;
    d->plano_senalado = DLGCOMP_SIN_PLANO;
    d->opcion_actual = OPC_NINGUNA;
    d->modo = c->modo;
    d->hay_dibujos_escalables = c->hay_escalables;
    d->cambia_escala_dibujo = c->cambia_escala;
    d->datos_cambio_escala = c->datos;
    d->funcion_editar = c->mueve_texto;
    if (d->modo != BATCH_IMPRIMIR) {
        d->dialogo = res_LeeDialogo(ENTORNO_RECURSOS, DLGCOMP_DIALOGO, RES_IDIOMA_DEFECTO);
        if (d->dialogo == NULL) {
            delete d;
            return NULL;
        }
        // One handler serves all the items from 1 to the close button; the plan item, 0, gets its
        // own functions from itm_CreaPantalla.
        for (int16_t id = 1; id <= DLGCOMP_CERRAR; id++) dlg_SetFuncItem(item(d->dialogo, id), dlgcomp_item);
    }
    // An entry is added even for a group without sheets or title block, to keep the list in step
    // with the groups. The blocks are copies, so later changes to the sheets do not reach them.
    for (const planarray_t *a : c->composicion->planoarrays) {   // each group's title block, kept
        const cplano_t *p = a->planos.empty() ? NULL : a->planos[0];
        caj_t *caj = NULL;
        if (p != NULL && p->cajetin != NULL) {
            caj = caj_crea(0, 0, NULL);
            caj_copia(caj, p->cajetin);
        }
        d->cajetines.push_back(caj);
    }
    // This must precede itm_CreaPantalla, whose limit and drawing functions read the current
    // group. It is also the only group a batch run sends.
    dlgcomp_pon_grupo(d, 0);
    if (d->dialogo == NULL) return d;
    // the scale entry only when the program can rescale and says it has drawings to rescale
    const BOOL con_escala = d->hay_dibujos_escalables != NULL && d->cambia_escala_dibujo != NULL &&
                                    d->hay_dibujos_escalables(d->datos_cambio_escala) != 0
                                ? CIERTO
                                : FALSO;
    rcpOpc *opciones[] = {opcomp_menu_hojas(),
                          opcomp_menu_dibujos(con_escala,
                                              d->datos_cambio_escala, d->funcion_editar),
                          opperife_crea(), NULL};
    // From here on the wrapper from dgen_crea carries the record, and dlgcomp_libera frees both
    // when the plan item goes. A record with a dialog must therefore be released through the
    // dialog and not deleted directly.
    itm_CreaPantalla(d->dialogo, item(d->dialogo, DLGCOMP_PLANO), dlgcomp_limites, dlgcomp_dibuja, dlgcomp_libera,
                     dlgcomp_abre_salida, dlgcomp_raton,
                     opciones, 1, dgen_crea(d, OPCOMP_TIPO_DLG), 1);
    dlgcomp_grupos(d);
    escribe_estado(d, dlgcomp_texto_grupo(d));
    return d;
}

void dlgcomp_destruye(DlgLumbra_t **d)
{
    if (d == NULL || *d == NULL) return;
    if ((*d)->dialogo != NULL) {
        // The dialog pointer is cleared before the dialog is taken down, so escribe_estado and
        // dlgcomp_redibuja would not touch it if called meanwhile. After the release the record
        // itself is gone.
        qdlog q = (*d)->dialogo;
        (*d)->dialogo = NULL;
        dlg_LiberaDlog(q);   // frees the record through the plan item
    } else {
        borra(*d);
    }
    *d = NULL;
}

void dlgcomp_redibuja(DlgLumbra_t *d)
{
    if (d == NULL || d->dialogo == NULL) return;
    qitem plan = item(d->dialogo, DLGCOMP_PLANO);
    // The view is fitted before drawing because a change of group or of sheets can alter the
    // limits.
    itm_AjustaVista(d->dialogo, plan);
    itm_Redibuja(d->dialogo, plan);
}

int16_t dlgcomp_puede_cerrar(qdlog dlg, int16_t)
{
    qitem plan = dlg != NULL ? item(dlg, DLGCOMP_PLANO) : NULL;
    DlgLumbra_t *d = plan != NULL && itm_Datos(plan) != NULL ? de(itm_DatosDibujo(plan)) : NULL;
    if (d != NULL && d->cambiada) d->guardar = di_DlogSiNoEntorno("#2565#") != 0 ? CIERTO : FALSO;
    return 1;
}

BOOL dlgcomp_ejecuta(DlgLumbra_t *d)
{
    if (d == NULL) return FALSO;
    BOOL cambiada = FALSO;
    if (d->modo == BATCH_IMPRIMIR) {
        // Every sheet is marked for sending and unmarked afterwards, so the borrowed composition
        // keeps no marks from the run. A group without sheets sends nothing.
        for (cplano_t *p : d->array_de_planos->planos) cplano_marca(p, 1);
        if (planarray_num_marcados(d->array_de_planos) > 0) opperife_saca_seleccionados(NULL, d);
        for (cplano_t *p : d->array_de_planos->planos) cplano_marca(p, 0);
        // The flag is read before the record is freed. No closing question is asked in a batch
        // run, so guardar plays no part in the result.
        cambiada = d->cambiada;
        dlgcomp_destruye(&d);
        return cambiada;
    }
    qdlog q = d->dialogo;
    itm_EjecutaDlog(q, item(q, DLGCOMP_PLANO), 0, dlgcomp_puede_cerrar);
    // Both flags are needed: a changed composition whose user answered no gives FALSO.
    // dlgcomp_destruye clears only this function's copy of the pointer, so the caller must not use
    // its own afterwards.
    cambiada = d->cambiada && d->guardar ? CIERTO : FALSO;
    dlgcomp_destruye(&d);
    return cambiada;
}
