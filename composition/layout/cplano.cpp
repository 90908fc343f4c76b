// cplano.cpp - a sheet of the composition and its stored form.
#include "cplano.h"

#include <cassert>
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "atrib.h"
#include "escalas.h"
#include "interior.h"
#include "poliarray.h"
#include "polig.h"
#include "polig_c.h"
#include "poliar_c.h"
#include "polig_c_cortes.h"
#include "tablapl2.h"

// Adapts dibujos_destruye_elemento to the plain void * callback that arr_DestruirPunteros is given
// when a sheet's list of drawings is freed.
static void destruye_dibujo(void *d) { dibujos_destruye_elemento(d); }

// Gives a sheet with no drawings, no format and no number, yet already owning a cajetin and an
// empty history. Other functions here copy into those two members without a null test, so they
// must exist from the start. dibujos and tabla, in contrast, stay NULL until there is something to
// hold. The history has no state yet: cplano_crea adds the first one.
cplano_t *cplano_crea_vacio(void)
{
    cplano_t *p = new cplano_t;
    p->dibujos = NULL;
    p->num_poligonos = 0;
    p->num_plano = -1;
    p->origen_x = p->origen_y = 0.0;
    p->formato_de_plano = CPLANO_SIN_FORMATO;
    p->marcado = 0;
    p->cajetin = caj_crea(0, 0, NULL);
    p->caj_simplificado = p->tabla_simplificada = p->tabla_fija = 1;
    p->tabla = NULL;
    p->historico = historico_crea();
    return p;
}

// One signed number selects both the list and the place in it. Zero and up index formatos
// directly: 3 gives formatos and index 3. Negative values count from -1 in falsos: -1 gives index
// 0 and -4 gives index 3. The index is not checked against the size of the list here.
const formarray_t *cplano_formato(const cplano_t *p, const formarray_t *formatos, const formarray_t *falsos,
                                  uint32_t *indice)
{
    assert(p != NULL);
    // Tested before the sign, since CPLANO_SIN_FORMATO is a mark and must not be turned into an
    // index. *indice is left unwritten in this case, so callers look at the returned list first.
    if (p->formato_de_plano == CPLANO_SIN_FORMATO) return NULL;
    if (p->formato_de_plano >= 0) {
        if (indice != NULL) *indice = (uint32_t)p->formato_de_plano;
        return formatos;
    }
    if (indice != NULL) *indice = (uint32_t)(-1 - (int64_t)p->formato_de_plano);
    return falsos;
}

// Resolves the number and fetches the entry in one step. The result is NULL for a sheet without
// format; cplano_ancho_formato and cplano_alto_formato turn that into 0.0.
static const formato_comp_t *formato_de(const cplano_t *p, const formarray_t *formatos, const formarray_t *falsos)
{
    uint32_t i = 0;
    const formarray_t *a = cplano_formato(p, formatos, falsos, &i);
    return a != NULL ? formarray_formato(a, i) : NULL;
}

double cplano_ancho_formato(const cplano_t *p, const formarray_t *formatos, const formarray_t *falsos)
{
    const formato_comp_t *f = formato_de(p, formatos, falsos);
    return f != NULL ? formato_ancho(f) : 0.0;
}

double cplano_alto_formato(const cplano_t *p, const formarray_t *formatos, const formarray_t *falsos)
{
    const formato_comp_t *f = formato_de(p, formatos, falsos);
    return f != NULL ? formato_alto(f) : 0.0;
}

// Works out the usable zone before anything else, so a format that yields none costs no sheet and
// gives NULL. That zone becomes state 0 of the history: the free space of a sheet with no
// drawings. The caller owns the sheet returned.
cplano_t *cplano_crea(int32_t formato, int32_t num_plano, const caj_t *cajetin, const formarray_t *formatos,
                      const formarray_t *falsos, uint32_t *contador, const char *directorio)
{
    assert(contador != NULL);
    array_t *util = arr_Crear(0, elem_PUNTO2D, 0);
    const BOOL hay = tablas_zona(formato, cajetin, formatos, falsos, util);
    if (!hay) {
        arr_Destruir(util);
        return NULL;
    }
    cplano_t *p = cplano_crea_vacio();
    p->formato_de_plano = formato;
    p->num_plano = num_plano;
    if (cajetin != NULL) caj_copia(p->cajetin, cajetin);
    array_t *zonas = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
    // From here util belongs to zonas and goes when poliarray_destruye frees the list, which is
    // why it is not destroyed by itself further down. zonas and claves run in parallel, one key
    // for each zone.
    arr_AnyadirPuntero(zonas, util);
    arr_AnyadirCADENA(claves, POLIARRAY_SIN_NOMBRE);
    const BOOL ok = historico_anyade(p->historico, zonas, claves, contador, directorio);
    poliarray_destruye(&zonas);
    arr_Destruir(claves);
    // cplano_destruye also sets p to NULL, so the return below hands back NULL when the first
    // state could not be stored.
    if (!ok) cplano_destruye(&p);
    return p;
}

// Destroys the drawings together with their array. The NULL left behind matters:
// cplano_num_dibujos takes it as zero drawings, and cplano_anyade_dibujo creates a new array on
// finding it.
static void vacia_dibujos(cplano_t *p)
{
    if (p->dibujos != NULL) arr_DestruirPunteros(p->dibujos, destruye_dibujo);
    p->dibujos = NULL;
}

// Frees all that the sheet owns and clears the caller's pointer, so a second call does nothing.
// The history object is released here without a call to historico_borra_fichero; deleting its
// stored file is a separate step, cplano_borra_historico.
void cplano_destruye(cplano_t **p)
{
    if (p == NULL || *p == NULL) return;
    vacia_dibujos(*p);
    tablas_libera(&(*p)->tabla);
    historico_libera(&(*p)->historico);
    caj_destruye(&(*p)->cajetin);
    delete *p;
    *p = NULL;
}

// Deep copy of one table column, used as the callback of arr_CopiarPunteros. Copied tables
// therefore share no column with their source, and either one may be changed or freed alone.
static void *duplica_columna(void *s)
{
    subtabla_t *c = subtabla_crea();
    subtabla_copia(c, (const subtabla_t *)s);
    return c;
}

// Makes destino an independent copy of the contents: table columns and drawings are duplicated,
// not shared. num_plano, marcado and caj_simplificado are not copied, so the target keeps its own
// values for them. destino must be a complete sheet, because its cajetin and history are copied
// into.
void cplano_copia(cplano_t *destino, const cplano_t *origen)
{
    assert(destino != NULL && origen != NULL);
    // Copying onto itself would free the table and the drawings just before reading them.
    if (destino == origen) return;
    destino->formato_de_plano = origen->formato_de_plano;
    destino->origen_x = origen->origen_x;
    destino->origen_y = origen->origen_y;
    destino->num_poligonos = origen->num_poligonos;
    caj_copia(destino->cajetin, origen->cajetin);
    tablas_libera(&destino->tabla);
    // tablas_libera ran first, so destino holds no table of its own at this point; a source
    // without a table adds none.
    if (origen->tabla != NULL) destino->tabla = arr_CopiarPunteros(origen->tabla, duplica_columna);
    destino->tabla_simplificada = origen->tabla_simplificada;
    destino->tabla_fija = origen->tabla_fija;
    historico_copia(destino->historico, origen->historico);
    vacia_dibujos(destino);
    if (origen->dibujos != NULL) destino->dibujos = arr_CopiarPunteros(origen->dibujos, dibujos_duplica_elemento);
}

uint32_t cplano_num_dibujos(const cplano_t *p) { return p->dibujos != NULL ? arr_GetNumElementos(p->dibujos) : 0; }

BOOL cplano_esta_vacio(const cplano_t *p) { return cplano_num_dibujos(p) == 0; }

dibujos_t *cplano_dibujo(const cplano_t *p, uint32_t i)
{
    assert(i < cplano_num_dibujos(p));
    return (dibujos_t *)arr_GetPuntero(p->dibujos, i);
}

// Compares each drawing with the first one, which is enough to find a difference anywhere. Sheets
// with no drawing or just one never enter the loop and give FALSO.
BOOL cplano_mezcla_familias(const cplano_t *p)
{
    for (uint32_t i = 1; i < cplano_num_dibujos(p); i++)
        if (cplano_dibujo(p, i)->familia != cplano_dibujo(p, 0)->familia) return CIERTO;
    return FALSO;
}

// Takes ownership of d: it is destroyed with the sheet from now on. Returns its index, which is
// also the number the sheet's table uses for the drawing's rows. No free zones are touched here;
// cplano_coloca_dibujo does that before it calls this.
uint32_t cplano_anyade_dibujo(cplano_t *p, dibujos_t *d)
{
    assert(p != NULL && d != NULL);
    if (p->dibujos == NULL) p->dibujos = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(p->dibujos, d);
    // Running total of pieces, hidden ones not told apart here. cplano_quita_dibujo subtracts the
    // same figure, and cplano_graba stores the total so that cplano_lee can compare it.
    p->num_poligonos += (int32_t)dibujos_devuelve_num_poligs(d);
    return arr_GetNumElementos(p->dibujos) - 1;
}

void cplano_borra_historico(const cplano_t *p) { historico_borra_fichero(p->historico); }

BOOL cplano_quita_ultimo_estado(cplano_t *p, uint32_t *contador, const char *directorio)
{
    return historico_quita_ultimo(p->historico, contador, directorio);
}

void cplano_marca(cplano_t *p, uint16_t valor) { p->marcado = valor; }

// Sets both flags together. cplano_dibuja consults tabla_simplificada alone, to choose between the
// bare outline and the full table on screen.
void cplano_pon_tabla_simplificada(cplano_t *p, uint16_t valor) { p->tabla_simplificada = p->tabla_fija = valor; }

