// planarray.cpp - the array of sheets of one distribution.
#include "planarray.h"

#include <cassert>
#include <cmath>

#include "velkmsg.h"

planarray_t *planarray_crea(void)
{
    planarray_t *a = new planarray_t;
    a->datos = famplano_crea();
    a->formato_minimo = -1;
    a->rejilla = rejilla_crea();
    a->base_numeracion = -1;
    return a;
}

void planarray_destruye(planarray_t **a)
{
    if (a == NULL || *a == NULL) return;
    for (cplano_t *&p : (*a)->planos) cplano_destruye(&p);
    famplano_destruye(&(*a)->datos);
    rejilla_destruye(&(*a)->rejilla);
    delete *a;
    *a = NULL;
}

uint32_t planarray_num_planos(const planarray_t *a) { return (uint32_t)a->planos.size(); }

BOOL planarray_formatos(const planarray_t *a, uint32_t indice, const superfam_perifericos_t &perifericos,
                        const std::vector<const formarray_t *> &falsos_todos, const formarray_t **formatos,
                        const formarray_t **falsos)
{
    *formatos = NULL;
    *falsos = NULL;
    if (a->datos->periferico >= perifericos.size() || perifericos[a->datos->periferico] == NULL) return FALSO;
    *formatos = perifericos[a->datos->periferico];
    *falsos = indice < falsos_todos.size() ? falsos_todos[indice] : NULL;
    return CIERTO;
}

void planarray_formato_minimo(planarray_t *a, const caj_t *caj, const formarray_t *formatos)
{
    a->formato_minimo = -1;
    const uint32_t n = formarray_num_formatos(formatos);
    for (uint32_t i = 0; i < n; i++) {
        const formato_comp_t *f = formarray_formato(formatos, i);
        const double w = formato_ancho(f) - formatos->margenIzq - formatos->margenDer;
        const double h = formato_alto(f) - formatos->margenSup - formatos->margenInf;
        if (w < caj->ancho || h < caj->alto) break;
        a->formato_minimo = (int32_t)i;
    }
}

static rejilla_hojas_t hojas(const planarray_t *a, const formarray_t *formatos, const formarray_t *falsos)
{
    rejilla_hojas_t h;
    for (const cplano_t *p : a->planos)
        h.push_back({cplano_ancho_formato(p, formatos, falsos), cplano_alto_formato(p, formatos, falsos)});
    return h;
}

void planarray_rehace_rejilla(planarray_t *a, const formarray_t *formatos, const formarray_t *falsos)
{
    rejilla_origenes_t origenes;
    if (!rejilla_calcula(a->rejilla, hojas(a, formatos, falsos), &origenes)) return;
    for (size_t i = 0; i < a->planos.size() && i < origenes.size(); i++) {
        a->planos[i]->origen_x = origenes[i].first;
        a->planos[i]->origen_y = origenes[i].second;
    }
}

// The sheet's drawings follow its place in the array.
static void numera(cplano_t *p, uint32_t i)
{
    p->num_plano = (int32_t)i;
    for (uint32_t k = 0; k < cplano_num_dibujos(p); k++) cplano_dibujo(p, k)->plano = i;
}

cplano_t *planarray_nuevo_plano(planarray_t *a, int32_t formato, const caj_t *caj, const formarray_t *formatos,
                                const formarray_t *falsos, uint32_t *contador, const char *directorio,
                                BOOL *rehecha)
{
    *rehecha = FALSO;
    const uint32_t n = planarray_num_planos(a);
    cplano_t *p = cplano_crea(formato, (int32_t)n, caj, formatos, falsos, contador, directorio);
    if (p == NULL) return NULL;
    const rejilla_hoja_t h = {cplano_ancho_formato(p, formatos, falsos), cplano_alto_formato(p, formatos, falsos)};
    if (!(h.ancho > 0.0 && h.alto > 0.0 && std::isfinite(h.ancho) && std::isfinite(h.alto))) {
        cplano_borra_historico(p);
        cplano_destruye(&p);
        return NULL;
    }
    a->planos.push_back(p);
    double x = 0.0, y = 0.0;
    if (n > 0 && rejilla_posicion_nueva(a->rejilla, n, h, &x, &y) == 0) {
        p->origen_x = x;
        p->origen_y = y;
    } else {
        planarray_rehace_rejilla(a, formatos, falsos);
        *rehecha = CIERTO;
    }
    return p;
}

void planarray_pon_plano(planarray_t *a, uint32_t i, cplano_t *plano, BOOL borrar_historico)
{
    assert(i < a->planos.size());
    if (a->planos[i] != plano) {
        if (borrar_historico) cplano_borra_historico(a->planos[i]);
        cplano_destruye(&a->planos[i]);
        a->planos[i] = plano;
    }
    numera(plano, i);
}

