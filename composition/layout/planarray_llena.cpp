// planarray_llena.cpp - the automatic filling of an array of sheets: every
// family of a distribution in order, each drawing on the last open sheet
// that takes it, new sheets from the default (or smallest usable) size up
// to the largest, a false size made to measure where no real one holds the
// drawing, and at the end every sheet moved to the smallest size that
// still holds its drawings.
#include "planarray.h"

#include <cassert>
#include <cmath>
#include <cstdio>

#include "polig_c.h"
#include "tabla2.h"
#include "velkmsg.h"

static void anota(const planarray_llenado_t &c, const std::string &texto)
{
    if (c.aviso == NULL) return;
    if (!c.aviso->empty()) *c.aviso += "\n";
    *c.aviso += texto;
}

// A pointer array of polygons freed with them.
static void libera_poligonos(array_t *polis)
{
    for (uint32_t i = 0; i < arr_GetNumElementos(polis); i++) {
        array_t *q = (array_t *)arr_GetPuntero(polis, i);
        arr_Destruir(q);
        arr_SetPuntero(polis, i, NULL);
    }
    arr_Destruir(polis);
}

static BOOL cancelado(const planarray_llenado_t &c) { return c.cancelado != NULL && *c.cancelado; }

// The grid hears that sheet i takes size formato; laid out again when it asks.
static BOOL avisa_rejilla(planarray_t *a, uint32_t i, int32_t formato, const planarray_llenado_t &c)
{
    rejilla_hojas_t h;
    for (const cplano_t *p : a->planos)
        h.push_back({cplano_ancho_formato(p, c.formatos, c.falsos), cplano_alto_formato(p, c.formatos, c.falsos)});
    cplano_t prueba = *a->planos[i];
    prueba.formato_de_plano = formato;
    const rejilla_hoja_t nueva = {cplano_ancho_formato(&prueba, c.formatos, c.falsos),
                                  cplano_alto_formato(&prueba, c.formatos, c.falsos)};
    if (!(nueva.ancho > 0.0 && nueva.alto > 0.0)) return FALSO;
    return rejilla_recalcular_al_cambiar(a->rejilla, i, h, nueva);
}

// ---------------------------------------------------------------- false sizes

// One side in metres or kilometres: at most three significant digits, the
// point kept, trailing zeros dropped ("10.5", "0.84", "125").
static std::string lado(double v)
{
    char b[32];
    const int enteras = v >= 1.0 ? (int)std::floor(std::log10(v)) + 1 : 1;
    const int decimales = enteras >= 3 ? 0 : 3 - enteras;
    snprintf(b, sizeof b, "%.*f", decimales, v);
    std::string s = b;
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    return s;
}

std::string planarray_nombre_formato_falso(double ancho, double alto)
{
    if (!(ancho > 999.0 || alto > 999.0))
        return (std::to_string((long)ancho) + "x" + std::to_string((long)alto) + "cm").substr(0, FORMATO_MAX_NOMBRE);
    const BOOL km = ancho > 99999.0 || alto > 99999.0;
    const double div = km ? 100000.0 : 100.0;
    const std::string unidad = km ? "Km" : "m";
    std::string w = lado(ancho / div), h = lado(alto / div);
    // too long for the name's field: the longer text loses its last digit
    // (of two as long, the smaller side's)
    while (w.size() + 1 + h.size() + unidad.size() > FORMATO_MAX_NOMBRE && (w.size() > 1 || h.size() > 1)) {
        std::string &x = w.size() > h.size() ? w : h.size() > w.size() ? h : ancho >= alto ? h : w;
        x.pop_back();
        if (!x.empty() && x.back() == '.') x.pop_back();
    }
    return (w + "x" + h + unidad).substr(0, FORMATO_MAX_NOMBRE);
}

