// dpr.cpp - the prestressed beam families dialog (dpr.h).
#define MODULO_FUENTE "dpr (UNIDIR)"

#include "dpr.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "bucledlg.h"
#include "convers.h"
#include "datmater.h"
#include "dlginfo.h"
#include "herram.h"
#include "listaitm.h"
#include "menures.h"
#include "popupitm.h"
#include "recurgen.h"
#include "utildlg.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkstr.h"

#define IT_ROTURA 7
#define IT_LIMITE 8
#define IT_ACERO 9
#define IT_DIAMETRO 10
#define IT_SEPARACION 11
#define IT_FAMILIAS 19
#define IT_TIPOS 20
#define IT_COEFICIENTE 23
#define IT_HORMIGON 24
#define IT_UNIDAD_1 25
#define IT_UNIDAD_2 26
#define IT_INFO 27

// The edits go to this copy, which owns its names and arrays, so the caller's options stay
// untouched until dpr_edita_familias sees an accepted dialog and copies it back.
static pretensadas_t s_trabajo;
// Tells dpr_termina whether the copy holds something to release, so calling it twice, or before
// the first dpr_prepara, frees nothing.
static BOOL s_preparado = FALSO;
// Index into s_trabajo.familia. It stays 0 when there are no families, so go through familia(),
// which then gives NULL.
static int16_t s_familia = 0;
// Index within the types of the selected family, meaningless for another one, which is why
// changing family sets it back to 0.
static int16_t s_tipo = 0;

/* ---------------------------------------------------------------- copies */

static void libera_familia(familia_pretensada_t *f)
{
    // The type names go before the array that holds their pointers. Clearing the pointers and the
    // count afterwards lets the same structure be released again or refilled.
    if (f->nombre != NULL) cad_libera(f->nombre);
    for (uint16_t t = 0; f->tipo != NULL && t < f->num_tipos; t++)
        if (f->tipo[t].nombre != NULL) cad_libera(f->tipo[t].nombre);
    if (f->tipo != NULL) mem_free(f->tipo);
    f->nombre = NULL;
    f->tipo = NULL;
    f->num_tipos = 0;
}

// f's copy into d; a count without its array, or an array for no element,
// is a family without types.
static void copia_familia(familia_pretensada_t *d, const familia_pretensada_t *f)
{
    *d = *f;
    // The structure assignment above copied f's pointers too. They are replaced at once, so that d
    // and f never own the same block, even on the early return below. A missing name becomes an
    // empty string.
    d->nombre = cad_duplica(f->nombre != NULL ? f->nombre : "");
    d->tipo = NULL;
    d->num_tipos = 0;
    if ((f->num_tipos == 0) != (f->tipo == NULL)) {
        ERROR_INTERNO();
        return;
    }
    if (f->num_tipos == 0) return;
    d->tipo = (tipo_pretensada_t *)mem_calloc(f->num_tipos, sizeof *d->tipo);
    d->num_tipos = f->num_tipos;
    for (uint16_t t = 0; t < f->num_tipos; t++) {
        // The plain fields come across by assignment, and then the borrowed name pointer is
        // overwritten with a duplicate of its own.
        d->tipo[t] = f->tipo[t];
        d->tipo[t].nombre = cad_duplica(f->tipo[t].nombre != NULL ? f->tipo[t].nombre : "");
    }
}

// Releases only the families. The steel data, spacing and coefficient in p keep their values.
void dpr_libera_familias(pretensadas_t *p)
{
    if (p == NULL) return;
    for (uint16_t i = 0; p->familia != NULL && i < p->num_familias; i++) libera_familia(&p->familia[i]);
    if (p->familia != NULL) mem_free(p->familia);
    p->familia = NULL;
    p->num_familias = 0;
}

