// gma.cpp - the STS copies of the automatic wall generation (see gma.h).
#include "gma.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "obra.h"
#include "obrapath.h"
#include "opciones.h"
#include "entraba.h"
#include "veassert.h"
#include "velkdir.h"
#include "velkfile.h"
#include "velkstr.h"

#define MODULO_FUENTE "gma"

namespace {

std::string toma(char *s)
{
    std::string r = s != NULL ? s : "";
    cad_libera(s);
    return r;
}

std::string fichero_grupo(const char *obra, unsigned g, const char *ext)
{
    char nombre[16];
    snprintf(nombre, sizeof nombre, "GR%03u%s", g, ext);
    return toma(opath_ruta_fichero(obra, "DAT", nombre, FALSO));
}

std::string copia_obra(const char *obra) { return toma(opath_fichero_obra_tmp(obra, GMA_EXTENSION)); }

}  // namespace

BOOL gma_guarda_sts(obra_t *obra)
{
    const char *nombre = obra != NULL ? obra->nombre : NULL;
    if (nombre == NULL || !vdir_existe_fichero(nombre)) {
        aviso_interno("No existe el fichero de la obra %s", FALSO, nombre != NULL ? nombre : "");
        return FALSO;
    }
    std::vector<std::pair<std::string, std::string>> copias = {{nombre, copia_obra(nombre)}};
    for (unsigned g = 0; g <= obra->numGrupos; g++) {
        std::string pln = fichero_grupo(nombre, g, ".PLN");
        if (pln.empty() || !vdir_existe_fichero(pln.c_str())) {
            aviso_interno("No se generan muros: falta el fichero del grupo %s", FALSO, pln.c_str());
            return FALSO;
        }
        copias.emplace_back(pln, fichero_grupo(nombre, g, GMA_EXTENSION));
    }
    std::string muros = toma(opath_fichero_dat(nombre, "MUROS.DAT"));
    if (!muros.empty() && vdir_existe_fichero(muros.c_str()))
        copias.emplace_back(muros, toma(opath_fichero_dat(nombre, "MUROS.STS")));
    vdir_crea_directorios_de_fichero(copias[0].second.c_str());
    for (const auto &c : copias)
        if (c.second.empty() || !fich_copia_sustituyendo(c.first.c_str(), c.second.c_str())) {
            aviso_interno("No se ha podido copiar %s", FALSO, c.first.c_str());
            return FALSO;
        }
    return CIERTO;
}

void gma_recupera_sts(const char *nombre_obra)
{
    if (nombre_obra == NULL || !vdir_existe_fichero(nombre_obra)) {
        aviso_interno("No existe el fichero de la obra %s", FALSO, nombre_obra != NULL ? nombre_obra : "");
        return;
    }
    const std::string sts = copia_obra(nombre_obra);
    if (sts.empty() || !vdir_existe_fichero(sts.c_str())) {
        aviso_interno("No hay fichero con extension STS para recuperar", FALSO);
        return;
    }
    // copy -> file, every one checked before anything is overwritten
    std::vector<std::pair<std::string, std::string>> restaurar = {{sts, nombre_obra}};
    for (unsigned g = 0;; g++) {
        std::string pln = fichero_grupo(nombre_obra, g, ".PLN");
        std::string copia = fichero_grupo(nombre_obra, g, GMA_EXTENSION);
        const BOOL hayCopia = !copia.empty() && vdir_existe_fichero(copia.c_str());
        if (g < 2 && (pln.empty() || !vdir_existe_fichero(pln.c_str()))) {
            aviso_interno("No se recupera la obra: falta el fichero del grupo %s", FALSO, pln.c_str());
            return;
        }
        if (!hayCopia) break;
        restaurar.emplace_back(copia, pln);
    }
    for (const auto &r : restaurar) {
        if (!fich_copia_sustituyendo(r.first.c_str(), r.second.c_str())) {
            aviso_interno("No se ha podido recuperar %s", FALSO, r.second.c_str());
            return;
        }
        vdir_borra_fichero(r.first.c_str());
    }
    std::string muros = toma(opath_fichero_dat(nombre_obra, "MUROS.DAT"));
    if (!muros.empty() && vdir_existe_fichero(muros.c_str())) vdir_borra_fichero(muros.c_str());
}

