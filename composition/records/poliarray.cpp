// poliarray.cpp - free zones of a sheet and the placing of drawing polygons.
#include "poliarray.h"

#include <cfloat>
#include <cstdlib>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "defmath.h"
#include "poliar_c.h"
#include "polig.h"
#include "polig_c.h"
#include "polig_c_cortes.h"
#include "velkmath.h"
#include "velkstr.h"
#include "vplan_primitivas.h"

static std::string s_directorio;   // where depurar.txt goes; empty: no trace

static const array_t *poligono(const array_t *lista, uint32_t i)
{
    return (const array_t *)arr_GetPuntero(lista, i);
}

static BOOL mismo_punto(double x1, double y1, double x2, double y2)
{
    return SON_IGUALES(x1, x2) && SON_IGUALES(y1, y2);
}

static void vacia_lista(array_t *lista)
{
    while (arr_GetNumElementos(lista) > 0) poliar_borra(lista, arr_GetNumElementos(lista) - 1);
}

void poliarray_destruye(array_t **lista)
{
    if (lista == NULL || *lista == NULL) return;
    vacia_lista(*lista);
    arr_Destruir(*lista);
    *lista = NULL;
}

static array_t *poliarray_copia(const array_t *lista)
{
    array_t *c = arr_Crear(0, elem_PUNTERO, 0);
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) arr_AnyadirPuntero(c, arr_Copiar(poligono(lista, i)));
    return c;
}

// ---------------------------------------------------------------- trace

void poliarray_pon_directorio(const char *directorio)
{
    s_directorio = directorio != NULL ? directorio : "";
}

// The trace file, opened (appending) only when PATA_DEPURAR is set and the
// composition directory is known; NULL otherwise.
static FILE *abre_traza(void)
{
    const char *v = getenv("PATA_DEPURAR");
    if (v == NULL || s_directorio.empty()) return NULL;
    std::string ruta = s_directorio;
    if (ruta.back() != '/') ruta += '/';
    ruta += "depurar.txt";
    return fopen(ruta.c_str(), "a");
}

static void traza(const char *texto)
{
    FILE *f = abre_traza();
    if (f == NULL) return;
    fprintf(f, "%s\n", texto);
    fclose(f);
}

// ---------------------------------------------------------------- searching a zone

// The pieces of the envelope whose test point puts the drawing's edge
// (p, q) across no edge of the zone.
static void piezas_validas(array_t *validas, const array_t *piezas, const array_t *zona, double px,
                           double py, double qx, double qy)
{
    uint32_t nz = arr_GetNumElementos(zona);
    for (uint32_t k = 0; k < arr_GetNumElementos(piezas); k++) {
        const array_t *pieza = poligono(piezas, k);
        double tx, ty;
        BOOL vale = CIERTO;
        if (polig_busca_punto_interior(pieza, &tx, &ty)) {
            const double holgura = 0.001;   // beyond any tolerance of the cut
            double ax0 = std::min(tx + qx, tx + px) - holgura, ax1 = std::max(tx + qx, tx + px) + holgura;
            double ay0 = std::min(ty + qy, ty + py) - holgura, ay1 = std::max(ty + qy, ty + py) + holgura;
            for (uint32_t e = 0; e < nz && vale; e++) {
                segmento_t lado = {}, arista = {};
                arista.x1 = tx + qx;
                arista.y1 = ty + qy;
                arista.x2 = tx + px;
                arista.y2 = ty + py;
                arr_GetPunto2D(zona, e, &lado.x1, &lado.y1);
                arr_GetPunto2D(zona, (e + 1) % nz, &lado.x2, &lado.y2);
                // an edge of the zone whose box lies apart cannot meet it
                if (std::max(lado.x1, lado.x2) < ax0 || std::min(lado.x1, lado.x2) > ax1 ||
                    std::max(lado.y1, lado.y2) < ay0 || std::min(lado.y1, lado.y2) > ay1)
                    continue;
                polig_corta_segmentos(&arista, &lado);
                if (arista.numcortes > 0 && lado.numcortes > 0) vale = FALSO;
            }
        }
        if (vale) arr_AnyadirPuntero(validas, arr_Copiar(pieza));
    }
}