// Makes a deep copy. What d held before is overwritten without being released, so a filled
// destination must go through dpr_libera_familias first, as dpr_edita_familias does on acceptance.
void dpr_copia_pretensadas(pretensadas_t *d, const pretensadas_t *o)
{
    ASERTO(d != NULL && o != NULL);
    if (d == NULL || o == NULL) return;
    *d = *o;
    d->familia = NULL;
    d->num_familias = 0;
    // The count and the pointer must agree: both empty or both set. If they don't, d keeps the
    // plain fields and ends with no families.
    if ((o->num_familias == 0) != (o->familia == NULL)) {
        ERROR_INTERNO();
        return;
    }
    if (o->num_familias == 0) return;
    d->familia = (familia_pretensada_t *)mem_calloc(o->num_familias, sizeof *d->familia);
    d->num_familias = o->num_familias;
    for (uint16_t i = 0; i < o->num_familias; i++) copia_familia(&d->familia[i], &o->familia[i]);
}

/* ---------------------------------------------------------------- the working copy */

void dpr_prepara(const pretensadas_t *origen)
{
    // Releases any earlier copy before the memset wipes its pointers; in the other order those
    // blocks would be lost.
    dpr_termina();
    memset(&s_trabajo, 0, sizeof s_trabajo);
    if (origen != NULL) dpr_copia_pretensadas(&s_trabajo, origen);
    s_preparado = CIERTO;
    s_familia = 0;
    s_tipo = 0;
}

void dpr_termina(void)
{
    if (s_preparado) dpr_libera_familias(&s_trabajo);
    s_preparado = FALSO;
    s_familia = s_tipo = 0;
}

// The families reached through this pointer can be reallocated by dpr_boton and are released by
// dpr_termina, so don't keep pointers to them across those calls.
pretensadas_t *dpr_trabajo(void) { return &s_trabajo; }
int16_t dpr_familia_actual(void) { return s_familia; }

// An index out of range leaves the family as it was, but the type selection returns to the first
// in either case.
void dpr_elige_familia(int16_t f)
{
    if (f >= 0 && f < s_trabajo.num_familias) s_familia = f;
    s_tipo = 0;
}

// Bounds check shared by the cell functions and the buttons: a negative index, one past the end or
// an empty array gives NULL, which they treat as nothing to do.
static familia_pretensada_t *familia(int16_t f)
{
    if (f < 0 || f >= s_trabajo.num_familias || s_trabajo.familia == NULL) return NULL;
    return &s_trabajo.familia[f];
}

// Gives 0 when the family or its concrete can't be found. With 0, dpr_cambia_celda_tipo accepts no
// strength at all, since no value is both above and at most the same limit.
static double fck_de(const familia_pretensada_t *f)
{
    if (f == NULL || f->indHorm >= DatMater.numHorms || DatMater.hormigon == NULL) return 0;
    return DatMater.hormigon[f->indHorm].fck;
}

static double redondea(double v, double paso) { return std::round(v / paso) * paso; }

// A number typed into a cell: the whole text must read as one.
static BOOL numero(const char *t, double *v)
{
    // The %c catches anything after the number except blanks: "12 " converts one item and passes,
    // "12a" converts two and fails, and an empty text converts none. The isfinite test turns away
    // "inf" and "nan", which sscanf can read.
    char resto = 0;
    return t != NULL && sscanf(t, "%lf %c", v, &resto) == 1 && std::isfinite(*v);
}

void dpr_celda_familia(int16_t lin, int16_t col, char *buf, size_t tam)
{
    const familia_pretensada_t *f = familia(lin);
    if (buf == NULL || tam == 0) return;
    buf[0] = '\0';
    if (f == NULL) return;
    switch (col) {
    case 0: snprintf(buf, tam, "%s", f->nombre != NULL ? f->nombre : ""); break;
    // Stored in metres and shown in millimetres, so 0.3 reads "300". dpr_cambia_celda_familia
    // divides by the same 1000.
    case 1: snprintf(buf, tam, "%.0f", f->alma * 1000); break;
    case 2: snprintf(buf, tam, "%.0f", f->canto_tacon * 1000); break;
    case 3: snprintf(buf, tam, "%.0f", f->descuelgue * 1000); break;
    case 4: snprintf(buf, tam, "%.0f", f->sep_bovedillas * 1000); break;
    case 5:
        // The concrete's name is display only: dpr_cambia_celda_familia refuses column 5.
        snprintf(buf, tam, "%s", f->indHorm < DatMater.numHorms && DatMater.hormigon != NULL &&
                                         DatMater.hormigon[f->indHorm].nombre != NULL
                                     ? DatMater.hormigon[f->indHorm].nombre
                                     : "");
        break;
    default: ERROR_INTERNO(); break;
    }
}

