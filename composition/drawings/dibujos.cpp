// dibujos.cpp - the drawings of the composition and their saved form.
#include "dibujos.h"

#include <cassert>
#include <cstdlib>
#include <vector>

#include "atrib.h"
#include "dibualin.h"
#include "polig.h"
#include "velkstr.h"
#include "vplan_primitivas.h"

// Keeps a drawing as an owned list of pieces plus a count of the hidden ones, and places, hides,
// saves, compares and draws them. A drawing may also head a side-by-side group; several operations
// first ask grupo() and, when it answers, hand the call to the dibualin functions, where index 0
// is the group outline. The others work on the drawing's own pieces whether or not there is a
// group. The count in ocultados has to follow the oculto flags of the pieces, so code that changes
// one must change the other.
dibujos_t *dibujos_crea(void)
{
    dibujos_t *d = (dibujos_t *)calloc(1, sizeof(dibujos_t));
    assert(d != NULL);
    dibujos_inicializa(d);
    return d;
}

// Overwrites the pointers without freeing what they hold, so it is for fresh memory or for a
// drawing whose pieces have just been destroyed, as in dibujos_vacia.
void dibujos_inicializa(dibujos_t *d)
{
    assert(d != NULL);
    d->familia = DIBUJOS_SIN_NUMERO;
    d->indice = DIBUJOS_SIN_NUMERO;
    d->plano = DIBUJOS_SIN_NUMERO;
    d->ocultados = 0;
    d->poligonos = NULL;
    d->alinear_con_anterior = 0;
    d->dibujo_alineado = NULL;
}

dibujos_t *dibujos_crea_en_familia(uint32_t familia, uint32_t indice)
{
    dibujos_t *d = dibujos_crea();
    d->familia = familia;
    d->indice = indice;
    return d;
}

// Destroys the pieces but only forgets the group: the dibualin_t is not freed here. To free it
// with the drawing, call dibujos_suelta_alineado with destruir first.
void dibujos_vacia(dibujos_t *d)
{
    assert(d != NULL);
    if (d->poligonos != NULL) arr_DestruirPunteros(d->poligonos, polidibu_destruye_elemento);
    dibujos_inicializa(d);
}

void dibujos_destruye(dibujos_t **d)
{
    if (d == NULL || *d == NULL) return;
    dibujos_vacia(*d);
    free(*d);
    *d = NULL;
}

// The pieces are duplicated one by one, but dibujo_alineado is copied as a pointer, so afterwards
// both drawings refer to the same group record and only one of them may destroy it. An origin with
// an empty list gives a destination with poligonos NULL.
void dibujos_copia(dibujos_t *destino, const dibujos_t *origen)
{
    assert(destino != NULL && origen != NULL);
    // Without this test dibujos_vacia would destroy the pieces about to be copied.
    if (destino == origen) return;
    dibujos_vacia(destino);
    destino->familia = origen->familia;
    destino->indice = origen->indice;
    destino->plano = origen->plano;
    destino->ocultados = origen->ocultados;
    destino->dibujo_alineado = origen->dibujo_alineado;
    if (origen->poligonos != NULL && arr_GetNumElementos(origen->poligonos) > 0)
        destino->poligonos = arr_CopiarPunteros(origen->poligonos, polidibu_duplica_elemento);
}

dibujos_t *dibujos_duplica(const dibujos_t *origen)
{
    dibujos_t *d = dibujos_crea();
    dibujos_copia(d, origen);
    return d;
}

void dibujos_destruye_elemento(void *d)
{
    dibujos_t *p = (dibujos_t *)d;
    dibujos_destruye(&p);
}

void *dibujos_duplica_elemento(void *d)
{
    return dibujos_duplica((const dibujos_t *)d);
}

// Counts the drawing's own pieces, never the group's; a drawing with no list has 0.
static uint32_t num_piezas(const dibujos_t *d)
{
    return d->poligonos != NULL ? arr_GetNumElementos(d->poligonos) : 0;
}

