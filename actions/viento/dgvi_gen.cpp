// dgvi_gen.cpp - the pressure-curve library (see dgvi_gen.h).
//
// Mended fault: a damaged library file (a count that does not read, a name
// without its curve, a value that does not read, the file ending early)
// ended the program with the text reader's error; it is refused with a
// message naming the file, the library dialog opens empty and the file is
// left as it was.
//
// Mended fault: the check of a library read the first point of every curve
// before knowing it had one; a curve without points is refused with a
// warning naming it, before any point is read.  A name of a line's length
// or more is refused too, so that every library written reads back.
#define MODULO_FUENTE "dgvi_gen (VIENTO)"
#include "dgvi_gen.h"

#include <cstdio>
#include <string>

#include "arrayfich.h"
#include "bucledlg.h"
#include "convers.h"
#include "dgnormv.h"
#include "dlginfo.h"
#include "grafunc.h"
#include "herram.h"
#include "listaitm.h"
#include "recurgen.h"
#include "lectxt.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkmsg.h"
#include "velkstr.h"
#include "velktxt.h"

// Keeps a library of named pressure curves in a text file and runs the generic wind dialog, which
// gives one of them to the job. dgvi_gen_dialogo works on a parametros_t holding its own
// duplicates of the curve and its name; the library button goes through dgvi_gen_elige_curva,
// which reads the file, lets the user edit it under dgvi_gen_comprueba_curvas, copies the chosen
// curve and writes the file back. Names and curves travel as two parallel arrays of equal length.
// Callbacks find the parametros_t in the dialog's extra data, except celda, which uses
// s_parametros.
static const char *texto(uint16_t n)
{
    const char *t = msg_texto(VIENTO_CATALOGO, n);
    return t != NULL ? t : "";
}

// Callback for arr_DestruirPunteros: the curves are held by pointer, so each is destroyed through
// here, and a NULL entry is skipped.
static void libera_curva(void *c)
{
    if (c != NULL) arr_Destruir((array_t *)c);
}

// Builds a new array that the caller must destroy or hand over. Its points satisfy
// dgvi_gen_comprueba_curvas: the first height is 0, heights rise strictly and pressures do not
// fall, up to 186 at height 300.
array_t *dgvi_gen_curva_defecto(void)
{
    static const double puntos[11][2] = {{0, 55},   {15, 75},   {20, 85},   {30, 95},   {40, 103}, {50, 108},
                                         {75, 121}, {100, 131}, {150, 149}, {200, 162}, {300, 186}};
    array_t *c = arr_Crear(11, elem_PUNTO2D, 0);
    for (uint32_t i = 0; i < 11; i++) arr_SetPunto2D(c, i, puntos[i][0], puntos[i][1]);
    return c;
}

/* ---------------------------------------------------------------- the check */

static int16_t aviso(const char *t)
{
    // Returns 0 so that a check can show its message and refuse in one statement.
    di_DlogError("%s", 0, t);
    return 0;
}