// Returns FALSO and leaves the stored value alone when the cell doesn't exist, the text isn't a
// number or the value is out of range.
BOOL dpr_cambia_celda_familia(int16_t lin, int16_t col, const char *texto)
{
    familia_pretensada_t *f = familia(lin);
    if (f == NULL || texto == NULL) return FALSO;
    if (col == 0) {
        // Duplicated before the old name is released, so the text is still readable even if it
        // points at that name.
        char *nuevo = cad_duplica(texto);
        if (f->nombre != NULL) cad_libera(f->nombre);
        f->nombre = nuevo;
        return CIERTO;
    }
    double v = 0;
    if (col < 1 || col > 4 || !numero(texto, &v)) return FALSO;
    // Rounding comes before the range test, so the test sees what will be stored: 0.04 becomes 0
    // and is refused for the web, and 999.96 becomes 1000 and is refused everywhere.
    v = redondea(v, 0.1);
    // The web and the heel need some size; the downstand and the block
    // spacing may be 0.
    const BOOL dentro = col <= 2 ? v > 0 && v < 1000 : v >= 0 && v < 1000;
    if (!dentro) return FALSO;
    // Indexed directly by column. Slot 0 is a filler, as the name column has already returned.
    double *campo[5] = {NULL, &f->alma, &f->canto_tacon, &f->descuelgue, &f->sep_bovedillas};
    *campo[col] = v / 1000;
    return CIERTO;
}

// The row is looked up in the selected family, so the types list must be refilled whenever
// s_familia changes; pon_listas does it.
void dpr_celda_tipo(int16_t lin, int16_t col, char *buf, size_t tam)
{
    const familia_pretensada_t *f = familia(s_familia);
    if (buf == NULL || tam == 0) return;
    buf[0] = '\0';
    if (f == NULL || lin < 0 || lin >= f->num_tipos || f->tipo == NULL) return;
    const tipo_pretensada_t *t = &f->tipo[lin];
    switch (col) {
    case 0: snprintf(buf, tam, "%s", t->nombre != NULL ? t->nombre : ""); break;
    case 1: snprintf(buf, tam, "%.0f", t->area_activa_mm2); break;
    // The stored strength is multiplied by 10 before conversion to the display unit; the edit
    // converts back and divides by 10.
    case 2: snprintf(buf, tam, "%.0f", conv_convierte(1, 5, t->fck_destesar * 10)); break;
    case 3: snprintf(buf, tam, "%u", (unsigned)t->num_min_bovedillas); break;
    default: ERROR_INTERNO(); break;
    }
}

BOOL dpr_cambia_celda_tipo(int16_t lin, int16_t col, const char *texto)
{
    familia_pretensada_t *f = familia(s_familia);
    if (f == NULL || texto == NULL || lin < 0 || lin >= f->num_tipos || f->tipo == NULL) return FALSO;
    tipo_pretensada_t *t = &f->tipo[lin];
    if (col == 0) {
        char *nuevo = cad_duplica(texto);
        if (t->nombre != NULL) cad_libera(t->nombre);
        t->nombre = nuevo;
        return CIERTO;
    }
    double v = 0;
    if (!numero(texto, &v)) return FALSO;
    switch (col) {
    case 1:
        v = redondea(v, 0.1);
        if (v <= 0 || v >= 5000) return FALSO;
        t->area_activa_mm2 = v;
        return CIERTO;
    case 2: {
        // Back to the stored unit first, so that the rounding and the limits below work on the
        // same scale as fck.
        v = redondea(conv_convierte(0, 5, v) / 10, 0.1);
        const double fck = fck_de(f);
        // The lower limit is excluded and the upper one included. With fck 250, 75 is refused,
        // while 75.1 and 250 pass. The 1e-9 absorbs the binary error of values rounded to tenths.
        if (!(v > 0.3 * fck + 1e-9 && v <= fck + 1e-9)) return FALSO;
        t->fck_destesar = v;
        return CIERTO;
    }
    case 3:
        if (v < 0 || v >= 6) return FALSO;
        // The fraction is dropped, so the accepted range of 0 up to but not including 6 stores 0
        // to 5; 5.9 gives 5.
        t->num_min_bovedillas = (uint16_t)v;
        return CIERTO;
    default: return FALSO;
    }
}