/* ---------------------------------------------------------------- the generation */

#include <cmath>

#include "apoyo.h"
#include "bigpilar.h"
#include "cargas.h"
#include "chkobra.h"
#include "confgce.h"
#include "contviga.h"
#include "borraba.h"
#include "divvigas.h"
#include "dlgplant.h"
#include "dlginfo.h"
#include "entrviga.h"
#include "fmuros.h"
#include "fobra.h"
#include "glpilar.h"
#include "obragrup.h"
#include "listas.h"
#include "mpa.h"
#include "murobra.h"
#include "mv.h"
#include "ope.h"
#include "panyo.h"
#include "planta.h"
#include "plantesp.h"
#include "procgr.h"
#include "punto.h"
#include "recintos.h"
#include "selo.h"
#include "trozovig.h"
#include "undoredo.h"
#include "velkspy.h"
#include "vigageo.h"
#include "vigopc.h"
#include "viga.h"
#include "vigincl.h"
#include "vkc.h"

namespace {

const double TOL_PUNTO = 0.00005;

BOOL s_interiores = FALSO;
BOOL s_masDeUnaPlanta = FALSO;

enum clase_viga_t { CANDIDATA, SIEMPRE_VIGA, NO_ADMITIDA };

clase_viga_t clase_viga(int tipo)
{
    switch (tipo) {
    case 0: case 1: case 4: case 5: case 7: case 8: case 26: case 27: case 29: case 30: case 34: return CANDIDATA;
    case 6: return SIEMPRE_VIGA;
    default: return NO_ADMITIDA;
    }
}

BOOL hay_viga_de_tipo(const planta_uni_t *pl, int tipo)
{
    const lista_t *l = pl_vigas(pl);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l))
        if (vi_tipo((const viga_t *)l_dato(n)) == tipo) return CIERTO;
    return FALSO;
}

BOOL hay_reticular(const planta_uni_t *pl)
{
    const lista_t *l = pl_panyos(pl);
    for (nodo_lista_t *n = l != NULL ? l_primero(l) : NULL; n != NULL; n = l_siguiente(n, l))
        if (pa_tipo_panyo((const panyo_t *)l_dato(n)) == PANYO_RETICULAR) return CIERTO;
    return FALSO;
}

// Distance from p to the line a-b (a and b apart).
double dist_recta(const punto_t *p, const punto_t *a, const punto_t *b)
{
    const double dx = b->x - a->x, dy = b->y - a->y, l = std::hypot(dx, dy);
    if (l < TOL_PUNTO) return std::hypot(p->x - a->x, p->y - a->y);
    return std::fabs((p->x - a->x) * dy - (p->y - a->y) * dx) / l;
}

// Both ends of each beam lie on the line of the other.
BOOL colineales(const viga_t *a, const viga_t *b)
{
    const punto_t *ao = vi_punto_origen(a), *ae = vi_punto_extremo(a);
    const punto_t *bo = vi_punto_origen(b), *be = vi_punto_extremo(b);
    return dist_recta(bo, ao, ae) <= TOL_PUNTO && dist_recta(be, ao, ae) <= TOL_PUNTO &&
           dist_recta(ao, bo, be) <= TOL_PUNTO && dist_recta(ae, bo, be) <= TOL_PUNTO;
}

// A beam some piece of which has no panel on one side.
BOOL es_viga_de_borde(const viga_t *vi)
{
    if (s_interiores) return CIERTO;
    for (uint16_t i = 0; i < vi_num_trozos_viga(vi); i++) {
        panyo_t *a = NULL, *b = NULL;
        if (trv_panyos(&a, &b, vi_trozo_viga(i, vi)) < 2) return CIERTO;
    }
    return FALSO;
}

}  // namespace

