// dibualin.cpp - groups of drawings laid side by side.
#include "dibualin.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "datotabl.h"
#include "dibujos.h"
#include "polig.h"
#include "polig_c.h"
#include "velkmsg.h"
#include "velkstr.h"

// Keeps several drawings as one group that is hidden, placed and outlined like a single drawing.
// Index 0 of the group stands for the first pieces of all its drawings together, and index i from
// 1 up for associated piece i - 1, found through the parallel arrays propietarios and piezas.
// dibualin_inicia sets the head, dibualin_anyade appends drawings, and removal goes from the last
// backwards. Making the outline with alinear stores an offset for each drawing in desplazamientos,
// which dibualin_fija_puntos_insercion later uses to place the first pieces side by side.
#define DIBUALIN_ESCALA 1e4       // the hull is made on coordinates rounded to 1e-4
#define DIBUALIN_TOLERANCIA 0.001  // what a hull vertex may be from a piece's vertex

// Fits datotabl_destruye, which wants the address of a pointer, to the plain void pointer that
// arr_DestruirPunteros hands over.
static void destruye_dato(void *d)
{
    datotabl_t *p = (datotabl_t *)d;
    datotabl_destruye(&p);
}

dibualin_t *dibualin_crea(void)
{
    dibualin_t *r = new dibualin_t;
    // NULL here is the mark of an empty group; dibualin_inicia refuses to start unless it finds
    // it.
    r->dibujos_alineados = NULL;
    r->propietarios = arr_Crear(0, elem_U_LONG, 0);
    r->piezas = arr_Crear(0, elem_U_LONG, 0);
    r->num_poligonos_asociados = 0;
    r->datos_tabla = arr_Crear(0, elem_PUNTERO, 0);
    r->desplazamientos = arr_Crear(0, elem_PUNTO2D, 0);
    r->num_poligonos_cabeza = 0;
    return r;
}

static void vacia_dibujos(dibualin_t *r)
{
    if (r->dibujos_alineados == NULL) return;
    // The group only borrows its drawings, so the slots are cleared before the array goes and the
    // drawings themselves are left alone.
    for (uint32_t k = 0; k < arr_GetNumElementos(r->dibujos_alineados); k++) arr_SetPuntero(r->dibujos_alineados, k, NULL);
    arr_Destruir(r->dibujos_alineados);
    r->dibujos_alineados = NULL;
}

void dibualin_destruye(dibualin_t **r)
{
    if (r == NULL || *r == NULL) return;
    vacia_dibujos(*r);
    arr_Destruir((*r)->propietarios);
    arr_Destruir((*r)->piezas);
    // The table data are the group's own copies, unlike the drawings, and are destroyed with it.
    arr_DestruirPunteros((*r)->datos_tabla, destruye_dato);
    arr_Destruir((*r)->desplazamientos);
    delete *r;
    *r = NULL;
}

uint32_t dibualin_num_dibujos(const dibualin_t *r)
{
    return r != NULL && r->dibujos_alineados != NULL ? arr_GetNumElementos(r->dibujos_alineados) : 0;
}

dibujos_t *dibualin_dibujo(const dibualin_t *r, uint32_t k)
{
    assert(k < dibualin_num_dibujos(r));
    return (dibujos_t *)arr_GetPuntero(r->dibujos_alineados, k);
}

static uint32_t num_propias(const dibujos_t *d) { return d->poligonos != NULL ? arr_GetNumElementos(d->poligonos) : 0; }

// The own piece of a drawing of the group.
static polidibu_t *pieza(const dibualin_t *r, uint32_t dibujo, uint32_t i)
{
    return (polidibu_t *)arr_GetPuntero(dibualin_dibujo(r, dibujo)->poligonos, i);
}

// i counts associated pieces from 0; callers that hold a group index pass indice - 1.
static polidibu_t *asociada(const dibualin_t *r, uint32_t i)
{
    return pieza(r, arr_GetULong(r->propietarios, i), arr_GetULong(r->piezas, i));
}

// Both arrays and the counter must grow together, since entry i of each describes the same piece.
static void asocia(dibualin_t *r, uint32_t dibujo, uint32_t i)
{
    arr_AnyadirULong(r->propietarios, dibujo);
    arr_AnyadirULong(r->piezas, i);
    r->num_poligonos_asociados++;
}

