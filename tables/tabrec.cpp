// tabrec.cpp - records of the reinforcement tables: making, copying,
// freeing, the order of the entries, the table kinds and the equality the
// comparison with the installed tables uses.
//
// Fault mended: the entries were sorted by the library sort with
// comparisons within a tolerance, which are no strict order, so the sort
// could read outside the array; they are sorted by a merge sort of this
// module that stays inside it and keeps equal entries in file order.
// Fault mended: a rectangular tie entry without ties got the default tie
// through the four corners whatever its corner count; an entry of other
// than 4 corner bars now fails the check with no tie added, as a tie
// through bars it has not got made a file its reader refuses.
#define MODULO_FUENTE "tabrec (ENTPIL2)"

#include "tabgen.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "datmater.h"
#include "veassert.h"
#include "velkspy.h"
#include "velkmsg.h"
#include "velkstr.h"

#include <cstdarg>

// ---------------------------------------------------------------- texts

char *tab_texto(const char *tokens) { return msg_expande_catalogo(TAB_CATALOGO, tokens); }

// The tokens are expanded first and the resulting text is used as the format, so the arguments
// after them must match, in type and order, the placeholders of the catalog text. The tie checks
// cast their byte counts to int for this call.
void tab_aviso(const char *tokens, ...)
{
    char *formato = tab_texto(tokens);
    va_list ap;
    va_start(ap, tokens);
    // A text that could not be expanded goes out as an empty format, so the warning is still
    // raised and the arguments are simply not read.
    aviso_interno_pars(formato != NULL ? formato : "", FALSO, FALSO, ap);
    va_end(ap);
    // The expanded text belongs to this function and is freed only after the warning has used it.
    if (formato != NULL) msg_libera(formato);
}

// Unlike tab_aviso it takes no arguments: the expanded text is handed over as it is.
void tab_error(const char *tokens)
{
    char *texto = tab_texto(tokens);
    error_interno(texto != NULL ? texto : "", MODULO_FUENTE, __LINE__);
    if (texto != NULL) msg_libera(texto);
}

// ---------------------------------------------------------------- records

size_t tab_tam_entrada(int clase)
{
    // The sizes here must follow the type behind each member of the `lista` union. Copying,
    // sorting and comparing all step through lista.v with this size, so a wrong one would make
    // them read across entry borders.
    switch (clase) {
    case TABLA_LOSAS:
    case TABLA_PANTALLA: return sizeof(tab_ent_losas_t);
    case TABLA_RETI:
    case TABLA_UNIDIR: return sizeof(tab_ent_reti_t);
    case TABLA_ABACOS: return sizeof(tab_ent_abacos_t);
    case TABLA_VIGAS_INF:
    case TABLA_VIGAS_SUP: return sizeof(tab_ent_vigas_t);
    case TABLA_VIGAS_ESTR: return sizeof(tab_ent_estr_t);
    case TABLA_MONTAJE: return sizeof(tab_ent_mon_t);
    // The 0 is relied on by the callers: duplica returns NULL for it, and tab_iguales skips its
    // entry loop.
    default: return 0;   // columns, skin and punching: no list of this form
    }
}

// The record starts zeroed, so its counts are 0 and its pointers NULL. That lets tab_libera take a
// table that was only partly filled, for instance after a failed read.
tabla_armado_t *tab_nueva(int clase, char tipo, int opciones)
{
    tabla_armado_t *t = (tabla_armado_t *)mem_calloc(1, sizeof(tabla_armado_t));
    t->clase = clase;
    t->tipo = tipo;
    t->opciones = opciones;
    // Zero is a valid table number, so the zeroed field has to be set to the "no installed file"
    // value explicitly.
    t->numTabla = TAB_SIN_NUMERO;
    return t;
}

// Frees the ties and leaves the layout empty, so a second call does nothing. The disp_cercos_t
// itself is not freed, because it lives inside a column tie entry.
void dgtestr_LiberaCercos(disp_cercos_t *d)
{
    if (d == NULL) return;
    for (uint8_t c = 0; c < d->numCercos && d->cerco != NULL; c++)
        if (d->cerco[c].barra != NULL) mem_free(d->cerco[c].barra);
    if (d->cerco != NULL) mem_free(d->cerco);
    // Pointer and count are cleared together to keep the rule that cerco is NULL when numCercos is
    // 0.
    d->cerco = NULL;
    d->numCercos = 0;
}

// Whatever d pointed to is overwritten, not freed. tab_copia_en depends on this: after its byte
// copy, d still holds the source's pointers, and freeing them here would destroy the source
// layout.
void dgtestr_CopiaCercos(disp_cercos_t *d, const disp_cercos_t *o)
{
    d->numCercos = o->numCercos;
    d->cerco = NULL;
    if (o->numCercos == 0 || o->cerco == NULL) {
        // A count without an array is brought to the empty layout, so later loops over numCercos
        // do not index a NULL pointer.
        d->numCercos = 0;
        return;
    }
    d->cerco = (tab_cerco_t *)mem_calloc(o->numCercos, sizeof(tab_cerco_t));
    for (uint8_t c = 0; c < o->numCercos; c++) {
        d->cerco[c].numBarras = o->cerco[c].numBarras;
        if (o->cerco[c].numBarras == 0 || o->cerco[c].barra == NULL) {
            // The same repair for a single tie: with no bar array its count becomes 0, and the
            // zeroed array already left barra NULL.
            d->cerco[c].numBarras = 0;
            continue;
        }
        d->cerco[c].barra = (uint8_t *)mem_calloc(o->cerco[c].numBarras, 1);
        memcpy(d->cerco[c].barra, o->cerco[c].barra, o->cerco[c].numBarras);
    }
}

// Ties are compared in sequence and bars in path order, not as sets. The same closed tie run the
// other way, 1-4-6-9-1 against 1-9-6-4-1, counts as different.
BOOL tab_cercos_iguales(const disp_cercos_t *a, const disp_cercos_t *b)
{
    if (a->numCercos != b->numCercos) return FALSO;
    for (uint8_t c = 0; c < a->numCercos; c++) {
        if (a->cerco[c].numBarras != b->cerco[c].numBarras) return FALSO;
        if (memcmp(a->cerco[c].barra, b->cerco[c].barra, a->cerco[c].numBarras) != 0) return FALSO;
    }
    return CIERTO;
}