// The translations that keep edge k of poli (from vertex k-1 to vertex k,
// vertex n being vertex 0) inside zone z: the pieces of the inner envelope
// of the zone moved by minus each end that put the edge across no edge of
// the zone.
static array_t *region_de_lado(const array_t *poli, const array_t *z, uint32_t k)
{
    uint32_t n = arr_GetNumElementos(poli);
    double px, py, qx, qy;
    arr_GetPunto2D(poli, k - 1, &px, &py);
    arr_GetPunto2D(poli, k % n, &qx, &qy);
    array_t *za = arr_Copiar(z), *zb = arr_Copiar(z);
    polig_traslada(za, -px, -py);
    polig_traslada(zb, -qx, -qy);
    array_t *envolvente = arr_Crear(0, elem_PUNTO2D, 0);
    polig_zona_interior(za, zb, envolvente);
    arr_Destruir(za);
    arr_Destruir(zb);
    polig_limpia(envolvente);
    polig_inserta_autocortes_sin_limite(envolvente);
    array_t *piezas = arr_Crear(0, elem_PUNTERO, 0);
    poliarray_trocea(piezas, envolvente);
    arr_Destruir(envolvente);
    array_t *validas = arr_Crear(0, elem_PUNTERO, 0);
    piezas_validas(validas, piezas, z, px, py, qx, qy);
    poliarray_destruye(&piezas);
    return validas;
}

struct caja_t {
    double x0, y0, x1, y1;
};

static std::vector<caja_t> cajas(const array_t *lista)
{
    std::vector<caja_t> c(arr_GetNumElementos(lista));
    for (uint32_t i = 0; i < c.size(); i++) polig_limites(poligono(lista, i), &c[i].x0, &c[i].y0, &c[i].x1, &c[i].y1);
    return c;
}

// The pieces common to two regions, each piece of a with each of b in turn.
// Two pieces whose boxes lie apart (by more than the tolerances of the cut)
// have nothing in common and are not cut.
static array_t *interseca_regiones(const array_t *a, const array_t *b)
{
    const double holgura = 0.001;
    array_t *nueva = arr_Crear(0, elem_PUNTERO, 0);
    std::vector<caja_t> ca = cajas(a), cb = cajas(b);
    for (uint32_t i = 0; i < ca.size(); i++)
        for (uint32_t j = 0; j < cb.size(); j++) {
            if (ca[i].x0 > cb[j].x1 + holgura || cb[j].x0 > ca[i].x1 + holgura || ca[i].y0 > cb[j].y1 + holgura ||
                cb[j].y0 > ca[i].y1 + holgura)
                continue;
            poliar_interseca(nueva, poligono(a, i), poligono(b, j));
        }
    return nueva;
}

// How many of the longest edges refuse a zone before the edges are worked in
// order.
static const uint32_t LARGOS = 4;