// The group a drawing heads, when it has drawings; NULL otherwise.
static dibualin_t *grupo(const dibujos_t *d)
{
    // A record can exist with no drawings in it, after a failed start or once its last drawing has
    // left. Such a drawing counts as ungrouped and is handled through its own pieces.
    return d->dibujo_alineado != NULL && dibualin_num_dibujos(d->dibujo_alineado) > 0 ? d->dibujo_alineado : NULL;
}

// With a group the answer is 1 for the outline plus the associated pieces. A head of 3 pieces
// joined by a drawing of 2 whose second key is new has 2 + 1 associated pieces, so 4; if that key
// is already present the piece is hidden instead and the answer is 3.
uint32_t dibujos_devuelve_num_poligs(const dibujos_t *d)
{
    assert(d != NULL);
    if (grupo(d) != NULL) return dibualin_num_poligonos(grupo(d));
    return num_piezas(d);
}

BOOL dibujos_graba(const dibujos_t *d, FILE *fichero)
{
    assert(d != NULL && fichero != NULL);
    // All the numbers are checked before the first is written, so a refusal leaves nothing in the
    // file. The limit is 65535 because dibujos_lee reads these fields as 16-bit values. The group
    // is not saved, only the drawing's own pieces.
    const uint32_t n = num_piezas(d);
    if (n == 0 || n > UINT16_MAX) return FALSO;
    for (uint32_t v : {d->familia, d->indice, d->plano, d->ocultados})
        if (v > UINT16_MAX) return FALSO;
    for (uint32_t v : {n, d->familia, d->indice, d->plano, d->ocultados}) {
        ctxt_graba_ulong(fichero, v);
        ctxt_fin_linea(fichero);
    }
    for (uint32_t i = 0; i < n; i++) polidibu_graba((const polidibu_t *)arr_GetPuntero(d->poligonos, i), fichero);
    return CIERTO;
}

// Reads in the order dibujos_graba writes: piece count, familia, indice, plano, ocultados, then
// the pieces. Everything is gathered in locals, so a failed read leaves d as it was.
BOOL dibujos_lee(dibujos_t *d, ctxt_t *t, uint16_t version, std::string *aviso)
{
    assert(d != NULL && t != NULL);
    uint32_t n;
    if (!ctxt_lee_ulong(t, &n)) return FALSO;
    if (n == 0 || n > UINT16_MAX) return ctxt_falla(t, "número de piezas fuera de rango");
    // four numbers, then at least one line a piece
    if (!ctxt_quedan_lineas(t, 4 + (uint64_t)n)) return FALSO;
    uint16_t numeros[4];
    for (uint16_t &v : numeros)
        if (!ctxt_lee_ushort(t, &v)) return FALSO;
    // Noted now because reading the pieces moves the reader on, and the warning has to name the
    // line of the hidden count.
    const uint32_t linea_ocultados = t->linea;
    array_t *piezas = arr_Crear(0, elem_PUNTERO, 0);
    uint32_t ocultos = 0;
    for (uint32_t i = 0; i < n; i++) {
        polidibu_t *p = polidibu_crea();
        if (!polidibu_lee(p, t, version)) {
            // The piece being read is not in the list yet, so it is destroyed apart from those
            // already gathered.
            polidibu_destruye(&p);
            arr_DestruirPunteros(piezas, polidibu_destruye_elemento);
            return FALSO;
        }
        if (p->oculto) ocultos++;
        arr_AnyadirPuntero(piezas, p);
    }
    // A count that disagrees with the flags is not an error: the flags win, ocultados takes the
    // recount, and the caller gets a warning if it passed aviso.
    if (ocultos != numeros[3] && aviso != nullptr)
        *aviso = t->nombre + ", línea " + std::to_string(linea_ocultados) + ": " + std::to_string(numeros[3]) +
                 " piezas ocultas guardadas, " + std::to_string(ocultos) + " en las piezas";
    dibujos_vacia(d);
    d->familia = numeros[0];
    d->indice = numeros[1];
    d->plano = numeros[2];
    d->ocultados = ocultos;
    d->poligonos = piezas;
    return CIERTO;
}

// --- operations on a placed drawing ---

polidibu_t *dibujos_poligono(const dibujos_t *d, uint32_t i)
{
    assert(d != NULL && i < num_piezas(d));
    return (polidibu_t *)arr_GetPuntero(d->poligonos, i);
}