// Checks whatever can refuse before the first byte goes to f, so those FALSO results leave f as it
// was. The order written is the one cplano_lee expects: number of drawings, origin, format, number
// of pieces, cajetin, table, history and then the drawings.
BOOL cplano_graba(const cplano_t *p, FILE *f)
{
    assert(p != NULL && f != NULL);
    // The format is stored as a 16-bit number. A value such as 40000 would come back as a
    // different format after the cast, so it is refused.
    if (p->formato_de_plano < INT16_MIN || p->formato_de_plano > INT16_MAX) return FALSO;
    // Each drawing is written first aside: one that refuses leaves nothing written.
    std::vector<std::string> dibujos;
    for (uint32_t i = 0; i < cplano_num_dibujos(p); i++) {
        FILE *aparte = tmpfile();
        if (aparte == NULL) return FALSO;
        const BOOL ok = dibujos_graba(cplano_dibujo(p, i), aparte);
        std::string s;
        // The temporary file was just written, so it has to be taken back to its start before its
        // bytes can be read into s.
        rewind(aparte);
        int c;
        while ((c = fgetc(aparte)) != EOF) s += (char)c;
        // Closed before the result is looked at, so a refused drawing leaves no temporary file
        // open.
        fclose(aparte);
        if (!ok) return FALSO;
        dibujos.push_back(s);
    }
    ctxt_graba_ulong(f, cplano_num_dibujos(p));
    ctxt_fin_linea(f);
    ctxt_graba_double(f, p->origen_x);
    ctxt_graba_double(f, p->origen_y);
    ctxt_fin_linea(f);
    ctxt_graba_short(f, (int16_t)p->formato_de_plano);
    ctxt_fin_linea(f);
    ctxt_graba_ulong(f, (uint32_t)p->num_poligonos);
    ctxt_fin_linea(f);
    caj_graba(p->cajetin, f);
    tablas_graba(p->tabla, f);
    historico_graba(p->historico, f);
    // Written by length and not as C strings, so the bytes reach f exactly as dibujos_graba
    // produced them, zeros included.
    for (const std::string &s : dibujos) fwrite(s.data(), 1, s.size(), f);
    return CIERTO;
}

// Reads into a separate sheet and swaps it into *p at the very end. A failure at any step leaves
// *p with its old contents. A successful read replaces everything except num_plano.
BOOL cplano_lee(cplano_t *p, ctxt_t *t, uint16_t version, const tablarray_t *tablas, const formarray_t *formatos,
                const formarray_t *falsos, BOOL *usa_falso, std::string *aviso)
{
    assert(p != NULL && t != NULL);
    uint32_t n, poligonos, columnas;
    std::vector<std::string> v;
    double ox, oy;
    int16_t formato;
    if (!ctxt_lee_ulong(t, &n)) return FALSO;
    // Turns down an impossible drawing count early, before the loop that creates drawings. The
    // product is taken in 64 bits: with n = 2147483648, a 32-bit n * 2 would wrap to 0 and let the
    // count through.
    if (!ctxt_quedan_lineas(t, (uint64_t)n * 2 + 4)) return FALSO;
    if (!ctxt_lee_valores(t, &v, 2) || !ctxt_a_double(t, v[0], &ox) || !ctxt_a_double(t, v[1], &oy)) return FALSO;
    if (!ctxt_lee_short(t, &formato)) return FALSO;
    // The list may be NULL, in which case the number is accepted unchecked. With 5 formats,
    // numbers 0 to 4 pass and 5 is refused.
    if (formato >= 0 && formatos != NULL && (uint32_t)formato >= formarray_num_formatos(formatos))
        return ctxt_falla(t, "formato que no está en los formatos del periférico");
    // Same mapping as cplano_formato: -1 is index 0. With 2 entries in falsos, -1 and -2 pass and
    // -3 gives index 2, which is refused.
    if (formato < 0 && falsos != NULL && (uint32_t)(-1 - formato) >= formarray_num_formatos(falsos))
        return ctxt_falla(t, "formato falso que no está en la composición");
    // Noted before the number is read, so the warning about a wrong total can name its line after
    // the drawings have moved the reader on.
    const uint32_t linea_poligonos = t->linea + 1;
    if (!ctxt_lee_ulong(t, &poligonos)) return FALSO;
    cplano_t *leido = cplano_crea_vacio();
    // The && chain keeps the reading order and stops at the first part that fails; columnas has to
    // be read before tablas_lee can use it.
    BOOL ok = caj_lee(leido->cajetin, t) && ctxt_lee_ulong(t, &columnas) &&
              tablas_lee(&leido->tabla, columnas, t, tablas) && historico_lee(leido->historico, t);
    for (uint32_t i = 0; ok && i < n; i++) {
        dibujos_t *d = dibujos_crea();
        ok = dibujos_lee(d, t, version, aviso);
        // Adding through cplano_anyade_dibujo recounts num_poligonos from the drawings themselves.
        // A drawing that failed to load never joined the sheet, so it is destroyed on its own.
        if (ok) cplano_anyade_dibujo(leido, d);
        else dibujos_destruye(&d);
    }
    if (ok) {
        // A wrong stored total is not an error: the recounted one is kept and a warning is given.
        // The warning is written just when aviso is still empty, so an earlier message from a
        // drawing is not overwritten.
        if ((uint32_t)leido->num_poligonos != poligonos && aviso != NULL && aviso->empty())
            *aviso = t->nombre + ", línea " + std::to_string(linea_poligonos) + ": " + std::to_string(poligonos) +
                     " piezas guardadas, " + std::to_string(leido->num_poligonos) + " en los dibujos";
        leido->origen_x = ox;
        leido->origen_y = oy;
        leido->formato_de_plano = formato;
        // What the record keeps of the sheet it replaces: its place in the array.
        leido->num_plano = p->num_plano;
        // After the swap leido holds what *p had before, and the cplano_destruye below releases
        // it. When reading failed there was no swap, and the same call releases the half-read
        // sheet.
        std::swap(*p, *leido);
        if (usa_falso != NULL) *usa_falso = formato < 0 ? CIERTO : FALSO;
    }
    cplano_destruye(&leido);
    return ok;
}

// ---------------------------------------------------------------- placing

#define CPLANO_AREA_MINIMA 0.00015   // pieces of a split zone smaller than this go
// Used by en_arista in two ways: as a distance from the line, and as a fraction of the segment's
// length past either end.
#define CPLANO_TOLERANCIA 0.00005   // a point on an edge

// Removes zone k and its key together, because zonas and claves are matched by position. Entries
// after k move down one place, so loops that call this run from the last index to the first.
static void quita_zona(array_t *zonas, array_t *claves, uint32_t k)
{
    array_t *z = (array_t *)arr_GetPuntero(zonas, k);
    arr_Destruir(z);
    // The slot is cleared once its polygon is gone, so it holds no pointer to freed memory when it
    // is taken out of the array.
    arr_SetPuntero(zonas, k, NULL);
    arr_BorrarPuntero(zonas, k);
    arr_BorrarCADENA(claves, k);
}

// Tells whether two polygons overlap from the sign of polig_cortes' result. The six lists that
// call may produce are not wanted here and are freed at once; those left NULL are skipped.
static bool solapan(const array_t *a, const array_t *b)
{
    array_t *po = NULL, *pi = NULL, *to = NULL, *ti = NULL, *co = NULL, *ci = NULL;
    const int r = polig_cortes(a, b, &po, &pi, &to, &ti, &co, &ci, CIERTO);
    for (array_t *x : {po, pi, to, ti, co, ci})
        if (x != NULL) arr_Destruir(x);
    return r > 0;
}

// Stores the free zones as the next history state. It works on the caller's arrays: empty zones
// are taken out and, with a table present, its outline is united into them, so after the call they
// no longer describe the space around the table. p->tabla must already be the table the zones were
// computed with.
BOOL cplano_guarda_zonas_libres(cplano_t *p, array_t *zonas, array_t *claves, uint32_t *contador,
                                const char *directorio)
{
    assert(p != NULL && zonas != NULL && claves != NULL);
    // Runs backwards so that taking a zone out does not shift those still to be visited.
    for (uint32_t k = arr_GetNumElementos(zonas); k-- > 0;)
        if (polig_calcula_area((const array_t *)arr_GetPuntero(zonas, k)) == 0.0) quita_zona(zonas, claves, k);
    if (p->tabla != NULL) {
        // The stored states never depend on the table: its outline goes back
        // into the zones it touches.
        array_t *contorno = NULL;
        tablas_contorno(p->tabla, &contorno);
        // With fewer than three points the outline encloses nothing, so there is no area to give
        // back.
        if (arr_GetNumElementos(contorno) >= 3) {
            // The forced union stops the run when a zone crosses the outline
            // (rounding can make one): such a state is united only where
            // zones touch it.
            bool cruza = false;
            for (uint32_t k = 0; !cruza && k < arr_GetNumElementos(zonas); k++)
                cruza = solapan((const array_t *)arr_GetPuntero(zonas, k), contorno);
            // CIERTO asks for the forced union, used just when no zone was found to cross the
            // outline.
            poliar_une(zonas, claves, contorno, cruza ? FALSO : CIERTO, NULL);
        }
        arr_Destruir(contorno);
    }
    return historico_anyade(p->historico, zonas, claves, contador, directorio);
}

// Zones cleaned, cut at their repeated points into pieces that keep their
// key, cleaned again, the empty ones out, by increasing area.
static void ordena_zonas(array_t **zonas, array_t **claves)
{
    poliarray_limpia(*zonas);
    poliarray_normaliza(*zonas);
    // poliarray_separa may turn one zone into several, so the results go to new arrays and each
    // piece is added with the key of the zone it came from. The old arrays are freed afterwards
    // and the caller's pointers replaced; no copy of the old pointers may be used after this call.
    array_t *nuevas = arr_Crear(0, elem_PUNTERO, 0), *nuevas_claves = arr_Crear(0, elem_CADENA, 0);
    for (uint32_t k = 0; k < arr_GetNumElementos(*zonas); k++)
        poliarray_separa(nuevas, nuevas_claves, (const array_t *)arr_GetPuntero(*zonas, k), arr_GetCADENA(*claves, k));
    poliarray_destruye(zonas);
    arr_Destruir(*claves);
    poliarray_limpia(nuevas);
    for (uint32_t k = arr_GetNumElementos(nuevas); k-- > 0;) {
        const array_t *z = (const array_t *)arr_GetPuntero(nuevas, k);
        // Drops slivers that cuts leave behind. A piece of 0.01 by 0.01 has area 0.0001 and goes;
        // one of 0.02 by 0.01 has 0.0002 and stays. The sign of the area is ignored, so the
        // direction of the points does not matter.
        if (arr_GetNumElementos(z) < 3 || std::fabs(polig_calcula_area(z)) <= CPLANO_AREA_MINIMA)
            quita_zona(nuevas, nuevas_claves, k);
    }
    poliarray_ordena_por_area(nuevas, nuevas_claves);
    *zonas = nuevas;
    *claves = nuevas_claves;
}

// Whether (x, y) lies on the segment a-b within the sheets' tolerance.
static bool en_arista(double x, double y, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay, l2 = dx * dx + dy * dy;
    // A segment of zero length has no direction and would divide by zero below. Written as a
    // negated test, it also rejects a length that is not a number.
    if (!(l2 > 0.0)) return false;
    // t is the place of the point's projection along a-b, 0 at a and 1 at b; d is its distance
    // from the line. For the edge (0,0)-(2,0) and the point (2.00005, 0.00003), t is 1.000025 and
    // d is 0.00003, so the point counts as on the edge.
    const double t = ((x - ax) * dx + (y - ay) * dy) / l2;
    const double d = std::fabs((x - ax) * dy - (y - ay) * dx) / std::sqrt(l2);
    return t >= -CPLANO_TOLERANCIA && t <= 1 + CPLANO_TOLERANCIA && d <= CPLANO_TOLERANCIA;
}

