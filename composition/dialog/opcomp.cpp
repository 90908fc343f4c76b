// opcomp.cpp - the frame of the composition's operations.
#include "opcomp.h"

#include "cplano.h"

#include <cstdio>
#include <string>

#include "caj.h"
#include "formato.h"
#include "superpla.h"
#include "cursores.h"
#include "dibujos.h"
#include "dlgcomp.h"
#include "dlgform.h"
#include "dlginfo.h"
#include "planarray.h"
#include "polidibu.h"
#include "rcpmueve.h"
#include "rcpselec.h"
#include "rcpsubmn.h"
#include "sonido.h"
#include "velkdgen.h"
#include "velkmsg.h"
#include "velkspy.h"

// ---------------------------------------------------------------- the one-shot receiver

static void hacer_comienza(rcpOpc *rcp, vplan_salida_t *salida, void *datos, void *datosOpcion)
{
    ReceptorHacer_t *h = (ReceptorHacer_t *)dgen_datos((const dgen_t *)datosOpcion, OPCOMP_TIPO_HACER);
    // Two different data reach the callback: datos, which the receiver is started with, and
    // h->datos, which was given to rcphacer_Crear.
    if (h != NULL && h->OnHacer != NULL) h->OnHacer(rcp, salida, datos, h->datos);
    // The work is done inside the start event, so the operation ends at once, even without a
    // callback.
    rcpopc_Finalizar(rcp);
}

static int16_t hacer_termina(rcpOpc *, vplan_salida_t *, void *, void *) { return 1; }

static void hacer_libera(void **datosOpcion)
{
    if (datosOpcion == NULL || *datosOpcion == NULL) return;
    dgen_t *g = (dgen_t *)*datosOpcion;
    ReceptorHacer_t *h = (ReceptorHacer_t *)dgen_datos(g, OPCOMP_TIPO_HACER);
    if (h != NULL) {
        // Inside out: the caller's data first, then the record that holds their pointer and
        // release function, then the wrapper.
        if (h->datos != NULL && h->OnLiberaDatos != NULL) h->OnLiberaDatos(&h->datos);
        mem_free(h);
    }
    dgen_libera(&g);
    *datosOpcion = NULL;
}

rcpOpc *rcphacer_Crear(int16_t identificador, void *datos, rcphacer_hacer_t OnHacer, rcphacer_libera_t OnLibera)
{
    // Data and their release function come together or not at all. On refusal nothing has been
    // allocated and the data stay with the caller.
    if ((datos != NULL) != (OnLibera != NULL)) return NULL;
    ReceptorHacer_t *h = (ReceptorHacer_t *)mem_calloc(1, sizeof(ReceptorHacer_t));
    h->datos = datos;
    h->OnHacer = OnHacer;
    h->OnLiberaDatos = OnLibera;
    // From here the receiver carries the record, and hacer_libera is the function that frees it.
    return rcpopc_Crear(identificador, dgen_crea(h, OPCOMP_TIPO_HACER), hacer_comienza, hacer_termina, NULL, NULL,
                        NULL, NULL, NULL, NULL, NULL, NULL, hacer_libera);
}

// ---------------------------------------------------------------- what every operation shares

DlgLumbra_t *opcomp_dlg(void *datos)
{
    // The tag passed to dgen_datos names the type expected in the wrapper. Callers check the
    // result for NULL before using it.
    return datos != NULL ? (DlgLumbra_t *)dgen_datos((const dgen_t *)datos, OPCOMP_TIPO_DLG) : NULL;
}

void opcomp_comienzo(rcpOpc *rcp, vplan_salida_t *, void *datos, void *)
{
    DlgLumbra_t *d = opcomp_dlg(datos);
    if (d != NULL) {
        d->opcion_actual = rcpopc_IdentificadorOpcion(rcp);
        d->plano_senalado = DLGCOMP_REESCRIBE;   // the line takes the operation's text at the next move
    }
    cur_PonCursor(1);
}