// One table record with a nonzero num_filas_tabla is enough; a missing list brings no rows.
static uint16_t aporta_filas(const array_t *datos)
{
    if (datos == NULL) return 0;
    for (uint32_t k = 0; k < arr_GetNumElementos(datos); k++)
        if (((const datotabl_t *)arr_GetPuntero(datos, k))->num_filas_tabla != 0) return 1;
    return 0;
}

uint16_t dibujos_aporta_filas_a_la_tabla(const dibujos_t *d)
{
    if (grupo(d) != NULL) return dibualin_aporta_filas(grupo(d));
    assert(num_piezas(d) > 0);
    for (uint32_t i = 0; i < num_piezas(d); i++)
        if (aporta_filas(dibujos_poligono(d, i)->datos_tabla)) return 1;
    return 0;
}

uint16_t dibujos_poligono_aporta_filas(const dibujos_t *d, uint32_t i)
{
    return aporta_filas(dibujos_poligono(d, i)->datos_tabla);
}

// Returns the list held by the piece or the group itself, not a copy, so the caller must not
// destroy it.
array_t *dibujos_datos_tabla(const dibujos_t *d, uint32_t i)
{
    if (grupo(d) != NULL) return dibualin_datos_tabla(grupo(d), i);
    return dibujos_poligono(d, i)->datos_tabla;
}

const char *dibujos_obtener_clave(const dibujos_t *d, uint32_t i)
{
    if (grupo(d) != NULL) return dibualin_obtener_clave(grupo(d), i);
    return interior_obtener_clave(dibujos_poligono(d, i)->interior);
}

void dibujos_asigna_plano(dibujos_t *d, uint32_t plano, const array_t *puntos)
{
    if (grupo(d) != NULL) {
        dibualin_asigna_plano(grupo(d), plano, puntos);
        return;
    }
    // Point i goes to piece i, hidden pieces included, so puntos needs one entry for each piece.
    assert(puntos != NULL && arr_GetNumElementos(puntos) >= num_piezas(d));
    d->plano = plano;
    for (uint32_t i = 0; i < num_piezas(d); i++) {
        polidibu_t *p = dibujos_poligono(d, i);
        arr_GetPunto2D(puntos, i, &p->x, &p->y);
    }
}

void dibujos_obtener_posicion(const dibujos_t *d, uint32_t i, double *x, double *y)
{
    const polidibu_t *p = dibujos_poligono(d, i);
    if (x != NULL) *x = p->x;
    if (y != NULL) *y = p->y;
}

void dibujos_pon_posicion(dibujos_t *d, uint32_t i, double x, double y)
{
    polidibu_t *p = dibujos_poligono(d, i);
    p->x = x;
    p->y = y;
}

void dibujos_pon_color(dibujos_t *d, int16_t color)
{
    for (uint32_t i = 0; i < num_piezas(d); i++) dibujos_pon_color_poligono(d, i, color);
}

void dibujos_pon_color_poligono(dibujos_t *d, uint32_t i, int16_t color)
{
    dibujos_poligono(d, i)->contorno->bandera = color;
}

void dibujos_pon_vista_poligono(dibujos_t *d, uint32_t i, const polidibu_t *origen)
{
    if (grupo(d) != NULL) {
        dibualin_pon_vista_poligono(grupo(d), i, origen);
        return;
    }
    polidibu_copia_vista(dibujos_poligono(d, i), origen);
}

void dibujos_oculta(dibujos_t *d, uint32_t i)
{
    if (grupo(d) != NULL) {
        // The group answers 1 only when it hid one of the head's own pieces; a piece of another
        // drawing must not enter this drawing's count.
        if (dibualin_oculta(grupo(d), i)) d->ocultados++;
        return;
    }
    polidibu_t *p = dibujos_poligono(d, i);
    // Hiding a piece twice would count it twice, and ocultados would never return to 0.
    if (p->oculto) return;
    p->oculto = 1;
    d->ocultados++;
}

void dibujos_muestra(dibujos_t *d, uint32_t i)
{
    if (grupo(d) != NULL) {
        dibualin_muestra(grupo(d), i);
        return;
    }
    polidibu_t *p = dibujos_poligono(d, i);
    if (!p->oculto) return;
    assert(d->ocultados > 0);
    p->oculto = 0;
    d->ocultados--;
}