// The admissible region of poli in zone z appended to region; FALSO when
// empty.  The region is the intersection of the regions of the edges, taken
// edge after edge from the first.  Most zones tried hold no place at all, and
// in outlines the long edges come first or last: the regions of the longest
// edges are intersected first, and an empty intersection refuses the zone
// at once (the whole intersection is a part of it).  A zone that passes is
// worked edge after edge as before, with the regions already made.
static BOOL region_en_zona(array_t *region, const array_t *poli, const array_t *z)
{
    uint32_t n = arr_GetNumElementos(poli);
    std::vector<array_t *> lados(n + 1, nullptr);
    // An edge's region depends on its vector alone but for a move: an edge
    // equal to one already worked takes its region moved by the difference
    // of their first ends.
    auto lado = [&](uint32_t k) -> const array_t * {
        if (lados[k] != nullptr) return lados[k];
        double px, py, qx, qy;
        arr_GetPunto2D(poli, k - 1, &px, &py);
        arr_GetPunto2D(poli, k % n, &qx, &qy);
        for (uint32_t j = 1; j <= n; j++) {
            if (j == k || lados[j] == nullptr) continue;
            double ax, ay, bx, by;
            arr_GetPunto2D(poli, j - 1, &ax, &ay);
            arr_GetPunto2D(poli, j % n, &bx, &by);
            if (bx - ax != qx - px || by - ay != qy - py) continue;
            lados[k] = poliarray_copia(lados[j]);
            poliarray_traslada(lados[k], ax - px, ay - py);
            return lados[k];
        }
        lados[k] = region_de_lado(poli, z, k);
        return lados[k];
    };
    auto libera = [&]() {
        for (array_t *&l : lados) poliarray_destruye(&l);
    };
    if (n > LARGOS + 1) {
        std::vector<std::pair<double, uint32_t>> largos;
        for (uint32_t k = 1; k <= n; k++) {
            double px, py, qx, qy;
            arr_GetPunto2D(poli, k - 1, &px, &py);
            arr_GetPunto2D(poli, k % n, &qx, &qy);
            largos.push_back({-hypot(qx - px, qy - py), k});
        }
        std::stable_sort(largos.begin(), largos.end());
        array_t *r = NULL;
        for (uint32_t m = 0; m < LARGOS; m++) {
            const array_t *l = lado(largos[m].second);
            array_t *nueva = r == NULL ? poliarray_copia(l) : interseca_regiones(r, l);
            poliarray_destruye(&r);
            r = nueva;
            if (arr_GetNumElementos(r) == 0) break;
        }
        BOOL vacia = arr_GetNumElementos(r) == 0;
        poliarray_destruye(&r);
        if (vacia) {
            libera();
            return FALSO;
        }
    }
    array_t *r = NULL;
    for (uint32_t k = 1; k <= n; k++) {
        const array_t *l = lado(k);
        array_t *nueva = r == NULL ? poliarray_copia(l) : interseca_regiones(r, l);
        poliarray_destruye(&r);
        r = nueva;
        if (arr_GetNumElementos(r) == 0) break;
    }
    BOOL hay = arr_GetNumElementos(r) > 0;
    for (uint32_t a = 0; a < arr_GetNumElementos(r); a++) arr_AnyadirPuntero(region, arr_Copiar(poligono(r, a)));
    poliarray_destruye(&r);
    libera();
    return hay;
}

int32_t poliarray_busca_zona(array_t *zona, const array_t *poli, const array_t *plano,
                             const array_t *claves_plano)
{
    vacia_lista(zona);
    uint32_t n = arr_GetNumElementos(poli), nz = arr_GetNumElementos(plano);
    if (n == 0 || nz == 0) return -1;
    double xmin, ymin, xmax, ymax;
    polig_limites(poli, &xmin, &ymin, &xmax, &ymax);
    double w = xmax - xmin, h = ymax - ymin, area = polig_calcula_area(poli);
    for (uint32_t i = 0; i < nz; i++) {
        const char *clave = i < arr_GetNumElementos(claves_plano) ? arr_GetCADENA(claves_plano, i) : NULL;
        if (clave != NULL && strcmp(clave, POLIARRAY_NO_USAR) == 0) continue;
        const array_t *z = poligono(plano, i);
        double zx0, zy0, zx1, zy1;
        polig_limites(z, &zx0, &zy0, &zx1, &zy1);
        if (!(zx1 - zx0 > w + 0.00005) || !(zy1 - zy0 > h + 0.00005)) continue;
        if (!(polig_calcula_area(z) > area)) continue;
        if (region_en_zona(zona, poli, z)) return (int32_t)i;
    }
    return -1;
}

// ---------------------------------------------------------------- placing and cutting

struct clasificacion_t {
    array_t *punto_obj = NULL, *punto_int = NULL, *tipo_obj = NULL, *tipo_int = NULL,
            *corte_obj = NULL, *corte_int = NULL;
    int resultado = 0;
};

static void libera_clasificacion(clasificacion_t *c)
{
    array_t **a[] = {&c->punto_obj, &c->punto_int, &c->tipo_obj, &c->tipo_int, &c->corte_obj, &c->corte_int};
    for (array_t **p : a)
        if (*p != NULL) {
            arr_Destruir(*p);
            *p = NULL;
        }
}

