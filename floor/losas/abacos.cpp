// abacos.cpp - the drop-panel records of a floor (abacos.h): the array
// operations, the copy for floor copies, the stored form and the column
// repair on reading; and the column lookup of the floor-file reader.
#define MODULO_FUENTE "abacos (LOSAS)"

#include "abacos.h"

#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "bigpilar.h"
#include "escplant.h"
#include "fila.h"
#include "glpilar.h"
#include "obra.h"
#include "obramsg.h"
#include "panyo.h"
#include "planta.h"
#include "veassert.h"
#include "velknomb.h"
#include "velkspy.h"

// Keeps the drop-panel records of a floor in pl->abacos and gives access to them by number, where
// number n is entry n - 1. Deleting a record leaves a NULL entry, so loops over the array must
// expect holes and the other numbers stay valid. Records point to panels that belong to the floor,
// so freeing or copying a record never frees or clones a panel. ab_graba_abacos turns those
// pointers into positions in the floor's list, and ab_lee_abacos turns them back while it matches
// columns again and collects the drop panels to delete or rebuild.
static array_t *abacos_de(const planta_uni_t *pl) { return pl != NULL ? pl->abacos : NULL; }

static void libera_abaco(abaco_t *ab)
{
    if (ab == NULL) return;
    ASERTO((ab->num_abEsquinas == 0) == (ab->abEsquinas == NULL));
    ASERTO((ab->num_abPanyos == 0) == (ab->abPanyos == NULL));
    mem_free(ab->abEsquinas);
    // Frees the array of pointers only; the panels stay with the floor.
    mem_free(ab->abPanyos);
    mem_free(ab);
}

abaco_t *ab_abaco(int n, const planta_uni_t *pl)
{
    const array_t *a = abacos_de(pl);
    // The test for n < 1 comes before the cast, which would turn a negative number into a huge
    // one. A number out of range and a deleted record both give NULL, so callers cannot tell them
    // apart.
    if (n < 1 || a == NULL || (uint32_t)n > arr_GetNumElementos(a)) return NULL;
    return (abaco_t *)arr_GetPuntero(a, (uint32_t)(n - 1));
}

// Millimetres of a length in metres, rounded half away from zero and
// saturated to the int16 range (reported).
static int16_t milimetros(double m)
{
    // Halves go away from zero: 0.0625 m is 62.5 and gives 63, and -0.0625 m gives -63.
    const double v = std::round(1000.0 * m);
    // The range is tested on the double, because converting a value that does not fit int16 has no
    // dependable result.
    if (v > INT16_MAX || v < INT16_MIN) {
        aviso_interno("Esquina de abaco a %.3f m de su punto: se limita a 32.767 m", FALSO, m);
        return v > 0 ? INT16_MAX : INT16_MIN;
    }
    return (int16_t)v;
}

void ab_asigna_datos(int n, int16_t abIndPil, double x, double y, const lista_t *panyos, const lista_t *esquinas,
                     double s, double c, planta_uni_t *pl)
{
    abaco_t *ab = ab_abaco(n, pl);
    ASERTO(ab != NULL);
    if (ab == NULL) return;
    ab->abIndPil = abIndPil;
    ab->abPunto[0] = (float)x, ab->abPunto[1] = (float)y;
    // The keep marker is not a real list, so it must be compared before any list call. NULL is
    // different: it empties the record's panels.
    if (panyos != AB_MANTENER_PANYOS) {
        mem_free(ab->abPanyos);
        ab->abPanyos = NULL;
        ab->num_abPanyos = panyos != NULL ? (uint16_t)l_longitud(panyos) : 0;
        if (ab->num_abPanyos > 0) {
            ab->abPanyos = (panyo_t **)mem_malloc(ab->num_abPanyos * sizeof(panyo_t *));
            uint16_t i = 0;
            for (nodo_lista_t *m = l_primero(panyos); m != NULL; m = l_siguiente(m, panyos)) ab->abPanyos[i++] = (panyo_t *)l_dato(m);
        }
    }
    mem_free(ab->abEsquinas);
    // Cleared at once, so that an empty or NULL list leaves count 0 with a NULL pointer, as
    // libera_abaco asserts.
    ab->abEsquinas = NULL;
    ab->num_abEsquinas = esquinas != NULL ? (uint16_t)l_longitud(esquinas) : 0;
    if (ab->num_abEsquinas > 0) {
        ab->abEsquinas = (int16_t *)mem_malloc(2u * ab->num_abEsquinas * sizeof(int16_t));
        // Counts stored values, not corners, and so advances by two per corner.
        uint16_t i = 0;
        for (nodo_lista_t *m = l_primero(esquinas); m != NULL; m = l_siguiente(m, esquinas)) {
            const punto_t *p = (const punto_t *)l_dato(m);
            const double dx = p->x - x, dy = p->y - y;
            // Turns the offset into the panel frame. With s = 1 and c = 0, a corner 1 m from the
            // point along +y gives (1000, 0).
            ab->abEsquinas[i++] = milimetros(c * dx + s * dy);
            ab->abEsquinas[i++] = milimetros(-s * dx + c * dy);
        }
    }
}