// Loads the zones left by the drawings placed so far, then cuts the table out of them, since
// stored states do not include it. zonas and claves are filled for the caller, who owns them.
// FALSO means either that the state could not be read or that the table does not fit on a free
// edge.
BOOL cplano_zonas_libres(const cplano_t *p, array_t *zonas, array_t *claves)
{
    assert(p != NULL && zonas != NULL && claves != NULL);
    std::string error;
    // State number n is the free space after n drawings: an empty sheet reads state 0, one with
    // three drawings reads state 3. This is why each placed drawing must add exactly one state.
    if (!historico_lee_estado(p->historico, cplano_num_dibujos(p), zonas, claves, NULL, &error)) return FALSO;
    if (p->tabla == NULL) return CIERTO;
    array_t *contorno = NULL;
    tablas_contorno(p->tabla, &contorno);
    if (arr_GetNumElementos(contorno) < 3) {
        arr_Destruir(contorno);
        return CIERTO;
    }
    double x0, y0, x1, y1;
    // Points 0 and 1 of the outline are the ends of the edge that must lie on a zone's border; x0
    // is used again below to tell which pieces fall on the table's side.
    arr_GetPunto2D(contorno, 0, &x0, &y0);
    arr_GetPunto2D(contorno, 1, &x1, &y1);
    // The zone whose edge holds the table's top edge, from the last.
    int64_t zona = -1, arista = -1;
    // z is decremented in the condition, so inside the body it is already a valid index. The
    // search ends with the first match, tested through zona.
    for (uint32_t z = arr_GetNumElementos(zonas); zona < 0 && z-- > 0;) {
        const array_t *poli = (const array_t *)arr_GetPuntero(zonas, z);
        const uint32_t n = arr_GetNumElementos(poli);
        for (uint32_t k = 0; k < n; k++) {
            double ax, ay, bx, by;
            arr_GetPunto2D(poli, k, &ax, &ay);
            arr_GetPunto2D(poli, (k + 1) % n, &bx, &by);
            // Both ends have to lie on the same edge of the zone; two ends on different edges
            // would not give a single edge to splice the table into.
            if (en_arista(x0, y0, ax, ay, bx, by) && en_arista(x1, y1, ax, ay, bx, by)) {
                zona = z;
                arista = k;
                break;
            }
        }
    }
    if (zona < 0 || !polig_empalma_tabla(zonas, (uint32_t)zona, contorno, (uint32_t)arista)) {
        arr_Destruir(contorno);
        return FALSO;   // the table lies on no free edge: the sheet takes nothing more
    }
    // The cleaning is done on a copy of the spliced zone, in a list of its own, so the other zones
    // stay as they were stored.
    array_t *unica = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(unica, arr_Copiar((const array_t *)arr_GetPuntero(zonas, (uint32_t)zona)));
    poliarray_limpia(unica);
    poliarray_normaliza(unica);
    // Kept as a string of its own because quita_zona takes the array's copy away before the pieces
    // are added with this key.
    const std::string clave = arr_GetCADENA(claves, (uint32_t)zona) != NULL ? arr_GetCADENA(claves, (uint32_t)zona) : "";
    array_t *piezas = arr_Crear(0, elem_PUNTERO, 0), *claves_piezas = arr_Crear(0, elem_CADENA, 0);
    for (uint32_t k = 0; k < arr_GetNumElementos(unica); k++)
        poliarray_separa(piezas, claves_piezas, (const array_t *)arr_GetPuntero(unica, k), clave.c_str());
    poliarray_destruye(&unica);
    // Still in one piece: the polygon is replaced in its place and its key stays valid. Otherwise
    // the zone is removed and its pieces, possibly none, are appended.
    if (arr_GetNumElementos(piezas) == 1) {
        arr_Destruir((array_t *)arr_GetPuntero(zonas, (uint32_t)zona));
        arr_SetPuntero(zonas, (uint32_t)zona, arr_Copiar((const array_t *)arr_GetPuntero(piezas, 0)));
    } else {
        quita_zona(zonas, claves, (uint32_t)zona);
        for (uint32_t k = 0; k < arr_GetNumElementos(piezas); k++) {
            const array_t *pieza = (const array_t *)arr_GetPuntero(piezas, k);
            double px0, py0, px1, py1;
            polig_limites(pieza, &px0, &py0, &px1, &py1);
            arr_AnyadirPuntero(zonas, arr_Copiar(pieza));
            // Pieces that begin at or to the right of the outline's first point are marked as not
            // to be used, and the rest keep the zone's key. With x0 = 0.40, a piece starting at
            // 0.40 is closed and one starting at 0.10 stays open.
            arr_AnyadirCADENA(claves, px0 >= x0 ? POLIARRAY_NO_USAR : clave.c_str());
        }
        // The pieces were appended at the end, so the order by area has to be made again.
        poliarray_ordena_por_area(zonas, claves);
    }
    poliarray_destruye(&piezas);
    arr_Destruir(claves_piezas);
    arr_Destruir(contorno);
    return CIERTO;
}

// The first piece of the sheet's drawings with that key (visible or not).
static BOOL busca_pieza(const cplano_t *p, const char *clave, BOOL solo_visibles, uint32_t *dibujo, uint32_t *poligono)
{
    // A piece without a key matches nothing, not even another piece without one. The two outputs
    // are written just when a match is found.
    if (clave == NULL) return FALSO;
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        const dibujos_t *d = cplano_dibujo(p, j);
        for (uint32_t k = 0; d->poligonos != NULL && k < arr_GetNumElementos(d->poligonos); k++) {
            const polidibu_t *q = dibujos_poligono(d, k);
            const char *otra = interior_obtener_clave(q->interior);
            if ((!solo_visibles || !q->oculto) && otra != NULL && strcmp(otra, clave) == 0) {
                *dibujo = j;
                *poligono = k;
                return CIERTO;
            }
        }
    }
    return FALSO;
}

// Finds a place for every piece of d in the free zones, one after another, each seeing the space
// the earlier ones left. A piece whose key is already on the sheet takes no space: it is hidden
// and given its twin's position. The sheet receives d, and owns it, only once the new state has
// been stored. After FALSO d still belongs to the caller, though some of its pieces may have
// changed between shown and hidden.
BOOL cplano_coloca_dibujo(cplano_t *p, dibujos_t *d, idx_fichero_t *contornos, uint32_t *contador,
                          const char *directorio)
{
    assert(p != NULL && d != NULL && contornos != NULL);
    array_t *polis = arr_Crear(0, elem_PUNTERO, 0);
    array_t *zonas = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
    // Besides the polygons being available, their number must equal the drawing's count of pieces,
    // because index i below stands for the same piece in polis and in d.
    BOOL ok = dibujos_obtener_poligonos(d, polis, NULL, 0, contornos) && arr_GetNumElementos(polis) > 0 &&
              arr_GetNumElementos(polis) == dibujos_devuelve_num_poligs(d) && cplano_zonas_libres(p, zonas, claves);
    array_t *puntos = arr_Crear(0, elem_PUNTO2D, 0);
    for (uint32_t i = 0; ok && i < arr_GetNumElementos(polis); i++) {
        // Undoes the hiding left by an earlier placement, since the piece may have had a twin then
        // and have none now.
        dibujos_muestra(d, i);
        uint32_t j, k;
        // Searches the sheet's drawings, hidden pieces included. d is not among them yet, so two
        // pieces of d with the same key are not matched with each other here.
        if (busca_pieza(p, dibujos_obtener_clave(d, i), FALSO, &j, &k)) {
            const polidibu_t *gemelo = dibujos_poligono(cplano_dibujo(p, j), k);
            arr_AnyadirPunto2D(puntos, gemelo->x, gemelo->y);
            dibujos_oculta(d, i);
            continue;
        }
        array_t *poli = (array_t *)arr_GetPuntero(polis, i);
        array_t *region = arr_Crear(0, elem_PUNTERO, 0);
        double x = 0, y = 0;
        // poliarray_busca_zona gives a negative result when no zone takes the piece; the && then
        // skips poliarray_coloca, which needs the region found. A single piece without room makes
        // the whole drawing fail.
        ok = poliarray_busca_zona(region, poli, zonas, claves) >= 0 &&
             poliarray_coloca(zonas, poli, region, &x, &y, NULL, NULL);
        poliarray_destruye(&region);
        if (!ok) break;
        // One point is added for every piece, hidden or placed, so puntos stays in step with the
        // drawing's pieces.
        arr_AnyadirPunto2D(puntos, x, y);
        // Passed by address because both arrays are replaced by new ones. The next piece then
        // searches clean zones, smallest first.
        ordena_zonas(&zonas, &claves);
    }
    // Done before d is added: the state just stored gets the number that cplano_num_dibujos will
    // give once d is in the sheet.
    if (ok) ok = cplano_guarda_zonas_libres(p, zonas, claves, contador, directorio);
    if (ok) {
        dibujos_asigna_plano(d, (uint32_t)(p->num_plano < 0 ? 0 : p->num_plano), puntos);
        // The call above takes an unsigned number, so a sheet without one passes 0 and the real
        // mark is put in afterwards.
        if (p->num_plano < 0) d->plano = DIBUJOS_SIN_NUMERO;
        cplano_anyade_dibujo(p, d);
    }
    arr_Destruir(puntos);
    poliarray_destruye(&polis);
    poliarray_destruye(&zonas);
    arr_Destruir(claves);
    return ok;
}

// Allowed just on a sheet without drawings, because their positions and stored zones would not
// suit another format. The new history is made completely before the old one is touched, so a
// failure leaves the sheet with its former format and history.
BOOL cplano_cambia_formato(cplano_t *p, int32_t formato, const caj_t *cajetin, const formarray_t *formatos,
                           const formarray_t *falsos, uint32_t *contador, const char *directorio)
{
    assert(p != NULL);
    array_t *util = arr_Crear(0, elem_PUNTO2D, 0);
    if (!cplano_esta_vacio(p) || !tablas_zona(formato, cajetin, formatos, falsos, util)) {
        arr_Destruir(util);
        return FALSO;
    }
    historico_t *nuevo = historico_crea();
    array_t *zonas = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirPuntero(zonas, util);
    arr_AnyadirCADENA(claves, POLIARRAY_ZONA_DIBUJO);
    const BOOL ok = historico_anyade(nuevo, zonas, claves, contador, directorio);
    poliarray_destruye(&zonas);
    arr_Destruir(claves);
    if (!ok) {
        // The file goes first, while the history object that knows of it still exists; the same
        // order is kept for the old history below.
        historico_borra_fichero(nuevo);
        historico_libera(&nuevo);
        return FALSO;
    }
    historico_borra_fichero(p->historico);
    historico_libera(&p->historico);
    p->historico = nuevo;
    p->formato_de_plano = formato;
    return CIERTO;
}