/* ---------------------------------------------------------------- the buttons */

static void anyade_familia(const familia_pretensada_t *modelo)
{
    // One more family would wrap the 16-bit count to 0, so the full array is left as it is.
    ASERTO(s_trabajo.num_familias < UINT16_MAX);
    if (s_trabajo.num_familias == UINT16_MAX) return;
    familia_pretensada_t *n = (familia_pretensada_t *)mem_calloc(s_trabajo.num_familias + 1u, sizeof *n);
    // The structures move with their pointers, so ownership of names and types passes to the new
    // array. Only the old array is freed below; calling libera_familia on its entries would
    // destroy the moved data.
    for (uint16_t i = 0; i < s_trabajo.num_familias; i++) n[i] = s_trabajo.familia[i];
    if (modelo != NULL) {
        copia_familia(&n[s_trabajo.num_familias], modelo);
    } else {
        familia_pretensada_t &f = n[s_trabajo.num_familias];
        f.nombre = cad_duplica("XXXXXX");
        f.alma = 0.3;
        f.canto_tacon = 0.2;
    }
    if (s_trabajo.familia != NULL) mem_free(s_trabajo.familia);
    s_trabajo.familia = n;
    s_trabajo.num_familias++;
}

static void borra_familia(int16_t i)
{
    if (familia(i) == NULL) return;
    libera_familia(&s_trabajo.familia[i]);
    // Closes the gap by moving structures down: deleting 1 of 3 puts family 2 in slot 1. The last
    // slot keeps a stale duplicate of the pointers, which the reduced count puts out of reach.
    for (uint16_t k = (uint16_t)i; k + 1u < s_trabajo.num_familias; k++) s_trabajo.familia[k] = s_trabajo.familia[k + 1];
    if (--s_trabajo.num_familias == 0) {
        // An empty list must have a NULL array, because dpr_copia_pretensadas reports a zero count
        // with a pointer as an internal error.
        mem_free(s_trabajo.familia);
        s_trabajo.familia = NULL;
    }
}

static void anyade_tipo(familia_pretensada_t *f, const tipo_pretensada_t *modelo)
{
    if (f == NULL || f->num_tipos == UINT16_MAX) return;
    tipo_pretensada_t *n = (tipo_pretensada_t *)mem_calloc(f->num_tipos + 1u, sizeof *n);
    // As with families, the names change owner with the move and only the old array is freed.
    for (uint16_t i = 0; i < f->num_tipos; i++) n[i] = f->tipo[i];
    tipo_pretensada_t &t = n[f->num_tipos];
    if (modelo != NULL) {
        t = *modelo;
        t.nombre = cad_duplica(modelo->nombre != NULL ? modelo->nombre : "");
    } else {
        t.nombre = cad_duplica("XXXX");
        t.area_activa_mm2 = 18 * M_PI;
        // Falls inside the range dpr_cambia_celda_tipo accepts, over 0.3 and up to 1 times fck:
        // with fck 250 it starts at 175.
        t.fck_destesar = 0.7 * fck_de(f);
        t.num_min_bovedillas = 0;
    }
    if (f->tipo != NULL) mem_free(f->tipo);
    f->tipo = n;
    f->num_tipos++;
}