int ab_crea(int16_t abIndPil, double x, double y, const lista_t *panyos, const lista_t *esquinas, double s, double c,
            planta_uni_t *pl)
{
    if (pl->abacos == NULL) pl->abacos = arr_CrearPunteros();
    // The record must start zeroed, since ab_asigna_datos frees whatever arrays it finds in it.
    abaco_t *ab = (abaco_t *)mem_calloc(1, sizeof(abaco_t));
    // The first hole is used again: with entries A, NULL, C the new record is number 2, and with
    // A, B it is number 3.
    uint32_t i = 0;
    while (i < arr_GetNumElementos(pl->abacos) && arr_GetPuntero(pl->abacos, i) != NULL) i++;
    if (i < arr_GetNumElementos(pl->abacos)) arr_SetPuntero(pl->abacos, i, ab);
    else arr_AnyadirPuntero(pl->abacos, ab);
    // Comes after the record is in the array, because ab_asigna_datos looks it up by number.
    ab_asigna_datos((int)i + 1, abIndPil, x, y, panyos, esquinas, s, c, pl);
    return (int)i + 1;
}

lista_t *ab_esquinas(int n, double s, double c, const planta_uni_t *pl)
{
    lista_t *l = l_crear();
    const abaco_t *ab = ab_abaco(n, pl);
    // An unknown number gives an empty list, not NULL, so the caller has a list to free in either
    // case.
    if (ab == NULL) return l;
    const double x = ab->abPunto[0], y = ab->abPunto[1];
    for (uint16_t i = 0; i < ab->num_abEsquinas; i++) {
        const double u = ab->abEsquinas[2 * i] / 1000.0, v = ab->abEsquinas[2 * i + 1] / 1000.0;
        // The inverse of the rotation in ab_asigna_datos: with s = 1 and c = 0, (1000, 0) gives
        // back the point 1 m along +y. Results carry the millimetre rounding of the stored corner.
        l_insertar_cola(p_crea(x + c * u - s * v, y + s * u + c * v), l);
    }
    return l;
}

int16_t ab_pilar_y_punto(int n, double *x, double *y, const planta_uni_t *pl)
{
    const abaco_t *ab = ab_abaco(n, pl);
    // x and y are left untouched here. A result of 0 also stands for a record without a column, so
    // it does not tell whether they were set.
    if (ab == NULL) return 0;
    *x = ab->abPunto[0], *y = ab->abPunto[1];
    return ab->abIndPil;
}

panyo_t **ab_panyos(int n, uint16_t *num, const planta_uni_t *pl)
{
    const abaco_t *ab = ab_abaco(n, pl);
    *num = ab != NULL ? ab->num_abPanyos : 0;
    // This is the record's own array, not a copy; ab_anyade_panyo may move it and ab_quita_panyo
    // may compact or free it.
    return ab != NULL ? ab->abPanyos : NULL;
}

static BOOL lista_panyo(const abaco_t *ab, const panyo_t *pa)
{
    // Accepts a NULL record, so callers can pass array entries without testing for holes.
    for (uint16_t i = 0; ab != NULL && i < ab->num_abPanyos; i++)
        if (ab->abPanyos[i] == pa) return CIERTO;
    return FALSO;
}

BOOL ab_panyo_en_abaco(const panyo_t *pa, const planta_uni_t *pl)
{
    const array_t *a = abacos_de(pl);
    for (uint32_t i = 0; a != NULL && i < arr_GetNumElementos(a); i++)
        if (lista_panyo((const abaco_t *)arr_GetPuntero(a, i), pa)) return CIERTO;
    return FALSO;
}

