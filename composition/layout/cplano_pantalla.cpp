// cplano_pantalla.cpp - a sheet on the screen of the composition: its
// drawings, title block and table switched between full and simplified
// display, and the highlighted frame of a marked sheet.
#include <cassert>
#include <cstring>

#include "atrib.h"
#include "cplano.h"
#include "polidibu.h"
#include "tablapl2.h"
#include "vplan_primitivas.h"

namespace {

// A format as an array and a position in it. A null array means the sheet has no usable format,
// and indice then has no meaning.
struct formato_de_t {
    const formarray_t *a;
    uint32_t indice;
};

// Looks up the sheet's format and also turns an array with no entry at that index into null, so
// callers need to test only f.a.
formato_de_t formato_de(const cplano_t *p, const formarray_t *formatos, const formarray_t *falsos)
{
    formato_de_t f{nullptr, 0};
    f.a = cplano_formato(p, formatos, falsos, &f.indice);
    if (f.a != nullptr && formarray_formato(f.a, f.indice) == nullptr) f.a = nullptr;
    return f;
}

// The family number plus one of the first drawing, -1 without drawings.
int16_t numero_primero(const cplano_t *p)
{
    return cplano_esta_vacio(p) ? -1 : (int16_t)(cplano_dibujo(p, 0)->familia + 1);
}

// Piece k of drawing j drawn in full at its place, with its numbers.
void dibuja_completo(const cplano_t *p, vplan_salida_t *salida, uint32_t j, uint32_t k, idx_fichero_t *contornos,
                     const texto_var_t *textos, int16_t base)
{
    const dibujos_t *d = cplano_dibujo(p, j);
    // The key list starts empty for each piece and is thrown away after drawing, so nothing
    // carries over from one piece to the next.
    array_t *claves = arr_Crear(0, elem_U_SHORT, 0);
    polidibu_dibuja_interior(dibujos_poligono(d, k), salida, claves, FALSO, base, (int16_t)(d->familia + 1),
                             cplano_filas_antes(p, j, k), p->origen_x, p->origen_y, contornos, textos, NULL);
    arr_Destruir(claves);
}

// The twins of piece k of drawing j (the same key in the sheet's other
// drawings), each switched with the given recordar.
void conmuta_gemelos(cplano_t *p, uint32_t j, uint32_t k, uint16_t recordar)
{
    const polidibu_t *q = dibujos_poligono(cplano_dibujo(p, j), k);
    uint32_t dj = 0, dk = 0;
    // Each search resumes in the drawing after the last match, so at most one twin per drawing is
    // switched: after a match in drawing 2 it goes on from 3. Only the state changes here; nothing
    // is drawn.
    for (uint32_t desde = 0; desde < cplano_num_dibujos(p) && cplano_busca_gemelo(p, desde, &dj, &dk, j, k);
         desde = dj + 1) {
        polidibu_t *g = dibujos_poligono(cplano_dibujo(p, dj), dk);
        // The search may come back with the piece itself, which the callers switch on their own;
        // switching it here too would count twice.
        if (g != q) polidibu_conmuta_vista(g, recordar);
    }
}

// The table's area filled in the background colour and its outline drawn
// in colour 4.
void tabla_a_contorno(const cplano_t *p, vplan_salida_t *salida)
{
    // The fill comes first, since done afterwards it would cover the outline.
    tablas_rellena_contorno(p->tabla, salida, p->origen_x, p->origen_y);
    tablas_dibuja_contorno(p->tabla, salida, FALSO, p->origen_x, p->origen_y);
}

// The border of the sheet's size moved by its origin, in exclusive or, in
// colour c1 and then in colour c2.
void marco_en_xor(const cplano_t *p, vplan_salida_t *salida, const formato_de_t &f, int16_t c1, int16_t c2)
{
    array_t *borde = arr_Crear(0, elem_PUNTO2D, 0);
    formarray_borde(f.a, f.indice, borde);
    // The points are moved in this local array, as vplan_polilinea receives no separate origin.
    for (uint32_t i = 0; i < arr_GetNumElementos(borde); i++) {
        double x, y;
        arr_GetPunto2D(borde, i, &x, &y);
        arr_SetPunto2D(borde, i, x + p->origen_x, y + p->origen_y);
    }
    gguardar();
    // In exclusive or, drawing a line twice cancels it. Over a border already in c1, the first
    // pass removes that colour and the second leaves c2.
    gmodo_xor();
    ggrosor(0);
    for (int16_t c : {c1, c2}) {
        gcolor(c);
        vplan_polilinea(salida, borde);
    }
    greponer();
    arr_Destruir(borde);
}

// Colour 3 when the array bears the name FORMARRAY_FALSOS, 4 otherwise. It reads f.a without a
// test, so callers must have ruled out null.
int16_t color_propio(const formato_de_t &f) { return strcmp(f.a->nombre, FORMARRAY_FALSOS) == 0 ? 3 : 4; }

}  // namespace