// Releases everything the table owns, then the record. NULL is accepted, and so is a table whose
// lists were never allocated.
void tab_libera(tabla_armado_t *t)
{
    if (t == NULL) return;
    if (t->nombre != NULL) cad_libera(t->nombre);
    if (t->diametros.indDiam != NULL) mem_free(t->diametros.indDiam);
    if (t->diamPil.indDiamEstr != NULL) mem_free(t->diamPil.indDiamEstr);
    if (t->diamPil.diam != NULL) mem_free(t->diamPil.diam);
    // One free serves every list kind, since the typed members of the union share this pointer.
    if (t->lista.v != NULL) mem_free(t->lista.v);
    // The tie layouts go before the lists that hold them: once listaEstrR and listaEstrC are
    // freed, the pointers to the layouts are gone.
    for (uint16_t i = 0; i < t->pil.numEntradasEstrR && t->pil.listaEstrR != NULL; i++)
        dgtestr_LiberaCercos(&t->pil.listaEstrR[i].disp_cercos);
    for (uint16_t i = 0; i < t->pil.numEntradasEstrC && t->pil.listaEstrC != NULL; i++)
        dgtestr_LiberaCercos(&t->pil.listaEstrC[i].disp_cercos);
    if (t->pil.listaR != NULL) mem_free(t->pil.listaR);
    if (t->pil.listaEstrR != NULL) mem_free(t->pil.listaEstrR);
    if (t->pil.listaC != NULL) mem_free(t->pil.listaC);
    if (t->pil.listaEstrC != NULL) mem_free(t->pil.listaEstrC);
    mem_free(t);
}

// A plain byte copy of n elements. Pointers inside the elements still lead to the source's data,
// so the column tie lists need a second step.
static void *duplica(const void *o, size_t n, size_t tam)
{
    // An empty array becomes NULL, which is the form the records use for a count of 0.
    if (o == NULL || n == 0 || tam == 0) return NULL;
    void *d = mem_calloc(n, tam);
    memcpy(d, o, n * tam);
    return d;
}

// Copies the whole record by value, then replaces each owned pointer with a copy of its own.
// Whatever t owned before is not freed, so t has to come in owning nothing.
void tab_copia_en(tabla_armado_t *t, const tabla_armado_t *o)
{
    *t = *o;
    // From here to the end, t stops sharing memory with o. A pointer member added to
    // tabla_armado_t needs a line here and one in tab_libera, or both tables would end up holding
    // the same block.
    t->nombre = cad_duplica(o->nombre != NULL ? o->nombre : "");
    t->diametros.indDiam = (uint16_t *)duplica(o->diametros.indDiam, o->diametros.numDiams, sizeof(uint16_t));
    t->diamPil.indDiamEstr = (uint16_t *)duplica(o->diamPil.indDiamEstr, o->diamPil.numDiamsEstr, sizeof(uint16_t));
    t->diamPil.diam = (tab_diam_pil_t *)duplica(o->diamPil.diam, o->diamPil.numDiams, sizeof(tab_diam_pil_t));
    // The element size comes from the kind, as lista.v is untyped. Kinds with size 0 get NULL.
    t->lista.v = duplica(o->lista.v, o->numEntradas, tab_tam_entrada(o->clase));
    t->pil.listaR = (tab_ent_pil_r_t *)duplica(o->pil.listaR, o->pil.numEntradasR, sizeof(tab_ent_pil_r_t));
    t->pil.listaC = (tab_ent_pil_c_t *)duplica(o->pil.listaC, o->pil.numEntradasC, sizeof(tab_ent_pil_c_t));
    t->pil.listaEstrR =
        (tab_estr_pil_r_t *)duplica(o->pil.listaEstrR, o->pil.numEntradasEstrR, sizeof(tab_estr_pil_r_t));
    t->pil.listaEstrC =
        (tab_estr_pil_c_t *)duplica(o->pil.listaEstrC, o->pil.numEntradasEstrC, sizeof(tab_estr_pil_c_t));
    // The duplicated tie entries still point at the source's layouts. This gives each entry its
    // own, without which freeing one table would leave the other with dangling pointers.
    for (uint16_t i = 0; i < t->pil.numEntradasEstrR && t->pil.listaEstrR != NULL; i++)
        dgtestr_CopiaCercos(&t->pil.listaEstrR[i].disp_cercos, &o->pil.listaEstrR[i].disp_cercos);
    for (uint16_t i = 0; i < t->pil.numEntradasEstrC && t->pil.listaEstrC != NULL; i++)
        dgtestr_CopiaCercos(&t->pil.listaEstrC[i].disp_cercos, &o->pil.listaEstrC[i].disp_cercos);
}

// The result is independent of the source and is released with tab_libera.
tabla_armado_t *tab_copia(const tabla_armado_t *o)
{
    if (o == NULL) return NULL;
    tabla_armado_t *t = (tabla_armado_t *)mem_calloc(1, sizeof(tabla_armado_t));
    tab_copia_en(t, o);
    return t;
}

// ---------------------------------------------------------------- kinds