// The sheet takes the new table, which may be NULL. With liberar FALSO the former one is not
// freed, so the caller must hold a pointer to it before the call.
void cplano_pon_tabla(cplano_t *p, array_t *tabla, BOOL liberar)
{
    assert(p != NULL);
    if (liberar) tablas_libera(&p->tabla);
    p->tabla = tabla;
}

// Considers visible pieces alone, so the result is the one actually drawn and not a hidden twin.
BOOL cplano_busca_clave(const cplano_t *p, uint32_t *dibujo, uint32_t *poligono, const char *clave)
{
    assert(p != NULL && dibujo != NULL && poligono != NULL);
    return busca_pieza(p, clave, CIERTO, dibujo, poligono);
}

// Moves a piece and its twins in the other drawings, hidden or not, so that all pieces with one
// key share a position. The history is not updated: the stored free zones still describe the
// former place.
void cplano_mueve_poligono(cplano_t *p, uint32_t dibujo, uint32_t poligono, double x, double y)
{
    assert(p != NULL);
    dibujos_t *d = cplano_dibujo(p, dibujo);
    dibujos_pon_posicion(d, poligono, x, y);
    const char *clave = interior_obtener_clave(dibujos_poligono(d, poligono)->interior);
    if (clave == NULL) return;
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        if (j == dibujo) continue;
        dibujos_t *otro = cplano_dibujo(p, j);
        for (uint32_t k = 0; otro->poligonos != NULL && k < arr_GetNumElementos(otro->poligonos); k++) {
            polidibu_t *q = dibujos_poligono(otro, k);
            const char *c = interior_obtener_clave(q->interior);
            if (c != NULL && strcmp(c, clave) == 0) {
                q->x = x;
                q->y = y;
                // At most one twin is moved in each drawing, the first with the key.
                break;
            }
        }
    }
}

// Returns CIERTO when the sheet is left empty and FALSO while drawings remain, so the result is no
// sign of failure. With liberar FALSO the drawing is not destroyed and the caller must already
// hold a pointer to it. The history is not touched here.
BOOL cplano_quita_dibujo(cplano_t *p, uint32_t i, BOOL liberar, const tablarray_t *tablas)
{
    assert(p != NULL && i < cplano_num_dibujos(p));
    dibujos_t *d = cplano_dibujo(p, i);
    // The last drawing takes the table, the mark and the display flags with it: the sheet goes
    // back to the values cplano_crea_vacio gives them. Format, number and history stay.
    if (cplano_num_dibujos(p) == 1) {
        arr_SetPuntero(p->dibujos, 0, NULL);
        arr_Destruir(p->dibujos);
        p->dibujos = NULL;
        if (liberar) dibujos_destruye(&d);
        p->num_poligonos = 0;
        p->marcado = 0;
        p->caj_simplificado = p->tabla_simplificada = p->tabla_fija = 1;
        tablas_libera(&p->tabla);
        return CIERTO;
    }
    // Subtracted while d still exists, since with liberar it is destroyed a few lines below.
    p->num_poligonos -= (int32_t)dibujos_devuelve_num_poligs(d);
    arr_SetPuntero(p->dibujos, i, NULL);
    arr_BorrarPuntero(p->dibujos, i);
    if (liberar) dibujos_destruye(&d);
    // Rows are tied to drawings by index, and later drawings have just moved down one place, so
    // the table has to be told which index went.
    if (p->tabla != NULL) tablas_quita_filas_dibujo(&p->tabla, i, tablas, NULL);
    return FALSO;
}

// ---------------------------------------------------------------- placing with table rows

// Whether poli lies within the border: no vertex outside it, no crossing.
static bool dentro_del_borde(const array_t *borde, const array_t *poli)
{
    for (uint32_t v = 0; v < arr_GetNumElementos(poli); v++) {
        double x, y;
        arr_GetPunto2D(poli, v, &x, &y);
        if (polig_situacion_punto(borde, x, y) == 1) return false;
    }
    array_t *po = NULL, *pi = NULL, *to = NULL, *ti = NULL, *co = NULL, *ci = NULL;
    const int r = polig_cortes(borde, poli, &po, &pi, &to, &ti, &co, &ci, CIERTO);
    for (array_t *x : {po, pi, to, ti, co, ci})
        if (x != NULL) arr_Destruir(x);
    // Polygons that touch without crossing are accepted, so a piece laid against the edge counts
    // as inside. The cut test is needed as well as the vertices: with a notched border, a long
    // side can cross the notch while both its ends are inside.
    return r != POLIG_SE_CORTAN;
}

// Returns 0 when the outline is free, 1 when it leaves the border and 2 when it covers a visible
// piece. *dibujo is 65535 for 0, the number of drawings for 1 and the first covered drawing for 2.
// With comprueba_borde FALSO, 1 cannot occur.
int cplano_tabla_solapa(const cplano_t *p, const array_t *contorno, BOOL comprueba_borde, uint32_t *dibujo,
                        idx_fichero_t *contornos, const formarray_t *formatos, const formarray_t *falsos)
{
    assert(p != NULL && contorno != NULL && contornos != NULL);
    if (dibujo != NULL) *dibujo = 65535;
    if (arr_GetNumElementos(contorno) < 3) return 0;
    if (comprueba_borde) {
        array_t *bordes = arr_Crear(0, elem_PUNTERO, 0);
        // A sheet whose border cannot be worked out counts as left by the outline. The || also
        // keeps the empty list from being read at index 0.
        const bool fuera = !cplano_poligono_borde(p, bordes, FALSO, formatos, falsos) ||
                           !dentro_del_borde((const array_t *)arr_GetPuntero(bordes, 0), contorno);
        poliarray_destruye(&bordes);
        if (fuera) {
            if (dibujo != NULL) *dibujo = cplano_num_dibujos(p);
            return 1;
        }
    }
    // Goes up from drawing 0, so the one reported is the lowest covered. recoloca_desde relies on
    // that: drawings before it are clear of the outline.
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        array_t *polis = arr_Crear(0, elem_PUNTERO, 0);
        const BOOL ok = dibujos_obtener_poligonos_visibles(cplano_dibujo(p, j), polis, NULL, contornos);
        bool solapa = false;
        for (uint32_t k = 0; ok && !solapa && k < arr_GetNumElementos(polis); k++)
            solapa = solapan(contorno, (const array_t *)arr_GetPuntero(polis, k));
        poliarray_destruye(&polis);
        if (solapa) {
            if (dibujo != NULL) *dibujo = j;
            return 2;
        }
    }
    return 0;
}

static void *duplica_columna_de(void *s) { return duplica_columna(s); }

// The grown table nueva covers drawing i: the sheet keeps its first i
// drawings and the history states 0 .. i (a new history file); copies of
// drawings i, i + 1, ... are placed again, then d.  All or nothing: on
// failure the drawings, the table and the history come back as they were.
static BOOL recoloca_desde(cplano_t *p, uint32_t i, dibujos_t *d, array_t *nueva, idx_fichero_t *contornos,
                           uint32_t *contador, const char *directorio)
{
    const uint32_t n = cplano_num_dibujos(p);
    historico_t *prefijo = historico_crea();
    // Also turns away the index 65535 that stands for no drawing, when the sheet has fewer. nueva
    // is freed on this path too: this function owns it from the moment it is called.
    if (i >= n || !historico_copia_prefijo(prefijo, p->historico, i, contador, directorio)) {
        historico_libera(&prefijo);
        tablas_libera(&nueva);
        return FALSO;
    }
    array_t *antes = p->dibujos;
    const int32_t poligonos_antes = p->num_poligonos;
    historico_t *historico_antes = p->historico;
    array_t *tabla_antes = p->tabla;
    p->dibujos = NULL;
    p->num_poligonos = 0;
    // The first i drawings are put in a new array while antes still lists them, so for now both
    // point to the same objects. With n = 5 and i = 2, drawings 0 and 1 are shared, copies of 2, 3
    // and 4 are placed as states 3, 4 and 5, and d makes state 6.
    for (uint32_t k = 0; k < i; k++) cplano_anyade_dibujo(p, (dibujos_t *)arr_GetPuntero(antes, k));
    p->historico = prefijo;
    // Set before any placement, because cplano_zonas_libres cuts p->tabla out of the zones.
    // Drawings go back in the same order, so the row indices in the new table still fit them.
    p->tabla = nueva;
    BOOL ok = CIERTO;
    for (uint32_t k = i; ok && k < n; k++) {
        // a group's head with a group of its own (cplano_duplica_con_grupo)
        dibujos_t *copia = cplano_duplica_con_grupo((const dibujos_t *)arr_GetPuntero(antes, k));
        ok = copia != NULL && cplano_coloca_dibujo(p, copia, contornos, contador, directorio);
        // A copy that was not placed never joined the sheet, so it is released here; those that
        // were placed are handled in the undo below.
        if (!ok && copia != NULL) {
            cplano_libera_grupo(copia);
            dibujos_destruye(&copia);
        }
    }
    if (ok) ok = cplano_coloca_dibujo(p, d, contornos, contador, directorio);
    if (!ok) {
        // The copies placed go; the sheet gets back what it had.
        for (uint32_t k = cplano_num_dibujos(p); k-- > i;) {
            dibujos_t *copia = cplano_dibujo(p, k);
            if (copia != d) cplano_libera_grupo(copia);
            dibujos_destruye(&copia);
        }
        // The remaining slots are the first i drawings, which antes lists too. They are cleared so
        // that this temporary array keeps no hold on them when it is destroyed.
        for (uint32_t k = 0; k < cplano_num_dibujos(p); k++) arr_SetPuntero(p->dibujos, k, NULL);
        if (p->dibujos != NULL) arr_Destruir(p->dibujos);
        p->dibujos = antes;
        p->num_poligonos = poligonos_antes;
        // p->historico is the copied prefix at this point, so its own file is deleted and the
        // former history, never modified, is put back.
        historico_borra_fichero(p->historico);
        historico_libera(&p->historico);
        p->historico = historico_antes;
        tablas_libera(&p->tabla);
        p->tabla = tabla_antes;
        return FALSO;
    }
    // On success the originals from i on are replaced by their copies and released. The first i
    // now belong to p->dibujos, so their slots in antes are just cleared.
    for (uint32_t k = 0; k < n; k++) {
        if (k >= i) {
            dibujos_t *viejo = (dibujos_t *)arr_GetPuntero(antes, k);
            cplano_libera_grupo(viejo);
            dibujos_destruye(&viejo);
        }
        arr_SetPuntero(antes, k, NULL);
    }
    arr_Destruir(antes);
    historico_borra_fichero(historico_antes);
    historico_libera(&historico_antes);
    tablas_libera(&tabla_antes);
    return CIERTO;
}