// Collects the numbers of the live records that pass cumple. The array is made at the first match,
// so no match gives NULL.
template <typename F> static array_t *numeros(const planta_uni_t *pl, F cumple)
{
    const array_t *a = abacos_de(pl);
    array_t *r = NULL;
    for (uint32_t i = 0; a != NULL && i < arr_GetNumElementos(a); i++) {
        const abaco_t *ab = (const abaco_t *)arr_GetPuntero(a, i);
        // Holes are dropped before the predicate runs, because the one in ab_abacos_de_pilar reads
        // the record directly.
        if (ab == NULL || !cumple(ab)) continue;
        if (r == NULL) r = arr_CrearPunteros();
        // The entry is the number itself in a pointer's clothing; it must never be dereferenced or
        // freed.
        arr_AnyadirPuntero(r, (void *)(uintptr_t)(i + 1));
    }
    return r;
}

array_t *ab_abacos_de_panyo(const panyo_t *pa, const planta_uni_t *pl)
{
    return numeros(pl, [&](const abaco_t *ab) { return lista_panyo(ab, pa); });
}

array_t *ab_abacos_de_pilar(int16_t abIndPil, const planta_uni_t *pl)
{
    // Index 0 means no column; without this test every record that has none would match.
    if (abIndPil == 0) return NULL;
    return numeros(pl, [&](const abaco_t *ab) { return ab->abIndPil == abIndPil; });
}

BOOL ab_mismo_abaco(const panyo_t *pa1, const panyo_t *pa2, const planta_uni_t *pl)
{
    if (pa1 == NULL || pa2 == NULL || !pa_abaco(pa1) || !pa_abaco(pa2)) return FALSO;
    const array_t *a = abacos_de(pl);
    for (uint32_t i = 0; a != NULL && i < arr_GetNumElementos(a); i++) {
        const abaco_t *ab = (const abaco_t *)arr_GetPuntero(a, i);
        // Both panels must be in the same record; being in two different drop panels does not
        // count.
        if (lista_panyo(ab, pa1) && lista_panyo(ab, pa2)) return CIERTO;
    }
    return FALSO;
}

void ab_anyade_panyo(panyo_t *pa, int n, planta_uni_t *pl)
{
    abaco_t *ab = ab_abaco(n, pl);
    ASERTO(ab != NULL);
    if (ab == NULL) return;
    // The array may move, so a pointer obtained earlier from ab_panyos must be fetched again.
    ab->abPanyos = (panyo_t **)mem_realloc(ab->abPanyos, (ab->num_abPanyos + 1u) * sizeof(panyo_t *));
    ab->abPanyos[ab->num_abPanyos++] = pa;
}

void ab_cambia_panyo(const panyo_t *viejo, panyo_t *nuevo, int n, planta_uni_t *pl)
{
    abaco_t *ab = ab_abaco(n, pl);
    // Replaces every occurrence in place, so the count and order of the panels stay as they were.
    for (uint16_t i = 0; ab != NULL && i < ab->num_abPanyos; i++)
        if (ab->abPanyos[i] == viejo) ab->abPanyos[i] = nuevo;
}

void ab_borra_abaco(int n, planta_uni_t *pl)
{
    abaco_t *ab = ab_abaco(n, pl);
    if (ab == NULL) return;
    // The entry is emptied rather than removed, which keeps the numbers above n, and it is emptied
    // before the record is freed so that the array never points to freed memory.
    arr_SetPuntero(pl->abacos, (uint32_t)(n - 1), NULL);
    libera_abaco(ab);
}

