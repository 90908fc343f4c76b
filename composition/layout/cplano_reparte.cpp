// cplano_reparte.cpp - spreading the drawings of a finished sheet so that
// the gaps between neighbours and to the border even out, and the free-zone
// history rebuilt at the places the drawings end at.
#include <cassert>
#include <cstring>
#include <string>
#include <vector>

#include "cplano.h"
#include "midistan.h"
#include "poliar_c.h"
#include "poliarray.h"
#include "polig.h"

namespace {

// When a mode 0 run reaches this bound, cplano_reparte takes it as not settled and goes on with
// the axis runs.
const uint32_t PASADAS_MAXIMAS = 40;   // bound of the balancing loop
// A sheet of 10 pieces still starts in mode 0; one of 11 goes straight to the horizontal and
// vertical runs.
const uint32_t MAXIMO_MODO_0 = 10;     // more pieces are balanced by axis

// Joins a message to the notice, one a line; a caller that wants no notice passes NULL.
void aviso_anyade(std::string *aviso, const std::string &texto)
{
    if (aviso == NULL) return;
    if (!aviso->empty()) *aviso += "\n";
    *aviso += texto;
}

// The movable pieces and the border of a sheet, in composition coordinates.
struct Reparto {
    // Index i means the same piece in the polygons, keys, gaps and insertion points. The border
    // sits at index n of the first three, and the insertion points have no entry for it.
    array_t *poligonos = arr_Crear(0, elem_PUNTERO, 0);
    array_t *claves = arr_Crear(0, elem_CADENA, 0);
    array_t *inserc = arr_Crear(0, elem_PUNTO2D, 0);
    array_t *distancias = NULL;
    uint32_t n = 0;
    // The gaps were built from the polygons, so they are released before them.
    ~Reparto()
    {
        midistan_libera_distancias(&distancias);
        poliarray_destruye(&poligonos);
        arr_Destruir(claves);
        arr_Destruir(inserc);
    }
    Reparto() = default;
    // The lists are raw pointers released by the destructor; a copied object would release them a
    // second time.
    Reparto(const Reparto &) = delete;
    Reparto &operator=(const Reparto &) = delete;

    // FALSO with nothing to spread, or the points not one a piece (reported).
    bool prepara(const cplano_t *p, idx_fichero_t *contornos, const formarray_t *formatos, const formarray_t *falsos,
                 std::string *aviso)
    {
        const uint32_t total = cplano_poligonos_y_borde(p, poligonos, claves, CIERTO, contornos, formatos, falsos);
        // The border is recognised by its key in the last place. With 4 outlines and the border,
        // total is 5 and n is 4; a sheet with just the border, or without one, has nothing to
        // spread.
        if (total < 2 || strcmp(arr_GetCADENA(claves, total - 1), CPLANO_BORDE) != 0) return false;
        n = total - 1;
        // Piece i must own insertion point i, or a move worked out for one drawing would be
        // written to another. Unequal counts, such as 5 visible drawings against 4 outlines,
        // therefore stop the spreading.
        if (!cplano_puntos_insercion(p, inserc, n)) {
            aviso_anyade(aviso, "Hoja " + std::to_string(p->num_plano) + ": " +
                                    std::to_string(arr_GetNumElementos(inserc)) + " dibujos visibles y " +
                                    std::to_string(n) +
                                    " contornos leídos; no se reparte (falta algún contorno en el fichero)");
            return false;
        }
        // The insertion points already carry the sheet's origin, so the outlines and the border
        // are shifted by it too, before the gaps are measured on them.
        poliarray_traslada(poligonos, p->origen_x, p->origen_y);
        distancias = midistan_crea_distancias(poligonos);
        return distancias != NULL;
    }
};

// The moves written back and the history rebuilt at them; when it cannot
// be, the drawings go back to where they were (the history still theirs),
// reported.  The moves kept, 0 when undone.
uint32_t fija_movimientos(cplano_t *p, Reparto &r, uint32_t movidos, idx_fichero_t *contornos,
                          const formarray_t *formatos, const formarray_t *falsos, uint32_t *contador,
                          const char *directorio, std::string *aviso)
{
    if (movidos == 0) return 0;
    array_t *antes = arr_Crear(0, elem_PUNTO2D, 0);
    // The way back: the points as they were, in the same visiting order in which
    // cplano_pon_puntos_insercion writes them.
    cplano_puntos_insercion(p, antes, r.n);
    // A refusal here comes before the first piece is moved, so there is nothing to put back.
    if (!cplano_pon_puntos_insercion(p, r.inserc, r.n)) {
        arr_Destruir(antes);
        return 0;
    }
    // Overlaps are looked for once every piece is at its new place. Tested one by one while
    // moving, a piece could seem to lie on a neighbour that was itself about to move away.
    bool solapa = false;
    for (uint32_t j = 0; !solapa && j < cplano_num_dibujos(p); j++) {
        const dibujos_t *d = cplano_dibujo(p, j);
        for (uint32_t k = 0; !solapa && d->poligonos != NULL && k < arr_GetNumElementos(d->poligonos); k++)
            solapa = cplano_poligono_solapa(p, j, k, contornos, formatos, falsos);
    }
    if (solapa) {
        cplano_pon_puntos_insercion(p, antes, r.n);
        aviso_anyade(aviso, "Hoja " + std::to_string(p->num_plano) +
                                ": el reparto montaba unos dibujos sobre otros; quedan donde estaban");
        arr_Destruir(antes);
        return 0;
    }
    // A failed rebuild leaves the sheet's history as it was, so putting the points back is enough
    // to make drawings and history agree again.
    if (!cplano_rehace_historico(p, contornos, formatos, falsos, contador, directorio)) {
        cplano_pon_puntos_insercion(p, antes, r.n);
        movidos = 0;
        aviso_anyade(aviso, "Hoja " + std::to_string(p->num_plano) +
                                ": las zonas libres no se pueden rehacer con los dibujos repartidos; quedan donde "
                                "estaban");
    }
    arr_Destruir(antes);
    return movidos;
}

}   // namespace