static array_t *datos_primera(const dibujos_t *d)
{
    return num_propias(d) > 0 ? ((polidibu_t *)arr_GetPuntero(d->poligonos, 0))->datos_tabla : NULL;
}

BOOL dibualin_inicia(dibualin_t *r, dibujos_t *dibujo, uint32_t num_poligs)
{
    assert(r != NULL && dibujo != NULL);
    // A group in use must first be emptied with dibualin_quita_ultimo. At least one piece is
    // required, as piece 0 of the head stands for the group.
    if (r->dibujos_alineados != NULL || num_poligs == 0 || num_poligs > num_propias(dibujo)) return FALSO;
    r->dibujos_alineados = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(r->dibujos_alineados, dibujo);
    arr_Reducir(r->propietarios, 0);
    arr_Reducir(r->piezas, 0);
    r->num_poligonos_asociados = 0;
    // Piece 0 is left out because it belongs to index 0. With num_poligs 3, pieces 1 and 2 become
    // associated pieces 0 and 1, so for the head the group index equals the piece number: index 2
    // is piece 2. The tests against num_poligonos_cabeza further down rest on this.
    for (uint32_t i = 1; i < num_poligs; i++) asocia(r, 0, i);
    // Emptying a group through dibualin_quita_ultimo leaves its table copies in place, so they are
    // dropped here before the new head's are copied.
    arr_DestruirPunteros(r->datos_tabla, destruye_dato);
    r->datos_tabla = arr_Crear(0, elem_PUNTERO, 0);
    if (datos_primera(dibujo) != NULL) dataarray_anyade_copias(r->datos_tabla, datos_primera(dibujo));
    arr_Reducir(r->desplazamientos, 0);
    arr_AnyadirPunto2D(r->desplazamientos, 0, 0);
    r->num_poligonos_cabeza = num_poligs;
    return CIERTO;
}

// Whether a key is among the pieces 1 .. of the drawings already in the
// group (for the head, its group pieces: every associated piece so far).
static bool clave_presente(const dibualin_t *r, const char *clave)
{
    // A piece without a key matches nothing, so pieces without keys are not taken for repeats of
    // each other.
    if (clave == NULL) return false;
    for (uint32_t i = 0; i < r->num_poligonos_asociados; i++) {
        const char *otra = interior_obtener_clave(asociada(r, i)->interior);
        if (otra != NULL && strcmp(otra, clave) == 0) return true;
    }
    for (uint32_t k = 1; k < dibualin_num_dibujos(r); k++) {
        const dibujos_t *d = dibualin_dibujo(r, k);
        for (uint32_t i = 1; i < num_propias(d); i++) {
            const char *otra = interior_obtener_clave(pieza(r, k, i)->interior);
            if (otra != NULL && strcmp(otra, clave) == 0) return true;
        }
    }
    return false;
}

void dibualin_anyade_poligonos(dibualin_t *r, dibujos_t *dibujo, uint32_t indice)
{
    assert(r != NULL && dibujo != NULL);
    // The copies go at the end of the group's list, which lets dibualin_quita_poligonos_ultimo
    // take them off again by count.
    if (datos_primera(dibujo) != NULL) dataarray_anyade_copias(r->datos_tabla, datos_primera(dibujo));
    for (uint32_t i = 1; i < num_propias(dibujo); i++) {
        polidibu_t *p = (polidibu_t *)arr_GetPuntero(dibujo->poligonos, i);
        // A piece whose key the group already has is hidden and gets no index of its own;
        // dibualin_fija_poligono_asociado makes it follow the piece that has one.
        if (clave_presente(r, interior_obtener_clave(p->interior))) dibujos_oculta(dibujo, i);
        else asocia(r, indice, i);
    }
}

BOOL dibualin_anyade(dibualin_t *r, dibujos_t *dibujo, uint16_t anyadir, uint32_t num_poligs)
{
    assert(r != NULL && dibujo != NULL);
    // With anyadir 0 the call starts the group; num_poligs has a use only then, since an added
    // drawing offers all its pieces.
    if (!anyadir) return dibualin_inicia(r, dibujo, num_poligs);
    if (dibualin_num_dibujos(r) == 0 || num_propias(dibujo) == 0) return FALSO;
    dibualin_anyade_poligonos(r, dibujo, dibualin_num_dibujos(r));
    arr_AnyadirPuntero(r->dibujos_alineados, dibujo);
    arr_AnyadirPunto2D(r->desplazamientos, 0, 0);
    return CIERTO;
}