BOOL planarray_formato_falso(planarray_t *a, dibujos_t *d, const caj_t *caj, const planarray_llenado_t &c,
                             BOOL *rehecha)
{
    *rehecha = FALSO;
    if (a->planos.empty() || c.falsos == NULL) return FALSO;
    array_t *polis = arr_Crear(0, elem_PUNTERO, 0);
    if (!dibujos_obtener_poligonos(d, polis, NULL, 0, c.contornos)) {
        arr_Destruir(polis);
        return FALSO;
    }
    double sw = 0.0, sh = 0.0, mw = 0.0, mh = 0.0;
    BOOL sano = CIERTO;
    for (uint32_t i = 0; i < arr_GetNumElementos(polis); i++) {
        double x0, y0, x1, y1;
        polig_limites((const array_t *)arr_GetPuntero(polis, i), &x0, &y0, &x1, &y1);
        const double w = x1 - x0, h = y1 - y0;
        if (!(std::isfinite(w) && std::isfinite(h) && w > 0.0 && h > 0.0)) sano = FALSO;
        sw += w;
        sh += h;
        mw = std::fmax(mw, w);
        mh = std::fmax(mh, h);
    }
    libera_poligonos(polis);
    if (!sano) return FALSO;
    double th = 0.0, tw = 0.0;
    if (dibujos_aporta_filas_a_la_tabla(d) && c.tablas != NULL) {
        for (uint32_t i = 0; i < dibujos_devuelve_num_poligs(d); i++) {
            const array_t *datos = dibujos_datos_tabla(d, i);
            for (uint32_t k = 0; datos != NULL && k < arr_GetNumElementos(datos); k++) {
                const datotabl_t *e = (const datotabl_t *)arr_GetPuntero(datos, k);
                if (e == NULL || e->indice_tabla == 65535u) continue;
                const tabla2_t *t = tablarray_tabla(c.tablas, e->indice_tabla);
                if (t == NULL) continue;
                th += tabla2_altura(t, e, CIERTO);
                tw = std::fmax(tw, t->anchura);
            }
        }
    }
    const double cw = caj != NULL ? caj->ancho : 0.0, ch = caj != NULL ? caj->alto : 0.0;
    const double col = std::fmax(cw, tw), alto_col = ch + th;
    double W, H;
    if (sw * mh > mw * sh) {   // one above the other
        W = mw + col;
        H = std::fmax(sh, alto_col);
    } else {                   // side by side
        W = sw + col;
        H = std::fmax(mh, alto_col);
    }
    W = 1.1 * (W + c.falsos->margenIzq + c.falsos->margenDer);
    H = 1.1 * (H + c.falsos->margenSup + c.falsos->margenInf);
    if (!(std::isfinite(W) && std::isfinite(H)) || 10.0 * W > 2.0e9 || 10.0 * H > 2.0e9) return FALSO;
    formato_comp_t *f = formato_crea(planarray_nombre_formato_falso(W, H).c_str(), (int32_t)(10.0 * W),
                                     (int32_t)(10.0 * H));
    if (f == NULL) return FALSO;
    const uint32_t k = formarray_anyade_formato(c.falsos, f);
    const uint32_t ultimo = (uint32_t)a->planos.size() - 1;
    cplano_t *p = a->planos[ultimo];
    const int32_t valor = -(int32_t)k - 1;
    *rehecha = avisa_rejilla(a, ultimo, valor, c);
    if (!cplano_cambia_formato(p, valor, caj, c.formatos, c.falsos, c.contador, c.directorio)) return FALSO;
    if (*rehecha) planarray_rehace_rejilla(a, c.formatos, c.falsos);
    if (!cplano_mete_dibujo(p, d, c.contornos, c.tablas, c.formatos, c.falsos, c.contador, c.directorio))
        return FALSO;
    d->plano = ultimo;
    return CIERTO;
}

// ---------------------------------------------------------------- placing

// A new sheet at the start size, then larger sizes until the drawing fits,
// then a false size; CIERTO with *indice when placed.
static BOOL en_hoja_nueva(planarray_t *a, const caj_t *caj, dibujos_t *d, const planarray_llenado_t &c,
                          uint32_t *indice)
{
    int32_t s = c.formatos != NULL ? (int32_t)c.formatos->numDefecto : 0;
    if (a->formato_minimo >= 0 && a->formato_minimo < s) s = a->formato_minimo;
    if (s >= (int32_t)formarray_num_formatos(c.formatos)) s = (int32_t)formarray_num_formatos(c.formatos) - 1;
    if (s < 0) s = 0;
    BOOL rehecha = FALSO;
    cplano_t *p = planarray_nuevo_plano(a, s, caj, c.formatos, c.falsos, c.contador, c.directorio, &rehecha);
    if (p == NULL) return FALSO;
    const uint32_t i = (uint32_t)a->planos.size() - 1;
    if (a->formato_minimo >= 0) {
        BOOL cambiado = FALSO;
        for (;;) {
            if (cplano_mete_dibujo(p, d, c.contornos, c.tablas, c.formatos, c.falsos, c.contador, c.directorio)) {
                if (cambiado && avisa_rejilla(a, i, p->formato_de_plano, c))
                    planarray_rehace_rejilla(a, c.formatos, c.falsos);
                p->marcado = 1;
                d->plano = i;
                *indice = i;
                return CIERTO;
            }
            if (p->formato_de_plano <= 0) break;
            if (!cplano_cambia_formato(p, p->formato_de_plano - 1, caj, c.formatos, c.falsos, c.contador,
                                       c.directorio))
                break;
            cambiado = CIERTO;
        }
        if (cambiado && avisa_rejilla(a, i, p->formato_de_plano, c)) planarray_rehace_rejilla(a, c.formatos, c.falsos);
    }
    BOOL r2 = FALSO;
    if (planarray_formato_falso(a, d, caj, c, &r2)) {
        *indice = i;
        return CIERTO;
    }
    return FALSO;
}