// Where the beam axis leaves the support ap toward otroPunto; a new point.
punto_t *gma_punto_cara_apoyo(apoyo_t *ap, const punto_t *otroPunto, viga_t *vi, obra_t *obra)
{
    punto_t *p = ap_punto(ap);
    switch (ap_tipo(ap)) {
    case APO_PILAR: {
        punto_t *q = cv_corte_pilar_cercano(otroPunto, p, (const bigpilar_t *)ap_elemento(ap));
        return q != NULL ? q : p_copia(p);
    }
    case APO_VIGA:
    case APO_VIGA_D1:
    case APO_VIGA_D2: {
        BOOL hay = FALSO, pasante = FALSO;
        viga_t *principal = ap_viga_principal(ap, CIERTO, 255, &hay, &pasante);
        if (principal != NULL && principal != vi && pasante) {
            punto_t *q = cv_corte_con_cara_viga(p, otroPunto, principal, CIERTO, obra);
            if (q != NULL) return q;
        }
        return p_copia(p);
    }
    case APO_NADA: return p_copia(p);
    default: ERROR_INTERNO(); return p_copia(p);
    }
}

double gma_longitud_libre(viga_t *vi, obra_t *obra)
{
    punto_t *o = gma_punto_cara_apoyo(vi_apoyo_origen(vi), vi_punto_extremo(vi), vi, obra);
    punto_t *e = gma_punto_cara_apoyo(vi_apoyo_extremo(vi), vi_punto_origen(vi), vi, obra);
    const double l = std::hypot(e->x - o->x, e->y - o->y);
    p_libera(o);
    p_libera(e);
    return l;
}

// A column support: its column line, when it starts on the foundation below
// group 2, becomes carried ('A').
void gma_pilar_apeado(apoyo_t *ap)
{
    if (ap == NULL || ap_tipo(ap) != APO_PILAR) return;
    const bigpilar_t *bp = (const bigpilar_t *)ap_elemento(ap);
    ASERTO(!bp_es_de_pantalla(bp));
    if (bp_es_de_pantalla(bp)) return;
    pilar_t *c = gl_pilar(bp_glpilar(bp));
    if (c != NULL && c->cimentacion_o_apeo == 'C' && c->gpi < 2) c->cimentacion_o_apeo = 'A';
}

// The end p (of the beam p-otro) at the column of support ap.
static void extremo_en_pilar(punto_t *p, const punto_t *otro, apoyo_t *ap, const lista_t *vigas)
{
    const bigpilar_t *bp = (const bigpilar_t *)ap_elemento(ap);
    if (vigas != NULL && gl_grupo_inicial(bp_glpilar(bp)) == 1) {
        lista_t *enPilar = ap_vigas_del_apoyo(ap, vigas);
        if (enPilar != NULL && l_longitud(enPilar) >= 2) {
            viga_t *a = (viga_t *)l_dato(l_primero(enPilar));
            viga_t *b = (viga_t *)l_dato(l_siguiente(l_primero(enPilar), enPilar));
            if (colineales(a, b)) {
                *p = *ap_punto(ap);
            } else {
                punto_t *x = p_corte(vi_punto_origen(a), vi_punto_extremo(a), 1, vi_punto_origen(b),
                                     vi_punto_extremo(b), 1);
                if (x != NULL) {
                    // a corner the two axes make, unless it lies beyond half either beam
                    BOOL lejos = FALSO;
                    for (viga_t *v : {a, b}) {
                        const double l = std::hypot(vi_punto_extremo(v)->x - vi_punto_origen(v)->x,
                                                    vi_punto_extremo(v)->y - vi_punto_origen(v)->y);
                        if (std::hypot(x->x - ap_punto(ap)->x, x->y - ap_punto(ap)->y) > l / 2.0) lejos = CIERTO;
                    }
                    if (!lejos) {
                        *p = *x;
                        p_libera(x);
                        l_destruir(enPilar);
                        return;
                    }
                    p_libera(x);
                }
            }
        }
        if (enPilar != NULL) l_destruir(enPilar);
    }
    if (bp_contiene_punto(p, bp)) return;
    lista_t *cortes = bp_contorno(p, otro, 1, bp);
    const int32_t n = cortes != NULL ? l_longitud(cortes) : 0;
    if (n >= 2) {
        const punto_t *a = (const punto_t *)l_cabeza(cortes), *b = (const punto_t *)l_cola(cortes);
        *p = punto_t{(a->x + b->x) / 2.0, (a->y + b->y) / 2.0};
    } else if (n == 1) {
        *p = *(const punto_t *)l_cabeza(cortes);
    }
    if (cortes != NULL) l_destruir_con_datos([](void *q) { p_libera((punto_t *)q); }, cortes);
}