BOOL dibualin_quita_poligonos_ultimo(dibualin_t *r)
{
    assert(r != NULL);
    const uint32_t n = dibualin_num_dibujos(r);
    if (n == 0) return FALSO;
    const array_t *datos = datos_primera(dibualin_dibujo(r, n - 1));
    // The number to remove is read from the drawing itself, so its first piece must still have as
    // many tables as when it was added.
    uint32_t quitar = datos != NULL ? arr_GetNumElementos(datos) : 0;
    while (quitar > 0 && arr_GetNumElementos(r->datos_tabla) > 0) {
        const uint32_t i = arr_GetNumElementos(r->datos_tabla) - 1;
        datotabl_t *d = (datotabl_t *)arr_GetPuntero(r->datos_tabla, i);
        datotabl_destruye(&d);
        // The slot is cleared before it is deleted because the data it pointed to have just been
        // destroyed.
        arr_SetPuntero(r->datos_tabla, i, NULL);
        arr_BorrarPuntero(r->datos_tabla, i);
        quitar--;
    }
    // Drawings are associated in order, so the pieces of the last one form the tail of the arrays
    // and the loop can stop at the first other owner.
    while (r->num_poligonos_asociados > 0 && arr_GetULong(r->propietarios, r->num_poligonos_asociados - 1) == n - 1) {
        r->num_poligonos_asociados--;
        arr_Reducir(r->propietarios, r->num_poligonos_asociados);
        arr_Reducir(r->piezas, r->num_poligonos_asociados);
    }
    return CIERTO;
}

BOOL dibualin_quita_ultimo(dibualin_t *r)
{
    assert(r != NULL);
    const uint32_t n = dibualin_num_dibujos(r);
    if (n == 0) return FALSO;
    if (n == 1) {
        // This sets dibujos_alineados back to NULL, after which dibualin_inicia accepts a new
        // head.
        vacia_dibujos(r);
        r->num_poligonos_asociados = 0;
        arr_Reducir(r->propietarios, 0);
        arr_Reducir(r->piezas, 0);
        arr_Reducir(r->desplazamientos, 0);
        return CIERTO;
    }
    // Must run while the last drawing is still in the list: it reads that drawing's tables and
    // compares owners with n - 1.
    dibualin_quita_poligonos_ultimo(r);
    arr_SetPuntero(r->dibujos_alineados, n - 1, NULL);
    arr_Reducir(r->dibujos_alineados, n - 1);
    arr_Reducir(r->desplazamientos, n - 1);
    return CIERTO;
}

uint32_t dibualin_num_poligonos(const dibualin_t *r)
{
    // The first pieces of all the drawings count as one. A head taken with 3 pieces plus a drawing
    // that adds 2 associated pieces gives 1 + 2 + 2 = 5.
    return dibualin_num_dibujos(r) > 0 ? 1 + r->num_poligonos_asociados : 0;
}

static uint16_t aporta(const array_t *datos)
{
    if (datos == NULL) return 0;
    for (uint32_t k = 0; k < arr_GetNumElementos(datos); k++)
        if (((const datotabl_t *)arr_GetPuntero(datos, k))->num_filas_tabla != 0) return 1;
    return 0;
}

uint16_t dibualin_aporta_filas(const dibualin_t *r)
{
    const uint32_t n = dibualin_num_dibujos(r);
    if (n == 0) return 0;
    const dibujos_t *cabeza = dibualin_dibujo(r, 0);
    // Of the head only the pieces taken into the group count, while the added drawings are
    // searched whole, pieces hidden for a repeated key included.
    for (uint32_t i = 0; i < r->num_poligonos_cabeza && i < num_propias(cabeza); i++)
        if (aporta(pieza(r, 0, i)->datos_tabla)) return 1;
    for (uint32_t k = 1; k < n; k++) {
        const dibujos_t *d = dibualin_dibujo(r, k);
        for (uint32_t i = 0; i < num_propias(d); i++)
            if (aporta(pieza(r, k, i)->datos_tabla)) return 1;
    }
    return 0;
}