BOOL planarray_mete_dibujo(planarray_t *a, const caj_t *caj, dibujos_t *d, const planarray_llenado_t &c,
                           uint32_t *indice)
{
    uint32_t i = PLANARRAY_NINGUNO;
    for (size_t k = a->planos.size(); k-- > 0;) {
        cplano_t *p = a->planos[k];
        if (p->formato_de_plano < 0 || !p->marcado) continue;
        if (cplano_mete_dibujo(p, d, c.contornos, c.tablas, c.formatos, c.falsos, c.contador, c.directorio)) {
            d->plano = (uint32_t)k;
            if (indice != NULL) *indice = (uint32_t)k;
            return CIERTO;
        }
    }
    if (!en_hoja_nueva(a, caj, d, c, &i)) {
        // nothing holds it, not even a size made to measure: the sheet opened
        // for it goes again, empty
        if (!a->planos.empty() && cplano_esta_vacio(a->planos.back()))
            planarray_borra_plano(a, (uint32_t)a->planos.size() - 1, c.formatos, c.falsos);
        if (indice != NULL) *indice = PLANARRAY_NINGUNO;
        return FALSO;
    }
    if (indice != NULL) *indice = i;
    return CIERTO;
}

// The first plot file of a drawing, for the incident that names it.
static std::string primer_fichero(const dibujos_t *d)
{
    const char *k = dibujos_devuelve_num_poligs(d) > 0 ? dibujos_obtener_clave(d, 0) : NULL;
    return k != NULL ? k : "?";
}

// d, to be laid beside anterior (alone, or heading the group of the
// drawings laid beside it so far, agrupado): anterior is taken off its
// sheet, d joins its group and the group goes back on that sheet.  CIERTO
// when it fits there (d is then the group's); otherwise d leaves the group
// again (a group of one is dissolved) and anterior goes back alone.
static BOOL alinea(planarray_t *a, const familia_t *f, dibujos_t *anterior, dibujos_t *d, BOOL agrupado,
                   const planarray_llenado_t &c)
{
    const uint32_t s = anterior->plano;
    if (s >= a->planos.size()) return FALSO;
    cplano_t *p = a->planos[s];
    const uint32_t n = cplano_num_dibujos(p);
    // anterior is the sheet's last drawing, on a sheet open to the family
    // or of a size made to measure for it
    if (n == 0 || cplano_dibujo(p, n - 1) != anterior || (!p->marcado && p->formato_de_plano >= 0)) return FALSO;
    if (!agrupado && !dibujos_alinea(anterior, anterior, 0)) return FALSO;
    if (!dibujos_alinea(anterior, d, 1)) {
        if (!agrupado) dibujos_suelta_alineado(anterior, CIERTO);
        return FALSO;
    }
    if (cplano_quita_dibujo(p, n - 1, FALSO, c.tablas)) p->marcado = 1;
    cplano_quita_ultimo_estado(p, c.contador, c.directorio);
    if (cplano_mete_dibujo(p, anterior, c.contornos, c.tablas, c.formatos, c.falsos, c.contador, c.directorio)) {
        anterior->plano = s;
        return CIERTO;
    }
    dibujos_quita_ultimo_alineado(anterior);
    if (dibujos_obtener_num_dibujos_alineados(anterior) <= 1) dibujos_suelta_alineado(anterior, CIERTO);
    dibujos_muestra_todos(d);
    if (cplano_mete_dibujo(p, anterior, c.contornos, c.tablas, c.formatos, c.falsos, c.contador, c.directorio)) {
        anterior->plano = s;
        return FALSO;
    }
    // It came from there, so it fits there; should rounding say otherwise,
    // it goes where the filling puts any drawing.
    uint32_t i = PLANARRAY_NINGUNO;
    if (!planarray_mete_dibujo(a, f->caj, anterior, c, &i))
        anota(c, "El dibujo " + primer_fichero(anterior) + " no vuelve a su hoja; no se compone");
    return FALSO;
}