// Undoes opcomp_comienzo: no operation is current and the line is rewritten at the next move.
int16_t opcomp_fin(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    DlgLumbra_t *d = opcomp_dlg(datos);
    if (d != NULL) {
        d->opcion_actual = OPC_NINGUNA;
        d->plano_senalado = DLGCOMP_REESCRIBE;
    }
    return 1;
}

// Tells what lies under a point, testing from sheet to title block, table and piece; the first
// match wins, so a piece under the title block is not reported. *plano is set for every result but
// OPCOMP_FUERA, while dibujo and poligono are meant for OPCOMP_PIEZA.
int opcomp_elige(const DlgLumbra_t *d, double x, double y, uint32_t *plano, uint32_t *dibujo, uint32_t *poligono)
{
    if (d == NULL || d->array_de_planos == NULL) return OPCOMP_FUERA;
    uint32_t i = PLANARRAY_NINGUNO;
    if (!planarray_plano_en_punto(d->array_de_planos, x, y, &i, CIERTO, d->array_de_formatos,
                                  d->array_de_formatos_falsos))
        return OPCOMP_FUERA;
    if (plano != NULL) *plano = i;
    const cplano_t *p = d->array_de_planos->planos[i];
    if (cplano_punto_en_cajetin(p, x, y, d->array_de_formatos, d->array_de_formatos_falsos)) return OPCOMP_CAJETIN;
    if (cplano_punto_en_tabla(p, x, y)) return OPCOMP_TABLA;
    // Pieces are found by their contours; without these a point on the sheet counts as empty.
    if (d->c == NULL || d->c->contornos == NULL) return OPCOMP_VACIO;
    return cplano_poligono_en_punto(p, x, y, d->c->contornos, dibujo, poligono) ? OPCOMP_PIEZA : OPCOMP_VACIO;
}

// ---------------------------------------------------------------- operations without their work yet

static void sin_eleccion(rcpOpc *, vplan_salida_t *, void *, void *, const punto_t *) {}


// Gives a picking operation the shared start and end, so what differs is the identifier and the
// function that receives the point.
static rcpOpc *seleccion(int16_t identificador, rcpselec_selecciona_t elige = sin_eleccion)
{
    return rcpselec_Crear(identificador, NULL, opcomp_comienzo, opcomp_fin, elige, NULL, NULL, NULL, NULL, NULL);
}



// ---------------------------------------------------------------- delete the empty sheets

static void borra_vacios(rcpOpc *, vplan_salida_t *, void *datos, void *)
{
    DlgLumbra_t *d = opcomp_dlg(datos);
    if (d == NULL || d->array_de_planos == NULL) return;
    sonido_pitido(0);
    // The count before is compared with the count after, which tells whether a sheet was deleted.
    const uint32_t antes = planarray_num_planos(d->array_de_planos);
    BOOL rejilla = FALSO;
    planarray_borra_vacios(d->array_de_planos, &rejilla, d->array_de_formatos, d->array_de_formatos_falsos);
    if (planarray_num_planos(d->array_de_planos) == antes) return;   // none was empty: nothing redrawn
    d->cambiada = CIERTO;
    dlgcomp_redibuja(d);
}

// Neither data nor release function, as rcphacer_Crear requires of an operation without data of
// its own.
rcpOpc *opborrpl_crea(void) { return rcphacer_Crear(OPC_BORRAR_PLANOS, NULL, borra_vacios, NULL); }

// ---------------------------------------------------------------- add a sheet

// The size of a new sheet among sizes 0 (the largest) to n, in the size
// dialog; -1 when the user declined.
static int32_t elige_formato(const DlgLumbra_t *d, int32_t n)
{
    int32_t f = -1;
    // Without sheet data the index becomes 65535, which dlgform_crea refuses for a list of that
    // length or shorter; the result is then -1, as if the user had declined.
    const uint16_t p = d->array_de_planos->datos != NULL ? d->array_de_planos->datos->periferico : 0xFFFF;
    if (!dlgform_elige_formato(p, n, d->c->perifericos, d->array_de_formatos, &f)) return -1;
    return f;
}