array_t *dibualin_datos_tabla(const dibualin_t *r, uint32_t indice)
{
    if (indice >= dibualin_num_poligonos(r)) return NULL;
    // Index 0 yields the gathered copies from all the first pieces, the others the piece's own
    // list. Both remain the property of their holder and must not be destroyed by the caller.
    return indice == 0 ? r->datos_tabla : asociada(r, indice - 1)->datos_tabla;
}

const char *dibualin_obtener_clave(const dibualin_t *r, uint32_t indice)
{
    if (indice >= dibualin_num_poligonos(r)) return NULL;
    const polidibu_t *p = indice == 0 ? pieza(r, 0, 0) : asociada(r, indice - 1);
    return interior_obtener_clave(p->interior);
}

// Returns 1 only when a head piece goes from visible to hidden. A bad index, a piece already
// hidden and a piece of an added drawing, which goes through dibujos_oculta, all give 0.
uint16_t dibualin_oculta(dibualin_t *r, uint32_t indice)
{
    if (indice >= dibualin_num_poligonos(r)) return 0;
    if (indice < r->num_poligonos_cabeza) {
        polidibu_t *p = pieza(r, 0, indice);
        if (p->oculto) return 0;
        p->oculto = 1;
        return 1;
    }
    dibujos_oculta(dibualin_dibujo(r, arr_GetULong(r->propietarios, indice - 1)), arr_GetULong(r->piezas, indice - 1));
    return 0;
}

void dibualin_muestra(dibualin_t *r, uint32_t indice)
{
    if (indice >= dibualin_num_poligonos(r)) return;
    if (indice < r->num_poligonos_cabeza) {
        polidibu_t *p = pieza(r, 0, indice);
        // Leaving early for a visible piece keeps dibujos_descuenta_oculto to one call for each
        // real change from hidden to visible.
        if (!p->oculto) return;
        p->oculto = 0;
        dibujos_descuenta_oculto(dibualin_dibujo(r, 0));
        return;
    }
    dibujos_muestra(dibualin_dibujo(r, arr_GetULong(r->propietarios, indice - 1)), arr_GetULong(r->piezas, indice - 1));
}

static void muestra_pieza(dibualin_t *r, uint32_t dibujo, uint32_t i)
{
    polidibu_t *p = pieza(r, dibujo, i);
    if (!p->oculto) return;
    p->oculto = 0;
    dibujos_descuenta_oculto(dibualin_dibujo(r, dibujo));
}

void dibualin_muestra_todos(dibualin_t *r)
{
    // The first pieces have no entry among the associated ones and need this loop of their own.
    // Pieces hidden for a repeated key are in neither loop and stay hidden, so a key is not shown
    // twice.
    for (uint32_t k = 0; k < dibualin_num_dibujos(r); k++)
        if (num_propias(dibualin_dibujo(r, k)) > 0) muestra_pieza(r, k, 0);
    for (uint32_t i = 0; i < r->num_poligonos_asociados; i++)
        muestra_pieza(r, arr_GetULong(r->propietarios, i), arr_GetULong(r->piezas, i));
}

void dibualin_pon_vista_poligono(dibualin_t *r, uint32_t indice, const polidibu_t *origen)
{
    if (indice >= dibualin_num_poligonos(r)) return;
    // Index 0 has no associated piece, and indice - 1 would wrap round for it; it falls in the
    // first branch because a started group has at least one head piece.
    polidibu_copia_vista(indice < r->num_poligonos_cabeza ? pieza(r, 0, indice) : asociada(r, indice - 1), origen);
}

// ---------------------------------------------------------------- insertion points

BOOL dibualin_obtener_puntos_insercion(const dibualin_t *r, array_t *inserc, uint32_t *cont, uint32_t num_elems,
                                       double dx, double dy)
{
    assert(inserc != NULL && cont != NULL);
    if (dibualin_num_dibujos(r) == 0) return FALSO;
    auto pon = [&](const polidibu_t *p) {
        // Points are set in place, not appended, so inserc must already have the room. When it
        // runs out the result is FALSO, but the points written so far stay and *cont counts them.
        if (*cont >= num_elems || *cont >= arr_GetNumElementos(inserc)) return false;
        arr_SetPunto2D(inserc, *cont, p->x + dx, p->y + dy);
        (*cont)++;
        return true;
    };
    // One point stands for all the first pieces, hidden or not; hidden associated pieces take
    // none.
    if (!pon(pieza(r, 0, 0))) return FALSO;
    for (uint32_t i = 0; i < r->num_poligonos_asociados; i++) {
        const polidibu_t *p = asociada(r, i);
        if (!p->oculto && !pon(p)) return FALSO;
    }
    return CIERTO;
}