void planarray_reparte_familia(planarray_t *a, familia_t *f, const planarray_llenado_t &c)
{
    dibujos_t *anterior = NULL;   // the drawing placed before, alone or heading its group
    BOOL agrupado = FALSO;
    // "Distributing drawing n of total :", its words from the catalog
    char *repartiendo = c.progreso != NULL ? msg_copia_texto_entorno(202, 0) : NULL;
    char *de = c.progreso != NULL ? msg_copia_texto_entorno(197, 0) : NULL;
    for (size_t n = 0; n < f->dibujos.size(); n++) {
        dibujos_t *&d = f->dibujos[n];
        if (d == NULL) continue;
        if (c.repartidos != NULL) (*c.repartidos)++;
        if (c.progreso != NULL)
            prg_mensaje_temporal(c.progreso, "%s %u %s %u :", repartiendo != NULL ? repartiendo : "",
                                 (unsigned)(c.repartidos != NULL ? *c.repartidos : 0), de != NULL ? de : "",
                                 (unsigned)c.total);
        if (anterior != NULL && d->alinear_con_anterior && alinea(a, f, anterior, d, agrupado, c)) {
            agrupado = CIERTO;
            d = NULL;   // its group's now, freed with it
            continue;
        }
        uint32_t i = PLANARRAY_NINGUNO;
        if (planarray_mete_dibujo(a, f->caj, d, c, &i)) {
            anterior = d;
            d = NULL;   // the sheet's now
        } else {
            anota(c, "El dibujo " + primer_fichero(d) + " no cabe en ninguna hoja; no se compone");
            anterior = NULL;
        }
        agrupado = FALSO;
    }
    if (repartiendo != NULL) msg_libera_copia(repartiendo);
    if (de != NULL) msg_libera_copia(de);
    // what stayed in the family (drawings left out) is the family's to free
}

void planarray_deshace_grupos(planarray_t *a, const planarray_llenado_t &c)
{
    for (cplano_t *p : a->planos)
        if (cplano_num_expandidos(p, NULL))
            cplano_deshace_grupos(p, c.contornos, c.tablas, c.formatos, c.falsos, c.contador, c.directorio, c.aviso);
}

BOOL planarray_reparte_familias(planarray_t *a, std::vector<familia_t *> &familias, const planarray_llenado_t &c)
{
    const size_t n = familias.size();
    std::vector<BOOL> visitada(n, FALSO);
    for (size_t i = 0; i < n; i++) {
        if (visitada[i]) continue;
        for (size_t j = i; j < n; j++) {
            if (cancelado(c)) return CIERTO;
            if (visitada[j]) continue;   // a matrix that is not transitive places nothing twice
            if (j != i && !planarray_familias_van_juntas(a, (uint32_t)i, (uint32_t)j)) continue;
            visitada[j] = CIERTO;
            for (uint32_t k = 0; k < a->planos.size(); k++)
                a->planos[k]->marcado = planarray_plano_admite_familia(a, k, (uint32_t)j) ? 1 : 0;
            if (familias[j] != NULL) planarray_reparte_familia(a, familias[j], c);
            for (cplano_t *p : a->planos) p->marcado = 0;
        }
    }
    return FALSO;
}

// ---------------------------------------------------------------- shrinking

static double area_dibujos(const cplano_t *p, const planarray_llenado_t &c)
{
    array_t *polis = arr_Crear(0, elem_PUNTERO, 0);
    double area = 0.0;
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++)
        dibujos_obtener_poligonos_visibles(cplano_dibujo(p, j), polis, NULL, c.contornos);
    for (uint32_t i = 0; i < arr_GetNumElementos(polis); i++) {
        array_t *q = (array_t *)arr_GetPuntero(polis, i);
        area += std::fabs(polig_calcula_area(q));
    }
    libera_poligonos(polis);
    return area;
}

static double area_util(const formarray_t *formatos, uint32_t n, const caj_t *caj)
{
    array_t *u = arr_Crear(0, elem_PUNTO2D, 0);
    const double area = formarray_poligono_util(formatos, n, caj, u) ? std::fabs(polig_calcula_area(u)) : 0.0;
    arr_Destruir(u);
    return area;
}