// Returns 1 when the whole library is acceptable and stops at the first problem with one message.
// Missing arrays, an empty library or arrays of different length are refused without a message to
// the user.
int16_t dgvi_gen_comprueba_curvas(array_t *nombres, array_t *curvas)
{
    ASERTO_PUNTERO(nombres);
    ASERTO_PUNTERO(curvas);
    if (nombres == NULL || curvas == NULL) return 0;
    const uint32_t n = arr_GetNumElementos(nombres);
    ASERTO(n == arr_GetNumElementos(curvas));
    if (n == 0 || n != arr_GetNumElementos(curvas)) return 0;
    char t[DI_TAM_TEXTO];
    for (uint32_t i = 0; i < n; i++) {
        const char *nombre = arr_GetCADENA(nombres, i);
        const array_t *c = (const array_t *)arr_GetPuntero(curvas, i);
        const uint32_t p = c != NULL ? arr_GetNumElementos(c) : 0;
        if (strlen(nombre) >= TAM_BUFFER - 1) return aviso(texto(103));
        if (p == 0) {
            snprintf(t, sizeof t, texto(102), nombre);
            return aviso(t);
        }
        double x0, y0;
        arr_GetPunto2D(c, 0, &x0, &y0);
        // Each curve must start exactly at height 0.
        if (x0 != 0.0) return aviso(texto(58));
        for (uint32_t j = 0; j < p; j++) {
            // The last point has no successor, so these stand in for one. They lie just under the
            // limits of 500 and 999, which lets the default curve's last point (300, 186) pass the
            // same comparisons as the others.
            double h, q, hs = 499.9999999, qs = 998.9999999;
            arr_GetPunto2D(c, j, &h, &q);
            if (j + 1 < p) arr_GetPunto2D(c, j + 1, &hs, &qs);
            // Signs and limits are tested on the point and its successor before their order, so a
            // point out of range is reported as such and not as a wrong sequence.
            if (h < 0.0 || q < 0.0 || hs < 0.0 || qs < 0.0) {
                snprintf(t, sizeof t, texto(59), nombre);
                return aviso(t);
            }
            if (q >= 999.0 || qs >= 999.0) {
                snprintf(t, sizeof t, texto(60), 0.0, 999.0, "kp/m2");
                return aviso(t);
            }
            if (h >= 500.0 || hs >= 500.0) {
                snprintf(t, sizeof t, texto(61), 0.0, 500.0, conv_texto_unidad(18));
                return aviso(t);
            }
            // Equal pressures are accepted: 121 followed by 121 passes, 121 followed by 120 does
            // not.
            if (qs < q) {
                snprintf(t, sizeof t, texto(62), nombre);
                return aviso(t);
            }
            // Two points at the same height are refused. Written as a negation, the test also
            // refuses a height that is not a number.
            if (!(hs > h)) {
                snprintf(t, sizeof t, texto(63), nombre);
                return aviso(t);
            }
        }
    }
    return 1;
}

/* ---------------------------------------------------------------- the file */

static BOOL lee(lectxt_t *l, array_t *nombres, array_t *curvas)
{
    // Reads the count of names, one name per line, the count of curves, and then for each curve
    // its number of points and one line with height and pressure per point. On FALSO the arrays
    // hold whatever was read so far, and the caller must discard them.
    uint32_t n = 0, n2 = 0;
    if (!l->ulong(&n)) return FALSO;
    l->fin_linea();
    for (uint32_t i = 0; i < n; i++) {
        std::string nombre;
        if (!l->linea(&nombre)) return FALSO;
        arr_AnyadirCADENA(nombres, nombre.c_str());
    }
    // The count is repeated before the curves and must agree with the first, otherwise names and
    // curves would no longer pair up by index.
    if (!l->ulong(&n2) || n2 != n) return FALSO;
    l->fin_linea();
    for (uint32_t i = 0; i < n; i++) {
        uint32_t m = 0;
        // The count is bounded by the size of l->inicio before it sizes the array, so a damaged
        // number cannot ask for an enormous allocation.
        if (!l->ulong(&m) || m > l->inicio.size()) return FALSO;
        l->fin_linea();
        array_t *c = arr_Crear(m, elem_PUNTO2D, 0);
        // The curve joins the list before its points are read. If one of them fails, the caller's
        // clean-up of the list frees this array too.
        arr_AnyadirPuntero(curvas, c);
        for (uint32_t k = 0; k < m; k++) {
            double h, q;
            if (!l->real(&h) || !l->real(&q)) return FALSO;
            l->fin_linea();
            arr_SetPunto2D(c, k, h, q);
        }
    }
    return CIERTO;
}

// The result says whether the file was there and could be loaded, not whether its contents were
// good: a damaged file gives CIERTO with *danado set and both lists empty. Both arrays are created
// on every path, so the caller must free them whatever the result. danado may be NULL.
BOOL dgvi_gen_lee_curvas(const char *ruta, array_t **nombres, array_t **curvas, BOOL *danado)
{
    ASERTO_PUNTERO(ruta);
    *nombres = arr_Crear(0, elem_CADENA, 0);
    *curvas = arr_Crear(0, elem_PUNTERO, 0);
    if (danado != NULL) *danado = FALSO;
    if (ruta == NULL || !vdir_existe_fichero(ruta)) return FALSO;
    lectxt_t l;
    if (!lectxt_carga(ruta, &l)) return FALSO;
    if (!lee(&l, *nombres, *curvas)) {
        // A partly read library is thrown away whole, since its names and curves may differ in
        // number.
        arr_Destruir(*nombres);
        arr_DestruirPunteros(*curvas, libera_curva);
        *nombres = arr_Crear(0, elem_CADENA, 0);
        *curvas = arr_Crear(0, elem_PUNTERO, 0);
        if (danado != NULL) *danado = CIERTO;
        char t[DI_TAM_TEXTO];
        snprintf(t, sizeof t, texto(101), ruta);
        aviso(t);
    }
    return CIERTO;
}