static int clasifica(const array_t *poli, const array_t *zona, clasificacion_t *c)
{
    libera_clasificacion(c);
    c->resultado = polig_cortes(poli, zona, &c->punto_obj, &c->punto_int, &c->tipo_obj, &c->tipo_int,
                                &c->corte_obj, &c->corte_int, CIERTO);
    return c->resultado;
}

// The zone that holds the polygon where it stands: found (1 or 3), else the
// last possible one (4); ULONG_MAX when none.  *posible tells which.
static uint32_t zona_que_contiene(const array_t *zonas, const array_t *poli, BOOL *posible)
{
    double area = polig_calcula_area(poli);
    uint32_t elegida = UINT32_MAX;
    *posible = FALSO;
    clasificacion_t c;
    for (uint32_t i = 0; i < arr_GetNumElementos(zonas); i++) {
        const array_t *z = poligono(zonas, i);
        if (polig_calcula_area(z) < area) continue;
        int r = clasifica(poli, z, &c);
        if (r == POLIG_OBJ_DENTRO || r == POLIG_IGUALES) {
            libera_clasificacion(&c);
            *posible = FALSO;
            return i;
        }
        if (r == POLIG_SE_CORTAN) {
            elegida = i;
            *posible = CIERTO;
        }
    }
    libera_clasificacion(&c);
    return elegida;
}

// Moves every point of the polygon's classified list typed outside onto the
// first point of the zone's list within the snapping tolerance; FALSO when
// one has none.
static BOOL ajusta_puntos(clasificacion_t *c)
{
    uint32_t no = arr_GetNumElementos(c->punto_obj), ni = arr_GetNumElementos(c->punto_int);
    for (uint32_t p = 0; p < no; p++) {
        if (arr_GetChar(c->tipo_obj, p) != POLIG_FUERA) continue;
        double x, y;
        arr_GetPunto2D(c->punto_obj, p, &x, &y);
        BOOL encontrado = FALSO;
        for (uint32_t q = 0; q < ni && !encontrado; q++) {
            double zx, zy;
            arr_GetPunto2D(c->punto_int, q, &zx, &zy);
            if (fabs(zx - x) <= POLIARRAY_TOLERANCIA_AJUSTE && fabs(zy - y) <= POLIARRAY_TOLERANCIA_AJUSTE) {
                arr_SetPunto2D(c->punto_obj, p, zx, zy);
                arr_SetChar(c->tipo_obj, p, POLIG_FRONTERA);
                arr_SetChar(c->tipo_int, q, POLIG_FRONTERA);
                encontrado = CIERTO;
            }
        }
        if (!encontrado) return FALSO;
    }
    return CIERTO;
}

// The zone cut at the first contact point: its points before it, the
// polygon backwards from the contact round to it again, then the rest of the
// zone.  NULL when the two lists share no contact point.
static array_t *corta_zona(const clasificacion_t *c)
{
    uint32_t no = arr_GetNumElementos(c->punto_obj), ni = arr_GetNumElementos(c->punto_int);
    for (uint32_t d = 0; d < ni; d++) {
        char tipo = arr_GetChar(c->tipo_int, d);
        if (tipo != POLIG_CORTE && tipo != POLIG_FRONTERA) continue;
        double zx, zy;
        arr_GetPunto2D(c->punto_int, d, &zx, &zy);
        for (uint32_t o = 0; o < no; o++) {
            double x, y;
            arr_GetPunto2D(c->punto_obj, o, &x, &y);
            if (!mismo_punto(x, y, zx, zy)) continue;
            array_t *nueva = arr_Crear(0, elem_PUNTO2D, 0);
            for (uint32_t k = 0; k < d; k++) {
                arr_GetPunto2D(c->punto_int, k, &x, &y);
                arr_AnyadirPunto2D(nueva, x, y);
            }
            for (uint32_t k = 0; k < no; k++) {
                arr_GetPunto2D(c->punto_obj, (o + no - k) % no, &x, &y);
                arr_AnyadirPunto2D(nueva, x, y);
            }
            arr_GetPunto2D(c->punto_obj, o, &x, &y);
            arr_AnyadirPunto2D(nueva, x, y);
            for (uint32_t k = d; k < ni; k++) {
                arr_GetPunto2D(c->punto_int, k, &x, &y);
                arr_AnyadirPunto2D(nueva, x, y);
            }
            return nueva;
        }
    }
    return NULL;
}