// Takes the point at *cont without advancing it, which is left to the caller. The shift is
// subtracted here, the reverse of dibualin_obtener_puntos_insercion.
BOOL dibualin_fija_poligono_asociado(dibualin_t *r, uint32_t i, const array_t *inserc, uint32_t *cont,
                                     uint32_t num_elems, double dx, double dy)
{
    assert(inserc != NULL && cont != NULL);
    if (i >= r->num_poligonos_asociados || *cont >= num_elems || *cont >= arr_GetNumElementos(inserc)) return FALSO;
    double x, y;
    arr_GetPunto2D(inserc, *cont, &x, &y);
    polidibu_t *p = asociada(r, i);
    p->x = x - dx;
    p->y = y - dy;
    const char *clave = interior_obtener_clave(p->interior);
    if (clave == NULL) return CIERTO;
    // Repeats of a key can only be in drawings after the owner, as the first piece to bring a key
    // is the one associated. They are given the same place so that they lie exactly under it.
    for (uint32_t k = arr_GetULong(r->propietarios, i) + 1; k < dibualin_num_dibujos(r); k++) {
        const dibujos_t *d = dibualin_dibujo(r, k);
        for (uint32_t j = 1; j < num_propias(d); j++) {
            polidibu_t *q = pieza(r, k, j);
            const char *otra = interior_obtener_clave(q->interior);
            if (otra != NULL && strcmp(otra, clave) == 0) {
                q->x = p->x;
                q->y = p->y;
                // One match in each drawing is enough; the search goes on with the next drawing.
                break;
            }
        }
    }
    return CIERTO;
}

BOOL dibualin_fija_puntos_insercion(dibualin_t *r, const array_t *inserc, uint32_t *cont, uint32_t num_elems,
                                    double dx, double dy, uint16_t saltar_ocultos)
{
    assert(inserc != NULL && cont != NULL);
    const uint32_t n = dibualin_num_dibujos(r);
    if (n == 0 || *cont >= num_elems || *cont >= arr_GetNumElementos(inserc)) return FALSO;
    double x, y;
    arr_GetPunto2D(inserc, *cont, &x, &y);
    for (uint32_t k = 0; k < n; k++) {
        if (num_propias(dibualin_dibujo(r, k)) == 0) continue;
        double ox, oy;
        arr_GetPunto2D(r->desplazamientos, k, &ox, &oy);
        polidibu_t *p = pieza(r, k, 0);
        // The single point is spread over the drawings by their offsets: with point x 100, offset
        // 30 and dx 10, the first piece goes to 120.
        p->x = x + ox - dx;
        p->y = y + oy - dy;
    }
    (*cont)++;
    for (uint32_t i = 0; i < r->num_poligonos_asociados; i++) {
        // A skipped piece uses up no point. saltar_ocultos must therefore be set for points that
        // came from dibualin_obtener_puntos_insercion, and 0 for a list with one point for each
        // group index.
        if (saltar_ocultos && asociada(r, i)->oculto) continue;
        if (!dibualin_fija_poligono_asociado(r, i, inserc, cont, num_elems, dx, dy)) return FALSO;
        (*cont)++;
    }
    return CIERTO;
}

BOOL dibualin_asigna_plano(dibualin_t *r, uint32_t plano, const array_t *puntos)
{
    assert(puntos != NULL);
    // Checked before anything is changed, so a list that is too short leaves both sheet and
    // positions as they were. Hidden pieces need a point too, because the call below does not skip
    // them.
    if (dibualin_num_dibujos(r) == 0 || arr_GetNumElementos(puntos) < dibualin_num_poligonos(r)) return FALSO;
    for (uint32_t k = 0; k < dibualin_num_dibujos(r); k++) dibualin_dibujo(r, k)->plano = plano;
    uint32_t cont = 0;
    return dibualin_fija_puntos_insercion(r, puntos, &cont, arr_GetNumElementos(puntos), 0, 0, 0);
}

// ---------------------------------------------------------------- outlines

typedef std::pair<long long, long long> punto_entero;