// Callback that writes one curve for arr_GrabarTxtPunteros.
static void graba_curva(FILE *f, void *c) { arr_GrabarTxtPunto2D((array_t *)c, f); }

// Replaces the whole file. Names go first and curves second because lee reads them in that order.
void dgvi_gen_graba_curvas(const char *ruta, const array_t *nombres, const array_t *curvas)
{
    ASERTO_PUNTERO(ruta);
    if (ruta == NULL || nombres == NULL || curvas == NULL) return;
    ASERTO(arr_GetNumElementos(nombres) == arr_GetNumElementos(curvas));
    vdir_crea_ruta(ruta, FALSO);
    FILE *f = lc_fopen(ruta, "w", MODULO_FUENTE, __LINE__);
    arr_GrabarTxtCADENA((array_t *)nombres, f);
    arr_GrabarTxtPunteros((array_t *)curvas, f, graba_curva);
    lc_fclose(f);
}

/* ---------------------------------------------------------------- the choice */

int16_t dgvi_gen_elige_curva(viento_t *viento)
{
    // Returns 1 when the user accepts the library dialog and 0 when it is cancelled; cancelling
    // leaves both viento and the library file as they were.
    ASERTO_PUNTERO(viento);
    if (viento == NULL) return 0;
    viento_general_t *g = &viento->viento_GENERAL;
    array_t *nombres = NULL, *curvas = NULL;
    BOOL danado = FALSO;
    const BOOL existe = dgvi_gen_lee_curvas(DGVI_GEN_BIBLIOTECA, &nombres, &curvas, &danado);
    // The default curve is offered only when there is no library file and the record has no curve
    // yet. If the user declines, the library dialog opens with empty lists.
    if (!existe && g->puntos_curva_presiones == NULL && di_DlogSiNo("%s", texto(64))) {
        arr_AnyadirCADENA(nombres, texto(65));
        arr_AnyadirPuntero(curvas, dgvi_gen_curva_defecto());
    }
    uint16_t actual = 0;
    // The lists go by address, so after this call they must be used and freed only through these
    // two variables.
    const int16_t r = dlg_GraficoFunciones(&nombres, &curvas, dgvi_gen_comprueba_curvas, &actual, texto(57),
                                           texto(66), texto(51), texto(52));
    // The index is tested as well because the accepted lists might not reach it; then neither the
    // record nor the file is touched.
    if (r != 0 && actual < arr_GetNumElementos(nombres)) {
        ASERTO_TEXTO(arr_GetNumElementos(nombres) == arr_GetNumElementos(curvas),
                     "num_curvas == arr_GetNumElementos(curvas)");
        // The record owns its name and its points, so the old ones are released before being
        // replaced. The new ones are duplicates because both library lists are destroyed at the
        // end of this function.
        if (g->nombre_curva_presiones != NULL) cad_libera(g->nombre_curva_presiones);
        if (g->puntos_curva_presiones != NULL) arr_Destruir(g->puntos_curva_presiones);
        g->nombre_curva_presiones = cad_duplica(arr_GetCADENA(nombres, actual));
        g->puntos_curva_presiones = arr_Copiar((const array_t *)arr_GetPuntero(curvas, actual));
        // The file is written at once, so library edits remain even if the wind dialog is
        // cancelled afterwards. After a damaged read the chosen curve still reaches the record but
        // nothing is written.
        if (!danado) dgvi_gen_graba_curvas(DGVI_GEN_BIBLIOTECA, nombres, curvas);
    }
    arr_Destruir(nombres);
    arr_DestruirPunteros(curvas, libera_curva);
    return r != 0 ? 1 : 0;
}