// Visits the pieces in turn from inicio - 1 downwards, wrapping from 0 to n - 1, and centres each
// one between its neighbours. It ends when n visits in a row move nothing, or after
// PASADAS_MAXIMAS wraps. With n = 3 and inicio = 3 the order is 2, 1, 0, 2 and so on: a balanced
// sheet ends after 3 visits with 0 wraps, one that keeps moving after 121 visits.
uint32_t cplano_equilibra(uint32_t inicio, array_t *distancias, array_t *poligonos, array_t *inserc, uint32_t n,
                          int modo, uint32_t *pasadas, uint32_t *pasos)
{
    assert(modo == 0 || modo == 1 || modo == 2);
    uint32_t movidos = 0, visitados = 0, vueltas = 0;
    // There must be an entry beyond the n pieces, the border, which is never visited and so never
    // moved.
    if (n > 0 && distancias != NULL && arr_GetNumElementos(distancias) > n) {
        if (modo == 0) midistan_calcula_distancias(distancias);
        else if (modo == 1) midistan_calcula_horizontales(distancias);
        else midistan_calcula_verticales(distancias);
        // The step comes before the visit, so p starts one above the first piece wanted; a larger
        // inicio is cut to n. Starting at 0 wraps at once and counts as a pass.
        uint32_t p = inicio < n ? inicio : n, quietos = 0;
        do {
            if (p == 0) {
                p = n - 1;
                vueltas++;
            } else {
                p--;
            }
            visitados++;
            midistan_t *m = midistan_de(distancias, p);
            double dx = 0, dy = 0;
            const int mueve = modo == 0   ? midistan_centra(m, &dx, &dy)
                              : modo == 1 ? midistan_centra_horizontal(m, &dx, &dy)
                                          : midistan_centra_vertical(m, &dx, &dy);
            if (!mueve) {
                quietos++;
                // In a do-while this jumps to the condition, so the count of still pieces is
                // tested after this visit too.
                continue;
            }
            // The gap record, the outline and the insertion point get the same displacement; if
            // one missed it, later gaps or the written positions would no longer belong to the
            // piece.
            midistan_traslada(m, dx, dy);
            if (poligonos != NULL && p < arr_GetNumElementos(poligonos))
                polig_traslada((array_t *)arr_GetPuntero(poligonos, p), dx, dy);
            if (inserc != NULL && p < arr_GetNumElementos(inserc)) {
                double x, y;
                arr_GetPunto2D(inserc, p, &x, &y);
                arr_SetPunto2D(inserc, p, x + dx, y + dy);
            }
            // The mode's gaps afresh: a sideways move also changes what
            // faces the piece above and below, and who is nearest to the
            // pieces it came closer to, which the local updates miss.
            if (modo == 0) midistan_calcula_distancias(distancias);
            else if (modo == 1) midistan_calcula_horizontales(distancias);
            else midistan_calcula_verticales(distancias);
            movidos++;
            // A move can unbalance pieces already found still, so a full round without moves is
            // asked for again.
            quietos = 0;
        } while (quietos < n && vueltas < PASADAS_MAXIMAS);
    }
    // Both counts stay 0 when there was nothing to balance.
    if (pasadas != NULL) *pasadas = vueltas;
    if (pasos != NULL) *pasos = visitados;
    return movidos;
}