void dibujos_oculta_todos(dibujos_t *d)
{
    for (uint32_t i = 0; i < num_piezas(d); i++) dibujos_poligono(d, i)->oculto = 1;
    d->ocultados = num_piezas(d);
}

void dibujos_muestra_todos(dibujos_t *d)
{
    if (grupo(d) != NULL) {
        dibualin_muestra_todos(grupo(d));
        return;
    }
    for (uint32_t i = 0; i < num_piezas(d); i++) dibujos_poligono(d, i)->oculto = 0;
    d->ocultados = 0;
}

uint16_t dibujos_esta_oculto(const dibujos_t *d, uint32_t i) { return dibujos_poligono(d, i)->oculto; }

uint16_t dibujos_esta_visible(const dibujos_t *d, uint32_t i) { return dibujos_poligono(d, i)->oculto ? 0 : 1; }

// Adjusts the counter alone and returns what is left; the caller clears the piece's oculto flag.
uint32_t dibujos_descuenta_oculto(dibujos_t *d)
{
    assert(d->ocultados > 0);
    return --d->ocultados;
}

BOOL dibujos_obtener_poligono(const dibujos_t *d, uint32_t i, uint16_t trasladar, idx_fichero_t *contornos,
                              array_t **poli, char **nombre)
{
    return polidibu_obtener_poligono(dibujos_poligono(d, i), trasladar, contornos, poli, nombre);
}

// Appends the outlines of the pieces that pass `toma`, all or none.
template <typename F>
static BOOL anyade_poligonos(const dibujos_t *d, array_t *poliarray, array_t *nombres, uint16_t trasladar,
                             idx_fichero_t *contornos, F toma)
{
    assert(poliarray != NULL);
    // Outlines are collected here first, so a failure at the third piece adds neither of the first
    // two to poliarray.
    std::vector<array_t *> polis;
    std::vector<char *> textos;
    BOOL ok = CIERTO;
    for (uint32_t i = 0; ok && i < num_piezas(d); i++) {
        if (!toma(dibujos_poligono(d, i))) continue;
        array_t *p = NULL;
        char *n = NULL;
        ok = dibujos_obtener_poligono(d, i, trasladar, contornos, &p, nombres != NULL ? &n : NULL);
        if (ok) {
            polis.push_back(p);
            textos.push_back(n);
        }
    }
    // On success each outline passes to poliarray; on failure it is destroyed. The name texts are
    // freed in both cases, since the names array is given the text through arr_AnyadirCADENA.
    for (size_t k = 0; k < polis.size(); k++) {
        if (ok) {
            arr_AnyadirPuntero(poliarray, polis[k]);
            if (nombres != NULL) arr_AnyadirCADENA(nombres, textos[k] != NULL ? textos[k] : "");
        } else {
            arr_Destruir(polis[k]);
        }
        if (textos[k] != NULL) cad_libera(textos[k]);
    }
    return ok;
}

// Hidden pieces leave no gap: with piece 1 of three hidden, piece 2's outline comes second, so
// positions in poliarray are not piece indexes.
BOOL dibujos_obtener_poligonos_visibles(const dibujos_t *d, array_t *poliarray, array_t *nombres,
                                        idx_fichero_t *contornos)
{
    if (grupo(d) != NULL) return dibualin_obtener_poligonos_visibles(grupo(d), poliarray, nombres, contornos);
    return anyade_poligonos(d, poliarray, nombres, 1, contornos, [](const polidibu_t *p) { return !p->oculto; });
}

BOOL dibujos_obtener_poligonos(const dibujos_t *d, array_t *poliarray, array_t *nombres, uint16_t trasladar,
                               idx_fichero_t *contornos)
{
    assert(poliarray != NULL);
    // Starting from an empty array keeps position and index equal: without a group, entry i is the
    // outline of piece i.
    if (arr_GetNumElementos(poliarray) != 0) return FALSO;
    if (grupo(d) != NULL) return dibualin_obtener_poligonos(grupo(d), poliarray, nombres, trasladar, 1, contornos);
    return anyade_poligonos(d, poliarray, nombres, trasladar, contornos, [](const polidibu_t *) { return true; });
}