void ab_quita_panyo(const panyo_t *pa, BOOL borrar_si_unico, planta_uni_t *pl)
{
    array_t *a = abacos_de(pl);
    for (uint32_t i = 0; a != NULL && i < arr_GetNumElementos(a); i++) {
        abaco_t *ab = (abaco_t *)arr_GetPuntero(a, i);
        if (ab == NULL || ab->num_abPanyos == 0 || !lista_panyo(ab, pa)) continue;
        // lista_panyo has found pa in the record, so a count of 1 means it is the only panel.
        // Without borrar_si_unico the record stays, with no panels.
        if (ab->num_abPanyos == 1 && borrar_si_unico) {
            // Deletion only empties the entry, so the array keeps its length and the loop index
            // stays good.
            ab_borra_abaco((int)i + 1, pl);
            continue;
        }
        // Compacts in place and drops every occurrence: removing P from P, Q, P leaves Q and a
        // count of 1.
        uint16_t quedan = 0;
        for (uint16_t k = 0; k < ab->num_abPanyos; k++)
            if (ab->abPanyos[k] != pa) ab->abPanyos[quedan++] = ab->abPanyos[k];
        ab->num_abPanyos = quedan;
        // Count 0 must go with a NULL pointer, or the assertions in libera_abaco and
        // ab_copia_abacos fail.
        if (quedan == 0) {
            mem_free(ab->abPanyos);
            ab->abPanyos = NULL;
        }
    }
}

lista_t *ab_panyos_de_abacos(const array_t *nums, const planta_uni_t *pl)
{
    lista_t *l = l_crear();
    std::unordered_set<const panyo_t *> vistos;
    for (uint32_t i = 0; nums != NULL && i < arr_GetNumElementos(nums); i++) {
        // nums holds numbers in the form that numeros returns; one whose record has since been
        // deleted gives NULL and adds nothing.
        const abaco_t *ab = ab_abaco((int)(uintptr_t)arr_GetPuntero(nums, i), pl);
        for (uint16_t k = 0; ab != NULL && k < ab->num_abPanyos; k++)
            if (ab->abPanyos[k] != NULL && vistos.insert(ab->abPanyos[k]).second) l_insertar_cola(ab->abPanyos[k], l);
    }
    return l;
}

array_t *ab_copia_abacos(const array_t *abacos, const lista_t *base, const lista_t *correspondencia)
{
    std::unordered_map<const void *, void *> mapa;
    nodo_lista_t *m = l_primero(correspondencia);
    // Pairs the two lists by place and stops at the end of the shorter, so panels beyond it get no
    // counterpart.
    for (nodo_lista_t *n = l_primero(base); n != NULL && m != NULL;
         n = l_siguiente(n, base), m = l_siguiente(m, correspondencia))
        mapa.emplace(l_dato(n), l_dato(m));
    array_t *c = arr_CrearPunteros();
    for (uint32_t i = 0; abacos != NULL && i < arr_GetNumElementos(abacos); i++) {
        const abaco_t *ab = (const abaco_t *)arr_GetPuntero(abacos, i);
        if (ab == NULL) {
            // Holes are copied too, so each drop panel has the same number in both floors.
            arr_AnyadirPuntero(c, NULL);
            continue;
        }
        ASERTO((ab->num_abEsquinas == 0) == (ab->abEsquinas == NULL));
        ASERTO((ab->num_abPanyos == 0) == (ab->abPanyos == NULL));
        abaco_t *n = (abaco_t *)mem_calloc(1, sizeof(abaco_t));
        *n = *ab;
        // The assignment above copied the source's pointers; they are cleared so that the two
        // records never share, and later free, the same arrays.
        n->abEsquinas = NULL, n->abPanyos = NULL;
        if (ab->num_abEsquinas > 0) {
            n->abEsquinas = (int16_t *)mem_malloc(2u * ab->num_abEsquinas * sizeof(int16_t));
            // Corners are relative to abPunto, which was copied too, so they need no conversion.
            memcpy(n->abEsquinas, ab->abEsquinas, 2u * ab->num_abEsquinas * sizeof(int16_t));
        }
        if (ab->num_abPanyos > 0) {
            n->abPanyos = (panyo_t **)mem_calloc(ab->num_abPanyos, sizeof(panyo_t *));
            for (uint16_t k = 0; k < ab->num_abPanyos; k++) {
                if (ab->abPanyos[k] == NULL) {
                    if (ep2_hay_enprueba()) aviso_interno("Abaco con panyo NULL", FALSO);
                    continue;
                }
                auto it = mapa.find(ab->abPanyos[k]);
                // A panel without a counterpart becomes a NULL entry and the count stays, so code
                // that walks the panels of a copied floor must allow for NULL.
                n->abPanyos[k] = it != mapa.end() ? (panyo_t *)it->second : NULL;
            }
        }
        arr_AnyadirPuntero(c, n);
    }
    return c;
}