const tab_tipo_arm_t *tab_tipo_arm(int k)
{
    // The position in this list is the kind number k, so rows cannot be moved: k = 2 is the bottom
    // waffle table, k = 17 the stirrup holders. The last value is -1 except for montage and beam
    // kinds, where a kind and its foundation twin share one number.
    static const tab_tipo_arm_t tipos[TABLA_ARM_NUM_TIPOS] = {
        {TABLA_PILARES, 0, 0, -1},
        {TABLA_PILARES, 0, 0, -1},
        {TABLA_RETI, 'I', 0, -1},
        {TABLA_RETI, 'S', 0, -1},
        {TABLA_UNIDIR, 'S', 0, -1},
        {TABLA_ABACOS, 'S', 0, -1},
        {TABLA_ABACOS, 'I', 0, -1},
        {TABLA_PANTALLA, 'H', 0, -1},
        {TABLA_PANTALLA, 'V', 0, -1},
        {TABLA_LOSAS, 'I', 0, -1},
        {TABLA_LOSAS, 'I', TAB_CIMENTACION, -1},
        {TABLA_LOSAS, 'S', 0, -1},
        {TABLA_LOSAS, 'S', TAB_CIMENTACION, -1},
        {TABLA_PUNZ, 0, 0, -1},
        {TABLA_PUNZ, 0, TAB_CIMENTACION, -1},
        {TABLA_MONTAJE, 0, 0, 0},
        {TABLA_MONTAJE, 0, TAB_CIMENTACION, 0},
        {TABLA_MONTAJE, 0, TAB_PORTAESTRIBOS, 1},
        {TABLA_MONTAJE, 0, TAB_PORTAESTRIBOS | TAB_CIMENTACION, 1},
        {TABLA_VIGAS_INF, 'I', 0, 2},
        {TABLA_VIGAS_INF, 'I', TAB_CIMENTACION, 2},
        {TABLA_VIGAS_SUP, 'S', TAB_MONTAJE | TAB_RECTA, 3},
        {TABLA_VIGAS_SUP, 'S', TAB_MONTAJE | TAB_RECTA | TAB_CIMENTACION, 3},
        {TABLA_VIGAS_SUP, 'S', TAB_RECTA, 4},
        {TABLA_VIGAS_SUP, 'S', TAB_RECTA | TAB_CIMENTACION, 4},
        {TABLA_VIGAS_SUP, 'S', TAB_MONTAJE, 5},
        {TABLA_VIGAS_SUP, 'S', TAB_MONTAJE | TAB_CIMENTACION, 5},
        {TABLA_VIGAS_SUP, 'S', 0, 6},
        {TABLA_VIGAS_SUP, 'S', TAB_CIMENTACION, 6},
        {TABLA_VIGAS_ESTR, 0, 0, 7},
        {TABLA_VIGAS_ESTR, 0, TAB_CIMENTACION, 7},
        {TABLA_VIGAS_PIEL, 0, 0, 8},
        {TABLA_VIGAS_PIEL, 0, TAB_CIMENTACION, 8},
    };
    ASERTO(k >= 0 && k < TABLA_ARM_NUM_TIPOS);
    // Repeats the asserted range, so that a bad k yields NULL instead of an address outside the
    // list if execution goes on past the assertion.
    if (k < 0 || k >= TABLA_ARM_NUM_TIPOS) return NULL;
    // The row is static and constant: callers must not free it, and it stays valid for the whole
    // run.
    return &tipos[k];
}

// ---------------------------------------------------------------- diameters

uint16_t tab_serie(const tabla_armado_t *t)
{
    // Column and montage tables keep their diameters in diamPil, the other kinds in diametros.
    // Reading the wrong one would give the 0 of an unused part of the record.
    return t->clase == TABLA_PILARES || t->clase == TABLA_MONTAJE ? t->diamPil.serie : t->diametros.serie;
}
uint16_t tab_serie_estr(const tabla_armado_t *t)
{
    return t->clase == TABLA_PILARES || t->clase == TABLA_MONTAJE ? t->diamPil.serieEstr : 0;
}

// An index outside the series, or no series at all, gives area 0. In a sort such bars weigh
// nothing and the order falls to the later keys.
double tab_area(const serie_diametros_t *s, unsigned ind)
{
    if (s == NULL || s->diam == NULL || ind >= s->numDiams) return 0.0;
    return s->diam[ind].area_m2;
}

// The text belongs to the series or is a constant empty string, so it is never NULL and must not
// be freed.
const char *tab_nombre_diametro(const serie_diametros_t *s, unsigned ind)
{
    if (s == NULL || s->diam == NULL || ind >= s->numDiams || s->diam[ind].nombre == NULL) return "";
    return s->diam[ind].nombre;
}

// `ind` is an index into the bar series of the job, not a position in the table's own list, hence
// the search.
BOOL tab_en_diametros(const tabla_armado_t *t, unsigned ind)
{
    if (t->clase == TABLA_PILARES || t->clase == TABLA_MONTAJE) {
        for (uint16_t i = 0; i < t->diamPil.numDiams; i++)
            if (t->diamPil.diam[i].indDiam == ind) return CIERTO;
        return FALSO;
    }
    for (uint16_t i = 0; i < t->diametros.numDiams; i++)
        if (t->diametros.indDiam[i] == ind) return CIERTO;
    return FALSO;
}

// For a list table the tie part of the record is zeroed, so the loop does not run and the answer
// is FALSO.
BOOL tab_en_estribos(const tabla_armado_t *t, unsigned ind)
{
    for (uint16_t i = 0; i < t->diamPil.numDiamsEstr; i++)
        if (t->diamPil.indDiamEstr[i] == ind) return CIERTO;
    return FALSO;
}

// ---------------------------------------------------------------- order
// The comparison of the sort needs the table's diameter series: it is held
// here for the length of one sort only.

static const serie_diametros_t *s_diams = NULL;

// Closeness is not transitive: with tolerance 1e-12, the values 0, 0.6e-12 and 1.2e-12 are equal
// in neighbouring pairs, yet the first is smaller than the third. Sorts that use this must stand
// such answers.
static int compara_real(double a, double b, double tolerancia)
{
    if (std::fabs(a - b) < tolerancia) return 0;
    return a < b ? -1 : 1;
}
// No bars means no area, whatever index the unused group still carries.
static double area_barras(tab_barras_t g) { return g.numBarras == 0 ? 0.0 : g.numBarras * tab_area(s_diams, g.indDiam); }
// Steel per millimetre of width, as `cada` is in whole mm: a bar of 1.13e-4 m2 every 200 gives
// 5.65e-7. A spacing of 0 means no bars and must be caught before the division.
static double area_cada(tab_cada_t g) { return g.cada == 0 ? 0.0 : tab_area(s_diams, g.indDiam) / g.cada; }