// Draws the sheet's format and returns FALSO when it has none. The origin counts only on the
// screen; any other output gets the format at 0, 0.
BOOL cplano_dibuja_formato(const cplano_t *p, vplan_salida_t *salida, BOOL borra, BOOL marco, BOOL limites,
                           const formarray_t *formatos, const formarray_t *falsos)
{
    assert(p != NULL && salida != NULL);
    const formato_de_t f = formato_de(p, formatos, falsos);
    if (f.a == nullptr) return FALSO;
    const BOOL pantalla = vplan_salida(salida) == SALIDA_PANTALLA;
    // A negative sheet number is passed as 0, because the cast to unsigned would turn -1 into
    // 4294967295.
    return formarray_dibuja(f.a, salida, f.indice, p->marcado, (uint32_t)(p->num_plano < 0 ? 0 : p->num_plano),
                            p->cajetin, borra, pantalla ? p->origen_x : 0.0, pantalla ? p->origen_y : 0.0, marco,
                            limites);
}

void cplano_dibuja_contorno_tabla(const cplano_t *p, vplan_salida_t *salida, BOOL borra)
{
    assert(p != NULL && salida != NULL);
    if (p->tabla != NULL) tablas_dibuja_contorno(p->tabla, salida, borra, p->origen_x, p->origen_y);
}

// Retraces the visible pieces shown as contours, except the one given, whose caller has just drawn
// it. Pieces displayed in full are not touched.
void cplano_redibuja_contornos(const cplano_t *p, vplan_salida_t *salida, uint32_t dibujo, uint32_t poligono,
                               idx_fichero_t *contornos)
{
    assert(p != NULL && salida != NULL);
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        const dibujos_t *d = cplano_dibujo(p, j);
        for (uint32_t k = 0; d->poligonos != NULL && k < arr_GetNumElementos(d->poligonos); k++) {
            const polidibu_t *q = dibujos_poligono(d, k);
            if (q->oculto || !q->ver_contorno || (j == dibujo && k == poligono)) continue;
            polidibu_dibuja_linea(q, salida, 1, p->origen_x, p->origen_y, contornos);
        }
    }
}

// Switches one piece between contour and full display, together with its twins. An index out of
// range returns FALSO before any state or drawing changes. Afterwards the other contours and the
// format are traced again, as erasing and drawing may have run over them.
BOOL cplano_conmuta_poligono(cplano_t *p, vplan_salida_t *salida, uint32_t poligono, uint32_t dibujo,
                             idx_fichero_t *contornos, BOOL marco, BOOL limites, const texto_var_t *textos,
                             int16_t base, const formarray_t *formatos, const formarray_t *falsos)
{
    assert(p != NULL && salida != NULL);
    if (dibujo >= cplano_num_dibujos(p)) return FALSO;
    dibujos_t *d = cplano_dibujo(p, dibujo);
    if (d->poligonos == NULL || poligono >= arr_GetNumElementos(d->poligonos)) return FALSO;
    polidibu_t *q = dibujos_poligono(d, poligono);
    if (q->ver_contorno) {
        // The piece is erased before its state is switched, while the state still matches what is
        // on the screen.
        polidibu_borra(q, salida, FALSO, p->origen_x, p->origen_y, contornos);
        polidibu_conmuta_vista(q, 0);
        conmuta_gemelos(p, dibujo, poligono, 0);
        dibuja_completo(p, salida, dibujo, poligono, contornos, textos, base);
    } else {
        conmuta_gemelos(p, dibujo, poligono, 0);
        polidibu_borra(q, salida, FALSO, p->origen_x, p->origen_y, contornos);
        polidibu_conmuta_vista(q, 0);
        polidibu_dibuja(q, salida, p->origen_x, p->origen_y, contornos);
    }
    // Pen width and mode are saved around the retracing, so the values set here do not reach the
    // caller's later drawing.
    gguardar();
    ggrosor(1);
    gmodo_normal();
    cplano_redibuja_contornos(p, salida, dibujo, poligono, contornos);
    cplano_dibuja_formato(p, salida, FALSO, marco, limites, formatos, falsos);
    greponer();
    return CIERTO;
}