static void borra_tipo(familia_pretensada_t *f, int16_t i)
{
    if (f == NULL || i < 0 || i >= f->num_tipos || f->tipo == NULL) return;
    if (f->tipo[i].nombre != NULL) cad_libera(f->tipo[i].nombre);
    for (uint16_t k = (uint16_t)i; k + 1u < f->num_tipos; k++) f->tipo[k] = f->tipo[k + 1];
    if (--f->num_tipos == 0) {
        // Keeps count and pointer in step, as copia_familia requires.
        mem_free(f->tipo);
        f->tipo = NULL;
    }
}

void dpr_boton(int16_t id)
{
    familia_pretensada_t *f = familia(s_familia);
    switch (id) {
    case 13: anyade_familia(NULL); break;
    case 14: borra_familia(s_familia); break;
    case 15:
        if (f != NULL) {
            // A shallow copy that borrows the name and the types. They stay valid because
            // anyade_familia relocates the structures without freeing what they point to, and
            // copia_familia duplicates them for the new entry.
            const familia_pretensada_t modelo = *f;   // the array moves
            anyade_familia(&modelo);
        }
        break;
    case 16: anyade_tipo(f, NULL); break;
    case 17: borra_tipo(f, s_tipo); break;
    case 18:
        if (f != NULL && s_tipo >= 0 && s_tipo < f->num_tipos) {
            const tipo_pretensada_t modelo = f->tipo[s_tipo];
            anyade_tipo(f, &modelo);
        }
        break;
    default: ERROR_INTERNO(); return;
    }
    // Buttons 13 to 15 change the family array, so the selection goes back to the first family; 16
    // to 18 keep the family and reset only the type.
    if (id <= 15) s_familia = 0;
    s_tipo = 0;
}

int16_t dpr_comprueba(void)
{
    if (s_trabajo.num_familias == 0) {
        di_DlogError("#935#", 0);
        return 0;
    }
    // Stops at the first family without types, naming it in the message, so several such families
    // are reported one attempt at a time.
    for (uint16_t i = 0; i < s_trabajo.num_familias; i++) {
        const familia_pretensada_t *f = &s_trabajo.familia[i];
        if (f->num_tipos == 0) {
            di_DlogError("#742#", 0, f->nombre != NULL ? f->nombre : "");
            return 0;
        }
    }
    return 1;
}

/* ---------------------------------------------------------------- the dialog */

static char s_celda[64];

// Both lists get their text in the one s_celda buffer. Each call overwrites the last, and longer
// names are cut to 63 characters.
static void *dato_familia(int16_t, int16_t lin, int16_t col)
{
    dpr_celda_familia(lin, col, s_celda, sizeof s_celda);
    return s_celda;
}

static void cambio_familia(int16_t, int16_t lin, int16_t col, void *dato)
{
    (void)dpr_cambia_celda_familia(lin, col, (const char *)dato);
}

static void *dato_tipo(int16_t, int16_t lin, int16_t col)
{
    dpr_celda_tipo(lin, col, s_celda, sizeof s_celda);
    return s_celda;
}

static void cambio_tipo(int16_t, int16_t lin, int16_t col, void *dato) { (void)dpr_cambia_celda_tipo(lin, col, (const char *)dato); }

// Must run after any change in the number of rows or in the selected family, since the lists are
// given their row counts here. Copying and deleting appear only when there is something to act on,
// and adding a type needs a family.
static void pon_listas(qdlog dlg)
{
    li_DefineLineas(dlg_GetItem(dlg, IT_FAMILIAS), (int16_t)s_trabajo.num_familias, dato_familia, cambio_familia);
    const familia_pretensada_t *f = familia(s_familia);
    const BOOL hay = f != NULL;
    li_DefineLineas(dlg_GetItem(dlg, IT_TIPOS), (int16_t)(hay ? f->num_tipos : 0), dato_tipo, cambio_tipo);
    dlg_MuestraItems(dlg, 14, 16, hay);
    dlg_MuestraItems(dlg, 17, 18, hay && f->num_tipos > 0);
    dlg_MuestraItems(dlg, IT_TIPOS, IT_TIPOS, hay);
}

