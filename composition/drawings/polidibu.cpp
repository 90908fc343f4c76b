// polidibu.cpp - the pieces of the composition's drawings.
#include "polidibu.h"

#include <cassert>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "atrib.h"
#include "escalas.h"
#include "polig.h"
#include "polig_c.h"
#include "vplan_primitivas.h"
#include "vplhdc.h"
#include "velkspy.h"

// Manages the life, text form and drawing of one piece, a record that owns its label, its grid and
// its table data. A new piece starts visible, in contour view, at (0, 0), with empty table data.
// The outline is not held in the record: drawing fetches a fresh copy from the contour file by the
// grid's key, moves it to its place on the channel and frees it afterwards. Reading builds a
// second piece and copies it over the target only on success.
polidibu_t *polidibu_crea(void)
{
    polidibu_t *p = (polidibu_t *)calloc(1, sizeof(polidibu_t));
    assert(p != NULL);
    p->contorno = contorno_crea();
    p->interior = interior_crea(NULL);
    p->ver_contorno = 1;
    p->contorno_previo = 1;
    p->datos_tabla = arr_Crear(0, elem_PUNTERO, 0);
    return p;
}

// The owned parts go before the record that points to them. *p ends as NULL, and a second call on
// the same pointer trips the assertion.
void polidibu_destruye(polidibu_t **p)
{
    assert(p != NULL && *p != NULL);
    dataarray_destruye(&(*p)->datos_tabla);
    contorno_destruye(&(*p)->contorno);
    interior_libera(&(*p)->interior);
    free(*p);
    *p = NULL;
}

// Both pieces must already be complete, since the label and grid are copied into the ones destino
// has. Copying a piece onto itself returns early, so no part is source and target at once.
void polidibu_copia(polidibu_t *destino, const polidibu_t *origen)
{
    assert(destino != NULL && origen != NULL);
    if (destino == origen) return;
    contorno_copia(destino->contorno, origen->contorno);
    interior_copia(destino->interior, origen->interior);
    destino->oculto = origen->oculto;
    destino->x = origen->x;
    destino->y = origen->y;
    destino->despx = origen->despx;
    destino->despy = origen->despy;
    destino->ver_contorno = origen->ver_contorno;
    destino->contorno_previo = origen->contorno_previo;
    dataarray_copia(&destino->datos_tabla, origen->datos_tabla);
}

polidibu_t *polidibu_duplica(const polidibu_t *origen)
{
    polidibu_t *p = polidibu_crea();
    polidibu_copia(p, origen);
    return p;
}

// Has the untyped signature an array of pointers needs. Only the local copy of the pointer is set
// to NULL, so the caller's own pointer is left dangling and must be dropped.
void polidibu_destruye_elemento(void *p)
{
    polidibu_t *q = (polidibu_t *)p;
    polidibu_destruye(&q);
}

void *polidibu_duplica_elemento(void *p)
{
    return polidibu_duplica((const polidibu_t *)p);
}

void polidibu_copia_vista(polidibu_t *destino, const polidibu_t *origen)
{
    assert(destino != NULL && origen != NULL);
    destino->ver_contorno = origen->ver_contorno;
    destino->contorno_previo = origen->contorno_previo;
}

void polidibu_conmuta_vista(polidibu_t *p, uint16_t recordar)
{
    assert(p != NULL);
    // Must come before the view is turned, or the new view would be remembered. From view 0 with
    // recordar set, contorno_previo becomes 0 and ver_contorno 1.
    p->contorno_previo = recordar ? p->ver_contorno : 1;
    p->ver_contorno = p->ver_contorno ? 0 : 1;
}

array_t *polidibu_ficheros_graficos(const polidibu_t *p)
{
    assert(p != NULL);
    array_t *nombres = arr_Crear(0, elem_CADENA, 0);
    const array_t *celdas = p->interior->NombreficherosGraficos;
    const uint32_t n = celdas != NULL ? arr_GetNumElementos(celdas) : 0;
    for (uint32_t i = 0; i < n; i++) {
        const char *nombre = arr_GetCADENA(celdas, i);
        // Cells without a file are skipped, so a position in the result is not a cell number:
        // cells A, none, B give A at 0 and B at 1. The caller owns the list.
        if (nombre != NULL) arr_AnyadirCADENA(nombres, nombre);
    }
    return nombres;
}