// The wall's (or re-entered beam's) end points: the beam's ends, adjusted
// at the columns; vigas NULL leaves the corner rule out.
void gma_puntos_muro(viga_t *vi, const lista_t *vigas, punto_t *org, punto_t *ext)
{
    *org = *vi_punto_origen(vi);
    *ext = *vi_punto_extremo(vi);
    const punto_t o0 = *org, e0 = *ext;
    if (ap_tipo(vi_apoyo_origen(vi)) == APO_PILAR) extremo_en_pilar(org, &e0, vi_apoyo_origen(vi), vigas);
    if (ap_tipo(vi_apoyo_extremo(vi)) == APO_PILAR) extremo_en_pilar(ext, &o0, vi_apoyo_extremo(vi), vigas);
}

namespace {

// The beam entered again in group 1 with its own section.
void copia_viga(viga_t *vi, planta_uni_t **planta)
{
    punto_t o{}, e{};
    gma_puntos_muro(vi, NULL, &o, &e);
    datosSeccionViga *actual = confgce_datos_viga_actual();
    vsec_libera_datos(actual);
    vsec_copia_con_sentido(FALSO, FALSO, vi_seccion(vi), actual);
    planta_uni_t *pl = ope_cambia_grupo(1, *planta, FALSO, 0);
    if (pl != NULL) *planta = pl;
    BOOL pedir = FALSO;
    if (!ev_entra_viga_entre_puntos(&o, &e, 0, 0, FALSO, 0, 0, 6, &pedir, planta))
        aviso_interno("No se ha podido introducir la vigas entre los puntos (%.2f, %.2f) y (%.2f, %.2f) en el "
                      "grupo %d",
                      FALSO, o.x, o.y, e.x, e.y, 1);
}

// The far end (the one not at the common support) of each beam.
punto_t extremo_lejano(const punto_t &o, const punto_t &e, BOOL comunEsOrigen) { return comunEsOrigen ? e : o; }

// One beam of the old group-1 floor (with the next one when both make one
// wall) as a wall or again as a beam; the last beam taken.  *muroFallado
// tells a wall that did not go in, *generado one that did; avisar gives the
// warning of a failed wall.
nodo_lista_t *muro_de_viga(nodo_lista_t *n, const lista_t *vigas, planta_uni_t **planta, obra_t *obra,
                           mur_referencias_t *referencias, BOOL avisar, BOOL *generado, BOOL *muroFallado)
{
    *muroFallado = FALSO;
    viga_t *vi = (viga_t *)l_dato(n);
    const int tipo = vi_tipo(vi);
    const clase_viga_t clase = clase_viga(tipo);
    if (clase == NO_ADMITIDA) {
        ERROR_INTERNO();
        return n;
    }
    const double ancho = vi_ancho(vi);
    if (clase == SIEMPRE_VIGA || s_masDeUnaPlanta || !es_viga_de_borde(vi) ||
        gma_longitud_libre(vi, obra) - 0.05 < ancho) {
        copia_viga(vi, planta);
        return n;
    }
    double espesor = ancho;
    if ((tipo == 1 || tipo == VCELOSIA || tipo == VPRETENSADA) &&
        (vi_ala_izquierda(vi) > 0.0 || vi_ala_derecha(vi) > 0.0))
        espesor -= vi_ala_izquierda(vi) + vi_ala_derecha(vi);
    muro_t *muro = mur_crea_defecto_con_referencias(0, 1, obra, referencias);
    mur_asigna_tipo(obra, muro, MURO_HA_SOTANO);
    mur_asigna_tipo_cimentacion(MURO_VIGA_CIMENTACION, muro);
    if (mur_con_alguna_cimentacion(muro)) {
        double vI, vD, canto, tension, balasto;
        mur_datos_cimentacion(muro, &vI, &vD, &canto, &tension, &balasto);
        mur_asigna_valores_cimentacion(0.0, 0.0, canto, tension, balasto, muro);
    }
    mur_asigna_datos_planta_sin_comprobar(muro, 0, espesor / 2.0, espesor / 2.0, 7, 0.0, CIERTO);
    punto_t o{}, e{};
    gma_puntos_muro(vi, vigas, &o, &e);
    gma_pilar_apeado(vi_apoyo_origen(vi));
    gma_pilar_apeado(vi_apoyo_extremo(vi));
    nodo_lista_t *sig = l_siguiente(n, vigas);
    if (sig != NULL) {
        viga_t *vs = (viga_t *)l_dato(sig);
        BOOL comunOrg = FALSO, comunOrgS = FALSO;
        if (vi_apoyo_comun(vi, vs, &comunOrg, &comunOrgS) != NULL &&
            vi_secciones_iguales(vi_seccion(vi), vi_seccion(vs)) && colineales(vi, vs)) {
            punto_t os{}, es{};
            gma_puntos_muro(vs, vigas, &os, &es);
            const punto_t a = extremo_lejano(o, e, comunOrg), b = extremo_lejano(os, es, comunOrgS);
            o = a;
            e = b;
            gma_pilar_apeado(vi_apoyo_origen(vs));
            gma_pilar_apeado(vi_apoyo_extremo(vs));
            n = sig;
        }
    }
    BOOL pedir = FALSO;
    if (ev_entra_muro_en_grupos(&o, &e, muro, planta, CIERTO, 1, &pedir)) {
        *generado = CIERTO;
    } else {
        *muroFallado = CIERTO;
        if (avisar)
            aviso_interno("No se ha podido generar el muro entre los puntos (%.2f, %.2f) y (%.2f, %.2f)", FALSO,
                          o.x, o.y, e.x, e.y);
    }
    mur_libera(muro, obra);
    return n;
}

// What the beams and walls entered since it change, held to put them back
// when a wall fails: the floors of groups 0 and 1, the job's walls, the
// support-reference base, the current group; the first beam after it.
struct punto_control_t {
    proc_grupos_t *grupos = NULL;
    array_t *muros = NULL;
    char refBase[sizeof vdefRefBase] = {};
    nodo_lista_t *desde = NULL;
};

void toma_punto_control(punto_control_t *k, planta_uni_t *planta, obra_t *obra, nodo_lista_t *desde)
{
    k->grupos = procgr_crea_de_rango(planta, 0, 1);
    k->muros = mur_copia_muros(obra_muros(obra), obra);
    memcpy(k->refBase, vdefRefBase, sizeof vdefRefBase);
    k->desde = desde;
}

void libera_punto_control(punto_control_t *k, obra_t *obra)
{
    procgr_libera(k->grupos);
    if (k->muros != NULL) mur_libera_muros(k->muros, obra);
    *k = punto_control_t{};
}

// The checkpoint's floors (its current group current again), walls and
// reference base back; the checkpoint is used up.
void vuelve_a_punto_control(punto_control_t *k, planta_uni_t **planta, obra_t *obra)
{
    planta_uni_t *pl = procgr_restaura(k->grupos, 1);
    if (pl != NULL) *planta = pl;
    mur_libera_muros(obra->muros, obra);
    obra->muros = k->muros;
    memcpy(vdefRefBase, k->refBase, sizeof vdefRefBase);
    *k = punto_control_t{};
}

// The beams of the old group-1 floor, in list order, as walls or again as
// beams; CIERTO when some wall was entered.  Copying both groups' floors for
// every wall, only to put them back when one fails, was most of the work:
// the walls go in without copies, from one checkpoint; when a wall fails the
// checkpoint comes back, the beams and walls since it go in again (they did
// before, from the same state) and the failed wall is entered once more
// with its copies, so that it leaves everything as it does on its own; then
// a new checkpoint.
BOOL muros_de_vigas(const lista_t *vigas, planta_uni_t **planta, obra_t *obra)
{
    BOOL generado = FALSO;
    mur_referencias_t *referencias = mur_referencias_crea();
    punto_control_t k;
    toma_punto_control(&k, *planta, obra, l_primero(vigas));
    for (nodo_lista_t *n = l_primero(vigas); n != NULL; n = l_siguiente(n, vigas)) {
        BOOL fallado = FALSO;
        procgr_pon_sin_copias(CIERTO);
        nodo_lista_t *ultima = muro_de_viga(n, vigas, planta, obra, referencias, FALSO, &generado, &fallado);
        procgr_pon_sin_copias(FALSO);
        if (!fallado) {
            n = ultima;
            continue;
        }
        nodo_lista_t *desde = k.desde;
        vuelve_a_punto_control(&k, planta, obra);
        mur_referencias_libera(referencias);
        referencias = mur_referencias_crea();
        procgr_pon_sin_copias(CIERTO);
        for (nodo_lista_t *m = desde; m != NULL && m != n; m = l_siguiente(m, vigas)) {
            BOOL otro = FALSO;
            m = muro_de_viga(m, vigas, planta, obra, referencias, CIERTO, &generado, &otro);
            ASERTO_TEXTO(!otro, "muro repetido fallado");
        }
        procgr_pon_sin_copias(FALSO);
        n = muro_de_viga(n, vigas, planta, obra, referencias, CIERTO, &generado, &fallado);
        toma_punto_control(&k, *planta, obra, l_siguiente(n, vigas));
    }
    libera_punto_control(&k, obra);
    mur_referencias_libera(referencias);
    return generado;
}

// The group processing's and the wall division's (the deletion warnings'
// switch is set on its own before), and the walls file held back while the
// walls go in.
void interruptores_de_prueba(BOOL valor)
{
    procgr_pon_pasando_test(valor);
    dvv_pon_pasando_test_muros(valor ? 1 : 0);
    ev_pon_fichero_muros_diferido(valor);
}

// The slab data of the old floor's panels given to the new floor's panels
// at their interior points.
void pasa_panyos(const lista_t *viejos, planta_uni_t *pl)
{
    for (nodo_lista_t *n = viejos != NULL ? l_primero(viejos) : NULL; n != NULL; n = l_siguiente(n, viejos)) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        ASERTO(!pa_abaco(pa));
        if (pa_abaco(pa) || pa_num_recs(pa) == 0) continue;
        punto_t p{};
        r_punto_interior(pa_num_recs(pa), pa_rec_panyo(pa), &p);
        panyo_t *nuevo = pa_busca_panyo_en_punto(&p, pl_panyos(pl));
        if (nuevo == NULL) {
            aviso_interno("No se encuentra pa\xA4o en el punto (%.2f, %.2f)", FALSO, p.x, p.y);
            continue;
        }
        if (!pa_hueco(nuevo)) {
            aviso_interno("El pa\xA4o en el punto (%.2f, %.2f) ya esta asignado", FALSO, p.x, p.y);
            continue;
        }
        if (!pa_hueco(pa)) mpa_copia_datos(nuevo, pa, FALSO, pl);
    }
}

}  // namespace