// Returns from the enclosing comparison at the first key that differs, so the sequence of these
// lines in a cmp_ function is the priority of its keys.
#define SIGUE(x) do { int r_ = (x); if (r_ != 0) return r_; } while (0)
#define REAL(a, b) SIGUE(compara_real((a), (b), 1e-12))
// The operands are 8 or 16 bit unsigned values widened to int, so the difference cannot overflow
// and keeps its sign.
#define ENTERO(a, b) SIGUE((int)(a) - (int)(b))

// Base steel decides first and added steel only among equal bases. An entry without added bars has
// area 0 there and so comes before the reinforced ones with the same base.
static int cmp_losas(const void *pa, const void *pb)
{
    const tab_ent_losas_t *a = (const tab_ent_losas_t *)pa, *b = (const tab_ent_losas_t *)pb;
    REAL(area_cada(a->base), area_cada(b->base));
    ENTERO(a->base.cada, b->base.cada);
    ENTERO(a->base.indDiam, b->base.indDiam);
    REAL(area_cada(a->ref), area_cada(b->ref));
    REAL((double)a->ref.cada, (double)b->ref.cada);
    ENTERO(a->ref.indDiam, b->ref.indDiam);
    REAL(a->cantoMin, b->cantoMin);
    REAL(a->cantoMax, b->cantoMax);
    return 0;
}
// The base group outranks the added bars: 2 base bars plus 2 added ones sort before 3 base bars
// alone, although the total is greater.
static int cmp_reti(const void *pa, const void *pb)
{
    const tab_ent_reti_t *a = (const tab_ent_reti_t *)pa, *b = (const tab_ent_reti_t *)pb;
    REAL(area_barras(a->base), area_barras(b->base));
    ENTERO(a->base.numBarras, b->base.numBarras);
    ENTERO(a->base.indDiam, b->base.indDiam);
    // The two added groups are weighed as one sum; how the steel is split between them matters
    // only when the sums tie.
    REAL(area_barras(a->ref1) + area_barras(a->ref2), area_barras(b->ref1) + area_barras(b->ref2));
    ENTERO(a->ref1.numBarras, b->ref1.numBarras);
    ENTERO(a->ref1.indDiam, b->ref1.indDiam);
    ENTERO(a->ref2.numBarras, b->ref2.numBarras);
    ENTERO(a->ref2.indDiam, b->ref2.indDiam);
    REAL(a->cantoMin, b->cantoMin);
    REAL(a->cantoMax, b->cantoMax);
    return 0;
}
// Same entry type as cmp_reti but another order: here the total steel leads. With equal bars, 3
// base bars alone come before 2 base plus 2 added, as 3 is less than 4.
static int cmp_uni(const void *pa, const void *pb)
{
    const tab_ent_reti_t *a = (const tab_ent_reti_t *)pa, *b = (const tab_ent_reti_t *)pb;
    REAL(area_barras(a->base) + area_barras(a->ref1) + area_barras(a->ref2),
         area_barras(b->base) + area_barras(b->ref1) + area_barras(b->ref2));
    ENTERO(a->base.numBarras, b->base.numBarras);
    ENTERO(a->base.indDiam, b->base.indDiam);
    ENTERO(a->ref1.numBarras, b->ref1.numBarras);
    ENTERO(a->ref1.indDiam, b->ref1.indDiam);
    ENTERO(a->ref2.numBarras, b->ref2.numBarras);
    ENTERO(a->ref2.indDiam, b->ref2.indDiam);
    REAL(a->cantoMin, b->cantoMin);
    REAL(a->cantoMax, b->cantoMax);
    return 0;
}
// Drop panel entries have only a base group, so steel, count and diameter are followed directly by
// the depth limits.
static int cmp_abacos(const void *pa, const void *pb)
{
    const tab_ent_abacos_t *a = (const tab_ent_abacos_t *)pa, *b = (const tab_ent_abacos_t *)pb;
    REAL(area_barras(a->base), area_barras(b->base));
    ENTERO(a->base.numBarras, b->base.numBarras);
    ENTERO(a->base.indDiam, b->base.indDiam);
    REAL(a->cantoMin, b->cantoMin);
    REAL(a->cantoMax, b->cantoMax);
    return 0;
}
// Total steel leads; among equal totals the base diameter and then the steel of the first added
// group decide, and the size limits come last.
static int cmp_vigas(const void *pa, const void *pb)
{
    const tab_ent_vigas_t *a = (const tab_ent_vigas_t *)pa, *b = (const tab_ent_vigas_t *)pb;
    REAL(area_barras(a->base) + area_barras(a->ref1) + area_barras(a->ref2),
         area_barras(b->base) + area_barras(b->ref1) + area_barras(b->ref2));
    ENTERO(a->base.indDiam, b->base.indDiam);
    REAL(area_barras(a->ref1), area_barras(b->ref1));
    ENTERO(a->ref1.numBarras, b->ref1.numBarras);
    ENTERO(a->ref1.indDiam, b->ref1.indDiam);
    ENTERO(a->ref2.numBarras, b->ref2.numBarras);
    REAL(a->anchoMin, b->anchoMin);
    REAL(a->anchoMax, b->anchoMax);
    REAL(a->cantoMin, b->cantoMin);
    REAL(a->cantoMax, b->cantoMax);
    return 0;
}
// Steel per unit of length along the beam. A tie crosses the section with two legs and a branch
// with one: 1 x 2 ties and 1 x 1 branch make 5 legs.
static double area_estribos(const tab_ent_estr_t *e)
{
    // Written as a negated test so that a NaN spacing is caught along with zero and negative ones;
    // the division below is then always by a positive number.
    if (!(e->separacion > 0)) return 0.0;
    return (e->cercos.veces * e->cercos.numero * 2 + e->ramas.veces * e->ramas.numero) * tab_area(s_diams, e->indDiam) /
           e->separacion;
}
// Two arrangements with the same steel per length, such as double the legs at double the spacing,
// are told apart by the counts that follow.
static int cmp_estr(const void *pa, const void *pb)
{
    const tab_ent_estr_t *a = (const tab_ent_estr_t *)pa, *b = (const tab_ent_estr_t *)pb;
    REAL(area_estribos(a), area_estribos(b));
    ENTERO(a->cercos.veces, b->cercos.veces);
    ENTERO(a->cercos.numero, b->cercos.numero);
    ENTERO(a->ramas.veces, b->ramas.veces);
    ENTERO(a->ramas.numero, b->ramas.numero);
    ENTERO(a->indDiam, b->indDiam);
    REAL(a->separacion, b->separacion);
    REAL(a->anchoMin, b->anchoMin);
    REAL(a->anchoMax, b->anchoMax);
    REAL(a->cantoMin, b->cantoMin);
    REAL(a->cantoMax, b->cantoMax);
    return 0;
}
// The width limits are not a key. Entries that differ only in width compare as 0 and keep their
// file order, which the stable sort preserves.
static int cmp_mon(const void *pa, const void *pb)
{
    const tab_ent_mon_t *a = (const tab_ent_mon_t *)pa, *b = (const tab_ent_mon_t *)pb;
    SIGUE(compara_real(area_barras(a->barras), area_barras(b->barras), 1e-11));
    ENTERO(a->barras.indDiam, b->barras.indDiam);
    ENTERO(a->barras.numBarras, b->barras.numBarras);
    return 0;
}
// Without a tolerance, so the column areas get a consistent order, but even a rounding difference
// in the last digit decides here.
static int compara_exacto(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }
// Orders by total steel, then by corner diameter and the make-up of the faces, then by the size
// limits.
static int cmp_pil_r(const void *pa, const void *pb)
{
    const tab_ent_pil_r_t *a = (const tab_ent_pil_r_t *)pa, *b = (const tab_ent_pil_r_t *)pb;
    SIGUE(compara_exacto(area_barras(a->esq) + area_barras(a->caraX) + area_barras(a->caraY),
                         area_barras(b->esq) + area_barras(b->caraX) + area_barras(b->caraY)));
    ENTERO(a->esq.indDiam, b->esq.indDiam);
    SIGUE(compara_exacto(area_barras(a->caraX), area_barras(b->caraX)));
    ENTERO(a->caraX.numBarras, b->caraX.numBarras);
    ENTERO(a->caraX.indDiam, b->caraX.indDiam);
    ENTERO(a->caraY.numBarras, b->caraY.numBarras);
    ENTERO(a->caraY.indDiam, b->caraY.indDiam);
    SIGUE(compara_real(a->dimXMin, b->dimXMin, 1e-6));
    SIGUE(compara_real(a->dimXMax, b->dimXMax, 1e-6));
    SIGUE(compara_real(a->dimYMin, b->dimYMin, 1e-6));
    SIGUE(compara_real(a->dimYMax, b->dimYMax, 1e-6));
    // Reached only when every key ties. The warning depends on the variable being set, not on its
    // value, and the same pair may be reported more than once, since the sort can compare it in
    // its first scan and again while merging.
    if (getenv("ENPRUEBA") != NULL)
        aviso_interno("%s", FALSO, "Hay dos entradas iguales en la tabla de armados de pilares rectangulares");
    return 0;
}
// The circular counterpart of cmp_pil_r, with a single bar group and the diameter limits as the
// last keys.
static int cmp_pil_c(const void *pa, const void *pb)
{
    const tab_ent_pil_c_t *a = (const tab_ent_pil_c_t *)pa, *b = (const tab_ent_pil_c_t *)pb;
    SIGUE(compara_exacto(area_barras(a->barras), area_barras(b->barras)));
    ENTERO(a->barras.numBarras, b->barras.numBarras);
    ENTERO(a->barras.indDiam, b->barras.indDiam);
    SIGUE(compara_real(a->diametroMin, b->diametroMin, 1e-6));
    SIGUE(compara_real(a->diametroMax, b->diametroMax, 1e-6));
    if (getenv("ENPRUEBA") != NULL)
        aviso_interno("%s", FALSO, "Hay dos entradas iguales en la tabla de armado de pilares circulares");
    return 0;
}