// Classifies the polygon against zone i (snapping a possible one) and gives
// the cut zone, or NULL.
static array_t *zona_cortada(const array_t *zonas, uint32_t i, const array_t *poli, BOOL posible)
{
    clasificacion_t c;
    int r = clasifica(poli, poligono(zonas, i), &c);
    array_t *nueva = NULL;
    BOOL vale = posible ? r == POLIG_SE_CORTAN && ajusta_puntos(&c)
                        : r == POLIG_OBJ_DENTRO || r == POLIG_IGUALES;
    if (vale) nueva = corta_zona(&c);
    libera_clasificacion(&c);
    return nueva;
}

BOOL poliarray_coloca(array_t *poliarray, array_t *poli_a_meter, const array_t *zona,
                      double *pto_x, double *pto_y, BOOL *toca_tabla, const array_t *tabla)
{
    if (poliarray == NULL || poli_a_meter == NULL || zona == NULL || pto_x == NULL || pto_y == NULL)
        return FALSO;
    uint32_t nr = arr_GetNumElementos(zona);
    if (nr == 0) return FALSO;
    uint32_t indice = 0;
    for (uint32_t i = 1; i < nr; i++)
        if (polig_calcula_area(poligono(zona, i)) < polig_calcula_area(poligono(zona, indice))) indice = i;
    const array_t *pieza = poligono(zona, indice);
    uint32_t nv = arr_GetNumElementos(pieza);

    double mx = 0.0, my = 0.0;   // the trial's move, undone before the next
    double anterior = -DBL_MAX;
    BOOL primero = CIERTO, posible = FALSO;
    uint32_t elegida = UINT32_MAX;
    for (;;) {
        // the next vertex by x - y, the first of the smallest value above the last
        uint32_t v = UINT32_MAX;
        double mejor = DBL_MAX;
        for (uint32_t k = 0; k < nv; k++) {
            double x, y;
            arr_GetPunto2D(pieza, k, &x, &y);
            double s = x - y;
            if ((primero || s > anterior) && s < mejor) {
                mejor = s;
                v = k;
            }
        }
        if (v == UINT32_MAX) break;
        primero = FALSO;
        anterior = mejor;
        double x, y;
        arr_GetPunto2D(pieza, v, &x, &y);
        polig_traslada(poli_a_meter, x - mx, y - my);
        mx = x;
        my = y;
        elegida = zona_que_contiene(poliarray, poli_a_meter, &posible);
        if (elegida != UINT32_MAX) break;
    }
    array_t *nueva = elegida != UINT32_MAX ? zona_cortada(poliarray, elegida, poli_a_meter, posible) : NULL;
    if (nueva == NULL) {
        polig_traslada(poli_a_meter, -mx, -my);
        traza(elegida == UINT32_MAX ? "poliarray_coloca: ningún vértice de la región cabe"
                                    : "poliarray_coloca: sin punto de contacto o de ajuste");
        return FALSO;
    }
    if (toca_tabla != NULL) {
        *toca_tabla = tabla != NULL && poliarray_toca_esquina_tabla(poli_a_meter, tabla);
        if (*toca_tabla) {
            arr_Destruir(nueva);
            return CIERTO;
        }
    }
    arr_Destruir((array_t *)arr_GetPuntero(poliarray, elegida));
    arr_SetPuntero(poliarray, elegida, nueva);
    *pto_x = mx;
    *pto_y = my;
    return CIERTO;
}