static void pon_valores(qdlog dlg)
{
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_ROTURA), conv_convierte(1, 29, s_trabajo.tension_rotura * 10), 0);
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_LIMITE), conv_convierte(1, 29, s_trabajo.limite_elastico * 10), 0);
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_SEPARACION), s_trabajo.sep_max_estribos * 100, 0);
    h_SetValorItem(dlg, dlg_GetItem(dlg, IT_COEFICIENTE), s_trabajo.coef_seguridad, 2);
}

// Fills both popups, because the diameters offered belong to the series of the selected steel. An
// empty list still gets one blank option, so the menu is never created with zero entries.
static void llena_aceros(qdlog dlg)
{
    const int16_t n = (int16_t)(DatMater.numAceros > 0 ? DatMater.numAceros : 1);
    qmenu m = mnu_CreaMenu(n);
    for (int16_t i = 0; i < n; i++)
        mnu_SetOpcion(m, i, DatMater.numAceros > 0 && DatMater.acero[i].nombre != NULL ? DatMater.acero[i].nombre : "", 1);
    mnu_IniciaMenu(m, 8, 4, 0);
    pop_AsignaMenu(dlg, dlg_GetItem(dlg, IT_ACERO), m);
    pop_SetSeleccion(dlg, IT_ACERO, (int16_t)(s_trabajo.indAceroEstr < DatMater.numAceros ? s_trabajo.indAceroEstr : 0));
    const serie_diametros_t *serie = NULL;
    if (s_trabajo.indAceroEstr < DatMater.numAceros && DatMater.acero[s_trabajo.indAceroEstr].serie < DatMater.numSeries)
        serie = &DatMater.serie[DatMater.acero[s_trabajo.indAceroEstr].serie];
    const int16_t nd = (int16_t)(serie != NULL && serie->numDiams > 0 ? serie->numDiams : 1);
    qmenu md = mnu_CreaMenu(nd);
    for (int16_t i = 0; i < nd; i++)
        mnu_SetOpcion(md, i, serie != NULL && serie->numDiams > 0 && serie->diam[i].nombre != NULL ? serie->diam[i].nombre : "", 1);
    mnu_IniciaMenu(md, 8, 4, 0);
    pop_AsignaMenu(dlg, dlg_GetItem(dlg, IT_DIAMETRO), md);
    pop_SetSeleccion(dlg, IT_DIAMETRO, (int16_t)(s_trabajo.indDiamMinEstr < nd ? s_trabajo.indDiamMinEstr : 0));
}

// A value typed into one of the steel fields, within its range.
static void lee_campo(qdlog dlg, qitem it, int16_t id)
{
    double v = 0;
    // The wide bounds only ask for a readable number. The real limits are checked below, after
    // conversion to the stored unit.
    if (h_LeeValorItem(it, -1e12, 1e12, &v)) {
        switch (id) {
        case IT_ROTURA:
        case IT_LIMITE: {
            const double k = conv_convierte(0, 29, v) / 10;
            const double lo = id == IT_ROTURA ? 10000.0 : 5000.0;
            // Rupture stress must lie between 10000 and 25000 and the elastic limit between 5000
            // and 25000, ends included, in the stored unit whatever the display uses.
            if (k >= lo && k <= 25000.0) (id == IT_ROTURA ? s_trabajo.tension_rotura : s_trabajo.limite_elastico) = k;
            break;
        }
        case IT_SEPARACION:
            // Typed in centimetres and stored in metres, rounded to the millimetre: 22.54 becomes
            // 22.5 and is kept as 0.225.
            if (v >= 10.0 && v <= 35.0) s_trabajo.sep_max_estribos = redondea(v, 0.1) / 100;
            break;
        case IT_COEFICIENTE:
            if (v >= 1.0 && v <= 1.15) s_trabajo.coef_seguridad = redondea(v, 0.01);
            break;
        default: break;
        }
    }
    // Rewrites the fields from the working copy, so a refused entry gives way to the value still
    // in force.
    pon_valores(dlg);
}

