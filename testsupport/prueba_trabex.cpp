// prueba_trabex.cpp - the small job of the floor program's tests (layout in
// prueba_trabex.h).
#define MODULO_FUENTE "prueba_trabex (PRUEBAS)"

#include "prueba_trabex.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "alvplapa.h"
#include "apoyo.h"
#include "bigpilar.h"
#include "cargas.h"
#include "contorno.h"
#include "convers.h"
#include "cotas.h"
#include "encuentr.h"
#include "escplant.h"
#include "fichplan.h"
#include "fobra.h"
#include "obcmb.h"
#include "obra.h"
#include "obragrup.h"
#include "obrapath.h"
#include "montaje.h"
#include "obrapil.h"
#include "panyo.h"
#include "planta.h"
#include "progvar.h"
#include "trozovig.h"
#include "velkdir.h"
#include "velkio.h"
#include "velkspy.h"
#include "velkstr.h"
#include "viga.h"
#include "vikpilar.h"

namespace {

const double PILAR_XY[PRUEBA_TRABEX_PILARES][2] = {{0, 0}, {6, 0}, {6, 5}, {0, 5}};

// An end of a beam being built: a shared beam support, or a column.
struct extremo_t {
    apoyo_t *ap;
    bigpilar_t *bp;
};

apoyo_t *apoyo_de(const extremo_t &e)
{
    if (e.ap != NULL) return e.ap;
    return ap_crea(APO_PILAR, p_crea(e.bp->centro.x, e.bp->centro.y), e.bp);
}

// A beam of the given kind through n ends, one piece between each two.
viga_t *viga(planta_uni_t *pl, tipoViga_t tipo, const extremo_t *e, uint16_t n)
{
    datosSeccionViga s;
    vsec_inicia(&s);
    s.tipoViga = tipo;
    s.ancho = 0.30;
    if (tipo == VT_CANTOF) s.canto = 0.50;
    viga_t *vi = vi_crea(0.0, NULL, 0, &s);
    vsec_libera_datos(&s);
    const uint16_t piezas = (uint16_t)(n - 1);
    trozo_viga_t **t = (trozo_viga_t **)mem_malloc(piezas * sizeof(trozo_viga_t *));
    for (uint16_t i = 0; i < piezas; i++) {
        t[i] = trv_crea(apoyo_de(e[i]), apoyo_de(e[i + 1]), NULL, 0, NULL, 0, vi);
        ap_anade_trozo(t[i], t[i]->apOrg);
        ap_anade_trozo(t[i], t[i]->apExt);
        l_insertar_cola(t[i], pl->sinPanyo);
    }
    vi_asigna_trozos_viga(t, piezas, vi);
    l_insertar_cola(vi, pl->vigas);
    return vi;
}

int32_t s_tipo_panyo = PANYO_UNIDIR;
BOOL s_sin_viga_cimentacion = FALSO;
uint16_t s_plantas_grupo1 = 1;
BOOL s_con_cargas = FALSO;

// A surface load over the rectangle (x0, y0) - (x1, y1).
void carga_superficial(planta_uni_t *pl, double x0, double y0, double x1, double y1, double valor, int8_t hipotesis)
{
    lista_t *r = l_crear();
    for (punto_t p : {punto_t{x0, y0}, punto_t{x1, y0}, punto_t{x1, y1}, punto_t{x0, y1}})
        l_insertar_cola(p_crea(p.x, p.y), r);
    l_insertar_cola(car_crea(co_crea(co_crea_recinto(r), NULL, NULL), valor, hipotesis), pl->cargass);
}

// The loads of the variant (prueba_trabex.h).
void cargas(planta_uni_t *pl, uint16_t grupo)
{
    if (grupo == 1) {
        l_insertar_cola(car_crea(p_crea(1.5, 2.5), 2.0, 1), pl->cargasp);
        l_insertar_cola(carl_crea(p_crea(0, 0), p_crea(6, 0), 0.8, 1), pl->cargasl);
        carga_superficial(pl, 0.5, 0.5, 2.5, 4.5, 0.3, 2);
    } else if (grupo == 2) {
        l_insertar_cola(car_crea(p_crea(1.5, 1), 1.5, 1), pl->cargasp);
        l_insertar_cola(carl_crea(p_crea(0, 5), p_crea(6, 5), 0.5, 2), pl->cargasl);
        carga_superficial(pl, 0.5, 2.5, 2.5, 4.5, 0.2, 2);
    }
}

// The panel on the left of the given pieces: one-way, or hollow-core with
// its type's key and one piece of 1.20 m across the panel's first bay.
void panyo(planta_uni_t *pl, trozo_viga_t *const *trozos, int n)
{
    lista_t *l = l_crear();
    for (int i = 0; i < n; i++) l_insertar_unico(trozos[i], l);
    panyo_t *pa = s_tipo_panyo == PANYO_ALVEOPLACA
                      ? pa_crea(PANYO_ALVEOPLACA, 1.20, 0.0, 0.25, p_crea(1.5, 2.5), 0.0, l, "AP25", 0, 0, pl)
                      : pa_crea(PANYO_UNIDIR, 0.70, 0.12, 0.30, p_crea(1.5, 2.5), 0.0, l, NULL, 0, 0, pl);
    if (s_tipo_panyo == PANYO_ALVEOPLACA) {
        alv_panyo_t *alv = alvplapa_crea("AP25", NULL, 0);
        const punto_t o{0.6, 0}, e{0.6, 5}, b[4] = {{0, 0}, {0, 5}, {1.2, 0}, {1.2, 5}};
        alvplapa_anyade_elemento(alv, &o, &e, 120, b, 2)->indice_alveoplaca = 0;
        pa->datos_tipo_panyo = alv;
    }
    // Its outer contour, the inner faces of the beams around it (a panel
    // without one is dropped when read, and its group then read as changed).
    lista_t **recs = (lista_t **)mem_calloc(1, sizeof(lista_t *));
    recs[0] = l_crear();
    for (const punto_t &q : {punto_t{0.15, 0.15}, punto_t{0.15, 4.85}, punto_t{2.85, 4.85}, punto_t{2.85, 0.15}})
        l_insertar_cola(p_crea(q.x, q.y), recs[0]);
    pa_asigna_recs(recs, 1, pa, FALSO);
    l_destruir(l);
    for (int i = 0; i < n; i++) mon_enlaza_panyo(pa, trozos[i], LADO_TRV_IZQ, pl);
    l_insertar_cola(pa, pl->panyos);
}

}  // namespace