// Places a drawing together with the rows it adds to the sheet's table. The table is grown on a
// copy first. If its new outline covers no drawing, d is simply placed beside it; if it does, the
// covered drawing and those after it are placed again through recoloca_desde. On failure the sheet
// keeps its former table and d stays with the caller.
BOOL cplano_mete_dibujo(cplano_t *p, dibujos_t *d, idx_fichero_t *contornos, const tablarray_t *tablas,
                        const formarray_t *formatos, const formarray_t *falsos, uint32_t *contador,
                        const char *directorio)
{
    assert(p != NULL && d != NULL);
    if (d->poligonos == NULL || !dibujos_aporta_filas_a_la_tabla(d))
        return cplano_coloca_dibujo(p, d, contornos, contador, directorio);
    array_t *nueva = p->tabla != NULL ? arr_CopiarPunteros(p->tabla, duplica_columna_de) : NULL;
    // d is given the index it will have after being added. It holds in both ways on, since
    // recoloca_desde also puts d last.
    if (!tablas_mete_dibujo(&nueva, cplano_num_dibujos(p), d, p->formato_de_plano, p->cajetin, tablas, formatos,
                            falsos)) {
        tablas_libera(&nueva);
        return FALSO;
    }
    array_t *contorno = NULL;
    tablas_contorno(nueva, &contorno);
    uint32_t cubierto = 65535;
    const int solapa = cplano_tabla_solapa(p, contorno, FALSO, &cubierto, contornos, formatos, falsos);
    arr_Destruir(contorno);
    if (solapa != 0) return recoloca_desde(p, cubierto, d, nueva, contornos, contador, directorio);
    array_t *vieja = p->tabla;
    // The grown table must be in the sheet while d is placed, so that d keeps clear of it and the
    // stored state gets the right outline back. vieja is kept until the result is known.
    p->tabla = nueva;
    if (!cplano_coloca_dibujo(p, d, contornos, contador, directorio)) {
        p->tabla = vieja;
        tablas_libera(&nueva);
        return FALSO;
    }
    tablas_libera(&vieja);
    return CIERTO;
}

// ---------------------------------------------------------------- drawings at fixed places

// Whether every vertex of poli lies inside or on the zone, one inside.
static bool dentro_de(const array_t *zona, const array_t *poli)
{
    bool alguno = false;
    for (uint32_t v = 0; v < arr_GetNumElementos(poli); v++) {
        double x, y;
        arr_GetPunto2D(poli, v, &x, &y);
        const int s = polig_situacion_punto(zona, x, y);
        if (s == 1) return false;
        alguno = alguno || s == 0;
    }
    // A polygon with all its vertices on the border gives false: without a vertex strictly inside,
    // it might lie in a notch outside the zone.
    return alguno;
}

// Axis-parallel box in the sheet's coordinates, with x0 <= x1 and y0 <= y1 when it comes from
// caja_de.
struct caja_t {
    double x0, y0, x1, y1;
};

// The first vertex sets all four limits, so the zeros at the start do not count, even for a
// polygon far from the origin. A polygon without vertices gives a box of zeros.
static caja_t caja_de(const array_t *poli)
{
    caja_t c = {0, 0, 0, 0};
    for (uint32_t v = 0; v < arr_GetNumElementos(poli); v++) {
        double x, y;
        arr_GetPunto2D(poli, v, &x, &y);
        if (v == 0 || x < c.x0) c.x0 = x;
        if (v == 0 || x > c.x1) c.x1 = x;
        if (v == 0 || y < c.y0) c.y0 = y;
        if (v == 0 || y > c.y1) c.y1 = y;
    }
    return c;
}

// The parts of zona on either side of the line at v (horizontal: y = v),
// appended to partes; false, nothing appended, when the line does not
// split the zone (fewer than two parts, or area lost to rounding).
static bool corta_zona(const array_t *zona, bool horizontal, double v, array_t *partes)
{
    const caja_t c = caja_de(zona);
    array_t *trozos = arr_Crear(0, elem_PUNTERO, 0);
    for (int lado = 0; lado < 2; lado++) {
        array_t *r = arr_Crear(0, elem_PUNTO2D, 0);
        // Each side is cut with a rectangle that runs one unit past the zone's box, so that the
        // line at v is the one edge that matters. For a box from y = 0 to 2 and v = 0.5, the bands
        // go from -1 to 0.5 and from 0.5 to 3.
        const double a0 = lado == 0 ? (horizontal ? c.y0 : c.x0) - 1 : v;
        const double a1 = lado == 0 ? v : (horizontal ? c.y1 : c.x1) + 1;
        if (horizontal) {
            arr_AnyadirPunto2D(r, c.x0 - 1, a0);
            arr_AnyadirPunto2D(r, c.x1 + 1, a0);
            arr_AnyadirPunto2D(r, c.x1 + 1, a1);
            arr_AnyadirPunto2D(r, c.x0 - 1, a1);
        } else {
            arr_AnyadirPunto2D(r, a0, c.y0 - 1);
            arr_AnyadirPunto2D(r, a1, c.y0 - 1);
            arr_AnyadirPunto2D(r, a1, c.y1 + 1);
            arr_AnyadirPunto2D(r, a0, c.y1 + 1);
        }
        poliar_interseca(trozos, zona, r);
        arr_Destruir(r);
    }
    double area = 0;
    for (uint32_t k = 0; k < arr_GetNumElementos(trozos); k++)
        area += std::fabs(polig_calcula_area((const array_t *)arr_GetPuntero(trozos, k)));
    // Compares the summed area with the zone's own, so a cut that lost or doubled some of the
    // space is given up.
    if (arr_GetNumElementos(trozos) < 2 || std::fabs(area - std::fabs(polig_calcula_area(zona))) > CPLANO_AREA_MINIMA) {
        poliarray_destruye(&trozos);
        return false;
    }
    for (uint32_t k = 0; k < arr_GetNumElementos(trozos); k++) {
        arr_AnyadirPuntero(partes, arr_GetPuntero(trozos, k));
        // The parts now belong to partes; clearing the slots leaves trozos an empty shell that can
        // be destroyed.
        arr_SetPuntero(trozos, k, NULL);
    }
    arr_Destruir(trozos);
    return true;
}

// Whether the line at v (horizontal: y = v) runs through the inside of box o.
static bool linea_cruza(const caja_t &o, bool horizontal, double v)
{
    // Keeps a line that runs along the box's own edge, give or take rounding, from counting as
    // crossing it. For a box from y = 1 to 2, v = 1 does not cross and v = 1.5 does.
    const double margen = 1e-6;
    return horizontal ? (o.y0 < v - margen && o.y1 > v + margen) : (o.x0 < v - margen && o.x1 > v + margen);
}

// The part of zona beside poli's edge lado (0 below, 1 above, 2 left,
// 3 right) as far as the zone's box, taken out of it as parts of their
// own, appended with the rest to partes; false, nothing appended, when a
// piece of dentro would not lie whole in one part or the cut loses area.
static bool corta_franja(const array_t *zona, const caja_t &p, int lado, const std::vector<caja_t> &dentro,
                         array_t *partes)
{
    const caja_t c = caja_de(zona);
    // The strip is as wide as poli's box and runs from its edge to one unit beyond the zone. With
    // poli at (2,2)-(3,3) in a zone from 0 to 10, side 0 gives (2,-1)-(3,2) and side 3 gives
    // (3,2)-(11,3).
    const caja_t f = lado == 0   ? caja_t{p.x0, c.y0 - 1, p.x1, p.y0}
                     : lado == 1 ? caja_t{p.x0, p.y1, p.x1, c.y1 + 1}
                     : lado == 2 ? caja_t{c.x0 - 1, p.y0, p.x0, p.y1}
                                 : caja_t{p.x1, p.y0, c.x1 + 1, p.y1};
    const double margen = 1e-6;
    for (const caja_t &o : dentro) {
        const bool corta = o.x0 < f.x1 - margen && o.x1 > f.x0 + margen && o.y0 < f.y1 - margen && o.y1 > f.y0 + margen;
        const bool entera = o.x0 >= f.x0 - margen && o.x1 <= f.x1 + margen && o.y0 >= f.y0 - margen && o.y1 <= f.y1 + margen;
        // A piece that enters the strip must fit in it completely, or the cut would divide it.
        // This cheap test on boxes comes before the polygon work.
        if (corta && !entera) return false;
    }
    array_t *r = arr_Crear(0, elem_PUNTO2D, 0);
    arr_AnyadirPunto2D(r, f.x0, f.y0);
    arr_AnyadirPunto2D(r, f.x1, f.y0);
    arr_AnyadirPunto2D(r, f.x1, f.y1);
    arr_AnyadirPunto2D(r, f.x0, f.y1);
    array_t *trozos = arr_Crear(0, elem_PUNTERO, 0);
    poliar_interseca(trozos, zona, r);
    arr_Destruir(r);
    array_t *resto = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
    arr_AnyadirPuntero(resto, arr_Copiar(zona));
    // ordena_zonas needs a key beside each zone. These keys are thrown away at the end; the caller
    // gives the parts their real one.
    arr_AnyadirCADENA(claves, "");
    bool bien = arr_GetNumElementos(trozos) > 0;
    for (uint32_t k = 0; bien && k < arr_GetNumElementos(trozos); k++) {
        // The strip's parts are taken out of the copy one at a time, with the rest tidied in
        // between, because each removal works on what the previous one left. The first that cannot
        // be removed gives the strip up.
        bien = poliarray_quita_poligono(resto, (const array_t *)arr_GetPuntero(trozos, k)) != FALSO;
        if (bien) ordena_zonas(&resto, &claves);
    }
    double area = 0;
    for (array_t *l : {trozos, resto})
        for (uint32_t k = 0; bien && k < arr_GetNumElementos(l); k++)
            area += std::fabs(polig_calcula_area((const array_t *)arr_GetPuntero(l, k)));
    // Strip and remainder together must add up to the zone, within the area that is small enough
    // to drop.
    bien = bien && std::fabs(area - std::fabs(polig_calcula_area(zona))) <= CPLANO_AREA_MINIMA;
    // Every piece to come whole in one part.
    for (size_t o = 0; bien && o < dentro.size(); o++) {
        array_t *caja = arr_Crear(0, elem_PUNTO2D, 0);
        arr_AnyadirPunto2D(caja, dentro[o].x0, dentro[o].y0);
        arr_AnyadirPunto2D(caja, dentro[o].x1, dentro[o].y0);
        arr_AnyadirPunto2D(caja, dentro[o].x1, dentro[o].y1);
        arr_AnyadirPunto2D(caja, dentro[o].x0, dentro[o].y1);
        bool alguna = false;
        for (array_t *l : {trozos, resto})
            for (uint32_t k = 0; !alguna && k < arr_GetNumElementos(l); k++)
                alguna = dentro_de((const array_t *)arr_GetPuntero(l, k), caja);
        arr_Destruir(caja);
        bien = alguna;
    }
    // Nothing reaches partes before every check has passed. The slots are then cleared, so the
    // shared clean-up below frees just what was not handed over.
    if (bien) {
        for (array_t *l : {trozos, resto})
            for (uint32_t k = 0; k < arr_GetNumElementos(l); k++) {
                arr_AnyadirPuntero(partes, arr_GetPuntero(l, k));
                arr_SetPuntero(l, k, NULL);
            }
    }
    poliarray_destruye(&trozos);
    poliarray_destruye(&resto);
    arr_Destruir(claves);
    return bien;
}