// Positive when o, a, b turn left, 0 when in line. Exact in integers while it fits: for points up
// to 200 000 units apart the differences reach 2e9, the products 4e18 and the result 8e18, below
// the limit of about 9.22e18.
static long long cruz(const punto_entero &o, const punto_entero &a, const punto_entero &b)
{
    return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
}

// The convex hull, counter-clockwise, without points in line.
static std::vector<punto_entero> envolvente_convexa(std::vector<punto_entero> p)
{
    // The sweep needs the points in order of x, then y, and repeated points would only add zero
    // turns.
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return p;
    std::vector<punto_entero> h(2 * p.size());
    size_t k = 0;
    // Lower side, left to right. Dropping the last point on a turn <= 0 removes points in line as
    // well as right turns.
    for (size_t i = 0; i < p.size(); i++) {
        while (k >= 2 && cruz(h[k - 2], h[k - 1], p[i]) <= 0) k--;
        h[k++] = p[i];
    }
    // Upper side, right to left. t keeps the points of the lower side from being dropped. For the
    // corners of a unit square the first loop leaves (0,0), (1,0), (1,1) and this one adds (0,1)
    // and (0,0).
    for (size_t i = p.size() - 1, t = k + 1; i > 0; i--) {
        while (k >= t && cruz(h[k - 2], h[k - 1], p[i - 1]) <= 0) k--;
        h[k++] = p[i - 1];
    }
    // The last point repeats the first and is cut off. Points all in line come out as 2, which the
    // caller rejects as no outline.
    h.resize(k - 1);
    return h;
}

// The first piece's outline of each drawing, moved by its offset with alinear.
static BOOL primeras(dibualin_t *r, uint16_t trasladar, uint16_t alinear, idx_fichero_t *contornos,
                     std::vector<array_t *> *polis)
{
    double eje = 0, borde = 0;
    for (uint32_t k = 0; k < dibualin_num_dibujos(r); k++) {
        array_t *poli = NULL;
        if (num_propias(dibualin_dibujo(r, k)) == 0 ||
            !polidibu_obtener_poligono(pieza(r, k, 0), trasladar, contornos, &poli, NULL))
            return FALSO;
        // Handed over before any later failure, so the caller can destroy whatever was made.
        polis->push_back(poli);
        // Without alinear the offsets stored earlier remain as they are.
        if (!alinear) continue;
        double xmin, ymin, xmax, ymax;
        polig_limites(poli, &xmin, &ymin, &xmax, &ymax);
        double dx = 0, dy = 0;
        if (k == 0) {
            // Written as a negated comparison so that limits that are not numbers are refused
            // along with a head of no height.
            if (!(ymax > ymin)) return FALSO;
            eje = (ymin + ymax) / 2;
            borde = xmax;
        } else {
            // Each outline starts where the previous one ends and is centred on the head's middle
            // height. With a head of 0..40 by 0..20, eje is 10 and borde 40; a second outline of
            // 5..35 by 0..10 moves by (35, 5) to 40..70 by 5..15, and borde becomes 70.
            dx = borde - xmin;
            borde += xmax - xmin;
            dy = eje - (ymin + ymax) / 2;
            polig_traslada(poli, dx, dy);
        }
        arr_SetPunto2D(r->desplazamientos, k, dx, dy);
    }
    return CIERTO;
}