// A merge sort of n entries of tam bytes: it never looks outside the array
// whatever cmp answers (the comparisons with a tolerance are no strict
// order), and an entry moves before an earlier one only when cmp says it is
// smaller, so equal entries keep their order.
static void ordena_mezcla(void *base, size_t n, size_t tam, int (*cmp)(const void *, const void *))
{
    // Fewer than two entries need no work, and this also keeps n = 0 away from the scan that
    // starts at index 1.
    if (base == NULL || n < 2 || tam == 0) return;
    char *a = (char *)base;
    // A list already in order (a job's tables always are) stays as it is.
    size_t i = 1;
    while (i < n && cmp(a + i * tam, a + (i - 1) * tam) >= 0) i++;
    // Nothing has been allocated yet at this point, so the usual case costs n - 1 comparisons.
    if (i == n) return;
    char *b = (char *)mem_calloc(n, tam);
    char *de = a, *a_ = b;
    // Sorted runs double in width on each pass. With 5 entries, width 1 gives runs of 2, 2 and 1,
    // width 2 gives 4 and 1, and width 4 joins them: three passes.
    for (size_t ancho = 1; ancho < n; ancho *= 2) {
        for (size_t i = 0; i < n; i += 2 * ancho) {
            // Both limits are cut at n. With 5 entries and width 1, the last group starts at 4 and
            // gets medio = fin = 5, so its second run is empty and the entry is just carried over.
            const size_t medio = i + ancho < n ? i + ancho : n, fin = i + 2 * ancho < n ? i + 2 * ancho : n;
            size_t x = i, y = medio, k = i;
            while (x < medio && y < fin) {
                if (cmp(de + y * tam, de + x * tam) < 0) memcpy(a_ + (k++) * tam, de + (y++) * tam, tam);
                else memcpy(a_ + (k++) * tam, de + (x++) * tam, tam);
            }
            // At most one of the two runs has entries left here, and they are already in order, so
            // they are copied in one block.
            if (x < medio) memcpy(a_ + k * tam, de + x * tam, (medio - x) * tam), k += medio - x;
            if (y < fin) memcpy(a_ + k * tam, de + y * tam, (fin - y) * tam);
        }
        // The two buffers swap roles after each pass; `de` holds the latest result.
        char *t = de;
        de = a_;
        a_ = t;
    }
    // After an odd number of passes the result lies in the work buffer, as in the three passes for
    // 5 entries, and must go back to the caller's array before that buffer is freed.
    if (de != a) memcpy(a, de, n * tam);
    mem_free(b);
}