BOOL gma_simplifica_obra(obra_t *obra)
{
    BOOL desdeGrupo1 = FALSO;
    for (uint16_t i = 0; i < obra->numPilares; i++) {
        pilar_t *c = &obra->pilar[i];
        if (c->cargaHorz != NULL) mem_free(c->cargaHorz);
        c->cargaHorz = NULL;
        c->numCargasHorz = 0;
        if (c->gpi == 1) desdeGrupo1 = CIERTO;
    }
    if (obra->numPlantas == 0) return FALSO;
    const uint16_t desde = desdeGrupo1 ? 3 : 2;
    std::vector<BOOL> marcadas(obra->numPlantas, FALSO);
    for (BOOL otra = CIERTO; otra;) {
        otra = FALSO;
        for (uint16_t p = desde; p <= obra->numPlantas; p++)
            if (!marcadas[p - 1] && obra_se_puede_marcar_planta_para_borrar(obra, p, marcadas.data())) {
                marcadas[p - 1] = CIERTO;
                otra = CIERTO;
            }
    }
    const uint16_t enGrupo1 = obra->numGrupos >= 1 ? obra_numplantas_grupo(obra, 1) : 0;
    if (enGrupo1 > 1) {
        ASERTO_TEXTO(desde == 2, "desde_npl");
        marcadas[0] = CIERTO;
        for (uint16_t p = 2; p <= enGrupo1 && p <= obra->numPlantas; p++)
            ASERTO_TEXTO(marcadas[p - 1], "borrar[npl]");
        marcadas[enGrupo1 - 1] = FALSO;
    }
    BOOL alguna = FALSO;
    for (BOOL m : marcadas) alguna = alguna || m;
    if (!alguna) return FALSO;
    // the column entry's deletion, without its warning about inclined beams
    const uint16_t antes = obra->numPlantas;
    dlgplant_borra_plantas(obra, marcadas.data(), FALSO);
    return obra->numPlantas < antes ? CIERTO : FALSO;
}