void prueba_trabex_crea_obra(obra_t *obra, const char *nombre)
{
    obra_crea(obra, CIERTO, CIERTO);
    obra->nombre = cad_duplica(nombre);
    obra->titulo_1 = cad_duplica("Obra de prueba");
    for (uint16_t g = 0; g < PRUEBA_TRABEX_GRUPOS; g++) {
        const uint16_t plantas = g == 0 ? s_plantas_grupo1 : 1;
        for (uint16_t k = 0; k < plantas; k++) {
            planta_t p{};
            p.altura = 3.0;
            p.horm_pilares_y_pantallas = obra->horm_pilares_y_pantallas;   // copied by the insertion
            p.horm_adicional = obra->horm_adicional;
            p.coefPilaresHorm[0] = p.coefPilaresHorm[1] = 1.0;
            p.anchoVientoX = p.anchoVientoY = -1.0;
            p.sismo = datsismo_crea_planta(obra->sismo);   // the insertion copies it
            obra_inserta_planta(obra, obra->numPlantas, &p);
            datsismo_libera_planta(&p.sismo);
        }
        grupo_t gr{};
        gr.numPlantas = plantas;
        char nombre[] = "Plantas tipo";   // only a group of several floors has one; copied
        if (plantas > 1) gr.nombreGrupo = nombre;
        gr.sismo = datsismo_crea_grupo(obra->sismo);
        obra_inserta_grupo(obra, obra->numGrupos, &gr);
        datsismo_libera_grupo(&gr.sismo);
    }
    if (s_con_cargas && obra->asigCCE != NULL) {
        // the loads' two cases: 1 the dead load, 2 the live load
        obra->asigCCE->numCCE = 2;
        obra->asigCCE->tipoCCE[0] = -1;
        obra->asigCCE->tipoCCE[1] = -2;
        obcmb_rehace_hipotesis(obra);
    }
    for (uint16_t i = 0; i < PRUEBA_TRABEX_PILARES; i++) {
        const uint16_t punto = mon_punto_absoluto(obra->puntos, PILAR_XY[i][0], PILAR_XY[i][1]);
        pilar_t c;
        obra_pilar_defecto(obra, &c);
        char ref[8];
        snprintf(ref, sizeof ref, "P%u", (unsigned)(i + 1));
        cad_libera(c.ref);
        c.ref = cad_duplica(ref);
        // The two columns on the foundation beam of group 0 start on it.
        if (i < 2) c.cimentacion_o_apeo = 'A';
        mon_pon_pilar(obra, &c, punto);
        obra_libera_pilar(&c, NULL);
    }
}