// Splits the zone that holds poli strictly inside so that poli touches the
// edge of one part: along a line through one edge of poli's box (its
// bottom, top, left or right, the first that crosses none of the pieces of
// obstaculos lying in the zone; obstaculos may be NULL).  When each of the
// four lines crosses one of them, the zone is first narrowed by lines that
// pass beside poli along an edge of those pieces and cross none, and the
// four lines are tried again in the part that holds poli, until one
// serves.  Every obstacle stays whole in one part.  FALSO, nothing
// changed, when there is no such zone or cut.
static bool parte_zona_en(array_t *zonas, array_t *claves, const array_t *poli, const array_t *obstaculos)
{
    const caja_t p = caja_de(poli);
    const double margen = 1e-6;
    for (uint32_t z = 0; z < arr_GetNumElementos(zonas); z++) {
        const char *clave = arr_GetCADENA(claves, z) != NULL ? arr_GetCADENA(claves, z) : "";
        if (std::string(clave) == POLIARRAY_NO_USAR || !dentro_de((const array_t *)arr_GetPuntero(zonas, z), poli))
            continue;
        // The zone's parts so far; the one that holds poli is cut further.
        array_t *partes = arr_Crear(0, elem_PUNTERO, 0);
        arr_AnyadirPuntero(partes, arr_Copiar((const array_t *)arr_GetPuntero(zonas, z)));
        uint32_t actual = 0;
        bool hecho = false;
        const uint32_t obst = obstaculos != NULL ? arr_GetNumElementos(obstaculos) : 0;
        // The limit makes sure the search ends: an obstacle offers at most four lines, and a line
        // already cut lies on the new part's edge and is not used again. With 2 obstacles there
        // are at most 13 rounds.
        for (uint32_t ronda = 0; !hecho && ronda <= 4 * obst + 4; ronda++) {
            const array_t *zona = (const array_t *)arr_GetPuntero(partes, actual);
            // Taken afresh every round, because the part that holds poli becomes smaller with each
            // cut.
            const caja_t c = caja_de(zona);
            // The pieces still to come that lie in this part (each lies
            // whole in one zone, so its centre tells which).
            std::vector<caja_t> dentro;
            for (uint32_t k = 0; k < obst; k++) {
                const caja_t o = caja_de((const array_t *)arr_GetPuntero(obstaculos, k));
                // The box test quickly discards pieces far away, and the centre then decides. A
                // centre on the zone's edge counts as in it.
                if (o.x1 > c.x0 && o.x0 < c.x1 && o.y1 > c.y0 && o.y0 < c.y1 &&
                    polig_situacion_punto(zona, (o.x0 + o.x1) / 2, (o.y0 + o.y1) / 2) != 1)
                    dentro.push_back(o);
            }
            auto libre = [&](bool horizontal, double v) {
                for (const caja_t &o : dentro)
                    if (linea_cruza(o, horizontal, v)) return false;
                return true;
            };
            // A line along an edge of poli, or else a line beside poli along
            // an edge of a piece to come.
            std::vector<std::pair<bool, double>> lineas = {{true, p.y0}, {true, p.y1}, {false, p.x0}, {false, p.x1}};
            // Lines before this index run along an edge of poli and finish the job; those after it
            // just narrow the zone. Order matters, since the first line that serves is taken.
            const size_t de_poli = lineas.size();
            for (const caja_t &o : dentro)
                for (const std::pair<bool, double> &l :
                     {std::make_pair(true, o.y0), std::make_pair(true, o.y1), std::make_pair(false, o.x0),
                      std::make_pair(false, o.x1)})
                    if (!linea_cruza(p, l.first, l.second)) lineas.push_back(l);
            bool cortado = false;
            for (size_t i = 0; !cortado && i < lineas.size(); i++) {
                const bool horizontal = lineas[i].first;
                const double v = lineas[i].second;
                // A line on or beyond the edge of the zone's box has nothing on one side and
                // cannot split it.
                if ((horizontal ? (v <= c.y0 + margen || v >= c.y1 - margen)
                                : (v <= c.x0 + margen || v >= c.x1 - margen)) ||
                    !libre(horizontal, v))
                    continue;
                array_t *nuevas = arr_Crear(0, elem_PUNTERO, 0);
                if (!corta_zona(zona, horizontal, v, nuevas)) {
                    arr_Destruir(nuevas);
                    continue;
                }
                cortado = true;
                // After a cut along an edge of poli the piece touches a border, which is the aim.
                // After any other cut the loop goes round again with the smaller part.
                hecho = i < de_poli;
                array_t *vieja = (array_t *)arr_GetPuntero(partes, actual);
                arr_Destruir(vieja);
                // The part that was cut is replaced by its pieces, appended at the end. Indices
                // have changed, so actual is looked up again just below.
                arr_BorrarPuntero(partes, actual);
                for (uint32_t k = 0; k < arr_GetNumElementos(nuevas); k++) {
                    arr_AnyadirPuntero(partes, arr_GetPuntero(nuevas, k));
                    arr_SetPuntero(nuevas, k, NULL);
                }
                arr_Destruir(nuevas);
                // The part that now holds poli.
                actual = UINT32_MAX;
                for (uint32_t k = 0; actual == UINT32_MAX && k < arr_GetNumElementos(partes); k++)
                    if (dentro_de((const array_t *)arr_GetPuntero(partes, k), poli)) actual = k;
                // No part holds poli whole, so the cut is of no use. The loop is left and partes,
                // which is a copy, is thrown away with zonas still untouched.
                if (actual == UINT32_MAX) hecho = false;
            }
            if (actual == UINT32_MAX) break;
            if (!cortado) {
                // Pieces to come lie around poli every way: the strip between
                // one of its edges and the zone's border is taken out instead.
                for (int lado = 0; !hecho && lado < 4; lado++) {
                    array_t *nuevas = arr_Crear(0, elem_PUNTERO, 0);
                    if (corta_franja(zona, p, lado, dentro, nuevas)) {
                        hecho = true;
                        arr_Destruir((array_t *)arr_GetPuntero(partes, actual));
                        arr_BorrarPuntero(partes, actual);
                        for (uint32_t k = 0; k < arr_GetNumElementos(nuevas); k++) {
                            arr_AnyadirPuntero(partes, arr_GetPuntero(nuevas, k));
                            arr_SetPuntero(nuevas, k, NULL);
                        }
                    }
                    arr_Destruir(nuevas);
                }
                // The strips are the last resort: whether or not one served, another round would
                // start from the same zone and lines.
                break;
            }
        }
        if (!hecho) {
            poliarray_destruye(&partes);
            return false;
        }
        // clave points into the array's own text, which quita_zona is about to remove, so it is
        // copied first.
        const std::string nombre = clave;
        // Up to here all the work was on copies. Now the zone is exchanged for its parts, each
        // with the zone's key, and the caller is expected to put them in order again.
        quita_zona(zonas, claves, z);
        for (uint32_t k = 0; k < arr_GetNumElementos(partes); k++) {
            arr_AnyadirPuntero(zonas, arr_GetPuntero(partes, k));
            arr_SetPuntero(partes, k, NULL);
            arr_AnyadirCADENA(claves, nombre.c_str());
        }
        arr_Destruir(partes);
        // One zone is replaced at most: the first usable one that holds poli. If that one could
        // not be cut, the function has already returned false without trying the later ones.
        return true;
    }
    return false;
}

// Adds a drawing whose pieces already have their positions: no place is looked for, each piece is
// just taken out of the free zones where it stands. obstaculos are pieces still to come, which a
// split of a zone must leave whole, and may be NULL. As in cplano_coloca_dibujo, d joins the sheet
// after its state is stored, and stays with the caller on FALSO.
BOOL cplano_coloca_dibujo_fijo(cplano_t *p, dibujos_t *d, idx_fichero_t *contornos, uint32_t *contador,
                               const char *directorio, const array_t *obstaculos)
{
    assert(p != NULL && d != NULL && contornos != NULL);
    array_t *polis = arr_Crear(0, elem_PUNTERO, 0);
    array_t *zonas = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
    BOOL ok = dibujos_obtener_poligonos(d, polis, NULL, 1, contornos) && arr_GetNumElementos(polis) > 0 &&
              arr_GetNumElementos(polis) == dibujos_devuelve_num_poligs(d) && cplano_zonas_libres(p, zonas, claves);
    for (uint32_t i = 0; ok && i < arr_GetNumElementos(polis); i++) dibujos_muestra(d, i);
    for (uint32_t i = 0; ok && i < arr_GetNumElementos(polis); i++) {
        uint32_t j, k;
        if (busca_pieza(p, dibujos_obtener_clave(d, i), FALSO, &j, &k)) {
            // The space of this key was taken out when its twin was placed, so nothing is removed
            // from the zones a second time.
            dibujos_oculta(d, i);
            continue;
        }
        const array_t *poli = (const array_t *)arr_GetPuntero(polis, i);
        // The usual case: the piece touches the edge of a free zone and is cut out of it directly.
        // The two attempts below are for pieces this call cannot take out.
        if (poliarray_quita_poligono(zonas, poli)) {
            ordena_zonas(&zonas, &claves);
            continue;
        }
        // Inside a zone without touching its edge (a hole the zones cannot
        // hold): the zone is split along the piece's bottom edge, so that
        // the piece touches the upper part's edge and is cut out of it.
        if (parte_zona_en(zonas, claves, poli, obstaculos) && poliarray_quita_poligono(zonas, poli)) {
            ordena_zonas(&zonas, &claves);
            continue;
        }
        // Else it stays as a zone that takes nothing.
        ok = FALSO;
        // Looks for a usable zone that holds the piece. Zones marked POLIARRAY_NO_USAR are
        // skipped, so a piece cannot be accepted on top of another that was kept in this way.
        for (uint32_t z = 0; !ok && z < arr_GetNumElementos(zonas); z++) {
            if (std::string(arr_GetCADENA(claves, z) != NULL ? arr_GetCADENA(claves, z) : "") == POLIARRAY_NO_USAR)
                continue;
            ok = dentro_de((const array_t *)arr_GetPuntero(zonas, z), poli) ? CIERTO : FALSO;
        }
        if (ok) {
            // zonas must own its polygons, and poli still belongs to polis, so a copy is added.
            array_t *copia = arr_Copiar(poli);
            polig_limpia(copia);
            arr_AnyadirPuntero(zonas, copia);
            arr_AnyadirCADENA(claves, POLIARRAY_NO_USAR);
        }
    }
    if (ok) ok = cplano_guarda_zonas_libres(p, zonas, claves, contador, directorio);
    if (ok) {
        d->plano = p->num_plano < 0 ? DIBUJOS_SIN_NUMERO : (uint32_t)p->num_plano;
        cplano_anyade_dibujo(p, d);
    }
    poliarray_destruye(&polis);
    poliarray_destruye(&zonas);
    arr_Destruir(claves);
    return ok;
}