int16_t gma_genera_muros(obra_t *obra, planta_uni_t **planta)
{
    if (obra == NULL || planta == NULL || *planta == NULL) return 0;
    const BOOL prueba = getenv("VELKTEST") != NULL;
    const uint16_t inicial = pl_nGrupo_planta(*planta);
    // 1. refusals
    if (obra_hay_muros(obra)) {
        if (prueba) return 1;
        di_DlogInfo("No se generan muros por haber otros muros en esta obra");
        return 0;
    }
    if (obra->numGrupos == 0) {
        aviso_interno("No se generan muros por tener solo grupo de cimentacion", FALSO);
        return 0;
    }
    planta_uni_t *g0 = ple_grupo_numero(0);
    if (g0 != NULL && !l_vacia(pl_vigas(g0))) {
        aviso_interno(hay_viga_de_tipo(g0, VPIL_PANTALLA) ? "No se generan muros por haber pantallas"
                                                          : "No se generan muros por haber vigas en el grupo 0",
                      FALSO);
        return 0;
    }
    planta_uni_t *g1 = ple_grupo_numero(1);
    if (g1 == NULL || pl_es_planta_vacia(g1)) {
        aviso_interno("No se generan muros por estar vacio el grupo 1", FALSO);
        return 0;
    }
    if (hay_viga_de_tipo(g1, VMURO_OBRA) || hay_viga_de_tipo(g1, VPIL_PANTALLA)) {
        aviso_interno("No se generan muros por haber muros o pantallas en el grupo 1", FALSO);
        return 0;
    }
    // 2, 3. the switch, the copies, the results dropped
    s_interiores = getenv("GEN_MUROS_INTERIORES") != NULL;
    if (!gma_guarda_sts(obra)) return 0;
    if (obra->con_resultados) obra_libera_resultados(obra);
    if (obra->calculada) obra_libera_calculo(obra);
    vinc_asigna_no_avisar(CIERTO);
    // Nothing of the generation goes to the undo stack, which it leaves
    // empty: group 1's floor is replaced whole, and undoing one of its walls
    // would put groups 0 and 1 back half generated ("/STS" undoes it all).
    const PilaUndoRedo_t *pila = unre_pila();
    const BOOL conUndo = pila != NULL && pila->activado;
    unre_desactiva();
    // 4. the job simplified
    if (gma_simplifica_obra(obra)) {
        obra_graba(obra);
        selo_cierra_obra(obra);
        selo_reabre_obra(FALSO, inicial <= obra->numGrupos ? inicial : obra->numGrupos);
        if (ope_GrupoActual != NULL) *planta = ope_GrupoActual;
    }
    // 5.
    s_masDeUnaPlanta = obra_numplantas_grupo(obra, 1) > 1;
    ASERTO_TEXTO(!s_masDeUnaPlanta, "!masDeUnaPlantaEnPrimerGrupo");
    // 6. group 0 current, loads hidden
    planta_uni_t *pl = ope_cambia_grupo(0, *planta, FALSO, 0);
    if (pl != NULL) *planta = pl;
    mc_oculta_cargas(*planta);
    // 7. a new group-1 floor with the old one's columns and loads
    planta_uni_t *viejo = ple_grupo_numero(1);
    lista_t *pilares = l_crear();
    for (nodo_lista_t *n = l_primero(pl_pilares(viejo)); n != NULL; n = l_siguiente(n, pl_pilares(viejo)))
        l_insertar_cola(l_dato(n), pilares);
    planta_uni_t *nuevo = pl_crea_vacia(1, pilares, obra);
    l_destruir(nuevo->cargasp);
    l_destruir(nuevo->cargasl);
    l_destruir(nuevo->cargass);
    nuevo->cargasp = pl_copia_lista(pl_cargasp(viejo), carp_copia);
    nuevo->cargasl = pl_copia_lista(pl_cargasl(viejo), carl_copia);
    nuevo->cargass = pl_copia_lista(pl_cargass(viejo), cars_copia);
    ple_asigna_grupo(nuevo, 1);
    for (nodo_lista_t *n = l_primero(pl_panyos(viejo)); n != NULL; n = l_siguiente(n, pl_panyos(viejo))) {
        panyo_t *pa = (panyo_t *)l_dato(n);
        if (pa_tipo_panyo(pa) == PANYO_RETICULAR) bab_borra_abacos_de_reticular(pa, CIERTO, viejo);
    }
    interruptores_de_prueba(CIERTO);
    // 8. every beam as a wall or again as a beam
    BOOL generado = muros_de_vigas(pl_vigas(viejo), planta, obra);
    if (generado) mur_lee_graba_fichero(obra, CIERTO);
    // 9. group 0 saved, group 1 current
    pl = ope_cambia_grupo(0, *planta, FALSO, 0);
    if (pl != NULL) *planta = pl;
    ope_graba_planta(*planta, FALSO, CIERTO);
    pl = ope_cambia_grupo(1, *planta, FALSO, 0);
    if (pl != NULL) *planta = pl;
    // 10. the panels' slab data carried over
    pasa_panyos(pl_panyos(viejo), *planta);
    // 11. beams shallower than their slab, the saves
    mv_pedir_correccion_vigas_mal(*planta, prueba ? 0 : 1, 0);
    ope_graba_planta(*planta, FALSO, FALSO);
    if (hay_reticular(*planta)) eab_abacos_planta(*planta);
    ope_graba_planta(*planta, FALSO, CIERTO);
    // 12.
    interruptores_de_prueba(FALSO);
    vinc_asigna_no_avisar(FALSO);
    if (conUndo) unre_activa();
    cad_libera(viejo->nombre);   // not freed with the floor's lists
    viejo->nombre = NULL;
    lista_t *libres = pl_destruye(viejo);
    l_destruir(libres);
    // 13.
    if (s_masDeUnaPlanta) {
        aviso_interno("No se generan muros por haber mas de 1 planta en el primer grupo", FALSO);
        s_masDeUnaPlanta = FALSO;
        return 0;
    }
    // 14.
    if (obra->numGrupos >= 2) {
        pl = ope_cambia_grupo(2, *planta, FALSO, 0);
        if (pl != NULL) *planta = pl;
        ope_graba_planta(*planta, FALSO, CIERTO);
    }
    // the starting group, or the top one when the simplification deleted it
    pl = ope_cambia_grupo(inicial <= obra->numGrupos ? inicial : obra->numGrupos, *planta, FALSO, 0);
    if (pl != NULL) *planta = pl;
    // 15.
    if (generado) {
        if (obra->datosCalc != NULL)
            for (uint16_t &n : obra->datosCalc->numTipos)
                if (n == 0) n = 1;
        obra_comprueba_antes_de_calcular(obra, 4, NULL);
    }
    return generado ? 1 : 0;
}