BOOL planarray_borra_plano(planarray_t *a, uint32_t i, const formarray_t *formatos, const formarray_t *falsos)
{
    if (i >= a->planos.size()) return FALSO;
    BOOL rehacer = CIERTO;
    if (a->planos.size() > 1) rehacer = rejilla_recalcular_al_quitar(a->rejilla, i, hojas(a, formatos, falsos));
    cplano_borra_historico(a->planos[i]);
    cplano_destruye(&a->planos[i]);
    a->planos.erase(a->planos.begin() + i);
    for (uint32_t k = i; k < a->planos.size(); k++) numera(a->planos[k], k);
    if (a->planos.empty()) {
        rejilla_origenes_t nada;
        rejilla_calcula(a->rejilla, {}, &nada);   // the grid of no sheets is empty
    } else if (rehacer) {
        planarray_rehace_rejilla(a, formatos, falsos);
    }
    return rehacer;
}

void planarray_borra_vacios(planarray_t *a, BOOL *cambiado, const formarray_t *formatos, const formarray_t *falsos)
{
    BOOL alguno = FALSO;
    for (size_t k = a->planos.size(); k-- > 0;)
        if (cplano_esta_vacio(a->planos[k]) && planarray_borra_plano(a, (uint32_t)k, formatos, falsos)) alguno = CIERTO;
    if (alguno && !a->planos.empty()) planarray_rehace_rejilla(a, formatos, falsos);
    if (cambiado != NULL) *cambiado = alguno;
}

BOOL planarray_receptor_borra_vacios(planarray_t *a, const formarray_t *formatos, const formarray_t *falsos)
{
    if (a == NULL) return FALSO;
    BOOL cambiado = FALSO;
    planarray_borra_vacios(a, &cambiado, formatos, falsos);
    return cambiado;
}

BOOL planarray_plano_en_punto(const planarray_t *a, double x, double y, uint32_t *indice, BOOL admite_falsos,
                              const formarray_t *formatos, const formarray_t *falsos)
{
    *indice = PLANARRAY_NINGUNO;
    const uint16_t k = rejilla_plano_en(a->rejilla, x, y);
    if (k == REJILLA_FUERA || k >= a->planos.size()) return FALSO;
    const cplano_t *p = a->planos[k];
    if (p->formato_de_plano < 0 && !admite_falsos) return FALSO;
    const double w = cplano_ancho_formato(p, formatos, falsos), h = cplano_alto_formato(p, formatos, falsos);
    if (x < p->origen_x || x > p->origen_x + w || y < p->origen_y || y > p->origen_y + h) return FALSO;
    *indice = k;
    return CIERTO;
}

BOOL planarray_familias_van_juntas(const planarray_t *a, uint32_t f1, uint32_t f2)
{
    if (f1 == f2) return CIERTO;
    const matrsime_t *m = a->datos->dep;
    if (m == NULL || f1 >= m->dimension || f2 >= m->dimension) return FALSO;
    return matrsime_valor(m, (uint16_t)f1, (uint16_t)f2) == 1;
}

BOOL planarray_plano_admite_familia(const planarray_t *a, uint32_t i, uint32_t familia)
{
    assert(i < a->planos.size());
    const cplano_t *p = a->planos[i];
    for (uint32_t k = 0; k < cplano_num_dibujos(p); k++)
        if (!planarray_familias_van_juntas(a, cplano_dibujo(p, k)->familia, familia)) return FALSO;
    return CIERTO;
}

BOOL planarray_plano_tiene_familia(const planarray_t *a, uint32_t i, uint32_t familia)
{
    assert(i < a->planos.size());
    const cplano_t *p = a->planos[i];
    if (cplano_num_dibujos(p) == 0) return CIERTO;
    for (uint32_t k = 0; k < cplano_num_dibujos(p); k++)
        if (planarray_familias_van_juntas(a, cplano_dibujo(p, k)->familia, familia)) return CIERTO;
    return FALSO;
}

uint32_t planarray_num_marcados(const planarray_t *a)
{
    uint32_t n = 0;
    for (const cplano_t *p : a->planos)
        if (p->marcado) n++;
    return n;
}

BOOL planarray_graba(planarray_t *a, FILE *f, const formarray_t *formatos, const formarray_t *falsos)
{
    if (a->formato_minimo < INT16_MIN || a->formato_minimo > INT16_MAX) return FALSO;
    planarray_borra_vacios(a, NULL, formatos, falsos);
    famplano_graba(a->datos, f);
    ctxt_graba_ulong(f, planarray_num_planos(a));
    ctxt_fin_linea(f);
    rejilla_graba(a->rejilla, f);
    ctxt_graba_short(f, (int16_t)a->formato_minimo);
    ctxt_fin_linea(f);
    for (const cplano_t *p : a->planos)
        if (!cplano_graba(p, f)) return FALSO;
    return CIERTO;
}