// ---------------------------------------------------------------- border

BOOL cplano_poligono_borde(const cplano_t *p, array_t *poliarray, BOOL con_tabla, const formarray_t *formatos,
                           const formarray_t *falsos)
{
    assert(p != NULL && poliarray != NULL);
    array_t *util = arr_Crear(0, elem_PUNTO2D, 0);
    if (!tablas_zona(p->formato_de_plano, p->cajetin, formatos, falsos, util)) {
        arr_Destruir(util);
        return FALSO;
    }
    const uint32_t n = arr_GetNumElementos(util);
    // The splice below knows just the shapes with 4 and 6 corners; any other is given without the
    // table taken out.
    if (!con_tabla || p->tabla == NULL || (n != 4 && n != 6)) {
        arr_AnyadirPuntero(poliarray, util);
        return CIERTO;
    }
    array_t *contorno = NULL;
    tablas_contorno(p->tabla, &contorno);
    array_t *borde = arr_Crear(0, elem_PUNTO2D, 0);
    double x, y;
    // Corner n - 2 of the usable zone is replaced by the table's outline, walked backwards and
    // without its point 0. With an outline of 4 points, a zone of 4 corners gives 2 + 3 + 1 = 6
    // points and one of 6 gives 4 + 3 + 1 = 8.
    for (uint32_t k = 0; k < (n == 6 ? 4u : 2u); k++) {
        arr_GetPunto2D(util, k, &x, &y);
        arr_AnyadirPunto2D(borde, x, y);
    }
    for (uint32_t k = arr_GetNumElementos(contorno); k-- > 1;) {
        arr_GetPunto2D(contorno, k, &x, &y);
        arr_AnyadirPunto2D(borde, x, y);
    }
    arr_GetPunto2D(util, n - 1, &x, &y);
    arr_AnyadirPunto2D(borde, x, y);
    arr_Destruir(contorno);
    arr_Destruir(util);
    arr_AnyadirPuntero(poliarray, borde);
    return CIERTO;
}

// Collects the outlines of the visible pieces and, last, the border. claves may be NULL; otherwise
// it gets one entry for each polygon added, so the two lists stay matched. The count returned
// includes the border when there is one, and the polygons belong to the caller's list.
uint32_t cplano_poligonos_y_borde(const cplano_t *p, array_t *poliarray, array_t *claves, BOOL con_tabla,
                                  idx_fichero_t *contornos, const formarray_t *formatos, const formarray_t *falsos)
{
    assert(p != NULL && poliarray != NULL && contornos != NULL);
    uint32_t n = 0;
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        const dibujos_t *d = cplano_dibujo(p, j);
        for (uint32_t k = 0; d->poligonos != NULL && k < arr_GetNumElementos(d->poligonos); k++) {
            const polidibu_t *q = dibujos_poligono(d, k);
            array_t *poli = NULL;
            // Pieces that are hidden, or whose outline cannot be obtained, are left out of the
            // polygons, the keys and the count alike.
            if (q->oculto || !polidibu_obtener_poligono(q, 1, contornos, &poli, NULL)) continue;
            arr_AnyadirPuntero(poliarray, poli);
            if (claves != NULL) {
                const char *c = interior_obtener_clave(q->interior);
                arr_AnyadirCADENA(claves, c != NULL ? c : "");
            }
            n++;
        }
    }
    if (cplano_poligono_borde(p, poliarray, con_tabla, formatos, falsos)) {
        if (claves != NULL) arr_AnyadirCADENA(claves, CPLANO_BORDE);
        n++;
    }
    return n;
}

// ---------------------------------------------------------------- twins

// The next piece from drawing desde on, in another drawing than d, whose
// key is that of piece k of drawing d; visibles: 1 visible only, 0 hidden
// only, -1 either.
static BOOL gemelo(const cplano_t *p, uint32_t desde, uint32_t *dibujo, uint32_t *poligono, uint32_t d, uint32_t k,
                   int visibles)
{
    assert(p != NULL && dibujo != NULL && poligono != NULL);
    const char *clave = interior_obtener_clave(dibujos_poligono(cplano_dibujo(p, d), k)->interior);
    if (clave == NULL) return FALSO;
    for (uint32_t j = desde; j < cplano_num_dibujos(p); j++) {
        // Twins are looked for in other drawings alone; a repeated key inside drawing d is not
        // reported.
        if (j == d) continue;
        const dibujos_t *otro = cplano_dibujo(p, j);
        for (uint32_t i = 0; otro->poligonos != NULL && i < arr_GetNumElementos(otro->poligonos); i++) {
            const polidibu_t *q = dibujos_poligono(otro, i);
            const char *c = interior_obtener_clave(q->interior);
            if (c == NULL || strcmp(c, clave) != 0) continue;
            // The hidden flag is turned into 1 for visible and 0 for hidden, to be compared with
            // visibles; a negative value skips the test.
            if (visibles >= 0 && (q->oculto ? 0 : 1) != visibles) continue;
            *dibujo = j;
            *poligono = i;
            return CIERTO;
        }
    }
    return FALSO;
}

// To go through all the twins, call it again with desde one past the drawing just returned. That
// moves on by whole drawings, so one twin at most is given for each.
BOOL cplano_busca_gemelo(const cplano_t *p, uint32_t desde, uint32_t *dibujo, uint32_t *poligono, uint32_t d,
                         uint32_t k)
{
    return gemelo(p, desde, dibujo, poligono, d, k, -1);
}

BOOL cplano_busca_gemelo_visible(const cplano_t *p, uint32_t *dibujo, uint32_t *poligono, uint32_t d, uint32_t k)
{
    return gemelo(p, 0, dibujo, poligono, d, k, 1);
}

BOOL cplano_busca_gemelo_oculto(const cplano_t *p, uint32_t *dibujo, uint32_t *poligono, uint32_t d, uint32_t k)
{
    return gemelo(p, 0, dibujo, poligono, d, k, 0);
}

// Compares fichero with the keys of the visible pieces, the same search as cplano_busca_clave.
BOOL cplano_busca_fpl(const cplano_t *p, const char *fichero, uint32_t *dibujo, uint32_t *poligono)
{
    assert(p != NULL && dibujo != NULL && poligono != NULL);
    return busca_pieza(p, fichero, CIERTO, dibujo, poligono);
}

// Tests a visible piece against the border, with the table taken out of it, and then against every
// other visible piece, its own drawing included. A hidden piece gives FALSO, and a border that
// cannot be worked out counts as an overlap.
BOOL cplano_poligono_solapa(const cplano_t *p, uint32_t j, uint32_t k, idx_fichero_t *contornos,
                            const formarray_t *formatos, const formarray_t *falsos)
{
    assert(p != NULL && contornos != NULL);
    const polidibu_t *q = dibujos_poligono(cplano_dibujo(p, j), k);
    array_t *poli = NULL;
    if (q->oculto || !polidibu_obtener_poligono(q, 1, contornos, &poli, NULL)) return FALSO;
    array_t *bordes = arr_Crear(0, elem_PUNTERO, 0);
    bool solapa = !cplano_poligono_borde(p, bordes, CIERTO, formatos, falsos) ||
                  !dentro_del_borde((const array_t *)arr_GetPuntero(bordes, 0), poli);
    poliarray_destruye(&bordes);
    for (uint32_t jj = 0; !solapa && jj < cplano_num_dibujos(p); jj++) {
        const dibujos_t *d = cplano_dibujo(p, jj);
        for (uint32_t kk = 0; !solapa && d->poligonos != NULL && kk < arr_GetNumElementos(d->poligonos); kk++) {
            if (jj == j && kk == k) continue;
            const polidibu_t *otro = dibujos_poligono(d, kk);
            array_t *o = NULL;
            if (otro->oculto || !polidibu_obtener_poligono(otro, 1, contornos, &o, NULL)) continue;
            solapa = solapan(poli, o);
            arr_Destruir(o);
        }
    }
    arr_Destruir(poli);
    return solapa ? CIERTO : FALSO;
}

// CIERTO when the piece lies within the border with the table taken out. Unlike
// cplano_poligono_solapa, it does not look at whether the piece is hidden, and a border that
// cannot be obtained gives FALSO.
BOOL cplano_poligono_en_borde(const cplano_t *p, uint32_t j, uint32_t k, idx_fichero_t *contornos,
                              const formarray_t *formatos, const formarray_t *falsos)
{
    assert(p != NULL && contornos != NULL);
    const polidibu_t *q = dibujos_poligono(cplano_dibujo(p, j), k);
    array_t *poli = NULL;
    if (!polidibu_obtener_poligono(q, 1, contornos, &poli, NULL)) return FALSO;
    array_t *bordes = arr_Crear(0, elem_PUNTERO, 0);
    const bool dentro = cplano_poligono_borde(p, bordes, CIERTO, formatos, falsos) &&
                        dentro_del_borde((const array_t *)arr_GetPuntero(bordes, 0), poli);
    poliarray_destruye(&bordes);
    arr_Destruir(poli);
    return dentro ? CIERTO : FALSO;
}