planta_uni_t *prueba_trabex_planta(uint16_t grupo, BOOL con_panyo)
{
    planta_uni_t *pl = pl_crea_vacia(grupo, l_crear(), &vdefObra);
    if (pl == NULL) return NULL;
    pl->vigas = pl->vigas != NULL ? pl->vigas : l_crear();
    pl->panyos = pl->panyos != NULL ? pl->panyos : l_crear();
    extremo_t P[PRUEBA_TRABEX_PILARES];
    for (uint16_t i = 0; i < PRUEBA_TRABEX_PILARES; i++) {
        // The record the group's column list holds: the job's column line at
        // the group's (first) floor.
        const uint16_t planta = grupo == 0 ? 0 : obra_primera_planta_grupo(&vdefObra, grupo);
        bigpilar_t *bp = bp_crea(NULL, (uint16_t)(i + 1), (int16_t)planta);
        l_insertar_cola(bp, pl->pilares);
        P[i] = extremo_t{NULL, bp};
    }
    if (grupo == 0 && s_sin_viga_cimentacion) return pl;
    if (grupo == 0) {
        const extremo_t e[] = {P[0], P[1]};
        viga_t *cim = viga(pl, VCIMENTACION, e, 2);
        // A depth of its own, and its soil: the values the floor check would give it.
        cim->secViga.canto = 0.60;
        cim->secViga.tensionAdmisible = conv_convierte(1, 37, 1.0);
        cim->secViga.moduloBalasto = conv_convierte(1, 12, 1.0);
        return pl;
    }
    auto apoyo = [](double x, double y) { return extremo_t{ap_crea(APO_VIGA, p_crea(x, y), NULL), NULL}; };
    const extremo_t A = apoyo(3, 0), B = apoyo(3, 5), C = apoyo(3, 2.5), D = apoyo(6, 2.5);
    const extremo_t v1[] = {P[0], A, P[1]}, v2[] = {P[1], D, P[2]}, v3[] = {P[2], B, P[3]}, v4[] = {P[3], P[0]},
                    v5[] = {A, C, B}, v6[] = {C, D};
    const tipoViga_t t = s_con_cargas ? VT_CANTOF : VPLANA;
    viga_t *b1 = viga(pl, t, v1, 3);
    viga(pl, t, v2, 3);
    viga_t *b3 = viga(pl, t, v3, 3);
    viga_t *b4 = viga(pl, t, v4, 2);
    viga_t *b5 = viga(pl, t, v5, 3);
    viga(pl, t, v6, 2);
    if (con_panyo && (grupo == 1 || (s_con_cargas && grupo == 2))) {
        trozo_viga_t *const lados[] = {b1->trozos_viga[0], b5->trozos_viga[0], b5->trozos_viga[1],
                                       b3->trozos_viga[1], b4->trozos_viga[0]};
        panyo(pl, lados, 5);
    }
    if (s_con_cargas) cargas(pl, grupo);
    return pl;
}

void prueba_trabex_tipo_panyo(int32_t tipo_panyo) { s_tipo_panyo = tipo_panyo; }
void prueba_trabex_sin_viga_cimentacion(BOOL sin) { s_sin_viga_cimentacion = sin; }
void prueba_trabex_con_cargas(BOOL con) { s_con_cargas = con; }
void prueba_trabex_plantas_grupo1(uint16_t plantas) { s_plantas_grupo1 = plantas >= 1 ? plantas : 1; }

BOOL prueba_trabex_graba(BOOL con_panyo)
{
    obra_graba(&vdefObra);
    BOOL bien = CIERTO;
    for (uint16_t g = 0; g <= vdefObra.numGrupos; g++) {
        planta_uni_t *pl = prueba_trabex_planta(g, con_panyo);
        mon_contornos(pl);
        char *ruta = fpl_nombre_fichero_planta(vdefObra.nombre, g, FALSO);
        FILE *f = lc_fopen(ruta, "wb", MODULO_FUENTE, __LINE__);
        if (!epl_graba_planta(pl, f)) bien = FALSO;
        lc_fclose(f);
        cad_libera(ruta);
        pl_borra(pl);
    }
    return bien;
}

BOOL prueba_trabex_escribe(const char *nombre, BOOL con_panyo)
{
    obra_libera(&vdefObra);
    vdir_crea_directorios_de_fichero(nombre);
    prueba_trabex_crea_obra(&vdefObra, nombre);
    const BOOL bien = prueba_trabex_graba(con_panyo);
    obra_libera(&vdefObra);
    obra_crea(&vdefObra, CIERTO, CIERTO);
    return bien;
}