BOOL planarray_lee(planarray_t *a, ctxt_t *t, uint32_t indice, uint16_t version,
                   const superfam_perifericos_t &perifericos, const std::vector<const formarray_t *> &falsos_todos,
                   const tablarray_t *tablas, const formarray_t **formatos, const formarray_t **falsos,
                   BOOL *usa_falso)
{
    *usa_falso = FALSO;
    famplano_t *datos = famplano_crea();
    if (!famplano_lee(datos, t)) {
        famplano_destruye(&datos);
        return FALSO;
    }
    planarray_t prueba;
    prueba.datos = datos;
    prueba.rejilla = NULL;
    if (!planarray_formatos(&prueba, indice, perifericos, falsos_todos, formatos, falsos)) {
        const std::string motivo = "el periférico " + std::to_string(datos->periferico) +
                                   " no está en la lista de periféricos de la instalación";
        famplano_destruye(&datos);
        return ctxt_falla(t, motivo.c_str());
    }
    uint32_t n = 0;
    int16_t minimo = 0;
    rejilla_t *r = rejilla_crea();
    std::vector<cplano_t *> planos;
    BOOL ok = ctxt_lee_ulong(t, &n) && ctxt_quedan_lineas(t, 3 + 2 * (uint64_t)n) && rejilla_lee(r, t) &&
              ctxt_lee_short(t, &minimo);
    if (ok && (minimo < -1 || (minimo >= 0 && (uint32_t)minimo >= formarray_num_formatos(*formatos))))
        ok = ctxt_falla(t, "tamaño mínimo fuera de la lista de tamaños");
    if (ok && (uint64_t)rejilla_num_filas(r) * rejilla_num_columnas(r) < n)
        ok = ctxt_falla(t, "más hojas que sitios en la rejilla");
    for (uint32_t i = 0; ok && i < n; i++) {
        cplano_t *p = cplano_crea_vacio();
        p->num_plano = (int32_t)i;
        BOOL falso = FALSO;
        ok = cplano_lee(p, t, version, tablas, *formatos, *falsos, &falso);
        if (ok) {
            planos.push_back(p);
            if (falso) *usa_falso = CIERTO;
        } else {
            cplano_destruye(&p);
        }
    }
    if (!ok) {
        for (cplano_t *&p : planos) cplano_destruye(&p);
        rejilla_destruye(&r);
        famplano_destruye(&datos);
        *usa_falso = FALSO;
        return FALSO;
    }
    for (cplano_t *&p : a->planos) cplano_destruye(&p);
    a->planos = planos;
    for (uint32_t i = 0; i < n; i++) numera(a->planos[i], i);
    famplano_destruye(&a->datos);
    a->datos = datos;
    rejilla_destruye(&a->rejilla);
    a->rejilla = r;
    a->formato_minimo = minimo;
    return CIERTO;
}

// ---------------------------------------------------------------- spreading

uint32_t planarray_reparte(planarray_t *a, idx_fichero_t *contornos, progreso_t *progreso, const BOOL *cancelado,
                           const formarray_t *formatos, const formarray_t *falsos, uint32_t *contador,
                           const char *directorio, std::string *aviso)
{
    assert(a != NULL && contornos != NULL);
    uint32_t repartidos = 0;
    const uint32_t n = planarray_num_planos(a);
    // "Spreading sheet i of n", its words from the catalog
    char *hoja = progreso != NULL ? msg_copia_texto_entorno(204, 0) : NULL;
    char *de = progreso != NULL ? msg_copia_texto_entorno(197, 0) : NULL;
    for (uint32_t i = 0; i < n; i++) {
        if (cancelado != NULL && *cancelado) break;
        if (progreso != NULL)
            prg_mensaje_temporal(progreso, "%s %u %s %u", hoja != NULL ? hoja : "", (unsigned)(i + 1),
                                 de != NULL ? de : "", (unsigned)n);
        if (cplano_reparte(a->planos[i], contornos, formatos, falsos, contador, directorio, aviso) > 0) repartidos++;
    }
    if (hoja != NULL) msg_libera_copia(hoja);
    if (de != NULL) msg_libera_copia(de);
    return repartidos;
}

uint32_t planarray_reparte_lista(planarray_t *a, idx_fichero_t *contornos, const array_t *indices,
                                 const formarray_t *formatos, const formarray_t *falsos, uint32_t *contador,
                                 const char *directorio, std::string *aviso)
{
    assert(a != NULL && contornos != NULL);
    uint32_t repartidos = 0;
    for (uint32_t k = 0; indices != NULL && k < arr_GetNumElementos(indices); k++) {
        const uint32_t i = arr_GetULong(indices, k);
        if (i >= planarray_num_planos(a)) {
            if (aviso != NULL) {
                if (!aviso->empty()) *aviso += "\n";
                *aviso += "La hoja " + std::to_string(i) + " no existe; no se reparte";
            }
            continue;
        }
        if (cplano_reparte(a->planos[i], contornos, formatos, falsos, contador, directorio, aviso) > 0) repartidos++;
    }
    return repartidos;
}

void planarray_dibuja(const planarray_t *a, vplan_salida_t *salida, idx_fichero_t *contornos, BOOL marco,
                      BOOL limites, const tablarray_t *tablas, const texto_var_t *textos, const formarray_t *formatos,
                      const formarray_t *falsos)
{
    if (a == NULL || salida == NULL || contornos == NULL) return;
    const int16_t base = (int16_t)(a->base_numeracion > 0 ? a->base_numeracion : 0);
    for (const cplano_t *p : a->planos)
        if (p != NULL) cplano_dibuja(p, salida, contornos, marco, limites, textos, base, tablas, formatos, falsos);
}