// Switches the title block between its full drawing and a filled area. Without a format or an
// origin for the title block it returns before the flag changes, so state and screen stay in step.
void cplano_conmuta_cajetin(cplano_t *p, vplan_salida_t *salida, BOOL marco, BOOL limites, const texto_var_t *textos,
                            int16_t base, const formarray_t *formatos, const formarray_t *falsos)
{
    assert(p != NULL && salida != NULL);
    (void)base;
    const formato_de_t f = formato_de(p, formatos, falsos);
    double cx = 0.0, cy = 0.0;
    if (f.a == nullptr || !formarray_origen_cajetin(f.a, f.indice, p->cajetin, &cx, &cy)) return;
    if (p->caj_simplificado) {
        p->caj_simplificado = 0;
        array_t *claves = arr_Crear(0, elem_U_SHORT, 0);
        // The block's position and the sheet's origin go in as separate arguments here, whereas
        // caj_rellena below takes their sum.
        caj_dibuja_grafico(p->cajetin, salida, cx, cy, claves, FALSO, 0, p->origen_x, p->origen_y, textos);
        arr_Destruir(claves);
    } else {
        p->caj_simplificado = 1;
        caj_rellena(p->cajetin, salida, cx + p->origen_x, cy + p->origen_y);
        // The format is drawn after the fill so that its lines lie on top of the filled area.
        cplano_dibuja_formato(p, salida, FALSO, marco, limites, formatos, falsos);
    }
}

void cplano_conmuta_tabla(cplano_t *p, vplan_salida_t *salida, BOOL marco, BOOL limites, const texto_var_t *textos,
                          int16_t base, const tablarray_t *tablas, const formarray_t *formatos,
                          const formarray_t *falsos)
{
    assert(p != NULL && salida != NULL);
    if (p->tabla == NULL) return;
    if (!p->tabla_simplificada) {
        p->tabla_simplificada = 1;
        // With tabla_fija at 1, cplano_completa_dibujos passes this table over, so a table
        // simplified by this switch stays simplified when the drawings are completed.
        p->tabla_fija = 1;
        tabla_a_contorno(p, salida);
    } else {
        p->tabla_simplificada = 0;
        p->tabla_fija = 0;
        // The outline is erased first, then the full table is drawn in its place and the format
        // over it.
        cplano_dibuja_contorno_tabla(p, salida, CIERTO);
        int32_t numero = 0;
        tablas_dibuja(p->tabla, salida, FALSO, base, numero_primero(p), &numero, p->origen_x, p->origen_y, textos,
                      tablas);
        cplano_dibuja_formato(p, salida, FALSO, marco, limites, formatos, falsos);
    }
}

// Turns every visible piece still in full into its contour, then does the same with the table.
// Hidden pieces and those already in contour are skipped, so a second call finds nothing left to
// switch.
void cplano_simplifica_dibujos(cplano_t *p, vplan_salida_t *salida, idx_fichero_t *contornos)
{
    assert(p != NULL && salida != NULL);
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        dibujos_t *d = cplano_dibujo(p, j);
        for (uint32_t k = 0; d->poligonos != NULL && k < arr_GetNumElementos(d->poligonos); k++) {
            polidibu_t *q = dibujos_poligono(d, k);
            if (q->oculto || q->ver_contorno) continue;
            conmuta_gemelos(p, j, k, 1);
            polidibu_borra(q, salida, FALSO, p->origen_x, p->origen_y, contornos);
            polidibu_conmuta_vista(q, 1);
            polidibu_dibuja(q, salida, p->origen_x, p->origen_y, contornos);
        }
    }
    if (!p->tabla_simplificada && p->tabla != NULL) {
        // Zero lets cplano_completa_dibujos bring this table back. A table that was already
        // simplified does not get here and keeps its own value.
        p->tabla_fija = 0;
        tabla_a_contorno(p, salida);
        p->tabla_simplificada = 1;
    }
}