static int16_t item(qdlog dlg, qitem it, qevt)
{
    const int16_t id = dlg_GetIdItem(it);
    switch (id) {
    case IT_ROTURA:
    case IT_LIMITE:
    case IT_SEPARACION:
    case IT_COEFICIENTE: lee_campo(dlg, it, id); break;
    case IT_ACERO: {
        const int16_t s = pop_GetSeleccion(dlg, IT_ACERO);
        if (s >= 0) s_trabajo.indAceroEstr = (uint16_t)s;
        // A different steel can bring another diameter series, so the popups are rebuilt.
        llena_aceros(dlg);
        break;
    }
    case IT_DIAMETRO: {
        const int16_t s = pop_GetSeleccion(dlg, IT_DIAMETRO);
        if (s >= 0) s_trabajo.indDiamMinEstr = (uint16_t)s;
        break;
    }
    case IT_FAMILIAS: {
        const int16_t lin = h_LineaEdListaItem(it);
        // Staying in the same family skips the refill and keeps the selected type.
        if (lin >= 0 && lin != s_familia) {
            dpr_elige_familia(lin);
            pon_listas(dlg);
        }
        break;
    }
    case IT_TIPOS: {
        const int16_t lin = h_LineaEdListaItem(it);
        if (lin >= 0) s_tipo = lin;
        break;
    }
    case IT_INFO: dip_muestra_informacion(); break;
    default:
        if (id >= 13 && id <= 18) {
            dpr_boton(id);
            pon_listas(dlg);
        }
        break;
    }
    return 1;
}

// Any result other than 1 passes unchecked, so cancelling works even with an incomplete list;
// result 1 must satisfy dpr_comprueba.
static int16_t al_cerrar(qdlog, int16_t resultado) { return resultado != 1 ? 1 : dpr_comprueba(); }

int16_t dpr_edita_familias(int32_t norma, opcVigas_t *opcVigas)
{
    ASERTO_PUNTERO(opcVigas);
    if (opcVigas == NULL) return 0;
    dpr_prepara(&opcVigas->pretensadas);
    qdlog dlg = res_LeeDialogo(DPR_RECURSOS, DPR_DIALOGO, -2);
    ASERTO_TEXTO(dlg != NULL, "dlg != NULL");
    if (dlg == NULL) {
        dpr_termina();
        return 0;
    }
    for (qitem it = dlg->primerItem; it != NULL; it = it->siguiente)
        if (dlg_GetIdItem(it) >= 2) dlg_SetFuncItem(it, item);
    dlg_MuestraItems(dlg, IT_HORMIGON, IT_HORMIGON, FALSO);
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_UNIDAD_1), conv_texto_unidad(29));
    dlg_SetTextoItem(dlg, dlg_GetItem(dlg, IT_UNIDAD_2), conv_texto_unidad(29));
    pon_valores(dlg);
    llena_aceros(dlg);
    pon_listas(dlg);
    const int16_t r = dlg_EjecutaDlogFunc(dlg, al_cerrar);
    dlg_LiberaDlog(dlg);
    if (r == 1) {
        // The caller's old families are released before the copy overwrites their pointers. The
        // copy is deep, so dpr_termina can free the working one afterwards.
        dpr_libera_familias(&opcVigas->pretensadas);
        dpr_copia_pretensadas(&opcVigas->pretensadas, &s_trabajo);
        // Answering no only skips this call; the accepted families are already in opcVigas and the
        // function still returns 1.
        if (di_DlogSiNo("#1219#")) opccalc_graba_opcvigas(norma, opcVigas);
    }
    dpr_termina();
    return r == 1 ? 1 : 0;
}

void dip_muestra_informacion(void)
{
    qdlog dlg = res_LeeDialogo(DPR_RECURSOS, DPR_DIALOGO_INFO, -2);
    if (dlg == NULL) return;
    dlg_EjecutaDlog(dlg);
    dlg_LiberaDlog(dlg);
}