// --- copies and comparison ---

static uint32_t cuenta_ocultos(const dibujos_t *d)
{
    uint32_t n = 0;
    for (uint32_t i = 0; i < num_piezas(d); i++) n += dibujos_poligono(d, i)->oculto ? 1 : 0;
    return n;
}

dibujos_t *dibujos_crea_de_poligonos(const array_t *poligonos)
{
    dibujos_t *d = dibujos_crea();
    if (poligonos != NULL && arr_GetNumElementos(poligonos) > 0) {
        d->poligonos = arr_CopiarPunteros(poligonos, polidibu_duplica_elemento);
        d->ocultados = cuenta_ocultos(d);
    }
    return d;
}

// Keeps pieces 0 to n - 1. Of 5 pieces, n = 3 drops the last two; n = 5 or more, or 0, answers
// FALSO and changes nothing.
BOOL dibujos_mantiene_poligonos(dibujos_t *d, uint32_t n)
{
    assert(d != NULL);
    if (n == 0 || n >= num_piezas(d)) return FALSO;
    arr_ReducirPunteros(d->poligonos, n, polidibu_destruye_elemento);
    // Some of the dropped pieces may have been hidden, so the old count no longer holds.
    d->ocultados = cuenta_ocultos(d);
    return CIERTO;
}

// Compares only as many pieces as a has, so the order of the arguments matters: with a of 2 pieces
// and b of 3 that begin alike the answer is 1, and with them swapped it is 0. A drawing without
// pieces equals nothing, itself included.
uint16_t dibujos_iguales(const dibujos_t *a, const dibujos_t *b)
{
    assert(a != NULL && b != NULL);
    if (a->familia != b->familia || a->indice != b->indice) return 0;
    if (num_piezas(a) == 0 || num_piezas(b) < num_piezas(a)) return 0;
    if (a->alinear_con_anterior != b->alinear_con_anterior) return 0;
    for (uint32_t i = 0; i < num_piezas(a); i++)
        if (polidibu_distintos(dibujos_poligono(a, i), dibujos_poligono(b, i)) != 0) return 0;
    return 1;
}

// ---------------------------------------------------------------- drawing

uint16_t dibujos_dibuja(const dibujos_t *d, vplan_salida_t *salida, double dx, double dy, idx_fichero_t *contornos)
{
    assert(d != NULL);
    for (uint32_t i = 0; i < num_piezas(d); i++)
        if (polidibu_dibuja(dibujos_poligono(d, i), salida, dx, dy, contornos) == 0) return 0;
    return 1;
}

void dibujos_borra(const dibujos_t *d, vplan_salida_t *salida, BOOL rellenar, double dx, double dy,
                   idx_fichero_t *contornos)
{
    assert(d != NULL);
    for (uint32_t i = 0; i < num_piezas(d); i++)
        polidibu_borra(dibujos_poligono(d, i), salida, rellenar, dx, dy, contornos);
}

// On screen the outline is drawn in XOR mode, so a second call with the same offsets removes it.
// Other outputs get a plain polyline without the screen state calls. If the outline cannot be
// obtained nothing is drawn and the caller is not told.
void dibujos_dibuja_poligono_xor(const dibujos_t *d, vplan_salida_t *salida, uint32_t i, double dx, double dy,
                                 idx_fichero_t *contornos)
{
    assert(d != NULL && salida != NULL && contornos != NULL);
    const polidibu_t *p = dibujos_poligono(d, i);
    array_t *poli = NULL;
    if (!polidibu_obtener_poligono(p, 1, contornos, &poli, NULL)) return;
    // The outline already stands at the piece's own place, so dx and dy are added to that
    // position.
    polig_traslada(poli, dx, dy);
    const BOOL pantalla = vplan_salida(salida) == SALIDA_PANTALLA;
    if (pantalla) {
        gguardar();
        gmodo_xor();
        ggrosor(0);
        gcolor(p->contorno->bandera);
    }
    vplan_polilinea(salida, poli);
    if (pantalla) {
        ggrosor(1);
        greponer();
    }
    arr_Destruir(poli);
}