BOOL planarray_copia_plano_en(const cplano_t *p, int32_t formato, const planarray_llenado_t &c, cplano_t **nuevo)
{
    *nuevo = cplano_crea(formato, p->num_plano, p->cajetin, c.formatos, c.falsos, c.contador, c.directorio);
    if (*nuevo == NULL) return FALSO;
    for (uint32_t j = 0; j < cplano_num_dibujos(p); j++) {
        // a group's head copied with a group of its own: the trial never
        // moves the sheet's own drawings
        dibujos_t *copia = cplano_duplica_con_grupo(cplano_dibujo(p, j));
        if (copia == NULL || !cplano_mete_dibujo(*nuevo, copia, c.contornos, c.tablas, c.formatos, c.falsos,
                                                 c.contador, c.directorio)) {
            if (copia != NULL) {
                cplano_libera_grupo(copia);
                dibujos_destruye(&copia);
            }
            cplano_libera_grupos(*nuevo);
            cplano_borra_historico(*nuevo);
            cplano_destruye(nuevo);
            return FALSO;
        }
        copia->plano = (uint32_t)(p->num_plano >= 0 ? p->num_plano : 0);
    }
    return CIERTO;
}

int32_t planarray_reduce_formato(planarray_t *a, uint32_t i, BOOL modo_falsos, const planarray_llenado_t &c,
                                 BOOL *rehecha)
{
    if (rehecha != NULL) *rehecha = FALSO;
    cplano_t *p = a->planos[i];
    const int32_t f = p->formato_de_plano, m = a->formato_minimo;
    if (!modo_falsos && m == 0) return f;
    int32_t n = m;
    if (modo_falsos && f < 0 && m == -1) n = 0;
    const BOOL con_dibujos = cplano_num_dibujos(p) > 0;
    if (con_dibujos && ((!modo_falsos && f >= 0) || (modo_falsos && f < 0))) {
        const double area = area_dibujos(p, c);
        for (; n >= 0 && (f < 0 || n > f); n--) {
            if (area > area_util(c.formatos, (uint32_t)n, p->cajetin)) continue;
            cplano_t *nuevo = NULL;
            if (!planarray_copia_plano_en(p, n, c, &nuevo)) continue;
            const BOOL r = avisa_rejilla(a, i, n, c);
            nuevo->origen_x = p->origen_x;
            nuevo->origen_y = p->origen_y;
            cplano_libera_grupos(p);   // the new sheet holds copies of its own
            planarray_pon_plano(a, i, nuevo, CIERTO);
            if (rehecha != NULL) *rehecha = r;
            return n;
        }
    } else if (!con_dibujos && f >= 0 && m >= 0 && f < m) {
        cplano_t *nuevo = cplano_crea(m, p->num_plano, p->cajetin, c.formatos, c.falsos, c.contador, c.directorio);
        if (nuevo != NULL) {
            const BOOL r = avisa_rejilla(a, i, m, c);
            nuevo->origen_x = p->origen_x;
            nuevo->origen_y = p->origen_y;
            planarray_pon_plano(a, i, nuevo, CIERTO);
            if (rehecha != NULL) *rehecha = r;
            return m;
        }
    }
    return f;
}

void planarray_reduce_formatos(planarray_t *a, const planarray_llenado_t &c)
{
    if (a->formato_minimo <= 0) return;
    BOOL alguna = FALSO;
    for (uint32_t i = 0; i < a->planos.size(); i++) {
        BOOL r = FALSO;
        planarray_reduce_formato(a, i, FALSO, c, &r);
        if (r) alguna = CIERTO;
    }
    if (alguna) planarray_rehace_rejilla(a, c.formatos, c.falsos);
}

void planarray_ajusta_formatos_falsos(planarray_t *a, const planarray_llenado_t &c)
{
    BOOL alguna = FALSO;
    for (uint32_t i = 0; i < a->planos.size(); i++) {
        if (a->planos[i]->formato_de_plano >= 0) continue;
        BOOL r = FALSO;
        planarray_reduce_formato(a, i, CIERTO, c, &r);
        if (r) {
            alguna = CIERTO;
            cplano_reparte(a->planos[i], c.contornos, c.formatos, c.falsos, c.contador, c.directorio, c.aviso);
        }
    }
    if (alguna) planarray_rehace_rejilla(a, c.formatos, c.falsos);
}