void ab_libera_abacos(planta_uni_t *pl)
{
    if (pl == NULL || pl->abacos == NULL) return;
    arr_DestruirPunteros(pl->abacos, [](void *p) { libera_abaco((abaco_t *)p); });
    pl->abacos = NULL;
}

/* ---------------------------------------------------------------- stored form */

template <typename T> static void escribe(T v, FILE *f) { fwrite(&v, sizeof(T), 1, f); }
// Reads the raw bytes of T, so the type of the variable fixes the stored width and must match the
// type given to escribe for that field.
template <typename T> static BOOL lee(T *v, FILE *f) { return fread(v, sizeof(T), 1, f) == 1; }

static long restante(FILE *f)
{
    const long p = ftell(f);
    if (p < 0 || fseek(f, 0, SEEK_END) != 0) return 0;
    const long fin = ftell(f);
    // Goes back to where reading stood, so the check does not disturb the caller. Failures give 0,
    // which makes the size checks refuse anything longer.
    fseek(f, p, SEEK_SET);
    return fin > p ? fin - p : 0;
}

void ab_graba_abacos(int16_t F, FILE *f, planta_uni_t *pl)
{
    const array_t *a = abacos_de(pl);
    // Counts live records only; the writing loop below must skip the same holes or the count would
    // not match.
    uint16_t cuenta = 0;
    for (uint32_t i = 0; a != NULL && i < arr_GetNumElementos(a); i++)
        if (arr_GetPuntero(a, i) != NULL) cuenta++;
    escribe<uint16_t>(cuenta, f);
    if (cuenta == 0) return;
    std::unordered_map<const panyo_t *, uint16_t> pos;
    // Positions start at 1, which leaves 0 for a panel that is not in the floor's list.
    uint16_t k = 0;
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos))
        pos.emplace((const panyo_t *)l_dato(n), ++k);
    for (uint32_t i = 0; i < arr_GetNumElementos(a); i++) {
        const abaco_t *ab = (const abaco_t *)arr_GetPuntero(a, i);
        if (ab == NULL) continue;
        if (F >= 47) escribe<int16_t>(ab->abIndPil, f);
        else {
            ASERTO(ab->abIndPil < 128);
            // One signed byte holds up to 127; a larger column index is written as 0, no column.
            escribe<int8_t>((int8_t)(ab->abIndPil < 128 ? ab->abIndPil : 0), f);
        }
        escribe<float>(ab->abPunto[0], f);
        escribe<float>(ab->abPunto[1], f);
        // Stores the number of values, not of corners: 4 corners give 8.
        escribe<int16_t>((int16_t)(2 * ab->num_abEsquinas), f);
        for (uint16_t e = 0; e < 2u * ab->num_abEsquinas; e++) escribe<int16_t>(ab->abEsquinas[e], f);
        escribe<uint16_t>(ab->num_abPanyos, f);
        for (uint16_t p = 0; p < ab->num_abPanyos; p++) {
            auto it = pos.find(ab->abPanyos[p]);
            if (it == pos.end() && ep2_hay_enprueba())
                aviso_interno("Abaco [%g, %g] con datos incorrectos. Comun\xA1quelo a los desarrolladores (%d).", FALSO,
                              (double)ab->abPunto[0], (double)ab->abPunto[1], (int)i + 1);
            // The 0 written for an unknown panel is skipped by ab_lee_abacos, so that panel drops
            // out of the record at the next reading.
            escribe<uint16_t>(it != pos.end() ? it->second : 0, f);
        }
    }
}

// The area limit of ELIMINARABS (m2), -1 when unset; read once.
static double limite_area(void)
{
    // -2 marks a limit not yet read. It differs from the -1 of an unset variable, so that result
    // is kept as well and the environment is not asked again.
    static double s_limite = -2.0;
    if (s_limite == -2.0) {
        const char *v = getenv("ELIMINARABS");
        s_limite = v != NULL ? atof(v) : -1.0;
    }
    return s_limite;
}

// The position of a column's line in the job; its centre when it has none.
static punto_t posicion_de_linea(bigpilar_t *bp)
{
    punto_t p = bp->centro;
    // Only an index within 1 to numPilares is looked up; any other keeps the centre.
    if (bp->glpilar > 0 && bp->glpilar <= vdefObra.numPilares) gl_posicion(bp->glpilar, &p);
    return p;
}