// Picks the comparison for the kind and sorts in place. The series travels to it through s_diams,
// so two sorts cannot overlap and this is not for use from several threads at once.
void tab_ordena(tabla_armado_t *t, const serie_diametros_t *barras)
{
    ASERTO_TEXTO(s_diams == NULL, "m_diamsBarras == NULL");
    // A sort started inside another would change the series under the first one, so it is refused
    // and the table is left as it was.
    if (t == NULL || s_diams != NULL) return;
    s_diams = barras;
    int (*cmp)(const void *, const void *) = NULL;
    switch (t->clase) {
    case TABLA_LOSAS:
    case TABLA_PANTALLA: cmp = cmp_losas; break;
    case TABLA_RETI: cmp = cmp_reti; break;
    case TABLA_UNIDIR: cmp = cmp_uni; break;
    case TABLA_ABACOS: cmp = cmp_abacos; break;
    case TABLA_VIGAS_INF:
    case TABLA_VIGAS_SUP: cmp = cmp_vigas; break;
    case TABLA_VIGAS_ESTR: cmp = cmp_estr; break;
    case TABLA_MONTAJE: cmp = cmp_mon; break;
    // A column table has two bar lists, each with its own entry type and comparison. Its tie lists
    // are not sorted and stay in the order they came in.
    case TABLA_PILARES:
        if (t->pil.listaR != NULL) ordena_mezcla(t->pil.listaR, t->pil.numEntradasR, sizeof(tab_ent_pil_r_t), cmp_pil_r);
        if (t->pil.listaC != NULL) ordena_mezcla(t->pil.listaC, t->pil.numEntradasC, sizeof(tab_ent_pil_c_t), cmp_pil_c);
        break;
    // Skin and punching tables have no entries to order.
    default: break;
    }
    if (cmp != NULL && t->lista.v != NULL && t->numEntradas > 1)
        ordena_mezcla(t->lista.v, t->numEntradas, tab_tam_entrada(t->clase), cmp);
    // Must be reached on every path after s_diams is set: a return before it would make each later
    // sort be refused.
    s_diams = NULL;
}

// Both entries must be of the type that belongs to clase, as the untyped pointers are cast without
// a check. The sign of the result is what counts, since integer keys return their plain
// difference.
int tab_compara_entradas(int clase, const void *a, const void *b, const serie_diametros_t *barras)
{
    int (*cmp)(const void *, const void *) = NULL;
    switch (clase) {
    case TABLA_LOSAS:
    case TABLA_PANTALLA: cmp = cmp_losas; break;
    case TABLA_RETI: cmp = cmp_reti; break;
    case TABLA_UNIDIR: cmp = cmp_uni; break;
    case TABLA_ABACOS: cmp = cmp_abacos; break;
    case TABLA_VIGAS_INF:
    case TABLA_VIGAS_SUP: cmp = cmp_vigas; break;
    case TABLA_VIGAS_ESTR: cmp = cmp_estr; break;
    case TABLA_MONTAJE: cmp = cmp_mon; break;
    // Column, skin and punching kinds have no comparison here; they raise an internal error and
    // answer 0, which reads as equal.
    default: ERROR_INTERNO(); return 0;
    }
    // The comparisons read the series from the module: it is set for this
    // call and put back as it was (a sort may be under way).
    const serie_diametros_t *antes = s_diams;
    s_diams = barras;
    const int r = cmp(a, b);
    s_diams = antes;
    return r;
}

// ---------------------------------------------------------------- equality

static bool igual(double a, double b) { return std::fabs(a - b) <= 1e-8; }
// Indices are compared, not diameters, so the answer means something only once both tables are
// known to use the same series. tab_iguales checks that first.
static bool iguales_barras(tab_barras_t a, tab_barras_t b) { return a.numBarras == b.numBarras && a.indDiam == b.indDiam; }
static bool iguales_cada(tab_cada_t a, tab_cada_t b) { return a.cada == b.cada && a.indDiam == b.indDiam; }

// Kept apart from the cmp_ functions because a 0 from those is not full equality: cmp_mon, for
// one, leaves out the widths. Here every field of the entry counts, with sizes compared by
// `igual`.
static bool entradas_iguales(int clase, const void *pa, const void *pb)
{
    switch (clase) {
    case TABLA_LOSAS:
    case TABLA_PANTALLA: {
        const tab_ent_losas_t *a = (const tab_ent_losas_t *)pa, *b = (const tab_ent_losas_t *)pb;
        return iguales_cada(a->base, b->base) && iguales_cada(a->ref, b->ref) && igual(a->cantoMin, b->cantoMin) &&
               igual(a->cantoMax, b->cantoMax);
    }
    case TABLA_RETI:
    case TABLA_UNIDIR: {
        const tab_ent_reti_t *a = (const tab_ent_reti_t *)pa, *b = (const tab_ent_reti_t *)pb;
        return iguales_barras(a->base, b->base) && iguales_barras(a->ref1, b->ref1) &&
               iguales_barras(a->ref2, b->ref2) && igual(a->cantoMin, b->cantoMin) && igual(a->cantoMax, b->cantoMax);
    }
    case TABLA_ABACOS: {
        const tab_ent_abacos_t *a = (const tab_ent_abacos_t *)pa, *b = (const tab_ent_abacos_t *)pb;
        return iguales_barras(a->base, b->base) && igual(a->cantoMin, b->cantoMin) && igual(a->cantoMax, b->cantoMax);
    }
    case TABLA_VIGAS_INF:
    case TABLA_VIGAS_SUP: {
        const tab_ent_vigas_t *a = (const tab_ent_vigas_t *)pa, *b = (const tab_ent_vigas_t *)pb;
        return iguales_barras(a->base, b->base) && iguales_barras(a->ref1, b->ref1) &&
               iguales_barras(a->ref2, b->ref2) && igual(a->anchoMin, b->anchoMin) &&
               igual(a->anchoMax, b->anchoMax) && igual(a->cantoMin, b->cantoMin) && igual(a->cantoMax, b->cantoMax);
    }
    case TABLA_VIGAS_ESTR: {
        const tab_ent_estr_t *a = (const tab_ent_estr_t *)pa, *b = (const tab_ent_estr_t *)pb;
        return a->cercos.veces == b->cercos.veces && a->cercos.numero == b->cercos.numero &&
               a->ramas.veces == b->ramas.veces && a->ramas.numero == b->ramas.numero && a->indDiam == b->indDiam &&
               igual(a->separacion, b->separacion) && igual(a->anchoMin, b->anchoMin) &&
               igual(a->anchoMax, b->anchoMax) && igual(a->cantoMin, b->cantoMin) && igual(a->cantoMax, b->cantoMax);
    }
    // The width limits count here although the sort ignores them.
    case TABLA_MONTAJE: {
        const tab_ent_mon_t *a = (const tab_ent_mon_t *)pa, *b = (const tab_ent_mon_t *)pb;
        return iguales_barras(a->barras, b->barras) && igual(a->anchoMin, b->anchoMin) &&
               igual(a->anchoMax, b->anchoMax);
    }
    default: return true;
    }
}