BOOL dibualin_poligono_envolvente(dibualin_t *r, array_t *poliarray, array_t *nombres, uint16_t trasladar,
                                  uint16_t alinear, idx_fichero_t *contornos)
{
    assert(poliarray != NULL && contornos != NULL);
    if (dibualin_num_dibujos(r) == 0) return FALSO;
    std::vector<array_t *> polis;
    BOOL ok = primeras(r, trasladar, alinear, contornos, &polis);
    std::vector<punto_entero> todos;
    for (const array_t *poli : polis)
        for (uint32_t v = 0; v < arr_GetNumElementos(poli); v++) {
            double x, y;
            arr_GetPunto2D(poli, v, &x, &y);
            // Rounding to whole numbers makes the turn test exact, so nearly straight edges do not
            // depend on floating point noise.
            todos.push_back({std::llround(x * DIBUALIN_ESCALA), std::llround(y * DIBUALIN_ESCALA)});
        }
    const std::vector<punto_entero> casco = envolvente_convexa(todos);
    if (ok && casco.size() < 3) ok = FALSO;
    if (ok) {
        array_t *grupo = arr_Crear(0, elem_PUNTO2D, 0);
        for (const punto_entero &c : casco) {
            double x = c.first / DIBUALIN_ESCALA, y = c.second / DIBUALIN_ESCALA;
            bool hallado = false;
            for (size_t k = 0; !hallado && k < polis.size(); k++)
                for (uint32_t v = 0; !hallado && v < arr_GetNumElementos(polis[k]); v++) {
                    double px, py;
                    arr_GetPunto2D(polis[k], v, &px, &py);
                    // Puts back the piece's own coordinates in place of the rounded ones. 12.34567
                    // goes into the hull as 123457 and comes out as 12.3457; the vertex is 0.00003
                    // away, within the tolerance, so 12.34567 is what the outline gets.
                    if (std::fabs(px - x) <= DIBUALIN_TOLERANCIA && std::fabs(py - y) <= DIBUALIN_TOLERANCIA) {
                        x = px;
                        y = py;
                        hallado = true;
                    }
                }
            arr_AnyadirPunto2D(grupo, x, y);
        }
        arr_AnyadirPuntero(poliarray, grupo);
        if (nombres != NULL) {
            char *nombre = msg_expande_entorno("#1207#");
            arr_AnyadirCADENA(nombres, nombre != NULL ? nombre : "");
            if (nombre != NULL) msg_libera(nombre);
        }
    }
    // Runs on failure as well; these outlines are working copies, and poliarray receives only the
    // hull.
    for (array_t *p : polis) arr_Destruir(p);
    return ok;
}

// The group outline, then the associated pieces that pass `toma`, all or none.
template <typename F>
static BOOL poligonos_del_grupo(dibualin_t *r, array_t *poliarray, array_t *nombres, uint16_t trasladar,
                                uint16_t alinear, idx_fichero_t *contornos, F toma)
{
    // The lengths on entry mark what the caller already had, so a failure takes away only what
    // this call added.
    const uint32_t antes = arr_GetNumElementos(poliarray), antes_nombres = nombres != NULL ? arr_GetNumElementos(nombres) : 0;
    BOOL ok = dibualin_poligono_envolvente(r, poliarray, nombres, trasladar, alinear, contornos);
    for (uint32_t i = 0; ok && i < r->num_poligonos_asociados; i++) {
        const polidibu_t *p = asociada(r, i);
        if (!toma(p)) continue;
        array_t *poli = NULL;
        char *nombre = NULL;
        ok = polidibu_obtener_poligono(p, trasladar, contornos, &poli, nombres != NULL ? &nombre : NULL);
        if (!ok) break;
        arr_AnyadirPuntero(poliarray, poli);
        // A piece without a name still adds an empty one, which keeps nombres in step with
        // poliarray.
        if (nombres != NULL) arr_AnyadirCADENA(nombres, nombre != NULL ? nombre : "");
        if (nombre != NULL) cad_libera(nombre);
    }
    if (!ok) {
        while (arr_GetNumElementos(poliarray) > antes) {
            const uint32_t u = arr_GetNumElementos(poliarray) - 1;
            // Each outline added here has to be destroyed before its slot is cut off.
            arr_Destruir((array_t *)arr_GetPuntero(poliarray, u));
            arr_SetPuntero(poliarray, u, NULL);
            arr_Reducir(poliarray, u);
        }
        if (nombres != NULL) arr_Reducir(nombres, antes_nombres);
    }
    return ok;
}

BOOL dibualin_obtener_poligonos_visibles(dibualin_t *r, array_t *poliarray, array_t *nombres,
                                         idx_fichero_t *contornos)
{
    // Leaves out the same pieces as dibualin_obtener_puntos_insercion, so outlines and points
    // correspond one to one. With alinear 0 the stored offsets are not touched.
    return poligonos_del_grupo(r, poliarray, nombres, 1, 0, contornos, [](const polidibu_t *p) { return !p->oculto; });
}

BOOL dibualin_obtener_poligonos(dibualin_t *r, array_t *poliarray, array_t *nombres, uint16_t trasladar,
                                uint16_t alinear, idx_fichero_t *contornos)
{
    // Hidden pieces are included, so the outlines added follow the group indices, the order in
    // which dibualin_asigna_plano expects its points.
    return poligonos_del_grupo(r, poliarray, nombres, trasladar, alinear, contornos, [](const polidibu_t *) { return true; });
}