// The key text less a leading drive ("X:"); "" without a key.
static const char *clave_sin_unidad(const polidibu_t *p)
{
    const char *clave = interior_obtener_clave(p->interior);
    if (clave == NULL) return "";
    // Testing the first character keeps the look at the second inside an empty text. "C:A.PLT"
    // becomes "A.PLT", the same cut dibujos_lee_lista makes when it stores the outline. The result
    // points into the grid's own key, so it is not to be freed.
    if (clave[0] != '\0' && clave[1] == ':') clave += 2;
    return clave;
}

uint16_t polidibu_distintos(const polidibu_t *a, const polidibu_t *b)
{
    assert(a != NULL && b != NULL);
    if (strcmp(clave_sin_unidad(a), clave_sin_unidad(b)) != 0) return 1;
    if (a->interior->num_filas != b->interior->num_filas) return 1;
    if (a->interior->num_columnas != b->interior->num_columnas) return 1;
    return 0;
}

// Once polidibu_anyade_clave_num has added a second key, the assertion here no longer holds.
uint16_t polidibu_obtener_clave_num(const polidibu_t *p)
{
    assert(p != NULL && p->interior->claves_num != NULL && arr_GetNumElementos(p->interior->claves_num) == 1);
    return arr_GetUShort(p->interior->claves_num, 0);
}

BOOL polidibu_anyade_clave_num(polidibu_t *p, uint16_t clave)
{
    assert(p != NULL);
    array_t *claves = p->interior->claves_num;
    if (claves == NULL || arr_GetNumElementos(claves) == 0) return FALSO;
    arr_AnyadirUShort(claves, clave);
    return CIERTO;
}

BOOL polidibu_lee_datos_tabla(polidibu_t *p, ctxt_t *t)
{
    assert(p != NULL && t != NULL);
    datotabl_t *d = datotabl_crea();
    if (!datotabl_lee(d, t)) {
        datotabl_destruye(&d);
        return FALSO;
    }
    // The old data goes only now that the new record has been read whole; destroying it earlier
    // would lose it on a read error.
    dataarray_destruye(&p->datos_tabla);
    p->datos_tabla = arr_Crear(0, elem_PUNTERO, 0);
    arr_AnyadirPuntero(p->datos_tabla, d);
    return CIERTO;
}

BOOL polidibu_obtener_poligono(const polidibu_t *p, uint16_t trasladar, idx_fichero_t *contornos,
                               array_t **poli, char **nombre)
{
    assert(p != NULL && contornos != NULL && poli != NULL && *poli == NULL);
    const char *clave = clave_sin_unidad(p);
    // A key longer than the index allows cannot be in the file, so it is answered as not found
    // before any padding is tried.
    if (strlen(clave) > contornos->tamClave) return FALSO;
    char *rellena = idx_clave_rellena(contornos, clave);
    const BOOL ok = polig_lee_idx(contornos, rellena, poli, nombre);
    mem_free(rellena);
    // Only a successful read has an outline to move. The stored one starts at (0, 0), so adding
    // (x, y) puts its lower-left corner at the piece's place.
    if (ok && trasladar) polig_traslada(*poli, p->x, p->y);
    return ok;
}

// The order of lines is the one polidibu_lee expects, so a change here needs its match there.
// contorno_previo is not written.
void polidibu_graba(const polidibu_t *p, FILE *fichero)
{
    assert(p != NULL && fichero != NULL);
    fprintf(fichero, "%c\t", p->oculto ? 's' : 'n');
    ctxt_graba_double(fichero, p->x);
    ctxt_graba_double(fichero, p->y);
    ctxt_fin_linea(fichero);
    ctxt_graba_double(fichero, p->despx);
    ctxt_graba_double(fichero, p->despy);
    ctxt_fin_linea(fichero);
    ctxt_graba_cadena(fichero, p->ver_contorno ? "1" : "0");
    ctxt_fin_linea(fichero);
    contorno_graba(p->contorno, fichero);
    interior_graba(p->interior, fichero);
    dataarray_graba(p->datos_tabla, fichero);
}