// Series and counts are checked before the arrays, so the loops stay inside both. The diameters
// must also stand in the same sequence.
static bool diam_pil_iguales(const tab_diametros_pil_t *a, const tab_diametros_pil_t *b)
{
    if (a->serieEstr != b->serieEstr || a->numDiamsEstr != b->numDiamsEstr || a->serie != b->serie ||
        a->numDiams != b->numDiams)
        return false;
    for (uint16_t i = 0; i < a->numDiamsEstr; i++)
        if (a->indDiamEstr[i] != b->indDiamEstr[i]) return false;
    for (uint16_t i = 0; i < a->numDiams; i++)
        if (a->diam[i].indDiam != b->diam[i].indDiam || a->diam[i].indDiamMinEstr != b->diam[i].indDiamMinEstr ||
            !igual(a->diam[i].sepMaxEstr, b->diam[i].sepMaxEstr))
            return false;
    return true;
}

// Compares title, diameters and entries position by position, so both tables must already be in
// the same order. The letter, the option flags and the table number take no part.
BOOL tab_iguales(const tabla_armado_t *a, const tabla_armado_t *b)
{
    // Two NULL tables count as equal, one NULL against a table as different.
    if (a == NULL || b == NULL) return a == b ? CIERTO : FALSO;
    // skin and punching tables are the same record, as are the beam bar tables
    auto forma = [](int c) { return c == TABLA_VIGAS_PIEL ? TABLA_PUNZ : c == TABLA_VIGAS_SUP ? TABLA_VIGAS_INF : c; };
    if (forma(a->clase) != forma(b->clase)) return FALSO;
    // A missing title equals an empty one, which also makes a table equal to its copy when the
    // source had no title.
    if (strcmp(a->nombre != NULL ? a->nombre : "", b->nombre != NULL ? b->nombre : "") != 0) return FALSO;
    if (a->clase == TABLA_PILARES || a->clase == TABLA_MONTAJE) {
        if (!diam_pil_iguales(&a->diamPil, &b->diamPil)) return FALSO;
    } else {
        if (a->diametros.serie != b->diametros.serie || a->diametros.numDiams != b->diametros.numDiams) return FALSO;
        for (uint16_t i = 0; i < a->diametros.numDiams; i++)
            if (a->diametros.indDiam[i] != b->diametros.indDiam[i]) return FALSO;
    }
    if (a->clase == TABLA_PILARES) {
        const auto &p = a->pil, &q = b->pil;
        // All four counts must match before any list is walked, since one index runs over both
        // tables.
        if (p.numEntradasR != q.numEntradasR || p.numEntradasEstrR != q.numEntradasEstrR ||
            p.numEntradasC != q.numEntradasC || p.numEntradasEstrC != q.numEntradasEstrC)
            return FALSO;
        for (uint16_t i = 0; i < p.numEntradasR; i++) {
            const tab_ent_pil_r_t &x = p.listaR[i], &y = q.listaR[i];
            if (!iguales_barras(x.esq, y.esq) || !iguales_barras(x.caraX, y.caraX) ||
                !iguales_barras(x.caraY, y.caraY) || !igual(x.dimXMin, y.dimXMin) || !igual(x.dimXMax, y.dimXMax) ||
                !igual(x.dimYMin, y.dimYMin) || !igual(x.dimYMax, y.dimYMax))
                return FALSO;
        }
        for (uint16_t i = 0; i < p.numEntradasEstrR; i++) {
            const tab_estr_pil_r_t &x = p.listaEstrR[i], &y = q.listaEstrR[i];
            if (x.numBarrasEsq != y.numBarrasEsq || x.numBarrasX != y.numBarrasX || x.numBarrasY != y.numBarrasY ||
                !igual(x.dimXMin, y.dimXMin) || !igual(x.dimXMax, y.dimXMax) || !igual(x.dimYMin, y.dimYMin) ||
                !igual(x.dimYMax, y.dimYMax) || !tab_cercos_iguales(&x.disp_cercos, &y.disp_cercos))
                return FALSO;
        }
        for (uint16_t i = 0; i < p.numEntradasC; i++) {
            const tab_ent_pil_c_t &x = p.listaC[i], &y = q.listaC[i];
            if (!iguales_barras(x.barras, y.barras) || !igual(x.diametroMin, y.diametroMin) ||
                !igual(x.diametroMax, y.diametroMax))
                return FALSO;
        }
        for (uint16_t i = 0; i < p.numEntradasEstrC; i++) {
            const tab_estr_pil_c_t &x = p.listaEstrC[i], &y = q.listaEstrC[i];
            if (x.numBarras != y.numBarras || !igual(x.diametroMin, y.diametroMin) ||
                !igual(x.diametroMax, y.diametroMax) || x.numCercosTodaSeccion != y.numCercosTodaSeccion ||
                !tab_cercos_iguales(&x.disp_cercos, &y.disp_cercos))
                return FALSO;
        }
        return CIERTO;
    }
    if (a->numEntradas != b->numEntradas) return FALSO;
    // Beam top and bottom tables may meet here, but they share one entry type, so the size from
    // a->clase fits both. For skin and punching it is 0 and only the number of entries has been
    // compared.
    const size_t tam = tab_tam_entrada(a->clase);
    for (uint16_t i = 0; i < a->numEntradas && tam > 0; i++)
        if (!entradas_iguales(a->clase, (const char *)a->lista.v + i * tam, (const char *)b->lista.v + i * tam))
            return FALSO;
    return CIERTO;
}