void dibujos_dibuja_xor(const dibujos_t *d, vplan_salida_t *salida, double dx, double dy, idx_fichero_t *contornos)
{
    assert(d != NULL);
    for (uint32_t i = 0; i < num_piezas(d); i++)
        if (dibujos_esta_visible(d, i)) dibujos_dibuja_poligono_xor(d, salida, i, dx, dy, contornos);
}

void dibujos_dibuja_rotulo_xor(const dibujos_t *d, vplan_salida_t *salida, uint32_t i, double dx, double dy)
{
    assert(d != NULL && salida != NULL);
    const polidibu_t *p = dibujos_poligono(d, i);
    contorno_dibuja(p->contorno, salida, 1, p->x, p->y, dx, dy);
}

void dibujos_dibuja_rotulos_xor(const dibujos_t *d, vplan_salida_t *salida, double dx, double dy)
{
    assert(d != NULL);
    for (uint32_t i = 0; i < num_piezas(d); i++)
        if (dibujos_esta_visible(d, i)) dibujos_dibuja_rotulo_xor(d, salida, i, dx, dy);
}

// ---------------------------------------------------------------- side-by-side groups

BOOL dibujos_alinea(dibujos_t *d, dibujos_t *otro, uint16_t anyadir)
{
    assert(d != NULL && otro != NULL);
    if (d->dibujo_alineado == NULL) d->dibujo_alineado = dibualin_crea();
    return dibualin_anyade(d->dibujo_alineado, otro, anyadir, num_piezas(d));
}

BOOL dibujos_quita_ultimo_alineado(dibujos_t *d)
{
    assert(d != NULL);
    return d->dibujo_alineado != NULL ? dibualin_quita_ultimo(d->dibujo_alineado) : FALSO;
}

uint32_t dibujos_obtener_num_dibujos_alineados(const dibujos_t *d)
{
    assert(d != NULL);
    return dibualin_num_dibujos(d->dibujo_alineado);
}

// With destruir FALSO only this drawing's pointer is dropped, which suits a record still referred
// to by another drawing, such as the source of a dibujos_copia.
void dibujos_suelta_alineado(dibujos_t *d, BOOL destruir)
{
    assert(d != NULL);
    if (destruir) dibualin_destruye(&d->dibujo_alineado);
    d->dibujo_alineado = NULL;
}

void dibujos_destruye_alineados(dibujos_t *d)
{
    assert(d != NULL);
    dibualin_t *r = d->dibujo_alineado;
    // Starts at 1 because place 0 is the head, normally d itself, which must outlive this call.
    for (uint32_t k = 1; k < dibualin_num_dibujos(r); k++) {
        dibujos_t *otro = dibualin_dibujo(r, k);
        // The group does not own its drawings, so the slot is cleared before the drawing is freed
        // and no dangling pointer stays in the list. The slots remain as NULL, so the group must
        // not be used as a full one afterwards.
        arr_SetPuntero(r->dibujos_alineados, k, NULL);
        dibujos_destruye(&otro);
    }
}

BOOL dibujos_obtener_puntos_insercion(const dibujos_t *d, array_t *inserc, uint32_t *cont, uint32_t num_elems,
                                      double dx, double dy)
{
    assert(d != NULL && inserc != NULL && cont != NULL);
    return grupo(d) != NULL ? dibualin_obtener_puntos_insercion(grupo(d), inserc, cont, num_elems, dx, dy) : FALSO;
}

BOOL dibujos_fijar_puntos_insercion(dibujos_t *d, const array_t *inserc, uint32_t *cont, uint32_t num_elems,
                                    double dx, double dy)
{
    assert(d != NULL && inserc != NULL && cont != NULL);
    // The final 1 skips hidden associated pieces without using up a point, which matches
    // dibualin_obtener_puntos_insercion, where only visible ones give a point. The points can so
    // be read, changed and set again in the same order, as long as nothing is hidden or shown in
    // between.
    return grupo(d) != NULL ? dibualin_fija_puntos_insercion(grupo(d), inserc, cont, num_elems, dx, dy, 1) : FALSO;
}