BOOL polidibu_lee(polidibu_t *p, ctxt_t *t, uint16_t version)
{
    assert(p != NULL && t != NULL);
    std::vector<std::string> v;
    // A new piece is zeroed, so despx and despy stay 0 when version 0 has no line for them.
    polidibu_t *nuevo = polidibu_crea();
    BOOL ok = ctxt_lee_valores(t, &v, 3) && ctxt_a_double(t, v[1], &nuevo->x) && ctxt_a_double(t, v[2], &nuevo->y);
    if (ok) nuevo->oculto = v[0] == "s" ? 1 : 0;
    if (ok && version >= 1)
        ok = ctxt_lee_valores(t, &v, 2) && ctxt_a_double(t, v[0], &nuevo->despx) &&
             ctxt_a_double(t, v[1], &nuevo->despy);
    if (ok) {
        ok = ctxt_lee_valores(t, &v, 1);
        if (ok && v[0] != "1" && v[0] != "0") ok = ctxt_falla(t, "vista que no es 1 ni 0");
        if (ok) nuevo->ver_contorno = v[0] == "1" ? 1 : 0;
    }
    // Each step runs only if the one before succeeded, because every part starts where the last
    // one stopped in the text.
    ok = ok && contorno_lee(nuevo->contorno, t) && interior_lee(nuevo->interior, t) &&
         dataarray_lee(&nuevo->datos_tabla, t, CIERTO, 0);
    // Since the text carries no contorno_previo, the copy also resets the target's remembered view
    // to 1.
    if (ok) polidibu_copia(p, nuevo);
    polidibu_destruye(&nuevo);
    return ok;
}

// ---------------------------------------------------------------- drawing

// The outline at the piece's place, moved by (dx, dy); NULL when it is not
// in the contour file.
static array_t *contorno_en_salida(const polidibu_t *p, idx_fichero_t *contornos, double dx, double dy)
{
    array_t *poli = NULL;
    if (!polidibu_obtener_poligono(p, 1, contornos, &poli, NULL)) return NULL;
    polig_traslada(poli, dx, dy);
    return poli;
}

BOOL polidibu_dibuja_linea(const polidibu_t *p, vplan_salida_t *salida, uint16_t con_color, double dx, double dy,
                           idx_fichero_t *contornos)
{
    assert(p != NULL && salida != NULL && contornos != NULL);
    // Fetched before the graphic state is saved, so the early return leaves no gguardar without
    // its greponer.
    array_t *poli = contorno_en_salida(p, contornos, dx, dy);
    if (poli == NULL) return FALSO;
    const BOOL pantalla = vplan_salida(salida) == SALIDA_PANTALLA;
    if (pantalla) {
        gguardar();
        ggrosor(0);
        gmodo_normal();
        gcolor(con_color ? p->contorno->bandera : 0);
    }
    vplan_polilinea(salida, poli);
    if (pantalla) {
        ggrosor(1);
        greponer();
    }
    arr_Destruir(poli);
    return CIERTO;
}

BOOL polidibu_dibuja_contorno(const polidibu_t *p, vplan_salida_t *salida, double dx, double dy,
                              idx_fichero_t *contornos)
{
    // The label is drawn only after the outline succeeded, so a missing outline leaves no stray
    // label.
    if (!polidibu_dibuja_linea(p, salida, 1, dx, dy, contornos)) return FALSO;
    contorno_dibuja(p->contorno, salida, 1, p->x, p->y, dx, dy);
    return CIERTO;
}

uint16_t polidibu_dibuja(const polidibu_t *p, vplan_salida_t *salida, double dx, double dy, idx_fichero_t *contornos)
{
    assert(p != NULL);
    // Having nothing to draw counts as success; 0 is kept for a missing outline.
    if (p->oculto || !p->ver_contorno) return 1;
    return polidibu_dibuja_contorno(p, salida, dx, dy, contornos) ? 1 : 0;
}

void polidibu_dibuja_rotulo(const polidibu_t *p, vplan_salida_t *salida, BOOL xor_, double dx, double dy)
{
    assert(p != NULL && salida != NULL);
    if (!p->ver_contorno) return;
    contorno_dibuja(p->contorno, salida, xor_ ? 1 : 0, p->x, p->y, dx, dy);
}

BOOL polidibu_rellena(const polidibu_t *p, vplan_salida_t *salida, double dx, double dy, idx_fichero_t *contornos)
{
    assert(p != NULL && salida != NULL && contornos != NULL);
    array_t *poli = contorno_en_salida(p, contornos, dx, dy);
    if (poli == NULL) return FALSO;
    vplan_poligono_relleno(salida, poli, 0);
    arr_Destruir(poli);
    return CIERTO;
}