// The way back from cplano_simplifica_dibujos: contours return to full display, and the table too
// unless tabla_fija holds it.
void cplano_completa_dibujos(cplano_t *p, vplan_salida_t *salida, idx_fichero_t *contornos, const texto_var_t *textos,
                             int16_t base, const tablarray_t *tablas)
{
    assert(p != NULL && salida != NULL);
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        dibujos_t *d = cplano_dibujo(p, j);
        for (uint32_t k = 0; d->poligonos != NULL && k < arr_GetNumElementos(d->poligonos); k++) {
            polidibu_t *q = dibujos_poligono(d, k);
            // A piece with contorno_previo set stays in contour here, as do hidden pieces and
            // those already in full.
            if (q->oculto || !q->ver_contorno || q->contorno_previo) continue;
            polidibu_borra(q, salida, FALSO, p->origen_x, p->origen_y, contornos);
            polidibu_conmuta_vista(q, 1);
            conmuta_gemelos(p, j, k, 1);
            dibuja_completo(p, salida, j, k, contornos, textos, base);
        }
    }
    if (!p->tabla_fija && p->tabla != NULL) {
        cplano_dibuja_contorno_tabla(p, salida, CIERTO);
        int32_t numero = 0;
        tablas_dibuja(p->tabla, salida, FALSO, base, numero_primero(p), &numero, p->origen_x, p->origen_y, textos,
                      tablas);
        p->tabla_simplificada = 0;
        // Set once the table is in full, so that calling this again does not draw the table a
        // second time.
        p->tabla_fija = 1;
    }
}

// Marks the sheet and recolours its frame. A sheet already marked is left alone, since in
// exclusive or the marking would be applied on top of itself.
void cplano_resalta_marco(cplano_t *p, vplan_salida_t *salida, const formarray_t *formatos, const formarray_t *falsos)
{
    assert(p != NULL && salida != NULL);
    const formato_de_t f = formato_de(p, formatos, falsos);
    if (p->marcado || f.a == nullptr) return;
    p->marcado = 1;
    marco_en_xor(p, salida, f, color_propio(f), 14);
}

void cplano_quita_resalte_marco(cplano_t *p, vplan_salida_t *salida, const formarray_t *formatos,
                                const formarray_t *falsos)
{
    assert(p != NULL && salida != NULL);
    const formato_de_t f = formato_de(p, formatos, falsos);
    if (!p->marcado || f.a == nullptr) return;
    p->marcado = 0;
    // The same two colours as in cplano_resalta_marco, in reverse order. Each has then been drawn
    // twice, as in 4, 14 and 14, 4, which returns the pixels to what they were. Both functions
    // must therefore use the same origin and colours.
    marco_en_xor(p, salida, f, 14, color_propio(f));
}

// Draws or erases the contour of every visible piece, whatever its display state, then the format
// and last the table's outline. No piece or table flag is changed.
void cplano_dibuja_contornos(const cplano_t *p, vplan_salida_t *salida, BOOL borra, idx_fichero_t *contornos,
                             BOOL marco, BOOL limites, const formarray_t *formatos, const formarray_t *falsos)
{
    assert(p != NULL && salida != NULL);
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        const dibujos_t *d = cplano_dibujo(p, j);
        for (uint32_t k = 0; d->poligonos != NULL && k < arr_GetNumElementos(d->poligonos); k++) {
            const polidibu_t *q = dibujos_poligono(d, k);
            if (!q->oculto) polidibu_dibuja_linea(q, salida, borra ? 0 : 1, p->origen_x, p->origen_y, contornos);
        }
    }
    if (borra) {
        cplano_dibuja_formato(p, salida, CIERTO, marco, limites, formatos, falsos);
    } else {
        // Normal mode is needed only when drawing, and it is undone afterwards; the erasing branch
        // runs with the attributes it finds.
        gguardar();
        gmodo_normal();
        cplano_dibuja_formato(p, salida, FALSO, marco, limites, formatos, falsos);
        greponer();
    }
    cplano_dibuja_contorno_tabla(p, salida, borra);
}

// Goes through all visible pieces, in full or in contour alike. The piece's own position and the
// sheet's origin are handed over separately, so the pieces are not modified.
void cplano_dibuja_rotulos(const cplano_t *p, vplan_salida_t *salida)
{
    assert(p != NULL && salida != NULL);
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        const dibujos_t *d = cplano_dibujo(p, j);
        for (uint32_t k = 0; d->poligonos != NULL && k < arr_GetNumElementos(d->poligonos); k++) {
            const polidibu_t *q = dibujos_poligono(d, k);
            if (!q->oculto) contorno_dibuja(q->contorno, salida, 2, q->x, q->y, p->origen_x, p->origen_y);
        }
    }
}