// Appends to inserc without emptying it, and compares the final length with n, so the list should
// come empty. The points stay in it on FALSO too, and the caller reports how many there were.
BOOL cplano_puntos_insercion(const cplano_t *p, array_t *inserc, uint32_t n)
{
    assert(p != NULL && inserc != NULL);
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        const dibujos_t *d = cplano_dibujo(p, j);
        for (uint32_t k = 0; d->poligonos != NULL && k < arr_GetNumElementos(d->poligonos); k++) {
            const polidibu_t *q = dibujos_poligono(d, k);
            // Hidden pieces give no point; the writing loop has to skip the same ones.
            if (!q->oculto) arr_AnyadirPunto2D(inserc, q->x + p->origen_x, q->y + p->origen_y);
        }
    }
    return arr_GetNumElementos(inserc) == n ? CIERTO : FALSO;
}

BOOL cplano_pon_puntos_insercion(cplano_t *p, const array_t *inserc, uint32_t n)
{
    assert(p != NULL && inserc != NULL);
    // Counted before anything moves, so that a list of the wrong length leaves the sheet untouched
    // instead of half moved.
    uint32_t visibles = 0;
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        const dibujos_t *d = cplano_dibujo(p, j);
        for (uint32_t k = 0; d->poligonos != NULL && k < arr_GetNumElementos(d->poligonos); k++)
            if (!dibujos_poligono(d, k)->oculto) visibles++;
    }
    if (visibles != n || arr_GetNumElementos(inserc) != n) return FALSO;
    uint32_t c = 0;
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        const dibujos_t *d = cplano_dibujo(p, j);
        for (uint32_t k = 0; d->poligonos != NULL && k < arr_GetNumElementos(d->poligonos); k++) {
            if (dibujos_poligono(d, k)->oculto) continue;
            double x, y;
            // c advances for visible pieces alone, matching the order of the reading loop. The
            // origin added there is taken off here: with origen_x 20, a stored 100 is read as 120
            // and, moved by 10, written back as 110.
            arr_GetPunto2D(inserc, c++, &x, &y);
            cplano_mueve_poligono(p, j, k, x - p->origen_x, y - p->origen_y);
        }
    }
    return CIERTO;
}

// Places copies of the drawings, in their order, on a new blank sheet at their present positions,
// and takes over just the history that this produces. The sheet itself is changed at the end and
// on success alone.
BOOL cplano_rehace_historico(cplano_t *p, idx_fichero_t *contornos, const formarray_t *formatos,
                             const formarray_t *falsos, uint32_t *contador, const char *directorio)
{
    assert(p != NULL && contornos != NULL && contador != NULL);
    cplano_t *nueva = cplano_crea(p->formato_de_plano, p->num_plano, p->cajetin, formatos, falsos, contador, directorio);
    BOOL ok = nueva != NULL;
    // Each drawing's split lines need only keep off the pieces still to
    // come: those placed are out of every zone already.
    array_t *piezas = arr_Crear(0, elem_PUNTERO, 0);
    // Where each drawing's outlines begin in piezas: drawings with 2, 1 and 3 visible pieces give
    // 0, 2 and 3.
    std::vector<uint32_t> primera;
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        primera.push_back(arr_GetNumElementos(piezas));
        const dibujos_t *d = cplano_dibujo(p, j);
        for (uint32_t k = 0; d->poligonos != NULL && k < arr_GetNumElementos(d->poligonos); k++) {
            array_t *poli = NULL;
            const polidibu_t *q = dibujos_poligono(d, k);
            if (!q->oculto && polidibu_obtener_poligono(q, 1, contornos, &poli, NULL)) arr_AnyadirPuntero(piezas, poli);
        }
    }
    for (uint32_t j = 0; ok && j < cplano_num_dibujos(p); j++) {
        array_t *por_venir = arr_Crear(0, elem_PUNTERO, 0);
        // The list starts at the drawing being placed, so its own outlines are in it along with
        // the later ones.
        for (uint32_t k = primera[j]; k < arr_GetNumElementos(piezas); k++)
            arr_AnyadirPuntero(por_venir, arr_GetPuntero(piezas, k));
        dibujos_t *copia = dibujos_duplica(cplano_dibujo(p, j));
        ok = cplano_coloca_dibujo_fijo(nueva, copia, contornos, contador, directorio, por_venir);
        // A copy that was placed belongs to the new sheet; one that was refused has to be released
        // here.
        if (!ok) dibujos_destruye(&copia);
        // These outlines are borrowed from piezas, which later rounds still read and which
        // releases them once at the end.
        for (uint32_t k = 0; k < arr_GetNumElementos(por_venir); k++) arr_SetPuntero(por_venir, k, NULL);
        arr_Destruir(por_venir);
    }
    poliarray_destruye(&piezas);
    // A piece left as a zone that takes nothing would not keep the next
    // drawing off it: that history is refused too.
    if (ok) {
        array_t *zonas = arr_Crear(0, elem_PUNTERO, 0), *claves = arr_Crear(0, elem_CADENA, 0);
        ok = cplano_zonas_libres(nueva, zonas, claves);
        for (uint32_t z = 0; ok && z < arr_GetNumElementos(claves); z++)
            if (arr_GetCADENA(claves, z) != NULL && strcmp(arr_GetCADENA(claves, z), POLIARRAY_NO_USAR) == 0) ok = FALSO;
        poliarray_destruye(&zonas);
        arr_Destruir(claves);
    }
    if (ok) {
        // historico_copia takes the file's name and the positions, not the file. From here the
        // sheet uses the file written for the new one, which is why that file is deleted in the
        // failed case alone.
        historico_copia(p->historico, nueva->historico);
    } else if (nueva != NULL) {
        cplano_borra_historico(nueva);
    }
    cplano_destruye(&nueva);
    return ok;
}