BOOL polidibu_borra(const polidibu_t *p, vplan_salida_t *salida, BOOL rellenar, double dx, double dy,
                    idx_fichero_t *contornos)
{
    assert(p != NULL && salida != NULL && contornos != NULL);
    if (p->oculto) return CIERTO;
    // In detail view rellenar is ignored: the plot files cover the inside, so erasing the outline
    // alone would leave them.
    if (!p->ver_contorno) return polidibu_rellena(p, salida, dx, dy, contornos);
    if (rellenar && !polidibu_rellena(p, salida, dx, dy, contornos)) return FALSO;
    if (!polidibu_dibuja_linea(p, salida, 0, dx, dy, contornos)) return FALSO;
    if (!rellenar) contorno_dibuja(p->contorno, salida, 2, p->x, p->y, dx, dy);
    return CIERTO;
}

// Whether the box (x0, y0) - (x1, y1) meets the world window of a screen.
static BOOL en_ventana(double x0, double y0, double x1, double y1)
{
    double vx0, vy0, vx1, vy1;
    e0_GetVentanaMetros(&vx0, &vy0, &vx1, &vy1);
    // Edges that only touch count as meeting. With a window from 0 to 10 in x, a box from 10 to 12
    // passes this axis and one from 10.5 to 12 does not.
    return x1 >= vx0 && x0 <= vx1 && y1 >= vy0 && y0 <= vy1;
}

// Whether a box in the printer channel's coordinates meets its current
// tile (whose window is offset-free).
static BOOL en_hoja_impresora(const vplan_salida_t *salida, double x0, double y0, double x1, double y1)
{
    const datosVplHdc_t *d = vplhdc_datos(salida);
    // Without printer data the tile is unknown, so the piece is drawn rather than dropped.
    if (d == NULL) return CIERTO;
    double vx0 = 0, vy0 = 0, vx1 = 0, vy1 = 0;
    vplhdc_ventana_actual(salida, &vx0, &vy0, &vx1, &vy1);
    // The window is moved to the box's coordinates, not the reverse. A tile from 0 to 20 with
    // offset 5 covers 5 to 25, so a box from 22 to 24 lies on it.
    vx0 += d->desplazamiento_x, vx1 += d->desplazamiento_x;
    vy0 += d->desplazamiento_y, vy1 += d->desplazamiento_y;
    return x1 >= vx0 && x0 <= vx1 && y1 >= vy0 && y0 <= vy1;
}

BOOL polidibu_dibuja_interior(const polidibu_t *p, vplan_salida_t *salida, array_t *claves, BOOL borrar,
                              int16_t familia_base, int16_t num_familia, int32_t filas_tabla, double dx, double dy,
                              idx_fichero_t *contornos, const texto_var_t *textos, uint32_t *faltan)
{
    assert(p != NULL && salida != NULL && claves != NULL && contornos != NULL);
    // Set before any return, so the caller reads 0 also after an erase, a missing outline or a
    // piece out of view.
    if (faltan != NULL) *faltan = 0;
    if (borrar) return polidibu_borra(p, salida, CIERTO, dx, dy, contornos);
    // Fetched only for its box, which includes (dx, dy) and so compares directly with the
    // channel's window. It is needed even on channels that skip the test, as its absence ends the
    // drawing.
    array_t *poli = contorno_en_salida(p, contornos, dx, dy);
    if (poli == NULL) return FALSO;
    double x0, y0, x1, y1;
    polig_limites(poli, &x0, &y0, &x1, &y1);
    arr_Destruir(poli);
    // Out of view is a success, not a failure: CIERTO with nothing drawn.
    if (vplan_salida(salida) == SALIDA_PANTALLA && !en_ventana(x0, y0, x1, y1)) return CIERTO;
    if (vplan_salida(salida) == SALIDA_HDC && !en_hoja_impresora(salida, x0, y0, x1, y1)) return CIERTO;
    // The displacement cancels the outline's corner within the plot file. With that corner at 3,
    // despx is -3; a piece at x = 10 puts the plot origin at 7, and the corner lands on 10.
    const uint32_t n = interior_dibuja(p->interior, salida, p->x + p->despx, p->y + p->despy, dx, dy, claves, FALSO,
                                       NULL, familia_base, num_familia, filas_tabla, 1.0, 0.0, 1.0, FALSO, 0, textos);
    if (faltan != NULL) *faltan = n;
    return CIERTO;
}