// ---------------------------------------------------------------- column ties
// Bar numbering of a rectangular layout with c X face bars and d Y face
// bars: corners 1, f = c/2 + 2, g = c/2 + d/2 + 3, h = g + c/2 + 1.

static void perimetro(disp_cercos_t *d, uint8_t f, uint8_t g, uint8_t h)
{
    // Builds the default closed tie through the four corners; the repeated 1 at the end closes it.
    // The old cerco pointer is overwritten, so the caller has to release the layout first.
    d->numCercos = 1;
    d->cerco = (tab_cerco_t *)mem_calloc(1, sizeof(tab_cerco_t));
    d->cerco[0].numBarras = 5;
    d->cerco[0].barra = (uint8_t *)mem_calloc(5, 1);
    uint8_t b[5] = {1, f, g, h, 1};
    memcpy(d->cerco[0].barra, b, 5);
}

// Marks every bar some tie holds and fails if one is left over. Example with 4 X and 2 Y face
// bars: n = 10, corners 1, 4, 6 and 9, so bars 2-3, 5, 7-8 and 10 lie on the four sides.
BOOL tab_comprueba_estr_r(tab_estr_pil_r_t *e, BOOL *cambiada)
{
    const unsigned n = (unsigned)e->numBarrasEsq + e->numBarrasX + e->numBarrasY;
    ASERTO(n > 0 && n <= 255);
    // Bar numbers are stored in one byte, and the `sujeta` array below is sized for numbers up to
    // 255.
    if (n == 0 || n > 255) return FALSO;
    // The numbering holds four corner bars: the default tie through them
    // would name bars another arrangement has not got.
    if (e->numBarrasEsq != 4) return FALSO;
    // The face counts cover both opposite faces, so one side has half of them.
    const unsigned c2 = e->numBarrasX / 2u, d2 = e->numBarrasY / 2u;
    const unsigned f = c2 + 2, g = c2 + d2 + 3, h = g + c2 + 1;
    if (e->disp_cercos.numCercos == 0) {
        tab_aviso("#1632#", (int)e->numBarrasEsq, (int)e->numBarrasX, (int)e->numBarrasY);
        dgtestr_LiberaCercos(&e->disp_cercos);
        perimetro(&e->disp_cercos, (uint8_t)f, (uint8_t)g, (uint8_t)h);
        // Set but never cleared, so the caller starts it at FALSO and can use one flag over a
        // whole list of entries.
        if (cambiada != NULL) *cambiada = CIERTO;
    }
    bool sujeta[256] = {};
    auto esquina = [&](unsigned b) { return b == 1 || b == f || b == g || b == h; };
    auto lado = [&](unsigned b, unsigned lo, unsigned hi) { return b >= lo && b <= hi; };
    for (uint8_t c = 0; c < e->disp_cercos.numCercos; c++) {
        const tab_cerco_t *ce = &e->disp_cercos.cerco[c];
        // A bar the tie passes through is held in any case; numbers outside 1..n are ignored,
        // which also keeps the index inside the array.
        for (uint8_t k = 0; k < ce->numBarras; k++)
            if (ce->barra[k] >= 1 && ce->barra[k] <= n) sujeta[ce->barra[k]] = true;
        // Looks at each stretch between consecutive bars of the tie. The sum is done in int, so a
        // tie of 0 or 1 bars has no stretch and nothing wraps round.
        for (uint8_t k = 0; k + 1 < ce->numBarras; k++) {
            const unsigned de = ce->barra[k], a = ce->barra[k + 1];
            if (de < 1 || de > n || a < 1 || a > n) continue;
            // A stretch ending at bar 1 closes the perimeter, so it covers the numbers up to n: in
            // the 10 bar example, 9 to 1 holds bar 10.
            const unsigned hasta = a == 1 ? n : a - 1;
            bool todas = esquina(de) || esquina(a);
            // Without a corner at either end, the stretch holds the bars between only if both ends
            // lie on the same side. In the example, 2 to 8 crosses the section and holds just 2
            // and 8. Bar 1 also ends the fourth side, hence its separate test.
            if (!todas)
                todas = (lado(de, 1, f) && lado(a, 1, f)) || (lado(de, f, g) && lado(a, f, g)) ||
                        (lado(de, g, h) && lado(a, g, h)) || (lado(de, h, n) && (lado(a, h, n) || a == 1));
            if (!todas) continue;
            // Runs upwards only: for a stretch towards a lower number other than 1 the range is
            // empty, and only its two ends are held.
            for (unsigned b = de + 1; b <= hasta && b <= n; b++) sujeta[b] = true;
        }
    }
    for (unsigned b = 1; b <= n; b++)
        if (!sujeta[b]) return FALSO;
    return CIERTO;
}

// Does not fail: a whole-section count other than 1 is reported, set to 1 and flagged through
// cambiada. The tie layout itself is not looked at.
BOOL tab_comprueba_estr_c(tab_estr_pil_c_t *e, BOOL *cambiada)
{
    if (e->numCercosTodaSeccion != 1) {
        tab_aviso("#1600#", (int)e->numBarras);
        e->numCercosTodaSeccion = 1;
        if (cambiada != NULL) *cambiada = CIERTO;
    }
    return CIERTO;
}