uint32_t cplano_reparte(cplano_t *p, idx_fichero_t *contornos, const formarray_t *formatos, const formarray_t *falsos,
                        uint32_t *contador, const char *directorio, std::string *aviso)
{
    assert(p != NULL && contornos != NULL);
    // A sheet with side-by-side groups: the groups are dissolved first, and
    // the separate drawings spread along x only, so that each group's
    // drawings keep their common centre line.
    if (cplano_num_expandidos(p, NULL) && contador != NULL) {
        // The 1 added stands for the dissolving itself: the result is 1 even if no drawing moves
        // afterwards, and 4 after 3 moves. A 0 thus means that the sheet did not change.
        if (cplano_deshace_grupos(p, contornos, NULL, formatos, falsos, contador, directorio, aviso))
            return cplano_reparte_grupos_deshechos(p, contornos, formatos, falsos, contador, directorio, aviso) + 1;
        return 0;
    }
    Reparto r;
    if (!r.prepara(p, contornos, formatos, falsos, aviso)) return 0;
    uint32_t movidos = 0;
    bool por_ejes = r.n > MAXIMO_MODO_0;
    if (!por_ejes) {
        uint32_t pasadas = 0;
        movidos += cplano_equilibra(r.n, r.distancias, r.poligonos, r.inserc, r.n, 0, &pasadas);
        // The axis runs then go on from the places where mode 0 stopped, and the moves of both add
        // up.
        por_ejes = pasadas >= PASADAS_MAXIMAS;
    }
    // Each run measures its own gaps on entry, so the vertical one sees the pieces where the
    // horizontal one left them.
    if (por_ejes) {
        movidos += cplano_equilibra(r.n, r.distancias, r.poligonos, r.inserc, r.n, 1);
        movidos += cplano_equilibra(r.n, r.distancias, r.poligonos, r.inserc, r.n, 2);
    }
    return fija_movimientos(p, r, movidos, contornos, formatos, falsos, contador, directorio, aviso);
}

uint32_t cplano_reparte_grupos_deshechos(cplano_t *p, idx_fichero_t *contornos, const formarray_t *formatos,
                                         const formarray_t *falsos, uint32_t *contador, const char *directorio,
                                         std::string *aviso)
{
    assert(p != NULL && contornos != NULL);
    Reparto r;
    if (!r.prepara(p, contornos, formatos, falsos, aviso)) return 0;
    // One horizontal run whatever the number of pieces, with no fallback to the other modes when
    // it reaches the bound.
    const uint32_t movidos = cplano_equilibra(r.n, r.distancias, r.poligonos, r.inserc, r.n, 1);
    return fija_movimientos(p, r, movidos, contornos, formatos, falsos, contador, directorio, aviso);
}