BOOL poliarray_quita_poligono(array_t *poliarray, const array_t *poli_a_meter)
{
    if (poliarray == NULL || poli_a_meter == NULL) return FALSO;
    BOOL posible;
    uint32_t elegida = zona_que_contiene(poliarray, poli_a_meter, &posible);
    if (elegida == UINT32_MAX) {
        traza("poliarray_quita_poligono: ninguna zona contiene el polígono");
        return FALSO;
    }
    array_t *nueva = zona_cortada(poliarray, elegida, poli_a_meter, posible);
    if (nueva == NULL) return FALSO;
    polig_limpia(nueva);
    arr_Destruir((array_t *)arr_GetPuntero(poliarray, elegida));
    arr_SetPuntero(poliarray, elegida, nueva);
    return CIERTO;
}

// ---------------------------------------------------------------- splitting

static array_t *tramo(const array_t *zona, uint32_t desde, uint32_t hasta)   // points desde .. hasta-1
{
    array_t *p = arr_Crear(0, elem_PUNTO2D, 0);
    for (uint32_t k = desde; k < hasta; k++) {
        double x, y;
        arr_GetPunto2D(zona, k, &x, &y);
        arr_AnyadirPunto2D(p, x, y);
    }
    return p;
}

void poliarray_separa(array_t *zonas, array_t *claves, const array_t *zona, const char *clave)
{
    uint32_t n = arr_GetNumElementos(zona);
    for (uint32_t i = 0; i < n; i++) {
        double xi, yi;
        arr_GetPunto2D(zona, i, &xi, &yi);
        for (uint32_t j = i + 1; j < n; j++) {
            double xj, yj;
            arr_GetPunto2D(zona, j, &xj, &yj);
            if (!mismo_punto(xi, yi, xj, yj)) continue;
            array_t *lazo = tramo(zona, i, j);
            if (polig_calcula_area(lazo) > AREA_MINIMA) {
                array_t *resto = tramo(zona, 0, i), *fin = tramo(zona, j, n);
                for (uint32_t k = 0; k < arr_GetNumElementos(fin); k++) {
                    double x, y;
                    arr_GetPunto2D(fin, k, &x, &y);
                    arr_AnyadirPunto2D(resto, x, y);
                }
                arr_Destruir(fin);
                poliarray_separa(zonas, claves, resto, clave);
                poliarray_separa(zonas, claves, lazo, clave);
                arr_Destruir(resto);
                arr_Destruir(lazo);
                return;
            }
            arr_Destruir(lazo);
            break;   // only the first repetition of point i counts
        }
    }
    if (polig_calcula_area(zona) > AREA_MINIMA) {
        arr_AnyadirPuntero(zonas, arr_Copiar(zona));
        if (claves != NULL) arr_AnyadirCADENA(claves, clave);
    }
}

void poliarray_trocea(array_t *lista, const array_t *poli)
{
    if (arr_GetNumElementos(poli) < 3) return;
    poliar_anyade_lazos(lista, poli);
}

// ---------------------------------------------------------------- whole lists

void poliarray_ordena_por_area(array_t *poliarray, array_t *claves)
{
    uint32_t n = arr_GetNumElementos(poliarray);
    BOOL con_claves = claves != NULL && arr_GetNumElementos(claves) == n;
    for (uint32_t i = 0; i + 1 < n; i++)
        for (uint32_t j = i + 1; j < n; j++) {
            if (!(polig_calcula_area(poligono(poliarray, j)) < polig_calcula_area(poligono(poliarray, i))))
                continue;
            void *p = arr_GetPuntero(poliarray, i);
            arr_SetPuntero(poliarray, i, arr_GetPuntero(poliarray, j));
            arr_SetPuntero(poliarray, j, p);
            if (con_claves) {
                std::string ci = arr_GetCADENA(claves, i) ? arr_GetCADENA(claves, i) : "";
                std::string cj = arr_GetCADENA(claves, j) ? arr_GetCADENA(claves, j) : "";
                arr_SetCADENA(claves, i, cj.c_str());
                arr_SetCADENA(claves, j, ci.c_str());
            }
        }
}