/* ---------------------------------------------------------------- the dialog */

enum {
    LST_PRESIONES = 27, IT_NOMBRE = 29, USR_GRAFICA = 30, IT_COEF_X = 35, IT_COEF_Y = 36, IT_AYUDA_COEF = 37,
    IT_FACTOR_X = 39, IT_FACTOR_Y = 40, IT_AYUDA_FACTOR = 41, IT_AYUDA = 42, IT_BIBLIOTECA = 43
};

static const uint16_t s_textos[] = {83, 84, 85, 86, 87, 88, 10, 80};

// Lives on the stack of dgvi_gen_dialogo for the length of the run; the dialog's extra data and
// s_parametros both point to that one instance.
typedef struct {
    obra_t *obra;
    viento_t viento;   // its curve name and points are the dialog's own copies
    planta_t *planta;  // NULL without floors
} parametros_t;

static parametros_t *s_parametros = NULL;   // the running dialog's, for its list

// Supplies the text of one list cell, height in column 0 and pressure in column 1. It receives no
// dialog, hence s_parametros. The text sits in a static buffer that the next call overwrites, and
// a row beyond the curve gives an empty text.
static void *celda(int16_t id, int16_t lin, int16_t col)
{
    static char t[64];
    t[0] = '\0';
    ASERTO_TEXTO(id == LST_PRESIONES, "id == LST_PRESIONES");
    const array_t *c = s_parametros != NULL ? s_parametros->viento.viento_GENERAL.puntos_curva_presiones : NULL;
    if (c == NULL || lin < 0 || (uint32_t)lin >= arr_GetNumElementos(c)) return t;
    double h, q;
    arr_GetPunto2D(c, (uint32_t)lin, &h, &q);
    if (col == 0) snprintf(t, sizeof t, "%.2f", h);
    else if (col == 1) snprintf(t, sizeof t, "%.2f", q);
    else ERROR_INTERNO();
    return t;
}

// Gives the graph a fresh copy of the points on each call, or an empty array without a curve, so
// the dialog's own array is never handed out.
static int16_t datos_grafica(qdlog dlg, qitem it, array_t **puntos, int16_t *selec)
{
    ASERTO_TEXTO(it != NULL && it->id == USR_GRAFICA, "it->id == USR_GRAFICA");
    const parametros_t *p = dlg != NULL ? (const parametros_t *)dlg_GetDatosExtraDlog(dlg) : NULL;
    const array_t *c = p != NULL ? p->viento.viento_GENERAL.puntos_curva_presiones : NULL;
    *puntos = c != NULL ? arr_Copiar(c) : arr_Crear(0, elem_PUNTO2D, 0);
    *selec = -1;
    return 1;
}

// Brings list, graph and name into line with the working copy. It must be called after each change
// of the curve, because the number of list rows is set here from the number of points.
static void muestra_curva(qdlog dlg, parametros_t *p)
{
    const viento_general_t *g = &p->viento.viento_GENERAL;
    const BOOL hay = g->puntos_curva_presiones != NULL;
    qitem lista = dlg_GetItem(dlg, LST_PRESIONES), grafica = dlg_GetItem(dlg, USR_GRAFICA);
    if (hay) {
        li_DefineLineas(lista, (int16_t)arr_GetNumElementos(g->puntos_curva_presiones), celda, NULL);
        dlg_MuestraItem(dlg, lista);
        dlg_MuestraItem(dlg, grafica);
        dlg_RedibujaItem(dlg, grafica);
    } else {
        dlg_OcultaItem(dlg, lista);
        dlg_OcultaItem(dlg, grafica);
    }
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_NOMBRE), g->nombre_curva_presiones != NULL ? g->nombre_curva_presiones : "");
}