// Gives all the overlapped pieces as (drawing, piece) pairs in sheet order, where
// cplano_poligono_solapa stops at the first. Border and table are not considered. Piece k itself
// may be hidden; the others must be visible.
std::vector<std::pair<uint32_t, uint32_t>> cplano_piezas_solapadas(const cplano_t *p, uint32_t j, uint32_t k,
                                                                   idx_fichero_t *contornos)
{
    assert(p != NULL && contornos != NULL);
    std::vector<std::pair<uint32_t, uint32_t>> v;
    const polidibu_t *q = dibujos_poligono(cplano_dibujo(p, j), k);
    array_t *poli = NULL;
    if (!polidibu_obtener_poligono(q, 1, contornos, &poli, NULL)) return v;
    for (uint32_t jj = 0; jj < cplano_num_dibujos(p); jj++) {
        const dibujos_t *d = cplano_dibujo(p, jj);
        for (uint32_t kk = 0; d->poligonos != NULL && kk < arr_GetNumElementos(d->poligonos); kk++) {
            if (jj == j && kk == k) continue;
            const polidibu_t *otro = dibujos_poligono(d, kk);
            array_t *o = NULL;
            if (otro->oculto || !polidibu_obtener_poligono(otro, 1, contornos, &o, NULL)) continue;
            if (solapan(poli, o)) v.push_back({jj, kk});
            arr_Destruir(o);
        }
    }
    arr_Destruir(poli);
    return v;
}

// Declared ahead because the public function below uses it before its definition.
static int32_t filas_antes(const cplano_t *p, uint32_t j, uint32_t k, const polidibu_t *q);

int32_t cplano_filas_antes(const cplano_t *p, uint32_t j, uint32_t k)
{
    assert(p != NULL);
    return filas_antes(p, j, k, dibujos_poligono(cplano_dibujo(p, j), k));
}

// ---------------------------------------------------------------- drawing and picking

// The rows the sheet's table numbers before the piece's table-data records.
static int32_t filas_antes(const cplano_t *p, uint32_t j, uint32_t k, const polidibu_t *q)
{
    // Added up in 64 bits and capped at INT32_MAX at the end, so a long table cannot overflow the
    // sum. Records without a row add nothing, and a sheet without a table gives 0.
    int64_t suma = 0;
    for (uint32_t r = 0; p->tabla != NULL && q->datos_tabla != NULL && r < arr_GetNumElementos(q->datos_tabla); r++) {
        const datotabl_t *dt = (const datotabl_t *)arr_GetPuntero(q->datos_tabla, r);
        const int32_t n = tablas_numero_fila(p->tabla, j, k, r, dt->indice_tabla);
        if (n != TABLAS_SIN_FILA) suma += n;
    }
    return suma > INT32_MAX ? INT32_MAX : (int32_t)suma;
}

// Draws the sheet in layers: format, cajetin, table and pieces. On screen it applies the sheet's
// origin and may use simplified forms; other outputs get full detail at origin 0. FALSO means
// nothing was drawn, for lack of a format or because the sheet is outside the window. faltan, if
// given, receives the sum of what the table and the pieces report as missing.
BOOL cplano_dibuja(const cplano_t *p, vplan_salida_t *salida, idx_fichero_t *contornos, BOOL marco, BOOL limites,
                   const texto_var_t *textos, int16_t base, const tablarray_t *tablas, const formarray_t *formatos,
                   const formarray_t *falsos, uint32_t *faltan)
{
    assert(p != NULL && salida != NULL && contornos != NULL);
    if (faltan != NULL) *faltan = 0;
    uint32_t indice = 0;
    const formarray_t *a = cplano_formato(p, formatos, falsos, &indice);
    if (a == NULL || formarray_formato(a, indice) == NULL) return FALSO;
    const BOOL pantalla = vplan_salida(salida) == SALIDA_PANTALLA;
    const double ox = pantalla ? p->origen_x : 0.0, oy = pantalla ? p->origen_y : 0.0;
    if (pantalla) {
        array_t *borde = arr_Crear(0, elem_PUNTO2D, 0);
        formarray_borde(a, indice, borde);
        double x0, y0, x1, y1, vx0, vy0, vx1, vy1;
        // Points 0 and 2 are taken as opposite corners. min and max are applied below, so it does
        // not matter which of them is the lower left.
        arr_GetPunto2D(borde, 0, &x0, &y0);
        arr_GetPunto2D(borde, 2, &x1, &y1);
        arr_Destruir(borde);
        e0_GetVentanaMetros(&vx0, &vy0, &vx1, &vy1);
        if (std::max(x0, x1) + ox < vx0 || std::min(x0, x1) + ox > vx1 || std::max(y0, y1) + oy < vy0 ||
            std::min(y0, y1) + oy > vy1)
            return FALSO;
        // Saves the graphics state, which greponer restores at the end. The early returns all come
        // before this line, so the pair stays balanced.
        gguardar();
    }
    // Families are numbered from 1 in the calls that draw, so a first drawing of family 0 passes
    // 1; an empty sheet passes -1.
    const int16_t primera = cplano_esta_vacio(p) ? -1 : (int16_t)(cplano_dibujo(p, 0)->familia + 1);
    uint32_t perdidos = 0;
    formarray_dibuja(a, salida, indice, p->marcado, (uint32_t)(p->num_plano < 0 ? 0 : p->num_plano), p->cajetin,
                     FALSO, ox, oy, marco, limites);
    // The same list goes to the cajetin and then to each piece drawn in full, so it has to live
    // until the last piece is done.
    array_t *claves = arr_Crear(0, elem_U_SHORT, 0);
    // The simplified form is for the screen alone; other outputs always get the cajetin's
    // contents.
    if (!(pantalla && p->caj_simplificado)) {
        double cx, cy;
        if (formarray_origen_cajetin(a, indice, p->cajetin, &cx, &cy))
            caj_dibuja_grafico(p->cajetin, salida, cx, cy, claves, FALSO, 0, ox, oy, textos);
    }
    if (p->tabla != NULL) {
        if (pantalla && p->tabla_simplificada) {
            tablas_dibuja_contorno(p->tabla, salida, FALSO, ox, oy);
        } else {
            int32_t numero = 0;
            perdidos += tablas_dibuja(p->tabla, salida, FALSO, base, primera, &numero, ox, oy, textos, tablas);
        }
    }
    if (pantalla) {
        gmodo_normal();
        ggrosor(0);
    }
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        const dibujos_t *d = cplano_dibujo(p, j);
        for (uint32_t k = 0; d->poligonos != NULL && k < arr_GetNumElementos(d->poligonos); k++) {
            const polidibu_t *q = dibujos_poligono(d, k);
            if (q->oculto) continue;
            // Full contents go to any output other than the screen, and on screen to pieces not
            // set to show their outline. Just this branch adds to the missing count.
            if (!pantalla || !q->ver_contorno) {
                uint32_t n = 0;
                polidibu_dibuja_interior(q, salida, claves, FALSO, base, (int16_t)(d->familia + 1),
                                         filas_antes(p, j, k, q), ox, oy, contornos, textos, &n);
                perdidos += n;
            } else {
                polidibu_dibuja(q, salida, ox, oy, contornos);
            }
        }
    }
    arr_Destruir(claves);
    if (pantalla) {
        ggrosor(1);
        greponer();
    }
    if (faltan != NULL) *faltan = perdidos;
    return CIERTO;
}

// x and y come in the coordinates of the composition and are brought to the sheet's own by taking
// off its origin. A point on the edge counts as inside. With the cajetin at 0.5, width 0.2 and
// sheet origin 1.0, x from 1.5 to 1.7 is within.
BOOL cplano_punto_en_cajetin(const cplano_t *p, double x, double y, const formarray_t *formatos,
                             const formarray_t *falsos)
{
    assert(p != NULL);
    uint32_t indice = 0;
    const formarray_t *a = cplano_formato(p, formatos, falsos, &indice);
    double cx, cy;
    if (a == NULL || !formarray_origen_cajetin(a, indice, p->cajetin, &cx, &cy)) return FALSO;
    x -= p->origen_x;
    y -= p->origen_y;
    return x >= cx && x <= cx + p->cajetin->ancho && y >= cy && y <= cy + p->cajetin->alto;
}

// Tests against the table's real outline and not its box; a point on the line counts as in the
// table.
BOOL cplano_punto_en_tabla(const cplano_t *p, double x, double y)
{
    assert(p != NULL);
    if (p->tabla == NULL) return FALSO;
    array_t *contorno = NULL;
    tablas_contorno(p->tabla, &contorno);
    const BOOL dentro = arr_GetNumElementos(contorno) >= 3 &&
                        polig_situacion_punto(contorno, x - p->origen_x, y - p->origen_y) != 1;
    arr_Destruir(contorno);
    return dentro;
}

// Finds the visible piece at the point or, failing that, the nearest one. CIERTO therefore means
// that a piece was chosen, not that the point is on it; FALSO means no visible outline could be
// obtained. Either output may be NULL.
BOOL cplano_poligono_en_punto(const cplano_t *p, double x, double y, idx_fichero_t *contornos, uint32_t *dibujo,
                              uint32_t *poligono)
{
    assert(p != NULL && contornos != NULL);
    x -= p->origen_x;
    y -= p->origen_y;
    BOOL hay = FALSO;
    double mejor = 0.0;
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        const dibujos_t *d = cplano_dibujo(p, j);
        for (uint32_t k = 0; d->poligonos != NULL && k < arr_GetNumElementos(d->poligonos); k++) {
            const polidibu_t *q = dibujos_poligono(d, k);
            array_t *poli = NULL;
            if (q->oculto || !polidibu_obtener_poligono(q, 1, contornos, &poli, NULL)) continue;
            const BOOL fuera = arr_GetNumElementos(poli) < 3 || polig_situacion_punto(poli, x, y) == 1;
            // Inside or on the edge counts as distance 0, so a piece under the point beats any at
            // a measurable distance.
            const double dist = fuera ? polig_distancia_punto(poli, x, y) : 0.0;
            arr_Destruir(poli);
            // On a tie the later piece wins only if it holds the point; among equally distant
            // outside pieces the first stays. Pieces are drawn in this same order, so of two that
            // overlap under the point, the one drawn last is picked. Distances 0.02 and then 0.01
            // select the second.
            if (!hay || dist < mejor - 1e-8 || (std::fabs(dist - mejor) <= 1e-8 && !fuera)) {
                hay = CIERTO;
                mejor = dist;
                if (dibujo != NULL) *dibujo = j;
                if (poligono != NULL) *poligono = k;
            }
        }
    }
    return hay;
}