void opcreapl_anyade(DlgLumbra_t *d)
{
    if (d == NULL || d->array_de_planos == NULL) return;
    sonido_pitido(0);
    const caj_t *caj = dlgcomp_cajetin(d);
    // Sizes run from the largest at 0, so this is the last one that still holds the title block
    // and the choice is 0 to n.
    const int32_t n = d->array_de_planos->formato_minimo;
    if (n < 0 || caj == NULL || d->array_de_formatos == NULL) {   // no size holds the title block
        di_DlogInfoEntorno("#272#");
        return;
    }
    // With n at 0 a single size fits, and it is used without asking.
    const int32_t f = n == 0 ? 0 : elige_formato(d, n);
    if (f < 0) return;
    BOOL rehecha = FALSO;
    // NULL means no sheet was added, so the composition is not flagged as changed.
    if (planarray_nuevo_plano(d->array_de_planos, f, caj, d->array_de_formatos, d->array_de_formatos_falsos,
                              &d->c->composicion->cont_de_planos, d->c->entorno->directorio, &rehecha) == NULL)
        return;
    d->cambiada = CIERTO;
    dlgcomp_redibuja(d);
}

static void crea_plano(rcpOpc *, vplan_salida_t *, void *datos, void *) { opcreapl_anyade(opcomp_dlg(datos)); }

rcpOpc *opcreapl_crea(void) { return rcphacer_Crear(OPC_CREAR_PLANO, NULL, crea_plano, NULL); }

// ---------------------------------------------------------------- detail

void opdetall_conmuta(DlgLumbra_t *d, double x, double y)
{
    uint32_t i = 0, j = 0, k = 0;
    const int r = opcomp_elige(d, x, y, &i, &j, &k);
    // Past this point i is a valid sheet; j and k are used in the piece branch alone.
    if (r == OPCOMP_FUERA || r == OPCOMP_VACIO) return;
    cplano_t *p = d->array_de_planos->planos[i];
    if (r == OPCOMP_CAJETIN) {
        p->caj_simplificado = p->caj_simplificado ? 0 : 1;
    } else if (r == OPCOMP_TABLA) {
        p->tabla_simplificada = p->tabla_simplificada ? 0 : 1;
    } else {
        polidibu_t *q = dibujos_poligono(cplano_dibujo(p, j), k);
        polidibu_conmuta_vista(q, 0);
        // its twins on the sheet (the same key in other drawings) turn with it
        uint32_t dj = 0, dk = 0;
        // Each search resumes at the drawing after the last twin found, so the loop moves forward.
        // A twin in drawing 2 makes the next search start at 3.
        for (uint32_t desde = 0; cplano_busca_gemelo(p, desde, &dj, &dk, j, k); desde = dj + 1) {
            polidibu_t *g = dibujos_poligono(cplano_dibujo(p, dj), dk);
            // The search may return the clicked polygon itself, which is skipped, as are twins
            // whose ver_contorno already agrees.
            if (g != q && g->ver_contorno != q->ver_contorno) polidibu_copia_vista(g, q);
            // The twin was in the last drawing, so there is none left to start from.
            if (dj + 1 >= cplano_num_dibujos(p)) break;
        }
        d->cambiada = CIERTO;   // a drawing's view is kept in the composition file
    }
    dlgcomp_redibuja(d);
}

static void detalle(rcpOpc *, vplan_salida_t *, void *datos, void *, const punto_t *punto)
{
    DlgLumbra_t *d = opcomp_dlg(datos);
    if (d != NULL && punto != NULL) opdetall_conmuta(d, punto->x, punto->y);
}

rcpOpc *opdetall_crea(void) { return seleccion(OPC_DETALLE, detalle); }

// ---------------------------------------------------------------- the menus

#define TIPO_MENU "struct MenuComp_t *"

typedef struct MenuComp_t {
    int16_t elegida;   // 1: an entry runs, so the next question ends the menu
} MenuComp_t;