// Returns 1 and stores the number when the entry reads within min to max. Otherwise *valor keeps
// its previous content, a message shows the limits and the focus returns to the entry.
int16_t dgvi_gen_lee_valor(qdlog dlg, qitem it, double min, double max, double *valor)
{
    ASERTO_PUNTERO(valor);
    if (it == NULL || valor == NULL) return 0;
    double v = 0.0;
    if (h_LeeValorItem(it, min, max, &v)) {
        *valor = v;
        return 1;
    }
    const char *t = msg_texto(MSG_CATALOGO_ENTORNO, 2167);
    char s[DI_TAM_TEXTO];
    // The catalogue text serves as the format and has to take two reals and a string, in that
    // order. With the fallback, limits 0.5 and 5 show as 0.50 5.00.
    snprintf(s, sizeof s, t != NULL ? t : "%.2f %.2f %s", min, max, "");
    di_DlogInfo("%s", s);
    dlg_SetFoco(dlg, it, 0);
    return 0;
}

static int16_t item_general(qdlog dlg, qitem it, qevt)
{
    parametros_t *p = dlg != NULL ? (parametros_t *)dlg_GetDatosExtraDlog(dlg) : NULL;
    if (p == NULL || it == NULL) return 0;
    viento_general_t *g = &p->viento.viento_GENERAL;
    // Shared items are dealt with first, so the switch below sees only this dialog's own ids.
    if (dgnormv_es_comun(dlg_GetIdItem(it))) {
        dgnormv_func_item(dlg, it, p->obra, &p->viento, p->planta);
        return 0;
    }
    switch (dlg_GetIdItem(it)) {
    // Coefficients go from 0.5 to 5, whereas the factors below may not fall under 1. A rejected
    // entry leaves the field in g unchanged.
    case IT_COEF_X: dgvi_gen_lee_valor(dlg, it, 0.5, 5.0, &g->coef_x); break;
    case IT_COEF_Y: dgvi_gen_lee_valor(dlg, it, 0.5, 5.0, &g->coef_y); break;
    case IT_FACTOR_X: dgvi_gen_lee_valor(dlg, it, 1.0, 5.0, &g->factor_x); break;
    case IT_FACTOR_Y: dgvi_gen_lee_valor(dlg, it, 1.0, 5.0, &g->factor_y); break;
    case IT_AYUDA_COEF: di_DlogInfo("%s", texto(68)); break;
    case IT_AYUDA_FACTOR: di_DlogInfo("%s", texto(69)); break;
    case IT_AYUDA: di_DlogInfo("%s", texto(67)); break;
    case IT_BIBLIOTECA:
        if (dgvi_gen_elige_curva(&p->viento)) {
            muestra_curva(dlg, p);
            qitem lista = dlg_GetItem(dlg, LST_PRESIONES);
            // The new curve may have fewer points than the old one, so the current cell goes back
            // to the first row. Without a curve the list is hidden and has no cell to select.
            if (dlg_ItemVisible(lista)) li_SetCeldaActual(lista, 0, 0);
        } else {
            muestra_curva(dlg, p);
        }
        break;
    default: break;
    }
    return 0;
}

// Returns 1 to let the dialog close. Cancelling always passes; accepting must first satisfy the
// shared check and then have a curve, which dgvi_gen_dialogo relies on when it hands the record to
// the job.
int16_t dgvi_gen_comprueba_fin(qdlog dlg, int16_t resultado)
{
    if (resultado <= 0) return 1;
    const parametros_t *p = dlg != NULL ? (const parametros_t *)dlg_GetDatosExtraDlog(dlg) : NULL;
    if (p == NULL) return 1;
    if (!dgnormv_comprueba_fin(dlg, resultado, &p->viento, &p->obra->viento, p->planta, p->obra->planta,
                               p->obra->numPlantas))
        return 0;
    if (p->viento.viento_GENERAL.puntos_curva_presiones == NULL) {
        di_DlogInfo("%s", texto(71));
        return 0;
    }
    return 1;
}