// Where a column is for the floor file being read.
static punto_t posicion_actual(bigpilar_t *bp, int F)
{
    // Follows the rule of pl_pilar_en_punto, so both compare a stored position with the same point
    // of the column.
    return F >= 7 && !bp_es_de_pantalla(bp) ? posicion_de_linea(bp) : bp->centro;
}

BOOL ab_lee_abacos(int16_t F, FILE *f, const ab_tabla_pilares_t *tabla, lista_t *pilares, array_t *ids,
                   lista_t *panyos, planta_uni_t *pl)
{
    uint16_t cuenta = 0;
    if (!lee(&cuenta, f)) return FALSO;
    // 14 bytes from format 47 on and 13 before: the column, two floats, the corner count and the
    // panel count. At format 47, 100 records need at least 1400 bytes left.
    const long minimo = (F >= 47 ? 2 : 1) + 8 + 2 + 2;   // the smallest record
    if ((long)cuenta * minimo > restante(f)) return FALSO;
    if (cuenta == 0) return CIERTO;
    if (pl->abacos == NULL) pl->abacos = arr_CrearPunteros();
    std::vector<panyo_t *> lista;
    // A vector gives direct access by stored position, where the list would be walked for each
    // panel.
    for (nodo_lista_t *n = l_primero(pl->panyos); n != NULL; n = l_siguiente(n, pl->panyos)) lista.push_back((panyo_t *)l_dato(n));
    std::unordered_set<const panyo_t *> yaRehacer;
    // Starts with the panels the caller already listed, so none of them is appended a second time.
    for (nodo_lista_t *n = l_primero(panyos); n != NULL; n = l_siguiente(n, panyos)) yaRehacer.insert((panyo_t *)l_dato(n));
    const BOOL rehacerTodos = ep2_hay_rehtabacos();
    const double limite = limite_area();
    // A FALSO from inside this loop leaves the records already read in pl->abacos; they are not
    // taken back.
    for (uint16_t r = 0; r < cuenta; r++) {
        // The number this record will have if it is kept. It is worked out afresh each turn, so
        // records skipped below use up no number.
        const uint32_t k = arr_GetNumElementos(pl->abacos) + 1;
        BOOL borrar = FALSO, rehacer = rehacerTodos;
        int16_t ind = 0;
        if (F >= 47) {
            if (!lee(&ind, f)) return FALSO;
        } else {
            int8_t b = 0;
            if (!lee(&b, f)) return FALSO;
            // The absolute value is taken as an int, so -128 gives 128 without overflow.
            ind = (int16_t)std::abs((int)b);
        }
        float xy[2];
        if (!lee(&xy[0], f) || !lee(&xy[1], f)) return FALSO;
        // One bad coordinate resets both, so the point is never half valid.
        if (!std::isfinite(xy[0]) || !std::isfinite(xy[1])) xy[0] = xy[1] = 0.0f;
        if (tabla != NULL && ind != 0) {
            bigpilar_t *bp = NULL;
            // The stored index refers to the file's column table, not to pilares. An index outside
            // the table leaves bp NULL, which marks the record for deletion below.
            if (ind > 0 && (uint32_t)ind <= tabla->num) {
                const ab_pilar_fichero_t &e = tabla->entradas[ind - 1];
                bp = e.pilar;
                // An entry with no column matched gets a second try by its recorded position; a
                // hit changes the floor, hence the flag.
                if (bp == NULL && (bp = pl_pilar_en_punto(&e.posicion, pilares)) != NULL) pl_asigna_hayCambios(pl, 1);
                if (bp != NULL && !bp_es_de_pantalla(bp)) {
                    const punto_t ahora = posicion_actual(bp, F);
                    // The column is no longer where the file recorded it. The drop panel follows
                    // to its centre and its panels are due for rebuilding; the corners, being
                    // relative, keep their values.
                    if (!p_igual(&ahora, &e.posicion)) {
                        pl_asigna_hayCambios(pl, 1);
                        rehacer = CIERTO;
                        xy[0] = (float)bp->centro.x, xy[1] = (float)bp->centro.y;
                    }
                }
            }
            if (bp == NULL) borrar = CIERTO;
            else {
                int32_t pos = 0, i = 0;
                for (nodo_lista_t *n = l_primero(pilares); n != NULL && pos == 0; n = l_siguiente(n, pilares))
                    if (i++, l_dato(n) == bp) pos = i;
                ind = (int16_t)pos;
            }
        }
        int16_t n = 0;
        // Needs room for the n values and the panel count after them: n = 8 takes 18 bytes.
        if (!lee(&n, f) || n <= 0 || n % 2 != 0 || 2L * n + 2 > restante(f)) return FALSO;
        std::vector<int16_t> esquinas((size_t)n);
        if (fread(esquinas.data(), sizeof(int16_t), (size_t)n, f) != (size_t)n) return FALSO;
        // Two corners are taken as opposite ones of a rectangle: (1000, 1000) and (-1000, -1000)
        // give 2 m by 2 m, 4 m2. An unset or zero limit turns the test off.
        if (n == 4 && limite > 0) {
            const double area = (esquinas[0] - esquinas[2]) / 1000.0 * ((esquinas[1] - esquinas[3]) / 1000.0);
            if (area > limite) {
                // Deletion wins over rebuilding, even when all drop panels are to be rebuilt.
                borrar = CIERTO, rehacer = FALSO;
                aviso_interno("area abaco %d: %g\n", FALSO, (int)k, area);
            }
        }
        uint16_t m = 0;
        if (!lee(&m, f) || 2L * m > restante(f)) return FALSO;
        std::vector<panyo_t *> suyos;
        for (uint16_t i = 0; i < m; i++) {
            uint16_t p = 0;
            if (!lee(&p, f)) return FALSO;
            // The positions are still read when the record will be dropped, so the file stands at
            // the start of the next one.
            if (m >= 100) continue;
            // Position 0, or one past the list, gives NULL and is left out, as is a panel of
            // another kind.
            panyo_t *pa = p >= 1 && p <= lista.size() ? lista[p - 1u] : NULL;
            if (pa != NULL && pa_tipo_panyo(pa) == PANYO_ABACO) suyos.push_back(pa);
        }
        // Comes before any allocation, so there is nothing to free, and the record is not reported
        // in ids either.
        if (m >= 100 || suyos.empty()) continue;   // lost without a word
        abaco_t *ab = (abaco_t *)mem_calloc(1, sizeof(abaco_t));
        ab->abIndPil = ind;
        ab->abPunto[0] = xy[0], ab->abPunto[1] = xy[1];
        ab->num_abEsquinas = (uint16_t)(n / 2);
        ab->abEsquinas = (int16_t *)mem_malloc((size_t)n * sizeof(int16_t));
        memcpy(ab->abEsquinas, esquinas.data(), (size_t)n * sizeof(int16_t));
        ab->num_abPanyos = (uint16_t)suyos.size();
        ab->abPanyos = (panyo_t **)mem_malloc(suyos.size() * sizeof(panyo_t *));
        memcpy(ab->abPanyos, suyos.data(), suyos.size() * sizeof(panyo_t *));
        arr_AnyadirPuntero(pl->abacos, ab);
        // The record is kept for now and only its number is passed on; the deletion is left to the
        // caller. With ids NULL the rebuild test applies instead.
        if (borrar && ids != NULL) arr_AnyadirPuntero(ids, (void *)(uintptr_t)k);
        else if (rehacer && panyos != NULL)
            for (panyo_t *pa : suyos)
                if (yaRehacer.insert(pa).second) l_insertar_cola(pa, panyos);
    }
    return CIERTO;
}

/* ---------------------------------------------------------------- column lookup */

bigpilar_t *pl_pilar_en_punto(const punto_t *punto, const lista_t *pilares)
{
    // The format comes from the global formFich, not from a parameter, so it must already be that
    // of the file being read.
    const int F = formFich;
    for (nodo_lista_t *n = l_primero(pilares); n != NULL; n = l_siguiente(n, pilares)) {
        bigpilar_t *bp = (bigpilar_t *)l_dato(n);
        if (bp == NULL) continue;
        punto_t p = bp->centro;
        if (bp_es_de_pantalla(bp)) {
            // Before format 40 these columns never match, even when their centre coincides with
            // the point.
            if (F < 40) continue;
        } else if (F > 6)
            p = posicion_de_linea(bp);
        // The first match in list order wins when several columns share a position.
        if (p_igual(&p, punto)) return bp;
    }
    return NULL;
}