static MenuComp_t *menu_de(void *datosK) { return (MenuComp_t *)dgen_datos((const dgen_t *)datosK, TIPO_MENU); }

static void menu_comienza(rcpOpc *, vplan_salida_t *, void *, void *datosK)
{
    MenuComp_t *m = menu_de(datosK);
    // Cleared at each start, so a menu used before asks again instead of ending at once.
    if (m != NULL) m->elegida = 0;
}

// The entries in the options box of the menu (di_MenuOpciones), once a
// press of the menu's button.
static int16_t menu_pregunta(const char *titulo, array_t *nombres, void *datos, void *datosK, uint32_t *idOpcionActiva)
{
    MenuComp_t *m = menu_de(datosK);
    // Returning 0 picks no entry: this covers a menu whose entry has already run and a menu with
    // no names.
    if (m == NULL || m->elegida || nombres == NULL || arr_GetNumElementos(nombres) == 0) return 0;
    // Closing the box without a choice leaves elegida at 0.
    if (!di_MenuOpciones(titulo, nombres, datos, datosK, idOpcionActiva)) return 0;
    m->elegida = 1;
    return 1;
}

static void menu_libera(void **datosK)
{
    if (datosK == NULL || *datosK == NULL) return;
    dgen_t *g = (dgen_t *)*datosK;
    // The record is a plain block from mem_calloc, so it is freed directly, and before the wrapper
    // that holds its address.
    mem_free(g->datos);
    dgen_libera(&g);
    *datosK = NULL;
}

static const char *texto_entorno(uint16_t n) { return msg_texto(MSG_CATALOGO_ENTORNO, n); }

// The first entry goes in when the menu is created and the rest are added in order, so entradas
// must hold at least one pair. Each pair is a text number of the environment catalogue and the
// operation it runs.
static rcpOpc *menu(int16_t identificador, const std::vector<std::pair<uint16_t, rcpOpc *>> &entradas)
{
    MenuComp_t *m = (MenuComp_t *)mem_calloc(1, sizeof(MenuComp_t));
    rcpOpc *r = rcpsubmn_Crear(identificador, "", dgen_crea(m, TIPO_MENU), texto_entorno(entradas[0].first),
                               entradas[0].second, menu_comienza, NULL, menu_pregunta, menu_libera);
    for (size_t i = 1; i < entradas.size(); i++)
        rcpsubmn_AnyadeOpcion(r, texto_entorno(entradas[i].first), entradas[i].second);
    return r;
}

rcpOpc *opcomp_menu_hojas(void)
{
    return menu(OPC_MENU_HOJAS, {{73, opcentra_crea()}, {77, opcreapl_crea()}, {78, opborrpl_crea()}});
}

std::vector<uint16_t> opcomp_entradas_dibujos(BOOL con_escala)
{
    // The order here is the order in the menu: 74, 76, 79, 1510 with the scale, and 74, 76, 1510
    // without it.
    std::vector<uint16_t> v = {74, 76};
    if (con_escala) v.push_back(79);
    v.push_back(1510);
    return v;
}

// Stands in when no editor is given, so that opeditar_crea receives a function to call in either
// case.
static void edita_nada(const char *, double, double) {}

rcpOpc *opcomp_menu_dibujos(BOOL con_escala, void *datos_escala, opcomp_edita_t editar)
{
    std::vector<std::pair<uint16_t, rcpOpc *>> e;
    for (uint16_t t : opcomp_entradas_dibujos(con_escala)) {
        // The last branch takes every number but 74, 76 and 79, which today means 1510. A new
        // entry in opcomp_entradas_dibujos needs its own case here, or it would run the edit
        // operation.
        rcpOpc *r = t == 74   ? opmover_crea()
                    : t == 76 ? opdetall_crea()
                    : t == 79 ? opescala_crea(datos_escala)
                              : opeditar_crea(editar != NULL ? editar : edita_nada);
        e.push_back({t, r});
    }
    return menu(OPC_MENU_DIBUJOS, e);
}