int16_t dgvi_gen_dialogo(obra_t *obra)
{
    ASERTO_PUNTERO(obra);
    if (obra == NULL) return 0;
    // These texts stay pushed until msg_fin_textos at the end, so the code between must not return
    // early.
    msg_inic_textos(VIENTO_CATALOGO, (uint16_t)(sizeof s_textos / sizeof s_textos[0]), s_textos);
    dgnormv_copia_t copia;
    dgnormv_copia(obra, &copia);
    // This is a plain structure copy, so the name and points pointers in p.viento are replaced
    // just below with duplicates or NULL. p.planta, in contrast, is the same array as
    // copia.planta, and width edits therefore reach copia directly.
    parametros_t p = {obra, copia.viento, copia.planta};
    viento_general_t *g = &p.viento.viento_GENERAL;
    const viento_general_t *og = &obra->viento.viento_GENERAL;
    if (og->puntos_curva_presiones != NULL) {
        ASERTO_PUNTERO(obra->viento.viento_GENERAL.nombre_curva_presiones);
        g->nombre_curva_presiones = cad_duplica(og->nombre_curva_presiones != NULL ? og->nombre_curva_presiones : "");
        g->puntos_curva_presiones = arr_Copiar(og->puntos_curva_presiones);
    } else {
        ASERTO_TEXTO(og->nombre_curva_presiones == NULL, "obra->viento.viento_GENERAL.nombre_curva_presiones == NULL");
        g->nombre_curva_presiones = NULL;
        g->puntos_curva_presiones = NULL;
    }
    int16_t r = 0;
    qdlog dlg = res_LeeDialogo(VIENTO_RECURSOS, DGVI_GEN_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg != NULL) {
        // Set before muestra_curva, which registers celda as the source of the list's cells.
        s_parametros = &p;
        dlg_SetDatosExtraDlog(dlg, &p);
        // Only items without a function receive item_general; one that already has its own keeps
        // it.
        for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente)
            if (it->func == NULL) dlg_SetFuncItem(it, item_general);
        gr_DefineGrafico(dlg, dlg_GetItem(dlg, USR_GRAFICA), texto(51), texto(52), datos_grafica);
        dlg_GetItem(dlg, LST_PRESIONES)->color = 1;
        muestra_curva(dlg, &p);
        h_SetValorItem(dlg, dlg_GetItem(dlg, IT_COEF_X), g->coef_x, 2);
        h_SetValorItem(dlg, dlg_GetItem(dlg, IT_COEF_Y), g->coef_y, 2);
        h_SetValorItem(dlg, dlg_GetItem(dlg, IT_FACTOR_X), g->factor_x, 2);
        h_SetValorItem(dlg, dlg_GetItem(dlg, IT_FACTOR_Y), g->factor_y, 2);
        dgnormv_inic_items(dlg, obra->numPlantas, p.planta, &p.viento);
        r = dlg_EjecutaDlogFunc(dlg, dgvi_gen_comprueba_fin);
        // p is a local variable, so the dialog's link to it is cut before the dialog is released,
        // and s_parametros is cleared after.
        dlg_SetDatosExtraDlog(dlg, NULL);
        dlg_LiberaDlog(dlg);
        s_parametros = NULL;
    }
    // On acceptance the job's old name and points are freed and the duplicates in p.viento pass
    // through copia to the job, which owns them from then on. They must not be freed here as well.
    if (r > 0) {
        ASERTO_PUNTERO(p.viento.viento_GENERAL.nombre_curva_presiones);
        ASERTO_PUNTERO(p.viento.viento_GENERAL.puntos_curva_presiones);
        viento_general_t *jg = &obra->viento.viento_GENERAL;
        if (jg->nombre_curva_presiones != NULL) cad_libera(jg->nombre_curva_presiones);
        if (jg->puntos_curva_presiones != NULL) arr_Destruir(jg->puntos_curva_presiones);
        jg->nombre_curva_presiones = NULL;
        jg->puntos_curva_presiones = NULL;
        copia.viento = p.viento;
    } else {
        // Cancelled: the duplicates belong to nobody else and are freed, while the job keeps its
        // own curve.
        if (g->nombre_curva_presiones != NULL) cad_libera(g->nombre_curva_presiones);
        if (g->puntos_curva_presiones != NULL) arr_Destruir(g->puntos_curva_presiones);
    }
    // Must come after copia.viento has been updated, since this call does the copying into the
    // job. It also frees the floor copies, so p.planta is not valid afterwards.
    dgnormv_termina(obra, &copia, r > 0);
    msg_fin_textos();
    return r > 0 ? 1 : 0;
}