BOOL poliarray_toca_esquina_tabla(const array_t *poli, const array_t *tabla)
{
    uint32_t nt = arr_GetNumElementos(tabla);
    if (nt <= 5) return FALSO;
    for (uint32_t i = 4; i < nt; i++) {
        double x, y, xa, ya;
        arr_GetPunto2D(tabla, i, &x, &y);
        arr_GetPunto2D(tabla, i - 1, &xa, &ya);
        if (!(y > ya)) continue;
        for (uint32_t k = 0; k < arr_GetNumElementos(poli); k++) {
            double px, py;
            arr_GetPunto2D(poli, k, &px, &py);
            if (mismo_punto(px, py, x, y)) return CIERTO;
        }
    }
    return FALSO;
}

double poliarray_suma_areas(const array_t *lista)
{
    double s = 0.0;
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) s += polig_calcula_area(poligono(lista, i));
    return s;
}

void poliarray_traslada(array_t *lista, double dx, double dy)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++)
        polig_traslada((array_t *)arr_GetPuntero(lista, i), dx, dy);
}

void poliarray_normaliza(array_t *lista)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++)
        polig_inserta_autocortes_sin_limite((array_t *)arr_GetPuntero(lista, i));
}

void poliarray_limpia(array_t *lista)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++)
        polig_limpia((array_t *)arr_GetPuntero(lista, i));
}

void poliarray_dibuja(const array_t *lista, vplan_salida_t *salida)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(lista); i++) vplan_polilinea(salida, poligono(lista, i));
}

// ---------------------------------------------------------------- text form

void poliarray_graba(const array_t *poliarray, const array_t *claves, const char *etiqueta,
                     FILE *fichero)
{
    uint32_t n = arr_GetNumElementos(poliarray);
    ctxt_graba_ushort(fichero, (uint16_t)n);
    ctxt_fin_linea(fichero);
    ctxt_graba_nombre(fichero, etiqueta != NULL ? etiqueta : POLIG_SIN_NOMBRE);
    for (uint32_t i = 0; i < n; i++) {
        const char *clave = claves != NULL && i < arr_GetNumElementos(claves) ? arr_GetCADENA(claves, i) : NULL;
        polig_graba(poligono(poliarray, i), clave != NULL ? clave : POLIARRAY_SIN_NOMBRE, fichero);
    }
}

uint32_t poliarray_lee(array_t *poliarray, array_t *claves, char **etiqueta, ctxt_t *t)
{
    if (arr_GetNumElementos(poliarray) != 0 || arr_GetNumElementos(claves) != 0 ||
        (etiqueta != NULL && *etiqueta != NULL)) {
        ctxt_falla(t, "listas de destino no vacías");
        return 0;
    }
    uint16_t n;
    if (!ctxt_lee_ushort(t, &n)) return 0;
    if (n == 0) {
        ctxt_falla(t, "lista de zonas vacía");
        return 0;
    }
    if (!ctxt_quedan_lineas(t, 1 + 3 * (uint64_t)n)) return 0;   // label; each zone 3 lines at least
    std::string texto;
    if (!ctxt_lee_nombre(t, &texto)) return 0;
    for (uint16_t i = 0; i < n; i++) {
        array_t *p = NULL;
        char *clave = NULL;
        if (!polig_lee(&p, &clave, t)) {
            vacia_lista(poliarray);
            while (arr_GetNumElementos(claves) > 0) arr_BorrarCADENA(claves, arr_GetNumElementos(claves) - 1);
            return 0;
        }
        arr_AnyadirPuntero(poliarray, p);
        arr_AnyadirCADENA(claves, clave);
        cad_libera(clave);
    }
    if (etiqueta != NULL) *etiqueta = cad_duplica(texto.c_str());
    return n;
}

void poliarray_graba_depuracion(const array_t *lista, FILE *fichero, const char *titulo)
{
    uint32_t n = arr_GetNumElementos(lista);
    ctxt_graba_ulong(fichero, n);
    ctxt_fin_linea(fichero);
    ctxt_graba_nombre(fichero, titulo != NULL ? titulo : POLIG_SIN_NOMBRE);
    for (uint32_t i = 0; i < n; i++) polig_graba_depuracion(poligono(lista, i), fichero, NULL);
}
